// A burst of 40,960 received bytes through the game mode's packet pump over a world of 500 actors:
// each actor in turn walks (0x86), is seen again in a move entry (0x856, its job, level, name and
// move) and goes out of sight (0x80). Beside it a plain dispatch, a switch over the opcode with the
// actors in a hash map, does the same state updates on its own copy of the world: the walk and the
// entry handed to the actor as the game's records, the server clock synced by both ticks, the level
// and the name kept, the idle action chosen, the actor taken out and freed on the vanish. Their
// ratio is what the game's dispatch and handlers cost over the plain one. The game side runs over
// what a player's client has loaded at start-up: the demo archive, the path builders and the
// context's tables.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "context/ui_resource_mgr.h"
#include "game/game_mode.h"
#include "game/packed_cells.h"
#include "net/connection.h"
#include "support/demo_data.h"
#include "world/world.h"
#include "writers/actor_appearance_writer.h"
#include "writers/game_packet_writer.h"

namespace {

constexpr uint32_t kActors = 500, kFirstActorId = 110000;
constexpr size_t kBurstBytes = 40960;

// Takes its messages and does nothing: the pump is measured, not the actors' walks.
class QuietActor : public CGameActor {
public:
    bool OnProcess() override { return true; }
    void SendMsg(CGameObject*, int32_t, intptr_t, intptr_t, intptr_t, intptr_t) override {}
};

constexpr uint16_t kJob = 1002, kLevel = 40;

// The move entry of actor id: a monster walking from (10, 10) to (20, 20), with its name.
std::string MoveEntry(uint32_t id, uint32_t tick) {
    game_packets::Appearance a;
    a.type = 5;
    a.actorId = id;
    a.speed = 200;
    a.job = kJob;
    a.moveTime = tick;
    a.level = kLevel;
    PackMoveData(10, 10, 20, 20, 8, 8, a.cells);
    a.name = "Walker " + std::to_string(id);
    return game_packets::ActorAppearance(0x856, a);
}

const std::string& Burst() {
    static const std::string burst = [] {
        std::string out;
        for (uint32_t i = 0; out.size() < kBurstBytes; ++i) {
            const uint32_t id = kFirstActorId + i % kActors;
            std::string next = game_packets::ActorMove(id, 10, 10, 20, 20, 1000 + i);
            next += MoveEntry(id, 1000 + i);
            std::string vanish = game_packets::Zeroed(0x80);
            vanish[2] = static_cast<char>(id);
            vanish[3] = static_cast<char>(id >> 8);
            vanish[4] = static_cast<char>(id >> 16);
            next += vanish;
            if (out.size() + next.size() > kBurstBytes) break;
            out += next;
        }
        return out;
    }();
    return burst;
}

// What the client's start-up loads before the first packet: the data archive, the path builders and
// the context's tables (the job, head and accessory names among them).
bool LoadPlayData() {
    static const bool loaded = [] {
        if (!OpenDemoData()) return false;
        if (!CUIResourceMgr::GetInstance()) CUIResourceMgr::CreateInstance();
        g_clientContext.Init();
        return true;
    }();
    return loaded;
}

void Arrive(CConnection& connection, const std::string& bytes) {
    connection.ResetQueues();
    connection.m_recvQueue.Append(static_cast<int>(bytes.size()), bytes.data());
}

// A fresh world of kActors each iteration: the burst's vanishes take actors out, and a burst over
// the smaller world left behind would do less work than the first.
void Populate(CGameMode& mode) {
    mode.m_world = std::make_unique<CWorld>();
    mode.m_world->m_gameMode = &mode;
    for (uint32_t i = 0; i < kActors; ++i) {
        auto* actor = new QuietActor;
        actor->m_gid = kFirstActorId + i;
        mode.m_world->m_ownedObjects.push_back(actor);
        mode.m_world->m_actors.push_back(actor);
    }
}

// The pair: both take the same burst off the same receive queue and cut it into packets, then
// dispatch each one over a world of kActors.
void BM_DispatchBurst(benchmark::State& state) {
    if (!LoadPlayData()) return state.SkipWithError("no demo data");
    auto mode = std::make_unique<CGameMode>();
    g_modeHost.m_curMode = mode.get();
    CConnection& connection = *GetConnection();
    size_t actorsAfter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Populate(*mode);
        Arrive(connection, Burst());
        state.ResumeTiming();
        mode->ProcessPackets();
        if (connection.m_recvQueue.GetSize() != 0) state.SkipWithError("packets left");
        actorsAfter = mode->m_world->m_actors.size();
    }
    g_modeHost.m_curMode = nullptr;
    state.counters["actors_after"] = double(actorsAfter);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Burst().size()));
}
BENCHMARK(BM_DispatchBurst);

uint16_t U16(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }
uint32_t U32(const uint8_t* at) { return uint32_t(U16(at)) | uint32_t(U16(at + 2)) << 16; }

// Four ten-bit cells and two four-bit sub-cells, most significant bit first.
void ReadCells(const uint8_t* at, int32_t& srcX, int32_t& srcY, int32_t& dstX, int32_t& dstY, int32_t& subX,
               int32_t& subY) {
    uint64_t bits = 0;
    for (int i = 0; i < 6; ++i) bits = bits << 8 | at[i];
    srcX = int32_t(bits >> 38 & 0x3FF);
    srcY = int32_t(bits >> 28 & 0x3FF);
    dstX = int32_t(bits >> 18 & 0x3FF);
    dstY = int32_t(bits >> 8 & 0x3FF);
    subX = int32_t(bits >> 4 & 0xF);
    subY = int32_t(bits & 0xF);
}

// The plain dispatch's world: the actors by id, the names seen and the name records asked for. As
// the game's, the names stay when their actors go (until the map changes) and a vanish drops the
// actor's name records.
struct PlainWorld {
    std::unordered_map<uint32_t, std::unique_ptr<QuietActor>> actors;
    std::unordered_map<uint32_t, std::string> names;
    std::unordered_map<uint32_t, std::string> nameRecords;

    void Populate() {
        actors.clear();
        for (uint32_t i = 0; i < kActors; ++i) {
            auto actor = std::make_unique<QuietActor>();
            actor->m_gid = kFirstActorId + i;
            actors.emplace(kFirstActorId + i, std::move(actor));
        }
    }
    CGameActor* Find(uint32_t id) const {
        const auto found = actors.find(id);
        return found == actors.end() ? nullptr : found->second.get();
    }

    void Walk(const uint8_t* p) {
        MoveRecord r;
        r.startTime = U32(p + 12);
        ReadCells(p + 6, r.srcX, r.srcY, r.dstX, r.dstY, r.subX, r.subY);
        g_clientContext.PlayerStatus().SyncServerTime(r.startTime);
        if (CGameActor* actor = Find(U32(p + 2)))
            actor->SendMsg(nullptr, actor_msgs::kWalkByRecord, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    }

    void MoveEntry(const uint8_t* p, uint16_t length) {
        ActorMoveInfo r;
        r.id = int32_t(U32(p + 5));
        r.speed = int16_t(U16(p + 9));
        r.bodyState = int16_t(U16(p + 11));
        r.healthState = int16_t(U16(p + 13));
        r.effectState = int32_t(U32(p + 15));
        r.job = int16_t(U16(p + 19));
        r.objectType = int16_t(U16(p + 21));
        r.startTime = U32(p + 29);
        r.guildId = int32_t(U32(p + 45));
        r.statePair[1] = int32_t(U32(p + 53));
        r.sex = p[58];
        ReadCells(p + 59, r.srcX, r.srcY, r.dstX, r.dstY, r.subX, r.subY);
        const auto level = U16(p + 67);
        const auto id = uint32_t(r.id);
        std::string& name = names[id];
        if (name.empty()) name.assign(reinterpret_cast<const char*>(p + 71), length - 71u);
        g_clientContext.PlayerStatus().SyncServerTime(r.startTime);
        CGameActor* actor = Find(id);
        if (!actor) return;
        actor->m_level = level;
        actor->SendMsg(nullptr, actor_msgs::kRefreshWalking2, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
        actor->ChooseIdleAction();
    }

    void Vanish(const uint8_t* p) {
        const uint32_t id = U32(p + 2);
        nameRecords.erase(id);
        actors.erase(id);
    }
};

void BM_PlainDispatchBurst(benchmark::State& state) {
    if (!LoadPlayData()) return state.SkipWithError("no demo data");
    CConnection& connection = *GetConnection();
    PlainWorld world;
    std::vector<uint8_t> packet(20480);
    uint16_t length = 0;
    size_t actorsAfter = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world.Populate();
        Arrive(connection, Burst());
        state.ResumeTiming();
        while (connection.RecvPacket(packet, &length)) {
            switch (U16(packet.data())) {
                case 0x86: world.Walk(packet.data()); break;
                case 0x856: world.MoveEntry(packet.data(), length); break;
                case 0x80: world.Vanish(packet.data()); break;
                default: state.SkipWithError("a packet the burst does not hold");
            }
        }
        actorsAfter = world.actors.size();
    }
    state.counters["actors_after"] = double(actorsAfter);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Burst().size()));
}
BENCHMARK(BM_PlainDispatchBurst);

// The framing alone, for what cutting the bytes costs of either.
void BM_FrameBurst(benchmark::State& state) {
    CConnection& connection = *GetConnection();
    std::vector<uint8_t> buffer(20480);
    uint16_t length = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Arrive(connection, Burst());
        state.ResumeTiming();
        while (connection.RecvPacket(buffer, &length)) benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Burst().size()));
}
BENCHMARK(BM_FrameBurst);

}  // namespace
