// The chat-command processor. Least stand-in until it is built: no talk type does anything.
#include "game/game_mode.h"

void CGameMode::ProcessTalkType(int, const TalkArgs*) {}
