// A burst of 40,960 received bytes (walks, 0x856 appearances and vanishes) through the game mode's
// packet pump over a world of 500 actors, beside the framing of the same burst alone: their ratio is
// what the dispatch adds. The game side runs over what a player's client has loaded at start-up: the
// demo archive, the path builders and the context's tables, so that the appearances name the demo's
// sprite files and hold them as they do in play.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/ui_resource_mgr.h"
#include "game/game_mode.h"
#include "net/connection.h"
#include "support/demo_data.h"
#include "world/world.h"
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

const std::string& Burst() {
    static const std::string burst = [] {
        std::string out;
        for (uint32_t i = 0; out.size() < kBurstBytes; ++i) {
            const uint32_t id = kFirstActorId + i % kActors;
            std::string next = game_packets::ActorMove(id, 10, 10, 20, 20, 1000 + i);
            next += game_packets::Zeroed(0x856);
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

// The pair: both take the same burst off the same receive queue and cut it into packets; the
// dispatch then runs each packet's handler over the world.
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
