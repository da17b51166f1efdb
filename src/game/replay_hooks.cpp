// The game mode's replay hooks. Least stand-ins until they are built: nothing is recorded and the
// playback clock is not touched.
#include "game/game_mode.h"

void CGameMode::RecordServerWindowAnswer() {}
bool CGameMode::RecordSkillUse(int, int, int, int) { return false; }
void CGameMode::RecordWhisper(const std::string&) {}
