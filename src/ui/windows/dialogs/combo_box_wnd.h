// The shared combo-box pop-up (window 26): a drop-down list that reports the pick to its owner.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIComboBox;

// The list fills the window and takes every message but the pick, which goes to the owner control.
class UIComboBoxWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void Resize(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // A null owner changes nothing.
    void SetOwner(UIWindow* owner);

    UIComboBox* m_list = nullptr;
    UIWindow* m_owner = nullptr;
};
