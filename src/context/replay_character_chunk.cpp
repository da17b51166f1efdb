// The character chunk of a recording (chunk 4): the values the player chunk does not carry, HP and
// SP among them; and the empty chunk 11.
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/replay_state_chunks.h"
#include "core/tagged_field_table.h"

namespace {

constexpr uint16_t kCharacterChunkBegin = 2000;

struct HpSp {
    uint32_t hp, maxHp;
    int sp, maxSp;
};

TaggedFieldTable CharacterFields(CClientContext& c, HpSp& hpSp) {
    CPlayerStatus& s = c.PlayerStatus();
    ReplayCarriedValues& kept = s.m_replayCarried;
    TaggedFieldTable t(kCharacterChunkBegin);
    for (uint16_t i = 0; i < 6; ++i) t.Int(uint16_t(2010 + i), s.m_statBonuses[i]);
    t.Int(2016, s.m_attackRange);
    t.Int(2017, s.m_weight);
    t.Int(2018, s.m_maxWeight);
    for (uint16_t i = 0; i < 5; ++i) t.Int(uint16_t(2019 + i), kept.slotSelectors[i]);
    for (uint16_t i = 0; i < 5; ++i) t.Block(uint16_t(2024 + i), kept.slotBlocks[i]);
    t.Int(2029, hpSp.hp);
    t.Int(2030, hpSp.maxHp);
    t.Int(2031, hpSp.sp);
    t.Int(2032, hpSp.maxSp);
    t.Int(2033, kept.hoveredActorValue);
    for (uint16_t i = 0; i < 4; ++i) t.Int(uint16_t(2034 + i), kept.displayFlags[i]);
    t.Text(2038, c.LoginValues().m_serverName);
    return t;
}

HpSp HpSpOf(const CPlayerStatus& s) { return {s.GetHp(), s.GetMaxHp(), s.GetSp(), s.GetMaxSp()}; }

}  // namespace

std::vector<uint8_t>& WriteReplayCharacter(CClientContext& context, std::vector<uint8_t>& out) {
    HpSp hpSp = HpSpOf(context.PlayerStatus());
    return CharacterFields(context, hpSp).Write(out);
}

int32_t ReadReplayCharacter(CClientContext& context, std::span<const uint8_t> bytes) {
    HpSp hpSp = HpSpOf(context.PlayerStatus());
    const int32_t end = CharacterFields(context, hpSp).Read(bytes);
    if (end < 0) return end;
    // Straight in, not by the setters: one redraw of every window covers them all.
    context.PlayerStatus().RestoreHpSp(hpSp.hp, hpSp.maxHp, hpSp.sp, hpSp.maxSp);
    context.InvalidateWindows();
    return end;
}

std::vector<uint8_t> WriteReplayReserved() { return {}; }

int32_t ReadReplayReserved(std::span<const uint8_t>) { return 0; }
