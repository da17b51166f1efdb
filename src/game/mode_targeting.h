// The game mode's targeting: the actors under the cursor, targeted and clicked, the target mode with its
// skill and titles, auto-attack and the wheel's level count.
#pragma once
#include <cstdint>

class UITransBalloonText;

struct ModeTargeting {
    uint32_t m_hoverActorId = 0;
    uint32_t m_targetActorId = 0;
    uint32_t m_lastClickedActorId = 0;
    UITransBalloonText* m_targetModeTitle = nullptr;
    UITransBalloonText* m_targetModeHint = nullptr;
    int32_t m_targetMode = 0;
    uint32_t m_targetSkillId = 0;
    uint32_t m_targetSkillExtra = 0;
    uint32_t m_targetSkillLevel = 0;
    int32_t m_targetModeTitleId = -1;
    int32_t m_autoAttack = 0;
    // 1 while the pending skill is of the special set.
    int32_t m_specialTarget = 0;
    int32_t m_wheelCount = 0, m_wheelCountMax = 0;
    // From the cursor to the centre of the target it snaps to, where the targeting level is drawn.
    int32_t m_cursorNumberOffsetX = 0, m_cursorNumberOffsetY = 0;
};
