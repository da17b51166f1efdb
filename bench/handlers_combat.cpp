// 10,000 mixed actions (0x8c8), skills on a target from the tabled rows (0x11a), casts (0x13e), status
// switches on and off (0x983) and gauges (0x977) through the game mode's packet pump over 300 actors: ns
// per packet. The pair: both take the same burst off the same receive queue, cut it into packets and,
// per packet, read its fields and hand a message to each actor it names; the baseline does that bare
// (fields read by offset, actors found in a hash map), so the ratio is what the handlers' own work
// adds. Then the skill row lookup beside a linear walk over the same rows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "game/game_mode.h"
#include "game/handlers/skill_on_target_rows.h"
#include "net/connection.h"
#include "support/counted_allocations.h"
#include "world/world.h"
#include "writers/chat_packet_writer.h"

namespace {

using chat_packets::Fixed;

constexpr uint32_t kActors = 300, kFirstActorId = 120000;
constexpr int kPackets = 10000;

// Takes its messages and does nothing: the handlers are measured, not the actors.
class QuietActor : public CGameActor {
public:
    bool OnProcess() override { return true; }
    void SendMsg(CGameObject*, int32_t, intptr_t, intptr_t, intptr_t, intptr_t) override {}
};

std::string MixedPacket(int i) {
    const uint32_t user = kFirstActorId + uint32_t(i) % kActors,
                   target = kFirstActorId + uint32_t(i + 7) % kActors;
    const auto rows = skill_rows::Rows();
    switch (i % 6) {
        case 0: return Fixed(0x8c8, 34, {{2, 4, user}, {6, 4, target}, {22, 4, 40}, {27, 2, 1}});
        case 1: {
            const uint32_t skill = rows[size_t(i) % rows.size()].first;
            return Fixed(0x11a, 15, {{2, 2, skill}, {4, 2, 5}, {6, 4, target}, {10, 4, user}, {14, 1, 1}});
        }
        case 2: return Fixed(0x13e, 24, {{2, 4, user}, {6, 4, target}, {14, 2, 14}, {20, 4, 800}});
        case 3:
        case 4:
            return Fixed(
                0x983, 29,
                {{2, 2, uint32_t(i % 740)}, {4, 4, user}, {8, 1, i % 6 == 3}, {9, 4, 9000}, {13, 4, 4000}});
        default: return Fixed(0x977, 14, {{2, 4, target}, {6, 4, 30}, {10, 4, 100}});
    }
}

const std::string& Mixed() {
    static const std::string burst = [] {
        std::string out;
        for (int i = 0; i < kPackets; ++i) out += MixedPacket(i);
        return out;
    }();
    return burst;
}

std::unique_ptr<CGameMode> ModeWithActors() {
    auto mode = std::make_unique<CGameMode>();
    mode->m_world = std::make_unique<CWorld>();
    mode->m_world->m_gameMode = mode.get();
    for (uint32_t i = 0; i < kActors; ++i) {
        auto* actor = new QuietActor;
        actor->m_gid = kFirstActorId + i;
        mode->m_world->m_ownedObjects.push_back(actor);
        mode->m_world->m_actors.push_back(actor);
    }
    return mode;
}

void RunBurst(benchmark::State& state, const std::string& burst) {
    auto mode = ModeWithActors();
    g_modeHost.m_curMode = mode.get();
    CConnection& connection = *GetConnection();
    long allocations = 0;
    for (auto _ : state) {
        connection.ResetQueues();
        connection.m_recvQueue.Append(static_cast<int>(burst.size()), burst.data());
        const long before = g_allocations.load();
        mode->ProcessPackets();
        allocations += g_allocations.load() - before;
        if (connection.m_recvQueue.GetSize() != 0) state.SkipWithError("packets left");
    }
    g_modeHost.m_curMode = nullptr;
    const double packets = double(state.iterations()) * kPackets;
    state.counters["time_per_packet"] =
        benchmark::Counter(packets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_packet"] = double(allocations) / packets;
}

void BM_CombatBurst(benchmark::State& state) { RunBurst(state, Mixed()); }

BENCHMARK(BM_CombatBurst)->Unit(benchmark::kMicrosecond);

// Where each packet of the burst names its actors: offsets of the user and the target, -1 for none.
struct NamedActors {
    uint16_t opcode;
    int user, target;
};
constexpr NamedActors kNamedActors[] = {
    {0x8c8, 2, 6}, {0x11a, 10, 6}, {0x13e, 2, 6}, {0x983, 4, -1}, {0x977, -1, 2}};

uint32_t ReadU32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void BM_BareCombatBurst(benchmark::State& state) {
    auto mode = ModeWithActors();
    std::unordered_map<uint32_t, CGameActor*> actors;
    for (CGameActor* actor : mode->m_world->m_actors) actors[actor->m_gid] = actor;
    CConnection& connection = *GetConnection();
    std::vector<uint8_t> packet(20480);
    uint16_t length = 0;
    const auto tell = [&](const uint8_t* at, int offset, int32_t message) {
        if (offset < 0) return;
        const auto found = actors.find(ReadU32(at + offset));
        if (found != actors.end()) found->second->SendMsg(nullptr, message, ReadU32(at + 2), 0, 0, 0);
    };
    for (auto _ : state) {
        connection.ResetQueues();
        connection.m_recvQueue.Append(static_cast<int>(Mixed().size()), Mixed().data());
        while (connection.RecvPacket(packet, &length)) {
            const uint16_t opcode = uint16_t(packet[0] | packet[1] << 8);
            for (const NamedActors& named : kNamedActors)
                if (named.opcode == opcode) {
                    tell(packet.data(), named.user, opcode);
                    tell(packet.data(), named.target, opcode);
                }
        }
    }
    const double packets = double(state.iterations()) * kPackets;
    state.counters["time_per_packet"] =
        benchmark::Counter(packets, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareCombatBurst)->Unit(benchmark::kMicrosecond);

// The pair: both find the row of every skill from 0 to 9000 in the same rows, once per iteration; the
// lookup by a binary search of the sorted rows, the baseline by walking them in order.
void BM_RowLookup(benchmark::State& state) {
    for (auto _ : state)
        for (int32_t skill = 0; skill < 9000; ++skill) benchmark::DoNotOptimize(skill_rows::FindRow(skill));
}
BENCHMARK(BM_RowLookup);

void BM_RowLinearWalk(benchmark::State& state) {
    const auto rows = skill_rows::Rows();
    for (auto _ : state)
        for (int32_t skill = 0; skill < 9000; ++skill) {
            const skill_rows::Row* found = nullptr;
            for (const skill_rows::Row& row : rows)
                if (row.first <= skill && skill <= row.last) {
                    found = &row;
                    break;
                }
            benchmark::DoNotOptimize(found);
        }
}
BENCHMARK(BM_RowLinearWalk);

}  // namespace
