// The mode message operation. Least stand-in until it is built: message 9 answers the map's
// world-file name; the rest go to the base mode.
#include "game/game_mode.h"
#include "game/game_mode_ids.h"

intptr_t CGameMode::SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) {
    if (message == game_ids::kMapNameMsg) return reinterpret_cast<intptr_t>(m_mapName);
    return CMode::SendMsg(message, arg1, arg2, arg3, arg4);
}
