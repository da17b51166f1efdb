// The guild tip window (id 219): every line of the guild tips, for a player about to found a guild.
#pragma once
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UITextViewer;

class UIGuildTipWnd : public UIFrameWnd {
public:
    ~UIGuildTipWnd() override = default;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // Only its close button (160) counts; Enter and Esc do nothing.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UITextViewer* m_viewer = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
};
