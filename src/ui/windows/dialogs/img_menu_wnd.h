// The auction window's drop-down image menu (id 122): the menu fills the window and takes every
// message.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIImgMenu;

class UIImgMenuWnd : public UIFrameWnd {
public:
    // The window and its menu come out this much larger each way than asked.
    static constexpr int kBorder = 3;
    // Room left to the screen's edges when the menu would reach past them.
    static constexpr int kEdgeGap = 10;

    void OnCreate(int w, int h) override;
    void Resize(int w, int h) override;
    void Move(int x, int y) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIImgMenu* m_menu = nullptr;
};
