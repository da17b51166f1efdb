// The rows of the packets whose handlers are still members of the game mode, with the adapters
// from a row to a member, and the rows the dispatch answers itself.
#include <cstdint>

#include "core/error_box.h"
#include "data/item_records.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/overlays.h"
#include "net/bare_answers.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "quest/entry_queue_mgr.h"

namespace {

using Treatment = PacketTreatment;

// Binds packet ids to the code that answers them through small adapters sharing one signature, so
// that a constant table can hold them all as plain function pointers. What differs between ids,
// such as a member to call, a record layout, field offsets or a flag, is a template argument fixed
// in the row. Most adapters only decode a few fields, or pass the whole packet on, and leave the
// work to the game mode or the entry queue manager; a few store a value or send a two-byte reply
// themselves.
template <void (CGameMode::*member)(Packet)>
void Call(HandlerContext& ctx, Packet p) {
    (ctx.mode.*member)(p);
}

template <void (CEntryQueueMgr::*member)(Packet)>
void Queue(HandlerContext&, Packet p) {
    // Without a queue manager the packet is dropped, so these rows can stay in the table at all
    // times.
    if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) (queue->*member)(p);
}

// One body serves two ids that differ only in the flag handed on: 0x088 passes 0 and 0x8cd passes
// 1.
template <int32_t flag>
void PositionFix(HandlerContext& ctx, Packet p) {
    ctx.mode.OnPlayerPositionFix(U32At(p, 2), U16At(p, 6), U16At(p, 8), flag);
}

// An attack's fields by layout: the offsets of damage, hit count, action type and second damage,
// whether damages are 32-bit, and the flag's offset (0 for none).
template <size_t damageAt, size_t hitsAt, size_t typeAt, size_t secondAt, bool wide, size_t flagAt>
void Action(HandlerContext& ctx, Packet p) {
    // 0x08a has 16-bit damage at 22, so the hit count follows at 24. In 0x2e1 the damage takes
    // four bytes and the hit count moves to 26. In 0x8c8 a flag byte sits at 26 and pushes the hit
    // count to 27, the type to 29 and the second damage to 30. A change to one offset in a row
    // therefore shifts those after it.
    const int32_t damage = wide ? S32At(p, damageAt) : S16At(p, damageAt);
    const int32_t second = wide ? S32At(p, secondAt) : S16At(p, secondAt);
    // Both 32-bit fields at 14 and 18 are handed on as signed values. A flag offset of 0 can mean
    // "no flag" because offset 0 belongs to the packet id.
    ctx.mode.OnActorAction(U32At(p, 2), U32At(p, 6), U32At(p, 10), static_cast<int32_t>(U32At(p, 14)),
                           static_cast<int32_t>(U32At(p, 18)), damage, U16At(p, hitsAt), U8At(p, typeAt),
                           second, flagAt ? U8At(p, flagAt) : 0);
}

// The item lists: the record layout and, for storage, the header size come with the id.
template <ItemRecordLayout layout>
void StackList(HandlerContext& ctx, Packet p) {
    // The layout tells the shared member how to walk the records; the packet goes on whole, header
    // included.
    ctx.mode.OnStackableItemList(layout, p);
}
template <ItemRecordLayout layout>
void EquipList(HandlerContext& ctx, Packet p) {
    // 0x0a4, 0x295 and 0x992 all end in this member and differ only in the layout given by their
    // rows.
    ctx.mode.OnEquipmentItemList(layout, p);
}
// The header size tells the member where the records begin. Rows that name no size get the usual
// item list header.
template <ItemRecordLayout layout, size_t header = CGameMode::kItemListHeader>
void StoreList(HandlerContext& ctx, Packet p) {
    ctx.mode.OnStorageItemList(layout, header, p);
}
template <ItemRecordLayout layout>
void CartList(HandlerContext& ctx, Packet p) {
    // Takes both stackable and equipment layouts, as in 0x123 and 0x122, so the member has to tell
    // them apart by the layout.
    ctx.mode.OnMerchantItemList(layout, p);
}
template <ItemRecordLayout layout>
void Inspected(HandlerContext& ctx, Packet p) {
    // Unlike the other lists, this one appears in the table with equipment layouts only.
    ctx.mode.OnInspectedEquipList(layout, p);
}
// The member takes the byte at offset 10 as its first argument, although it is the last of the
// four in the packet, so the arguments do not follow the packet's order.
void EquipResult999(HandlerContext& ctx, Packet p) {
    ctx.mode.OnEquipItemResult999(U8At(p, 10), U16At(p, 2), U16At(p, 8), U32At(p, 4));
}
// Skill casting: the layout comes with the id.
template <int layout>
void Casting(HandlerContext& ctx, Packet p) {
    // 0x13e passes layout 0 and 0x7fb layout 1. The member takes the packet first and the layout
    // second, the reverse of the list adapters.
    ctx.mode.OnSkillCasting(p, layout);
}
// As with 0x999, the trailing byte, here at offset 8, is passed first.
void UnequipResult99A(HandlerContext& ctx, Packet p) {
    ctx.mode.OnUnequipItemResult99A(U8At(p, 8), U32At(p, 4));
}
// Used by 0x975, 0x976, 0x995 and 0x996. With the default header their records would be read from
// the wrong offset.
constexpr size_t kNamedStorageHeader = 28;
using IL = ItemRecordLayout;

// Gives a known id a handler that does nothing, so the row itself shows that the packet needs no
// action.
void Ignore(HandlerContext&, Packet) {}

void Answer(HandlerContext&, Packet p) {
    // The reply is looked up by the received packet's own id, so one function serves every Answer
    // row. A new Answer row needs a matching entry in that lookup too, since the result is sent as
    // it comes.
    const uint16_t answer = FindBareAnswer(U16At(p, 0));
    // The id goes out low byte first: an answer of 0x0360 is sent as 60 03. The reply is these two
    // bytes and nothing more.
    uint8_t bytes[2] = {static_cast<uint8_t>(answer), static_cast<uint8_t>(answer >> 8)};
    GetConnection()->SendPacket(2, bytes);
}

// The packet's content does not matter; its arrival alone lifts the block on walking.
void ServerAnswered(HandlerContext& ctx, Packet) { ctx.mode.m_walkBlocked = 0; }
void AttackRange(HandlerContext& ctx, Packet p) { ctx.mode.m_attackRange = S16At(p, 2); }
// The mask is replaced as a whole, so a permission missing from the new value is gone.
void GuildPermission(HandlerContext& ctx, Packet p) { ctx.mode.m_guildPermissionMask = S32At(p, 2); }
// Only tells the user; neither the connection nor the mode is touched.
void NoEncryption(HandlerContext&, Packet) { ShowErrorBox("No Packet Encryption !!!"); }

// Writes to the global overlay state, which is why the context stays unused.
void BattleScores(HandlerContext&, Packet p) {
    g_overlayState.battleScoreA = S16At(p, 2);
    g_overlayState.battleScoreB = S16At(p, 4);
}

// Both coordinates are read as signed, so negative values reach the mode unchanged.
void ShopSearchMark(HandlerContext& ctx, Packet p) {
    ctx.mode.m_shopSearchX = S16At(p, 2);
    ctx.mode.m_shopSearchY = S16At(p, 4);
}

// clang-format off
constexpr PacketRow kRows[] = {
    
    
    {0x075, Ignore}, {0x076, Ignore}, {0x077, Ignore},
    {0x078, Call<&CGameMode::OnActorAppearance>}, {0x079, Call<&CGameMode::OnActorAppearance>}, {0x07a, Ignore}, {0x07b, Call<&CGameMode::OnActorAppearance>}, {0x07c, Call<&CGameMode::OnActorAppearance>},
    {0x081, Call<&CGameMode::OnDisconnectNotice>}, {0x083, Ignore},
    {0x084, Ignore}, {0x087, Call<&CGameMode::OnPlayerMove>},
    {0x088, PositionFix<0>}, {0x08a, Action<22, 24, 26, 27, false, 0>}, 
    
    {0x093, ServerAnswered}, 
    {0x09a, Call<&CGameMode::OnBroadcast>}, {0x09d, Call<&CGameMode::OnGroundItem>}, {0x09e, Call<&CGameMode::OnGroundItem>},
    {0x0a3, StackList<IL::StackOldest>}, {0x0a4, EquipList<IL::EquipmentOld>},
    {0x0a5, StoreList<IL::StackOldest>}, {0x0a6, StoreList<IL::EquipmentOld>}, 
    {0x0b0, Call<&CGameMode::OnPlayerParamChange>}, 
    
    
    
    {0x0d7, Call<&CGameMode::OnChatRoomShow>},
    
    
    
    
    
    
    
    {0x114, Call<&CGameMode::OnSkillDamage>}, {0x117, Call<&CGameMode::OnGroundSkill>}, 
    {0x11f, Call<&CGameMode::OnSkillUnitEntry>}, 
    {0x122, CartList<IL::EquipmentOld>}, {0x123, CartList<IL::StackOldest>}, 
    {0x131, Call<&CGameMode::OnVendingTitle>}, 
    
    {0x13a, AttackRange}, {0x13e, Casting<0>},
    
    {0x14e, GuildPermission},
    
    {0x164, Ignore},
    
    
    
    {0x187, Ignore}, 
    
    
    
    
    
    
    
    {0x1c3, Call<&CGameMode::OnColorAnnouncement>}, {0x1c7, NoEncryption}, 
    {0x1c9, Call<&CGameMode::OnSkillUnitEntry>}, {0x1cc, Ignore}, 
    
    {0x1d8, Call<&CGameMode::OnActorAppearance>}, {0x1d9, Call<&CGameMode::OnActorAppearance>}, {0x1da, Call<&CGameMode::OnActorAppearance>}, {0x1e0, Ignore}, 
    
    {0x1ee, StackList<IL::StackWithCards>}, {0x1ef, CartList<IL::StackWithCards>}, {0x1f0, StoreList<IL::StackWithCards>},
    
    
    {0x202, Answer}, 
    
    
    {0x227, Ignore}, {0x22a, Call<&CGameMode::OnActorAppearance>},
    {0x22b, Call<&CGameMode::OnActorAppearance>}, {0x22c, Call<&CGameMode::OnActorAppearance>}, {0x22d, Answer}, 
    {0x23b, Answer}, 
    
    
    
    {0x281, Answer}, {0x283, Ignore}, 
    
    {0x295, EquipList<IL::Equip24>}, {0x296, StoreList<IL::Equip24>}, {0x297, CartList<IL::Equip24>}, 
    
    
    
    {0x2c4, Answer}, 
    {0x2d0, EquipList<IL::Equip28>}, {0x2d1, StoreList<IL::Equip28>},
    {0x2d2, CartList<IL::Equip28>}, {0x2d7, Inspected<IL::Equip28>},
    {0x2de, BattleScores},
    {0x2e1, Action<22, 26, 28, 29, true, 0>}, {0x2e8, StackList<IL::StackTimed>}, {0x2e9, CartList<IL::StackTimed>},
    {0x2ea, StoreList<IL::StackTimed>}, {0x2ec, Call<&CGameMode::OnActorAppearance>}, {0x2ed, Call<&CGameMode::OnActorAppearance>},
    {0x2ee, Call<&CGameMode::OnActorAppearance>}, {0x2f0, Call<&CGameMode::OnProgressBarStart>}, {0x364, Answer}, {0x367, Answer},
    {0x436, Answer}, 
    
    
    {0x7f7, Call<&CGameMode::OnActorAppearance>}, {0x7f8, Call<&CGameMode::OnActorAppearance>}, {0x7f9, Call<&CGameMode::OnActorAppearance>}, 
    {0x7fb, Casting<1>}, 
    
    
    {0x814, Call<&CGameMode::OnBuyingStoreSign>}, 
    
    
    {0x83d, ShopSearchMark}, {0x84b, Call<&CGameMode::OnGroundItem>}, {0x851, Ignore},
    {0x853, Ignore}, {0x855, Ignore}, {0x856, Call<&CGameMode::OnActorAppearance>}, {0x857, Call<&CGameMode::OnActorAppearance>}, {0x858, Call<&CGameMode::OnActorAppearance>}, {0x859, Inspected<IL::Equip28>},
    {0x85b, Answer}, {0x85c, Answer}, {0x85d, Answer}, {0x85e, Answer}, {0x85f, Answer}, {0x860, Answer},
    {0x861, Answer}, {0x862, Answer}, {0x863, Answer}, {0x864, Answer}, {0x865, Answer}, {0x866, Answer},
    {0x868, Answer}, {0x869, Answer}, {0x86a, Answer}, {0x86c, Answer}, {0x86d, Answer}, {0x86e, Answer},
    {0x86f, Answer}, {0x871, Answer}, {0x872, Answer}, {0x873, Answer}, {0x876, Answer}, {0x878, Answer},
    {0x879, Answer}, {0x87a, Answer}, {0x87b, Answer}, {0x87d, Answer}, {0x87e, Answer}, {0x87f, Answer},
    {0x880, Answer}, {0x881, Answer}, {0x882, Answer}, {0x883, Answer},
    {0x8ae, Call<&CGameMode::OnServerWindowMsg>}, 
    {0x8c7, Call<&CGameMode::OnSkillUnitEntry>}, {0x8c8, Action<22, 27, 29, 30, true, 26>}, {0x8cb, Call<&CGameMode::OnBonusRates>},
    {0x8cd, PositionFix<1>}, 
    {0x8d8, Queue<&CEntryQueueMgr::OnApplyResult>},
    {0x8d9, Queue<&CEntryQueueMgr::OnStandByInfo>}, {0x8db, Queue<&CEntryQueueMgr::OnCancelResult>},
    {0x8dc, Queue<&CEntryQueueMgr::OnNotify8DC>}, {0x8de, Queue<&CEntryQueueMgr::OnResult8DE>},
    {0x8df, Queue<&CEntryQueueMgr::OnReady>}, {0x8e1, Queue<&CEntryQueueMgr::OnForward>}, 
    {0x900, StackList<IL::StackNewest>}, {0x901, EquipList<IL::Equip27>}, {0x902, CartList<IL::StackNewest>},
    {0x903, CartList<IL::Equip27>}, {0x904, StoreList<IL::StackNewest>}, {0x905, StoreList<IL::Equip27>}, {0x906, Inspected<IL::Equip27>}, {0x90d, Ignore},
    {0x90e, Queue<&CEntryQueueMgr::OnReset>}, {0x90f, Call<&CGameMode::OnActorAppearance>}, {0x914, Call<&CGameMode::OnActorAppearance>}, {0x915, Call<&CGameMode::OnActorAppearance>},
    {0x917, Answer}, {0x918, Answer}, {0x919, Answer}, {0x91a, Answer}, {0x91b, Answer}, {0x91c, Answer},
    {0x91d, Answer}, {0x91e, Answer}, {0x91f, Answer}, {0x920, Answer}, {0x921, Answer}, {0x922, Answer},
    {0x923, Answer}, {0x924, Answer}, {0x925, Answer}, {0x926, Answer}, {0x927, Answer}, {0x928, Answer},
    {0x929, Answer}, {0x92a, Answer}, {0x92b, Answer}, {0x92c, Answer}, {0x92d, Answer}, {0x92e, Answer},
    {0x92f, Answer}, {0x930, Answer}, {0x931, Answer}, {0x932, Answer}, {0x933, Answer}, {0x934, Answer},
    {0x935, Answer}, {0x936, Answer}, {0x937, Answer}, {0x938, Answer}, {0x939, Answer}, {0x93a, Answer},
    {0x93b, Answer}, {0x93c, Answer}, {0x93d, Answer}, {0x93e, Answer}, {0x93f, Answer}, {0x940, Answer},
    {0x975, StoreList<IL::StackNewest, kNamedStorageHeader>}, {0x976, StoreList<IL::Equip27, kNamedStorageHeader>},
    {0x97b, Call<&CGameMode::OnBonusRates>}, 
    {0x991, StackList<IL::Stack24>}, {0x992, EquipList<IL::Equipment>}, {0x993, CartList<IL::Stack24>},
    {0x994, CartList<IL::Equipment>}, {0x995, StoreList<IL::Stack24, kNamedStorageHeader>}, {0x996, StoreList<IL::Equipment, kNamedStorageHeader>}, {0x999, EquipResult999},
    {0x99a, UnequipResult99A}, {0x99f, Call<&CGameMode::OnSkillUnitEntry>},
};
// clang-format on

}  // namespace

// A new id gets its row in kRows. Its layout and offsets must match the packet's bytes, because a
// wrong template argument still compiles and only shows as misread fields.
PacketRows MemberHandlerRows() { return kRows; }
