// The companion chunk of a recording (chunk 9): the homunculus, mercenary, pet and summoned
// companion values, each one field; nothing is made or redrawn on reading.
#include <vector>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/replay_state_chunks.h"
#include "core/tagged_field_table.h"

namespace {

constexpr uint16_t kCompanionChunkBegin = 5000;
// The names lie in 32-byte buffers; a text read from one stops at its end even without a zero.
constexpr size_t kCompanionNameBytes = 32;
constexpr int kCombatValues = 8, kCommandValues = 6;

void HomunculusFields(TaggedFieldTable& t, CCompanions& h) {
    t.Int(5101, h.m_homunId);
    t.PaddedText(5102, h.m_homunName, kCompanionNameBytes);
    for (int i = 0; i < kCombatValues; ++i) t.Int(uint16_t(5103 + i), h.m_homunCombat[i]);
    t.Int(5111, h.m_homunKind);
    t.Int(5112, h.m_homunLevel);
    t.Int(5113, h.m_homunHp);
    t.Int(5114, h.m_homunMaxHp);
    t.Int(5115, h.m_homunSp);
    t.Int(5116, h.m_homunMaxSp);
    t.Int(5117, h.m_homunIntimacy);
    t.Int(5118, h.m_homunLook);
    t.Int(5119, h.m_homunExp);
    t.Int(5120, h.m_homunMaxExp);
    t.Int(5121, h.m_homunHunger);
    t.Int(5122, h.m_homunCarriedWords[0]);
    t.Int(5123, h.m_homunNameChanged);
    for (int i = 0; i < kCommandValues; ++i) t.Int(uint16_t(5124 + i), h.m_homunActorState[i]);
    t.Int(5130, h.m_homunPresent);
    t.Int(5131, h.m_homunCarriedWords[1]);
    t.Int(5132, h.m_homunPerformance);
    t.Int(5133, h.m_homunWarnedHunger);
    t.Int(5134, h.m_homunFurther);
}

void MercenaryFields(TaggedFieldTable& t, CCompanions& m) {
    t.Int(5201, m.m_mercId);
    t.PaddedText(5202, m.m_mercName, kCompanionNameBytes);
    for (int i = 0; i < kCombatValues; ++i) t.Int(uint16_t(5203 + i), m.m_mercCombat[i]);
    t.Int(5211, m.m_mercHp);
    t.Int(5212, m.m_mercMaxHp);
    t.Int(5213, m.m_mercKind);
    t.Int(5214, m.m_mercLevel);
    t.Int(5215, m.m_mercSp);
    t.Int(5216, m.m_mercMaxSp);
    t.Int(5217, m.m_mercFaith);
    t.Int(5218, m.m_mercSummons);
    t.Int(5219, m.m_mercKills);
    t.Int(5220, m.m_mercFurther);
    t.Int(5221, m.m_mercDeletionTime);
    for (int i = 0; i < kCommandValues; ++i) t.Int(uint16_t(5222 + i), m.m_mercActorState[i]);
    t.Int(5228, m.m_mercPresent);
    t.Int(5229, m.m_mercPerformance);
}

void PetFields(TaggedFieldTable& t, CCompanions& p) {
    t.Int(5301, p.m_petActorId);
    t.Int(5302, p.m_petNameChanged);
    t.PaddedText(5303, p.m_petName, kCompanionNameBytes);
    t.Int(5304, p.m_petAccessory);
    t.Int(5305, p.m_petJob);
    t.Int(5306, p.m_petLevel);
    t.Int(5307, p.m_petHunger);
    t.Int(5308, p.m_petIntimacy);
    t.Int(5309, p.m_petEggIndex);
    t.Int(5310, p.m_petPrevHunger);
}

// The companion of packet 0x81d: its id, then HP, SP, maximum HP and maximum SP in the packet's
// order of types 5, 7, 6 and 8.
void SummonedFields(TaggedFieldTable& t, CCompanions& c) {
    t.Int(5401, c.m_companionId);
    t.Int(5402, c.m_companionHp);
    t.Int(5403, c.m_companionSp);
    t.Int(5404, c.m_companionMaxHp);
    t.Int(5405, c.m_companionMaxSp);
}

TaggedFieldTable CompanionFields(CCompanions& companions) {
    TaggedFieldTable t(kCompanionChunkBegin);
    HomunculusFields(t, companions);
    MercenaryFields(t, companions);
    PetFields(t, companions);
    SummonedFields(t, companions);
    return t;
}

}  // namespace

std::vector<uint8_t>& WriteReplayCompanions(CClientContext& context, std::vector<uint8_t>& out) {
    return CompanionFields(context.Companions()).Write(out);
}

int32_t ReadReplayCompanions(CClientContext& context, std::span<const uint8_t> bytes) {
    return CompanionFields(context.Companions()).Read(bytes);
}
