// UIQuestDisplay: the tracked quests' objectives, listed over the scene at the screen's right.
#pragma once
#include "ui/frame_wnd.h"

// Least stand-in until the quest display is built: it lists no quest, so it draws nothing and the
// mouse passes through to the scene.
class UIQuestDisplay : public UIFrameWnd {
public:
    void OnDraw() override {}
    bool IsHitTarget() override { return false; }
};
