// The program-wide error boxes.
#pragma once
#include <string_view>

#include "platform/dialog.h"

// Shows text in a modal box captioned "Error" over the main window; returns when it is closed.
platform::BoxAnswer ShowErrorBox(std::string_view text);
// Shows the number as "%d\n" the same way.
void ShowNumberBox(int n);
