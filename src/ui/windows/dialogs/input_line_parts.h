// What the one-line input dialogs share: the grey edit line under the caption, the OK button that is
// also the frame's OK id, and the caption.
#pragma once

class UIEditCtrl;
class UIFrameWnd;

// The edit line at (15, 22), w x 16 on grey, holding maxLength bytes, shown as one mask character a
// byte unless mask is 0, with the keyboard focus and starting with text (selected when select is set).
UIEditCtrl* AddInputLine(UIFrameWnd* window, int w, int maxLength, const char* text, bool select,
                         char mask = 0);
// The OK button at (window width - 55, window height - fromBottom).
void AddInputOkButton(UIFrameWnd* window, int fromBottom);
// The frame body and the caption over the edit line.
void DrawInputBody(UIFrameWnd* window, const char* caption);

// The edit line's width in the dialogs whose line follows the window's width.
constexpr int InputLineWidth(int windowWidth) { return windowWidth - 77; }
