#include "replay/replay_start_state.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/map_properties.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/replay_state_chunks.h"
#include "context/replay_state_readers.h"
#include "replay/replay_mgr.h"

namespace {

constexpr int kPlayerChunk = 3;

}  // namespace

void ApplyReplayStartState(CReplayMgr& replay, CClientContext& context) {
    ResetForReplay(context);
    const std::string name(replay.m_playerName, strnlen(replay.m_playerName, sizeof replay.m_playerName));
    context.PlayerName().SetPlayerName(name.c_str());
    context.PlayerName().SetSex(replay.m_sex);
    const std::string map(replay.m_mapName, strnlen(replay.m_mapName, sizeof replay.m_mapName));
    char(&current)[16] = context.LoginValues().m_curMapName;
    // The file's name field is longer than the context's: a long name is cut, never overrun.
    std::memset(current, 0, sizeof current);
    std::memcpy(current, map.data(), std::min(map.size(), sizeof current - 1));
    context.MapProperties().m_mapType = static_cast<int>(replay.m_mapType);
    // The player is made on this cell when the map is entered, as the zone's entry packet places it.
    context.PlayerStatus().SetStartPosition(static_cast<int>(replay.m_cellX),
                                            static_cast<int>(replay.m_cellY),
                                            static_cast<int>(replay.m_startDirection));
    ReadContextReplayChunk(kPlayerChunk, replay.ReadChunk(kPlayerChunk));
}
