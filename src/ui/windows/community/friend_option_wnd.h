// The friend options window (id 68): when an arriving whisper opens a one-to-one window by itself and
// whether that window announces itself with a sound, each a check box on its option.
#pragma once
#include <array>

#include "ui/frame_wnd.h"

class UICheckBox;
struct WndInfo;

class UIFriendOptionWnd : public UIFrameWnd {
public:
    static constexpr int kBoxes = 3;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void StoreInfo() override;
    // 6: close (160) or a check box's new state (172); 34: the layout record. Enter and Esc do nothing.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::array<UICheckBox*, kBoxes> m_boxes{};
    WndInfo* m_info = nullptr;
};
