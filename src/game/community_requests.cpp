// The party, guild, friend, chat-room, mail, auction and companion requests of the mode message
// operation. Least stand-in until they are built: nothing is sent.
#include "game/game_mode.h"

intptr_t CGameMode::CommunityRequest(const ModeMsg&) { return 0; }
