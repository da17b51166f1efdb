// The party-booking help window (window id 173): the commands' help text from the scripts.
#pragma once
#include "ui/frame_wnd.h"

class UIPartyBookingHelpWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};
