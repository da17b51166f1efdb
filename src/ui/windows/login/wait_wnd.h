// The wait window (id 6): a waiting text with a Cancel button while the login mode connects.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UITextViewer;

class UIWaitWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6 with Cancel: the login mode gives up; 88: Cancel down to the bottom edge.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void SetText(const char* text);

    UITextViewer* m_textViewer = nullptr;
    UIBitmapButton* m_cancelButton = nullptr;
};
