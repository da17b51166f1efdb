// Packets of one skill each: an update that carries the skill's type, a skill given to the player
// and a skill the player may use at once.
#include <vector>

#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "core/mode_msgs.h"
#include "data/item_records.h"
#include "data/skill_queries.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_raise_requests.h"
#include "net/packet_fields.h"

namespace {

constexpr size_t kSingleSkillRecordAt = 2;

// The one skill record after the packet id; an empty record for a packet too short to hold it.
PlayerSkillInfo SingleSkillRecord(CGameMode::Packet p) {
    const std::vector<PlayerSkillInfo> skills = ReadSkillRecords(
        p.size() > kSingleSkillRecordAt ? p.subspan(kSingleSkillRecordAt) : CGameMode::Packet());
    return skills.empty() ? PlayerSkillInfo() : skills.front();
}

}  // namespace

void OnSkillInfo7E1(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.Raises().m_skillUpPending = 0;
    CSkillLists& lists = ctx.client.SkillLists();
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
    ctx.client.StateResets().UpdateSkillLevelRise(skill);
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

void OnSkillAdded(HandlerContext& ctx, Packet p) {
    const PlayerSkillInfo skill = SingleSkillRecord(p);
    if (!skill.m_isValid) return;
    ctx.client.PlayerStatus().NoteSkillLevelRise(skill);
    ctx.client.SkillLists().AddPlayerSkill(skill, true);
    ctx.client.SkillLists().RefreshSkillWnds();
}

// Used at once by design: the server offers it so that the player need not pick it.
void OnSkillOffer(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const PlayerSkillInfo skill = SingleSkillRecord(p);
    if (!skill.m_isValid) return;
    ctx.client.StateResets().AddGrantedSkill(skill);
    mode.SendMsg(mode_msgs::kUseListedSkill, reinterpret_cast<intptr_t>(&skill), skill.m_level, 1, 0);
}

PacketRows SingleSkillPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x111, OnSkillAdded},
        {0x147, OnSkillOffer},
        {0x7e1, OnSkillInfo7E1},
    };
    return kRows;
}
