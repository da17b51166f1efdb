// The program-wide error boxes.
#pragma once
#include <string_view>

#include "platform/dialog.h"

// Shows text in a modal box captioned "Error" over the main window; returns when it is closed.
// Under a CErrorBoxesToLog on the calling thread the text goes to the log instead, as an error of
// the interface, with the answer Ok.
platform::BoxAnswer ShowErrorBox(std::string_view text);

// The frame's drawing runs under one: a fault found while drawing (a resource that does not load)
// is reported without a modal box, so the frame is drawn without it and never waits for an answer.
class CErrorBoxesToLog {
public:
    CErrorBoxesToLog();
    ~CErrorBoxesToLog();
    CErrorBoxesToLog(const CErrorBoxesToLog&) = delete;
    CErrorBoxesToLog& operator=(const CErrorBoxesToLog&) = delete;
};
// Shows the number as "%d\n" the same way.
void ShowNumberBox(int n);

// Run before each box so it can be seen: the display device puts a full-screen frame out of the
// way. Registered at start-up by the shell, which sits above the device; null for nothing.
using ErrorBoxCover = void (*)();
void SetErrorBoxCover(ErrorBoxCover cover);
