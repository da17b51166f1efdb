// The program-wide error boxes.
#pragma once
#include <string_view>

#include "platform/dialog.h"

// Shows text in a modal box captioned "Error" over the main window; returns when it is closed.
platform::BoxAnswer ShowErrorBox(std::string_view text);
// Shows the number as "%d\n" the same way.
void ShowNumberBox(int n);

// Run before each box so it can be seen: the display device puts a full-screen frame out of the
// way. Registered at start-up by the shell, which sits above the device; null for nothing.
using ErrorBoxCover = void (*)();
void SetErrorBoxCover(ErrorBoxCover cover);
