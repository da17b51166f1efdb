// The chat-command processor and mode message 42 that runs it. Least stand-in until it is built: no
// talk type does anything.
#include "game/game_mode.h"

void CGameMode::ProcessTalkType(int, const TalkArgs*) {}

intptr_t CGameMode::MsgTalkType(const ModeMsg& m) {
    ProcessTalkType(static_cast<int>(m.a1), reinterpret_cast<const TalkArgs*>(m.a2));
    return 0;
}
