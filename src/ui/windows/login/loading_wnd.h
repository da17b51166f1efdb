// The loading window (id 7): the bar shown while a map loads, and the picture behind it.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIBarGraph2;

class UILoadingWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    // The bar draws itself.
    void OnDraw() override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIBarGraph2* m_bar = nullptr;
    std::string m_pictureName;  // the one this load shows
};

// The next loading picture: at random when the switch is on, else in turn with the first picture
// after the last; the manager keeps the turn.
std::string PickLoadingPicture();
