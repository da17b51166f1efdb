// The action, skill and NPC requests of the mode message operation. The pending skill's answers are
// built; the rest is a least stand-in until it is built: nothing is sent.
#include "game/game_mode.h"

intptr_t CGameMode::ActionRequest(const ModeMsg&) { return 0; }
intptr_t CGameMode::MsgPendingSkillKind(const ModeMsg&) { return m_targetMode; }
intptr_t CGameMode::MsgPendingSkillLevel(const ModeMsg&) { return m_targetSkillLevel; }
