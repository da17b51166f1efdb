// The player's homunculus (window 113): name (renamed once), level, combat values, HP, SP, experience
// and fullness bars, food and intimacy; its skill list, feeding and deletion.
#pragma once
#include <cstdint>

#include "ui/windows/dialogs/companion_info_wnd.h"

class UIHomunInfoWnd : public UICompanionInfoWnd {
public:
    static constexpr int kDeleteId = 250, kSkillsId = 248, kFeedId = 249;
    // The fullness bar's and text's maximum.
    static constexpr int32_t kFullnessMax = 100;

    void OnCreate(int w, int h) override;
    void OnDraw() override;

    // The message text of an intimacy (0-1000).
    static int IntimacyMsg(int intimacy);

private:
    void OnCommand(intptr_t id) override;
    void Delete();
};
