// The player's mercenary (window 125): kind, name, level, combat values, HP and SP bars, contract end,
// trust, calls and kills; its skill list and the dismissal.
#pragma once
#include <cstdint>

#include "ui/windows/dialogs/companion_info_wnd.h"

class UIMerInfoWnd : public UICompanionInfoWnd {
public:
    static constexpr int kFireId = 309, kSkillsId = 308;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: redraw (143), close (160), skill list (308), dismiss (309); 34: the layout; Enter is ignored.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The caption's message text for the mercenary's job.
    static int CaptionMsg(int job);

private:
    void Dismiss();
};
