// The skill lists of the player, the homunculus, the mercenary and the guild, a skill's removal and
// the shortcut bars' slots.
#include <algorithm>

#include "context/client_context.h"
#include "context/shortcut_slots.h"
#include "context/skill_lists.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "data/item_records.h"
#include "data/skill_queries.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_raise_requests.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Fills the client's skill lists and shortcut slots from packets. The player, homunculus and
// mercenary lists share OnSkillInfoUpdate and OnSkillList, which choose their list by packet id
// through a SkillListKindOf of member pointers. The guild list has a handler of its own, with its
// own id range and points. Full-list handlers empty the old contents before they read the new, so
// each packet replaces what was there.
constexpr size_t kSkillListListHeader = 4, kSkillListGuildListHeader = 6;
// A slot is 1 byte of kind, 4 of id and 2 of value. The extra slots begin at 254 because 36 slots
// of 7 bytes follow offset 2: 2 + 36 * 7 = 254.
constexpr size_t kSkillListSlotSize = 7, kSkillListSlotsAt = 2, kSkillListExtraSlotsAt = 254;

// The list a packet id names, with its lookup, its add and its windows' refresh.
struct SkillListKindOf {
    // Member pointers are applied to the one CSkillLists object, as in lists.*kind.list, so a kind
    // holds no data of its own and can be constexpr.
    CSkillLists::SkillList CSkillLists::*list;
    PlayerSkillInfo (CSkillLists::*get)(int) const;
    bool (CSkillLists::*add)(const PlayerSkillInfo&, bool);
    void (*refresh)(CSkillLists&);
};

constexpr SkillListKindOf kSkillListPlayerList{&CSkillLists::m_playerSkills, &CSkillLists::GetPlayerSkill,
                                               &CSkillLists::AddPlayerSkill,
                                               [](CSkillLists& lists) { lists.RefreshSkillWnds(); }};
constexpr SkillListKindOf kSkillListHomunList{&CSkillLists::m_homunSkills, &CSkillLists::GetHomunSkill,
                                              &CSkillLists::AddHomunSkill,
                                              [](CSkillLists& lists) { lists.RefreshHomunSkillWnds(); }};
constexpr SkillListKindOf kSkillListMercenaryList{
    &CSkillLists::m_mercSkills, &CSkillLists::GetMercenarySkill, &CSkillLists::AddMercenarySkill,
    [](CSkillLists& lists) { lists.RefreshMercenarySkillWnds(); }};

// Whatever is not a homunculus or mercenary id falls to the player's list. A new packet id for
// another list must be added here as well as to the rows.
const SkillListKindOf& SkillListListOf(uint16_t packetId) {
    if (packetId == 0x239 || packetId == 0x235) return kSkillListHomunList;
    if (packetId == 0x29e || packetId == 0x29d) return kSkillListMercenaryList;
    return kSkillListPlayerList;
}

// Player skills, then the homunculus's and the mercenary's ranges; any list takes any of them.
bool SkillListIsListedSkillId(int id) {
    return (id >= 1 && id <= 5300) || (id >= 8000 && id <= 8044) || (id >= 8200 && id <= 8241) ||
           (id >= 8400 && id <= 8442);
}

bool SkillListIsGuildSkillId(int id) { return id >= 10000 && id <= 10016; }

CGameMode::Packet SkillListAfter(CGameMode::Packet p, size_t header) {
    // A packet no longer than its header yields an empty span, because a subspan may not start
    // past the end.
    return p.size() > header ? p.subspan(header) : CGameMode::Packet();
}

// Whole slots of the packet only: a short packet leaves the slots behind its end empty.
void SkillListCopySlots(CGameMode::Packet p, size_t at, std::span<CShortcutSlots::ShortcutSlot> slots) {
    for (CShortcutSlots::ShortcutSlot& slot : slots) {
        // Checks the whole slot before reading it, so no slot is ever half filled.
        if (at + kSkillListSlotSize > p.size()) return;
        slot.kind = U8At(p, at);
        slot.id = S32At(p, at + 1);
        slot.value = S16At(p, at + 5);
        at += kSkillListSlotSize;
    }
}

}  // namespace

void OnSkillInfoUpdate(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The answer to a raise request has come, so the pending mark is cleared whatever the packet
    // says about the skill.
    mode.Raises().m_skillUpPending = 0;
    CSkillLists& lists = ctx.client.SkillLists();
    const SkillListKindOf& kind = SkillListListOf(U16At(p, 0));
    const int id = U16At(p, 2);
    // A listed skill keeps its type and name.
    PlayerSkillInfo skill = (lists.*kind.get)(id);
    // An id the list doesn't hold comes back not valid, and its name is then looked up by id. The
    // lookup returns a copy, so the changes below reach the list only through the add at the end.
    if (!skill.m_isValid) skill.m_skillName = GetSkillIdName(id);
    skill.m_isValid = 1;
    skill.m_skillId = id;
    skill.m_level = U16At(p, 4);
    skill.m_spCost = U16At(p, 6);
    skill.m_attackRange = U16At(p, 8);
    skill.m_isUpgradable = U8At(p, 10);
    // Called ahead of the add, while the stored entry still has its earlier level.
    ctx.client.StateResets().UpdateSkillLevelRise(skill);
    (lists.*kind.add)(skill, true);
}

void OnSkillList(HandlerContext& ctx, Packet p) {
    CSkillLists& lists = ctx.client.SkillLists();
    const uint16_t packetId = U16At(p, 0);
    const SkillListKindOf& kind = SkillListListOf(packetId);
    CSkillLists::ClearSkillList(lists.*kind.list);
    // Only the player's list packet resets the skill tree.
    if (packetId == 0x10f) lists.InitSkillTree();
    // 1 once 336 is seen, 2 for good once 409 or 410 is.
    int marker = 0;
    for (PlayerSkillInfo& skill : ReadSkillRecords(SkillListAfter(p, kSkillListListHeader))) {
        if (!SkillListIsListedSkillId(skill.m_skillId)) continue;
        ctx.client.StateResets().UpdateSkillLevelRise(skill);
        (lists.*kind.add)(skill, false);
        if (skill.m_skillId == 409 || skill.m_skillId == 410)
            marker = 2;
        else if (skill.m_skillId == 336 && marker == 0)
            marker = 1;
    }
    // The flag is 1 only when 336 came without 409 or 410, in whatever order: 336 alone leaves the
    // marker at 1, while 336 then 410, or 409 then 336, ends at 2 and gives 0.
    lists.m_hasSkill336 = marker == 1 ? 1 : 0;
    // Refreshed once, after the whole list is in.
    kind.refresh(lists);
}

void OnSkillList162(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.Raises().m_skillUpPending = 0;
    CSkillLists& lists = ctx.client.SkillLists();
    CSkillLists::ClearSkillList(lists.m_guildSkills);
    for (PlayerSkillInfo& skill : ReadSkillRecords(SkillListAfter(p, kSkillListGuildListHeader))) {
        // Guild skills are stored with a range of 0, whatever the record says.
        skill.m_attackRange = 0;
        if (SkillListIsGuildSkillId(skill.m_skillId)) lists.AddGuildSkill(skill);
    }
    // The points sit in the two bytes before the records, which is why this header is 6 bytes and
    // not 4.
    lists.m_guildSkillPoints = U16At(p, 4);
    ctx.client.InvalidateWindows();
    // The page exists only while it is open, so there may be nothing to reload.
    if (UIWindow* page = ctx.windows.GetWindow(window_ids::kGuildSkillWnd))
        page->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
}

void OnSkillRemove(HandlerContext& ctx, Packet p) { ctx.client.SkillLists().RemoveSkill(U16At(p, 2)); }

void OnShortcutList(HandlerContext& ctx, Packet p) {
    CShortcutSlots& slots = ctx.client.ShortcutSlots();
    // Clearing must come first: the copy stops at the end of a short packet and leaves later slots
    // untouched, so old entries would remain.
    slots.ClearShortcutSlots();
    SkillListCopySlots(p, kSkillListSlotsAt, slots.m_shortcutSlots);
    slots.ClearExtraShortcutSlots();
    SkillListCopySlots(p, kSkillListExtraSlotsAt, slots.m_extraShortcutSlots);
}

PacketRows SkillListPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x10e, OnSkillInfoUpdate}, {0x10f, OnSkillList},       {0x162, OnSkillList162},
        {0x235, OnSkillList},       {0x239, OnSkillInfoUpdate}, {0x29d, OnSkillList},
        {0x29e, OnSkillInfoUpdate}, {0x2b9, OnShortcutList},    {0x441, OnSkillRemove},
        {0x7d9, OnShortcutList},
    };
    return kRows;
}
