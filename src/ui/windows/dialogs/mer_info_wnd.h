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

    // The caption's message text for the mercenary's job.
    static int CaptionMsg(int job);

private:
    void OnCommand(intptr_t id) override;
    void Dismiss();
};
