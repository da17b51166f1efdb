// The number prompt without a window id: whoever opens it names the mode message that gets the number
// (the chat prohibition's time among them).
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIEditCtrl;
class UIStaticText;

class UICntWnd : public UIFrameWnd {
public:
    static constexpr int kWidth = 182, kHeight = 46;
    enum Msg : int { kSetLabel = 29, kSetModeMsg = 80, kSetNumber = 81 };

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: OK sends the number and closes, any other id closes; 29, 80, 81 fill the window.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_modeMsg = 0;
    UIEditCtrl* m_edit = nullptr;
    UIStaticText* m_label = nullptr;
};
