// Fuzz target: map-server bytes through the game mode's packet pump on a small written map, from
// the stream in pieces or from replay records. The player, a character, a monster and an NPC stand
// on it as the client's own actors, and what the packets start (effects among it) is stepped after
// each piece, as a frame does. No map server is ever reached.
#include <algorithm>

#include "actor/game_actor.h"
#include "actor/player.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/packet_id_generator.h"
#include "data/guild_info.h"
#include "fuzz_support.h"
#include "game/game_mode.h"
#include "net/connection.h"
#include "net/start_wait.h"
#include "replay/replay_mgr.h"
#include "support/replay_memory.h"
#include "ui/window_mgr.h"
#include "world/world.h"
#include "writers/flat_map_writer.h"

namespace game_packets_fuzz {

constexpr uint32_t kAccountId = 2000001;
constexpr char kMapName[] = "packets.rsw";
// A character (no job), a monster and an NPC by their jobs, beside the player.
struct Standing {
    uint32_t id;
    int32_t job;
};
constexpr Standing kStanding[] = {{7001, 0}, {7002, 1002}, {110000, 45}};

bool NoMapServer(const ServerAddress&) { return false; }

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

// The mode on the map, entered as the client enters it once (a map's load costs far more than an
// input's packets) and again whenever an input took it off the map; each input finds the player
// new and the actors placed beside it. Null when the map could not be had.
CGameMode* ModeOnTheMap() {
    static const bool written = WriteFlatMap(".", "packets", 40, 30);
    static CGameMode* mode = nullptr;  // kept for the process, as the client's one game mode
    if (!written) return nullptr;
    if (mode && mode->m_world && mode->m_world->IsLoaded() && mode->m_loopCond) {
        mode->m_world->CreatePlayer();
    } else {
        if (mode) mode->OnExit();
        delete mode;
        // The windows live as long as the mode that points at them, as in the client.
        g_windowMgr.RemoveAllWindows();
        mode = new CGameMode;
        mode->m_connectMapServer = &NoMapServer;
        g_modeHost.m_curMode = mode;
        mode->OnInit(kMapName);
        if (!mode->m_world || !mode->m_world->m_player) return nullptr;
    }
    CWorld& world = *mode->m_world;
    world.m_player->m_gid = kAccountId;
    for (const auto& [id, job] : kStanding) {
        CGameActor* actor = job == 0 ? new CPc : mode->NewActorForJob(job);
        actor->m_gid = id;
        actor->m_job = job;
        actor->m_pos = world.m_player->m_pos;
        world.m_ownedObjects.push_back(actor);
        world.m_actors.push_back(actor);
    }
    return mode;
}

// The packets, then a step of every object in the world.
void Pump(CGameMode& mode) {
    mode.ProcessPackets();
    if (mode.m_world) mode.m_world->ProcessObjects();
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
    g_clientContext.PlayerStatus().m_accountId = game_packets_fuzz::kAccountId;
    CConnection& connection = *GetConnection();
    CReplayMgr* replay = GetReplayMgr();
    CGameMode* mode = game_packets_fuzz::ModeOnTheMap();
    if (mode) {
        g_modeHost.m_curMode = mode;
        connection.ResetQueues();
        if (fromReplay) {
            game_packets_fuzz::QueueReplayRecords(data + 2, size - 2);
            game_packets_fuzz::Pump(*mode);
        } else {
            for (size_t at = 2; at < size && mode->m_loopCond; at += piece) {
                const size_t n = std::min(piece, size - at);
                connection.m_recvQueue.Append(static_cast<int>(n), data + at);
                game_packets_fuzz::Pump(*mode);
            }
        }
    }
    *replay = CReplayMgr{};
    if (mode && mode->m_world) mode->m_world->ClearObjects();
    g_modeHost.m_curMode = nullptr;
    connection.Disconnect();
    connection.ResetQueues();
    g_isAwaitingAccountId = false;
    return 0;
}
