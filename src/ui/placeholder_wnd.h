// The frame a factory row makes while its window class is not built: the row's size, a title bar
// (with a title where one is given) and a plain body.
#pragma once
#include <string>

#include "ui/frame_wnd.h"

class UIPlaceholderWnd : public UIFrameWnd {
public:
    UIPlaceholderWnd(const char* className, int kind) : m_className(className), m_kind(kind) {}

    // Placed where asked: whether the class snaps is the class's own choice.
    void Move(int x, int y) override { UIWindow::Move(x, y); }
    void OnDraw() override;

    std::string m_className;
    std::string m_title;  // drawn in the title bar
    int m_kind;
};
