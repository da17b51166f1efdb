// 10,000 mixed actions (0x8c8), skills on a target from the tabled rows (0x11a), casts (0x13e), status
// switches on and off (0x983) and gauges (0x977) through the game mode's packet pump over 300 actors: ns
// per packet. The pair: both take the same burst off the same receive queue and cut it into packets;
// the baseline is a plain dispatch (a switch over the opcode, fields read by offset, actors in a hash
// map, the game's built-in skill use and cast rows in hash maps by id) doing the handlers' state
// changes on the actors: the attack record to the attacker with its motion times, and the look-up of
// what a monster says when it turns to a new target; the skill user's state from its skill's use row
// and its turn to the target; the caster's state from its skill's cast row, its cast bar and held
// effect, its target set and its turn, the target's mark; a player's skill's name shouted over its
// user or caster (the mode's shout), from the names by id; the status switch to the actor, with the
// look-up of a party member of that id; the gauge to the actor. What the game's side does beyond that
// is the skill rows' steps shown on a flagged skill use (tabled effects the bare side has no table
// for): the ratio is what the handlers cost over the plain one. Then the skill row lookup beside a
// linear walk over the same rows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "context/skill_motion_tables.h"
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

uint16_t ReadU16(const uint8_t* at) { return uint16_t(at[0] | at[1] << 8); }
uint32_t ReadU32(const uint8_t* at) { return uint32_t(ReadU16(at)) | uint32_t(ReadU16(at + 2)) << 16; }

// The plain dispatch's world and tables: the actors by id, what monsters say by job and situation,
// each skill's use and cast effect and state (the game's built-in rows, by id), the party's members
// and the skills' names by id (none here, as on the game's side, which shouts the unknown skill's).
class PlainCombat {
public:
    explicit PlainCombat(const CWorld& world)
        : m_useStates(ById(SkillUseTable(), SkillUseEffectOnlyIds(), kDefaultUseState)),
          m_castEffects(ById(SkillCastTable(), SkillCastEffectOnlyIds(), kDefaultCastState)) {
        for (CGameActor* actor : world.m_actors) m_actors[actor->m_gid] = actor;
    }

    void Dispatch(const uint8_t* p) {
        switch (ReadU16(p)) {
            case 0x8c8: Action(p); break;
            case 0x11a: SkillOnTarget(p); break;
            case 0x13e: Casting(p); break;
            case 0x983: Status(p); break;
            case 0x977: Gauge(p); break;
            default: break;
        }
    }

private:
    static constexpr int kActMsg = 11, kTargetedMarkMsg = 86, kHeldEffectMsg = 85, kAttackSituation = 1;
    static constexpr int32_t kNoDamage = -30000, kDefaultMotionMs = 1440, kTargetedMark = 60;
    static constexpr int32_t kDefaultUseState = 7, kDefaultCastEffect = 16, kDefaultCastState = 8;
    static constexpr int32_t kFirstMonsterJob = 1001, kLastMonsterJob = 3999, kNoShoutSkill = 9;
    static constexpr int32_t kHeldStillSkills[] = {62, 57},
                             kSilentSkills[] = {389, 2290, 2342, 318, 326, 492};
    using EffectAndState = std::pair<int32_t, int32_t>;

    // Each id of the table with the effect and state of the first line that lists it; the ids whose
    // rows set only the effect keep the default state.
    static std::unordered_map<int32_t, EffectAndState> ById(SkillIdTable table, SkillIdTable effectOnly,
                                                            int32_t defaultState) {
        std::unordered_set<int32_t> keepsState;
        ForEachSkillRange(effectOnly, [&](int32_t first, int32_t last, int32_t, int32_t) {
            for (int32_t id = first; id <= last; ++id) keepsState.insert(id);
        });
        std::unordered_map<int32_t, EffectAndState> rows;
        ForEachSkillRange(table, [&](int32_t first, int32_t last, int32_t effect, int32_t state) {
            for (int32_t id = first; id <= last; ++id)
                rows.emplace(id, EffectAndState{effect, keepsState.contains(id) ? defaultState : state});
        });
        return rows;
    }

    CGameActor* Find(uint32_t id) const {
        const auto found = m_actors.find(id);
        return found == m_actors.end() ? nullptr : found->second;
    }
    static int32_t MotionOrDefault(int32_t ms) { return ms == 0 ? kDefaultMotionMs : ms; }
    static bool IsMonster(const CGameActor& actor) {
        const int32_t job = actor.GetEffectiveJob();
        return job >= kFirstMonsterJob && job <= kLastMonsterJob;
    }

    // A player's skill shows its name over the user.
    void Shout(CGameActor& user, int32_t skill) {
        if (std::ranges::find(kSilentSkills, skill) != std::end(kSilentSkills)) return;
        const auto name = m_skillNames.find(skill);
        m_shout.assign(name == m_skillNames.end() ? "Unknown-Skill" : name->second).append(" !!");
        user.SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>(m_shout.c_str()), 0, 0, 0);
    }

    void Action(const uint8_t* p) {
        const auto damage = int32_t(ReadU32(p + 22));
        if (damage == kNoDamage) return;
        AttackRecord r;
        r.damage = damage;
        r.secondDamage = int32_t(ReadU32(p + 30));
        r.attackType = p[29];
        r.targetId = int32_t(ReadU32(p + 6));
        r.unused = int32_t(ReadU32(p + 10));
        r.hitCount = ReadU16(p + 27);
        r.valueA = r.valueB = -1;
        r.attackSpeed = MotionOrDefault(int32_t(ReadU32(p + 14)));
        const auto targetMotion = int32_t(ReadU32(p + 18));
        r.hitMotionTime =
            r.attackType == 0 || r.attackType == 4 ? targetMotion : MotionOrDefault(targetMotion);
        r.critical = p[26];
        CGameActor* actor = Find(ReadU32(p + 2));
        if (!actor) return;
        const bool quiet = r.attackType >= 1 && r.attackType <= 3;
        if (actor->m_state == 0 && actor->m_targetId != r.targetId && !quiet) {
            const auto said = m_talk.find(uint64_t(actor->GetEffectiveJob()) << 8 | kAttackSituation);
            if (said != m_talk.end())
                actor->SendMsg(nullptr, 7, reinterpret_cast<intptr_t>(said->second.c_str()), 0, 0, 0);
        }
        actor->SendMsg(nullptr, kActMsg, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
    }

    void SkillOnTarget(const uint8_t* p) {
        const int32_t skill = ReadU16(p + 2);
        CGameActor* user = Find(ReadU32(p + 10));
        CGameActor* target = Find(ReadU32(p + 6));
        if (!user) return;
        if (!IsMonster(*user) && skill != kNoShoutSkill) Shout(*user, skill);
        const auto use = m_useStates.find(skill);
        const int32_t state = use == m_useStates.end() ? kDefaultUseState : use->second.second;
        user->SetState(user->m_state != 1 && state == 1 ? 7 : state, 1);
        if (target && target != user) user->SetAngleTowards(target->m_pos.x, target->m_pos.z);
    }

    void Casting(const uint8_t* p) {
        const uint32_t targetId = ReadU32(p + 6), castTime = ReadU32(p + 20);
        const int32_t skill = ReadU16(p + 14);
        CGameActor* caster = Find(ReadU32(p + 2));
        if (!caster) return;
        CGameActor* target = targetId ? Find(targetId) : nullptr;
        if (castTime == 0) return;
        const auto cast = m_castEffects.find(skill);
        const auto [effect, state] = cast == m_castEffects.end()
                                         ? EffectAndState{kDefaultCastEffect, kDefaultCastState}
                                         : cast->second;
        caster->SetState(state, 1);
        caster->SendMsg(nullptr, kHeldEffectMsg, effect, castTime / 16, 0, 0);
        caster->SendMsg(nullptr, actor_msgs::kCastBar, castTime, 0, 0, 0);
        if (!IsMonster(*caster) && std::ranges::find(kHeldStillSkills, skill) == std::end(kHeldStillSkills))
            Shout(*caster, skill);
        if (!target || target == caster) return;
        caster->SendMsg(nullptr, actor_msgs::kSetTarget, targetId, 0, 0, 0);
        caster->SetAngleTowards(target->m_pos.x, target->m_pos.z);
        target->SendMsg(nullptr, kTargetedMarkMsg, kTargetedMark, castTime / 16, 0, 0);
    }

    void Status(const uint8_t* p) {
        const uint32_t id = ReadU32(p + 4);
        if (CGameActor* actor = Find(id))
            actor->SendMsg(nullptr, actor_msgs::kStatusOnOff, ReadU16(p + 2), p[8], 0, 0);
        benchmark::DoNotOptimize(m_party.find(id) != m_party.end());
    }

    void Gauge(const uint8_t* p) {
        if (CGameActor* actor = Find(ReadU32(p + 2)))
            actor->SendMsg(nullptr, actor_msgs::kMonsterGauge, int32_t(ReadU32(p + 6)),
                           int32_t(ReadU32(p + 10)), 0, 0);
    }

    std::unordered_map<uint32_t, CGameActor*> m_actors;
    std::unordered_map<uint64_t, std::string> m_talk;
    std::unordered_map<int32_t, EffectAndState> m_useStates, m_castEffects;
    std::unordered_map<uint32_t, std::string> m_party;
    std::unordered_map<int32_t, std::string> m_skillNames;
    std::string m_shout;  // kept: a shout allocates nothing
};

void BM_BareCombatBurst(benchmark::State& state) {
    auto mode = ModeWithActors();
    PlainCombat combat(*mode->m_world);
    CConnection& connection = *GetConnection();
    std::vector<uint8_t> packet(20480);
    uint16_t length = 0;
    for (auto _ : state) {
        connection.ResetQueues();
        connection.m_recvQueue.Append(static_cast<int>(Mixed().size()), Mixed().data());
        while (connection.RecvPacket(packet, &length)) combat.Dispatch(packet.data());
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
