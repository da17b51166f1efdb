// Packets of one skill each: an update that carries the skill's type, a skill given to the player
// and a skill the player may use at once.
#include <vector>

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "data/item_records.h"
#include "data/skill_queries.h"
#include "game/game_mode.h"
#include "net/packet_fields.h"

namespace {

constexpr size_t kSingleSkillRecordAt = 2;
constexpr int kUseListedSkillMsg = 113;

// The one skill record after the packet id; an empty record for a packet too short to hold it.
PlayerSkillInfo SingleSkillRecord(CGameMode::Packet p) {
    const std::vector<PlayerSkillInfo> skills = ReadSkillRecords(
        p.size() > kSingleSkillRecordAt ? p.subspan(kSingleSkillRecordAt) : CGameMode::Packet());
    return skills.empty() ? PlayerSkillInfo() : skills.front();
}

}  // namespace

void CGameMode::OnSkillInfo7E1(Packet p) {
    m_skillUpPending = 0;
    CSkillLists& lists = g_clientContext.SkillLists();
    const int id = U16At(p, 2);
    // A listed skill keeps its name and per-level values.
    PlayerSkillInfo skill = lists.GetSkill(id);
    if (!skill.m_isValid) skill.m_skillName = GetSkillIdName(id);
    skill.m_isValid = 1;
    skill.m_skillId = id;
    skill.m_type = U32At(p, 4);
    skill.m_level = S16At(p, 8);
    skill.m_spCost = static_cast<uint32_t>(int32_t{S16At(p, 10)});
    skill.m_attackRange = S16At(p, 12);
    skill.m_isUpgradable = U8At(p, 14);
    g_clientContext.StateResets().UpdateSkillLevelRise(skill);
    if (CIdClasses::IsHomunSkill(id)) {
        lists.AddHomunSkill(skill, true);
        lists.RefreshHomunSkillWnds();
    } else if (CIdClasses::IsMercenarySkill(id)) {
        lists.AddMercenarySkill(skill, true);
        lists.RefreshMercenarySkillWnds();
    } else {
        lists.AddPlayerSkillWithType(skill, true);
        lists.RefreshSkillWnds();
    }
}

void CGameMode::OnSkillAdded(Packet p) {
    const PlayerSkillInfo skill = SingleSkillRecord(p);
    if (!skill.m_isValid) return;
    g_clientContext.PlayerStatus().NoteSkillLevelRise(skill);
    g_clientContext.SkillLists().AddPlayerSkill(skill, true);
    g_clientContext.SkillLists().RefreshSkillWnds();
}

// Used at once by design: the server offers it so that the player need not pick it.
void CGameMode::OnSkillOffer(Packet p) {
    const PlayerSkillInfo skill = SingleSkillRecord(p);
    if (!skill.m_isValid) return;
    g_clientContext.SkillLists().AddOfferedSkill(skill);
    SendMsg(kUseListedSkillMsg, reinterpret_cast<intptr_t>(&skill), skill.m_level, 1, 0);
}
