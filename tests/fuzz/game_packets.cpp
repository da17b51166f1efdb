// Fuzz target: map-server bytes through the game mode's packet pump on a small written map, from
// the stream in pieces or from replay records. The player, a character, a monster and an NPC stand
// on it as the client's own actors, and what the packets start (effects among it) is stepped after
// each piece, as a frame does. No map server is ever reached.
#include <algorithm>

#include "core/packet_id_generator.h"
#include "data/guild_info.h"
#include "fuzz_game_mode.h"
#include "fuzz_support.h"
#include "game/game_mode.h"
#include "net/connection.h"
#include "net/start_wait.h"
#include "replay/replay_mgr.h"
#include "support/replay_memory.h"

namespace game_packets_fuzz {

// The records of a replay: a 16-bit length, then that many bytes; played back from memory.
void QueueReplayRecords(const uint8_t* data, size_t size) {
    std::vector<std::vector<uint8_t>> packets;
    for (size_t at = 0; at + 2 <= size;) {
        const size_t length = static_cast<size_t>(data[at] | data[at + 1] << 8);
        at += 2;
        const size_t take = std::min(length, size - at);
        packets.emplace_back(data + at, data + at + take);
        at += take;
    }
    testing_support::PlayBackPackets(*GetReplayMgr(), packets);
}

// Without a guild window the pages' requests are made here, so the handlers waiting for them run.
void SetGuildListsAsked(bool asked) {
    CGuildInfo& guild = g_guildInfoObject.Object();
    guild.m_relationListAsked = guild.m_memberListAsked = guild.m_positionListAsked = asked ? 1 : 0;
}

}  // namespace game_packets_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PrepareGameFolder();
    if (!CReassemblyPacketMgr::GetInstance()) CReassemblyPacketMgr::CreateInstance();
    if (size < 2) return 0;
    // The first byte picks the stream or the replay, the greeting wait and whether the guild pages
    // have asked for their lists; the second the pieces' size.
    const bool fromReplay = data[0] & 1;
    g_isAwaitingAccountId = data[0] & 2;
    game_packets_fuzz::SetGuildListsAsked(data[0] & 4);
    const size_t piece = 1 + data[1] % CConnection::kChunkSize;
    CConnection& connection = *GetConnection();
    CGameMode* mode = fuzz::GameModeOnMap();
    if (mode) {
        connection.ResetQueues();
        if (fromReplay) {
            game_packets_fuzz::QueueReplayRecords(data + 2, size - 2);
            fuzz::PumpFrame(*mode);
        } else {
            for (size_t at = 2; at < size && mode->m_loopCond; at += piece) {
                const size_t n = std::min(piece, size - at);
                connection.m_recvQueue.Append(static_cast<int>(n), data + at);
                fuzz::PumpFrame(*mode);
            }
        }
    }
    fuzz::ClearAfterInput(mode);
    g_isAwaitingAccountId = false;
    return 0;
}
