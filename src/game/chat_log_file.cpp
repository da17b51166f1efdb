// The chat log file. Least stand-ins until it is built: no log is opened or written.
#include "game/game_mode.h"

void CGameMode::OpenChatLogFile() {}
void CGameMode::WriteChatLog(const char*) {}
void CGameMode::CloseChatLog() {}
