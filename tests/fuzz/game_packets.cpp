// Fuzz target: map-server bytes through the game mode's packet pump over a world with a few quiet
// actors, from the stream in pieces or from replay records; no map server is ever reached.
#include <algorithm>
#include <memory>

#include "actor/game_actor.h"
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

namespace game_packets_fuzz {

// An actor that takes every message and does nothing with it: the handlers' reading is under test,
// not the actors'.
class QuietActor : public CGameActor {
public:
    bool OnProcess() override { return true; }
    void SendMsg(CGameObject*, int32_t, intptr_t, intptr_t, intptr_t, intptr_t) override {}
};

constexpr uint32_t kAccountId = 2000001;
constexpr uint32_t kActorIds[] = {kAccountId, 7001, 7002, 110000};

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
    auto mode = std::make_unique<CGameMode>();
    mode->m_connectMapServer = &game_packets_fuzz::NoMapServer;
    mode->m_world = std::make_unique<CWorld>();
    mode->m_world->m_gameMode = mode.get();
    for (uint32_t id : game_packets_fuzz::kActorIds) {
        auto* actor = new game_packets_fuzz::QuietActor;
        actor->m_gid = id;
        mode->m_world->m_ownedObjects.push_back(actor);
        mode->m_world->m_actors.push_back(actor);
    }
    g_modeHost.m_curMode = mode.get();
    CConnection& connection = *GetConnection();
    connection.ResetQueues();
    CReplayMgr* replay = GetReplayMgr();
    if (fromReplay) {
        game_packets_fuzz::QueueReplayRecords(data + 2, size - 2);
        mode->ProcessPackets();
    } else {
        for (size_t at = 2; at < size && mode->m_loopCond; at += piece) {
            const size_t n = std::min(piece, size - at);
            connection.m_recvQueue.Append(static_cast<int>(n), data + at);
            mode->ProcessPackets();
        }
    }
    *replay = CReplayMgr{};
    g_modeHost.m_curMode = nullptr;
    connection.Disconnect();
    connection.ResetQueues();
    g_isAwaitingAccountId = false;
    g_windowMgr.RemoveAllWindows();
    return 0;
}
