// The Esc menu of the world (48) and the menu after death (19): fixed buttons that become game-mode
// requests.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIQuitWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};

class UIRestartWnd : public UIQuitWnd {
public:
    void OnCreate(int w, int h) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};
