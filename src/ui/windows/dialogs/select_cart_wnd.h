// The cart's look (window 95): one animated button per look the character's base level offers.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UISelectCartWnd : public UIFrameWnd {
public:
    static constexpr int kFirstLookId = 9000, kRowHeight = 98, kPerRow = 5;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // Only the title bar drags the window; the looks take their own clicks.
    void OnLBtnDown(int x, int y) override;
    void OnProcess() override {}
    // 6: close (160) or a look, which is asked for and closes the window; nothing else is heard.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The looks offered at a base level: one more past each of 0, 40, 65, 80, 90, 100, 110, 120, 130.
    static int LooksForLevel(int baseLevel);

    int32_t m_lookCount = 0;
};
