// The collection draw (196): a slot-machine animation that asks for a result on the first click and
// slows to stop on the frame the server names.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class CActRes;
class CSprRes;

class CUICollectionSystemWnd : public UIFrameWnd {
public:
    CUICollectionSystemWnd();
    void OnCreate(int, int) override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void OnLBtnDown(int x, int y) override;
    void OnProcess() override;
    void OnDraw() override;

    int32_t m_frameInterval = 15;
    int32_t m_value = -1;
    int32_t m_action = 0;  // 1 once the click was sent
    int32_t m_frame = 0;
    int32_t m_stopFrame = -1;
    int32_t m_stopped = 0;
    uint32_t m_stamp = 0;
    CActRes* m_actRes = nullptr;
    CSprRes* m_sprRes = nullptr;

private:
    void Advance();
};
