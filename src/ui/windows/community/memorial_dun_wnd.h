// The memorial dungeon window (window id 137): the dungeon's name with its queue rank, entry time
// limit or mission time limit, all read from the process-wide dungeon status.
#pragma once
#include "ui/frame_wnd.h"

class UIMemorialDunWnd : public UIFrameWnd {
public:
    // Kept on the screen: past the right edge it goes to x 0, past the bottom to y 310.
    void Move(int x, int y) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // Run as the manager deletes the window: the status goes with it.
    void OnCloseStep();

private:
    void DrawCentred(const std::string& text, int y);
};
