// The window that asks for the account's e-mail address.
#pragma once
#include "ui/frame_wnd.h"
#include "ui/window_mgr.h"

// Least stand-in until the dialog windows are built: no edit field yet; every command it receives
// becomes the manager's modal result (OK is 143, Esc stays 142).
class UIEmailAddressWnd : public UIFrameWnd {
public:
    UIEmailAddressWnd() { m_okId = kIdOk; }
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override {
        if (msg != kMsgCommand) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
        g_windowMgr.m_modalResult = int(val1);
        return 0;
    }
};
