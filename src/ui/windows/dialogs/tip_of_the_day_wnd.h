// The tip of the day (38): one tip at a time with back and next, and the check box that decides
// whether the window opens at start-up.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UICheckBox;
class UITextViewer;

class UITipOfTheDayWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: back (205), next (177), close (160), the check box (172, val2 its state); 29 show a tip.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UITextViewer* m_textView = nullptr;
    UICheckBox* m_checkBox = nullptr;
    int32_t m_tipIndex = 0;
    uint32_t m_showAtStartup = 1;

private:
    // Moves by step, wrapping at both ends, and shows that tip; nothing without tips.
    void Step(int step);
    void SetShowAtStartup(uint32_t value);
};
