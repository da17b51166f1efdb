// The account's e-mail address (a modal dialog of the window manager, no window id), asked before a
// character is deleted.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIEditCtrl;

class UIEmailAddressWnd : public UIFrameWnd {
public:
    static constexpr int kAddressMaxLength = 49;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: the pressed id ends the modal loop; OK first hands the typed address to the login mode.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIEditCtrl* m_edit = nullptr;
};
