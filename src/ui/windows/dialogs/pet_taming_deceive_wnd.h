// The slot machine of taming a monster (window 91): a click starts the attempt, the server's answer
// names the picture it stops on, and the window goes two seconds after it stopped.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIPetTamingDeceiveWnd : public UIFrameWnd {
public:
    static constexpr uint32_t kLingerMs = 1999;

    void OnCreate(int, int) override {}
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnProcess() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_divisor = 1;
    int32_t m_action = 0;
    int32_t m_counter = 0;
    int32_t m_targetId = 0;
    int32_t m_stopFrame = -1;
    int32_t m_stopLimit = 10000;
    int64_t m_stopTime = -1;
    int32_t m_clicked = 0;

private:
    bool AtStop() const { return m_counter / m_divisor == m_stopFrame && m_stopLimit >= m_divisor; }
};
