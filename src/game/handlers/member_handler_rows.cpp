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


template <void (CGameMode::*member)(Packet)>
void Call(HandlerContext& ctx, Packet p) {
    (ctx.mode.*member)(p);
}

template <void (CEntryQueueMgr::*member)(Packet)>
void Queue(HandlerContext&, Packet p) {
    if (CEntryQueueMgr* queue = CEntryQueueMgr::GetInstance()) (queue->*member)(p);
}

template <int32_t flag>
void PositionFix(HandlerContext& ctx, Packet p) {
    ctx.mode.OnPlayerPositionFix(U32At(p, 2), U16At(p, 6), U16At(p, 8), flag);
}

// An attack's fields by layout: the offsets of damage, hit count, action type and second damage,
// whether damages are 32-bit, and the flag's offset (0 for none).
template <size_t damageAt, size_t hitsAt, size_t typeAt, size_t secondAt, bool wide, size_t flagAt>
void Action(HandlerContext& ctx, Packet p) {
    const int32_t damage = wide ? S32At(p, damageAt) : S16At(p, damageAt);
    const int32_t second = wide ? S32At(p, secondAt) : S16At(p, secondAt);
    ctx.mode.OnActorAction(U32At(p, 2), U32At(p, 6), U32At(p, 10), static_cast<int32_t>(U32At(p, 14)),
                       static_cast<int32_t>(U32At(p, 18)), damage, U16At(p, hitsAt), U8At(p, typeAt), second,
                       flagAt ? U8At(p, flagAt) : 0);
}

// The item lists: the record layout and, for storage, the header size come with the id.
template <ItemRecordLayout layout>
void StackList(HandlerContext& ctx, Packet p) {
    ctx.mode.OnStackableItemList(layout, p);
}
template <ItemRecordLayout layout>
void EquipList(HandlerContext& ctx, Packet p) {
    ctx.mode.OnEquipmentItemList(layout, p);
}
template <ItemRecordLayout layout, size_t header = CGameMode::kItemListHeader>
void StoreList(HandlerContext& ctx, Packet p) {
    ctx.mode.OnStorageItemList(layout, header, p);
}
template <ItemRecordLayout layout>
void CartList(HandlerContext& ctx, Packet p) {
    ctx.mode.OnMerchantItemList(layout, p);
}
template <ItemRecordLayout layout>
void Inspected(HandlerContext& ctx, Packet p) {
    ctx.mode.OnInspectedEquipList(layout, p);
}
void EquipResult999(HandlerContext& ctx, Packet p) {
    ctx.mode.OnEquipItemResult999(U8At(p, 10), U16At(p, 2), U16At(p, 8), U32At(p, 4));
}
// Skill casting: the layout comes with the id.
template <int layout>
void Casting(HandlerContext& ctx, Packet p) {
    ctx.mode.OnSkillCasting(p, layout);
}
void UnequipResult99A(HandlerContext& ctx, Packet p) { ctx.mode.OnUnequipItemResult99A(U8At(p, 8), U32At(p, 4)); }
constexpr size_t kNamedStorageHeader = 28;
using IL = ItemRecordLayout;

void Ignore(HandlerContext&, Packet) {}

void Answer(HandlerContext&, Packet p) {
    const uint16_t answer = FindBareAnswer(U16At(p, 0));
    uint8_t bytes[2] = {static_cast<uint8_t>(answer), static_cast<uint8_t>(answer >> 8)};
    GetConnection()->SendPacket(2, bytes);
}

void ServerAnswered(HandlerContext& ctx, Packet) { ctx.mode.m_walkBlocked = 0; }
void AttackRange(HandlerContext& ctx, Packet p) { ctx.mode.m_attackRange = S16At(p, 2); }
void GuildPermission(HandlerContext& ctx, Packet p) { ctx.mode.m_guildPermissionMask = S32At(p, 2); }
void NoEncryption(HandlerContext&, Packet) { ShowErrorBox("No Packet Encryption !!!"); }

void BattleScores(HandlerContext&, Packet p) {
    g_overlayState.battleScoreA = S16At(p, 2);
    g_overlayState.battleScoreB = S16At(p, 4);
}

void ShopSearchMark(HandlerContext& ctx, Packet p) {
    ctx.mode.m_shopSearchX = S16At(p, 2);
    ctx.mode.m_shopSearchY = S16At(p, 4);
}

// clang-format off
constexpr PacketRow kRows[] = {
    {0x0b4, Call<&CGameMode::OnNpcDialogText>}, {0x0b5, Call<&CGameMode::OnNpcDialogNext>}, {0x0b6, Call<&CGameMode::OnNpcDialogClose>}, {0x0b7, Call<&CGameMode::OnNpcDialogMenu>},
    {0x11c, Call<&CGameMode::OnWarpList>}, {0x11e, Call<&CGameMode::OnWarpPointSaved>}, {0x142, Call<&CGameMode::OnNpcNumberInput>}, {0x145, Call<&CGameMode::OnShowImage>}, {0x1b3, Call<&CGameMode::OnShowImage1B3>},
    {0x073, Call<&CGameMode::OnZoneEnterAccepted>}, {0x075, Ignore}, {0x076, Ignore}, {0x077, Ignore},
    {0x078, Call<&CGameMode::OnActorAppearance>}, {0x079, Call<&CGameMode::OnActorAppearance>}, {0x07a, Ignore}, {0x07b, Call<&CGameMode::OnActorAppearance>}, {0x07c, Call<&CGameMode::OnActorAppearance>},
    {0x07f, Call<&CGameMode::OnServerTick>}, {0x080, Call<&CGameMode::OnActorVanish>}, {0x081, Call<&CGameMode::OnDisconnectNotice>}, {0x083, Ignore},
    {0x084, Ignore}, {0x086, Call<&CGameMode::OnActorMove>}, {0x087, Call<&CGameMode::OnPlayerMove>},
    {0x088, PositionFix<0>}, {0x08a, Action<22, 24, 26, 27, false, 0>}, {0x08b, Call<&CGameMode::OnActorAction8B>}, {0x08d, Call<&CGameMode::OnActorChat>},
    {0x08e, Call<&CGameMode::OnPlayerChat>}, {0x091, Call<&CGameMode::OnMapChange>}, {0x092, Call<&CGameMode::OnMapServerChange>},
    {0x093, ServerAnswered}, {0x095, Call<&CGameMode::OnActorName>}, {0x097, Call<&CGameMode::OnWhisper>}, {0x098, Call<&CGameMode::OnWhisperResult>},
    {0x09a, Call<&CGameMode::OnBroadcast>}, {0x09c, Call<&CGameMode::OnActorDirection>}, {0x09d, Call<&CGameMode::OnGroundItem>}, {0x09e, Call<&CGameMode::OnGroundItem>},
    {0x0a0, Call<&CGameMode::OnItemObtained>}, {0x0a1, Call<&CGameMode::OnGroundItemGone>}, {0x0a3, StackList<IL::StackOldest>}, {0x0a4, EquipList<IL::EquipmentOld>},
    {0x0a5, StoreList<IL::StackOldest>}, {0x0a6, StoreList<IL::EquipmentOld>}, {0x0a8, Call<&CGameMode::OnUseItemResult>}, {0x0aa, Call<&CGameMode::OnEquipItemResult>}, {0x0ac, Call<&CGameMode::OnUnequipItemResult>},
    {0x0af, Call<&CGameMode::OnItemRemoved>}, {0x0b0, Call<&CGameMode::OnPlayerParamChange>}, {0x0b1, Call<&CGameMode::OnPlayerLongParamChange>}, {0x0b3, Call<&CGameMode::OnRestartAnswer>}, 
    {0x0bc, Call<&CGameMode::OnStatRaiseResult>}, {0x0bd, Call<&CGameMode::OnStatusInfo>},
    {0x0be, Call<&CGameMode::OnStatusChange>}, {0x0c0, Call<&CGameMode::OnActorEmotion>}, {0x0c2, Call<&CGameMode::OnUserCount>}, {0x0c3, Call<&CGameMode::OnActorLookChange>}, {0x0c4, Call<&CGameMode::OnShopChoice>},
    {0x0c6, Call<&CGameMode::OnShopBuyList>}, {0x0c7, Call<&CGameMode::OnShopSellList>}, {0x0ca, Call<&CGameMode::OnShopBuyResult>}, {0x0cb, Call<&CGameMode::OnShopSellResult>}, {0x0cd, Call<&CGameMode::OnCharDisconnectResult>},
    {0x0d1, Call<&CGameMode::OnWhisperRefuseResult>}, {0x0d2, Call<&CGameMode::OnWhisperRefuseAllResult>}, {0x0d4, Call<&CGameMode::OnWhisperRefuseList>}, {0x0d6, Call<&CGameMode::OnChatRoomCreated>}, {0x0d7, Call<&CGameMode::OnChatRoomShow>},
    {0x0d8, Call<&CGameMode::OnChatRoomDestroyed>}, {0x0da, Call<&CGameMode::OnChatRoomJoinFailed>}, {0x0db, Call<&CGameMode::OnChatRoomEntered>}, {0x0dc, Call<&CGameMode::OnChatRoomJoined>}, {0x0dd, Call<&CGameMode::OnChatRoomMemberLeft>},
    {0x0df, Call<&CGameMode::OnChatRoomChanged>}, {0x0e1, Call<&CGameMode::OnChatRoomRole>}, {0x0e5, Call<&CGameMode::OnTradeRequest>}, {0x0e7, Call<&CGameMode::OnTradeResponse>}, {0x0ea, Call<&CGameMode::OnTradeOfferResult>},
    {0x0ec, Call<&CGameMode::OnTradeLocked>}, {0x0ee, Call<&CGameMode::OnTradeCancelled>}, {0x0f0, Call<&CGameMode::OnTradeCompleted>}, {0x0f1, Call<&CGameMode::OnTradeCommit>}, {0x0f2, Call<&CGameMode::OnStorageCount>},
    {0x0f6, Call<&CGameMode::OnStorageItemRemoved>}, {0x0f8, Call<&CGameMode::OnStorageClosed>}, {0x0fa, Call<&CGameMode::OnPartyCreateResult>}, {0x0fb, Call<&CGameMode::OnPartyList>}, {0x0fd, Call<&CGameMode::OnPartyInviteResult>},
    {0x0fe, Call<&CGameMode::OnPartyInvitation>}, {0x101, Call<&CGameMode::OnPartySetting>}, {0x104, Call<&CGameMode::OnPartyMemberInfo104>}, {0x105, Call<&CGameMode::OnPartyMemberLeft>}, {0x106, Call<&CGameMode::OnPartyMemberHp>},
    {0x107, Call<&CGameMode::OnMapMarkPosition>}, {0x109, Call<&CGameMode::OnMemberChatLine>}, {0x10a, Call<&CGameMode::OnMvpItem>}, {0x10b, Call<&CGameMode::OnMvpExp>}, {0x10c, Call<&CGameMode::OnMvpActor>},
    {0x10d, Call<&CGameMode::OnMvpItemTooHeavy>}, {0x10e, Call<&CGameMode::OnSkillInfoUpdate>}, {0x10f, Call<&CGameMode::OnSkillList>}, {0x110, Call<&CGameMode::OnSkillFailed>}, {0x111, Call<&CGameMode::OnSkillAdded>},
    {0x114, Call<&CGameMode::OnSkillDamage>}, {0x115, Call<&CGameMode::OnSkillDamage115>}, {0x117, Call<&CGameMode::OnGroundSkill>}, {0x119, Call<&CGameMode::OnActorStateChange>}, {0x11a, Call<&CGameMode::OnSkillOnTarget>},
    {0x11f, Call<&CGameMode::OnSkillUnitEntry>}, {0x120, Call<&CGameMode::OnSkillUnitGone>},
    {0x121, Call<&CGameMode::OnMerchantItemInfo>}, {0x122, CartList<IL::EquipmentOld>}, {0x123, CartList<IL::StackOldest>}, {0x124, Call<&CGameMode::OnMerchantItemAdded>}, {0x125, Call<&CGameMode::OnMerchantItemRemoved>},
    {0x12b, Call<&CGameMode::OnMerchantItemClosed>}, {0x12c, Call<&CGameMode::OnMerchantItemRefused>}, {0x12d, Call<&CGameMode::OnVendingSetup>}, {0x131, Call<&CGameMode::OnVendingTitle>}, {0x132, Call<&CGameMode::OnVendingTitleGone>},
    {0x133, Call<&CGameMode::OnVendingItemList>}, {0x135, Call<&CGameMode::OnVendingBuyResult>}, {0x136, Call<&CGameMode::OnMyVendingOpened>}, {0x137, Call<&CGameMode::OnVendingSold>}, {0x139, Call<&CGameMode::OnAttackOutOfRange>},
    {0x13a, AttackRange}, {0x13b, Call<&CGameMode::OnAmmoNotice>}, {0x13c, Call<&CGameMode::OnArrowEquipped>}, {0x13d, Call<&CGameMode::OnPlayerRecovery>}, {0x13e, Casting<0>},
    {0x141, Call<&CGameMode::OnStatWithBonus>}, {0x144, Call<&CGameMode::OnCompass>}, {0x147, Call<&CGameMode::OnSkillOffer>},
    {0x148, Call<&CGameMode::OnActorRevived>}, {0x14a, Call<&CGameMode::OnMannerPointResult>}, {0x14b, Call<&CGameMode::OnMannerPointReceived>}, {0x14c, Call<&CGameMode::OnGuildRelationList>}, {0x14e, GuildPermission},
    {0x150, Call<&CGameMode::OnGuildInfo>}, {0x152, Call<&CGameMode::OnGuildEmblemData>}, {0x154, Call<&CGameMode::OnGuildMemberList>}, {0x156, Call<&CGameMode::OnGuildMemberPositions>}, {0x15a, Call<&CGameMode::OnGuildMemberLeft>},
    {0x15e, Call<&CGameMode::OnGuildDissolveResult>}, {0x15f, Call<&CGameMode::OnGuildDissolved>}, {0x160, Call<&CGameMode::OnGuildPositionList>}, {0x162, Call<&CGameMode::OnSkillList162>}, {0x163, Call<&CGameMode::OnGuildExpelledList>}, {0x164, Ignore},
    {0x166, Call<&CGameMode::OnGuildPositionNames>}, {0x167, Call<&CGameMode::OnGuildCreateResult>}, {0x169, Call<&CGameMode::OnGuildJoinResult>}, {0x16a, Call<&CGameMode::OnGuildJoinRequest>}, {0x16c, Call<&CGameMode::OnGuildMembership>},
    {0x16d, Call<&CGameMode::OnMemberOnline>}, {0x16f, Call<&CGameMode::OnGuildNotice>}, {0x171, Call<&CGameMode::OnGuildAllyRequest>}, {0x173, Call<&CGameMode::OnGuildAllyResult>}, {0x174, Call<&CGameMode::OnGuildPositionsChanged>},
    {0x177, Call<&CGameMode::OnIdentifyList>}, {0x179, Call<&CGameMode::OnIdentifyResult>}, {0x17b, Call<&CGameMode::OnCardCompositionList>}, {0x17d, Call<&CGameMode::OnCardCompositionResult>}, {0x17f, Call<&CGameMode::OnGroupChatLine>},
    {0x181, Call<&CGameMode::OnGuildHostilityResult>}, {0x182, Call<&CGameMode::OnGuildMemberAdded>}, {0x184, Call<&CGameMode::OnGuildRelationRemoved>}, {0x185, Call<&CGameMode::OnGuildRelationAdded>}, {0x187, Ignore}, {0x188, Call<&CGameMode::OnRefineResult>},
    {0x189, Call<&CGameMode::OnPlaceRefusal>}, {0x18b, Call<&CGameMode::OnQuitResult>}, {0x18c, Call<&CGameMode::OnMonsterInfo>}, {0x18d, Call<&CGameMode::OnMakeTargetList>}, {0x18f, Call<&CGameMode::OnMakeResult>},
    {0x191, Call<&CGameMode::OnSkillObjectTalk>}, {0x192, Call<&CGameMode::OnCellTypeChange>}, {0x194, Call<&CGameMode::OnCharName>},
    {0x195, Call<&CGameMode::OnActorNameFull>}, {0x196, Call<&CGameMode::OnActorStatus>}, {0x199, Call<&CGameMode::OnMapKind>}, {0x19a, Call<&CGameMode::OnPlayerRank>},
    {0x19b, Call<&CGameMode::OnActorEffectByType>}, {0x19e, Call<&CGameMode::OnTargetPrompt19E>}, {0x1a0, Call<&CGameMode::OnPetTamingResult>}, {0x1a2, Call<&CGameMode::OnPetInfo>}, {0x1a3, Call<&CGameMode::OnFeedResult>},
    {0x1a4, Call<&CGameMode::OnPetStateChange>}, {0x1a6, Call<&CGameMode::OnPetEggList>}, {0x1aa, Call<&CGameMode::OnPetTalk>}, {0x1ab, Call<&CGameMode::OnActorStateValue>}, {0x1ac, Call<&CGameMode::OnSkillObjectTriggered>},
    {0x1ad, Call<&CGameMode::OnArrowMakeList>}, {0x1b0, Call<&CGameMode::OnActorJobChange>}, {0x1b1, Call<&CGameMode::OnScreenTimer>}, {0x1b4, Call<&CGameMode::OnActorGuildEmblem>},
    {0x1b6, Call<&CGameMode::OnGuildInfo>}, {0x1b8, Call<&CGameMode::OnGuildZobeResult>}, {0x1b9, Call<&CGameMode::OnActorCastCancel>}, {0x1c1, Call<&CGameMode::OnPremiumStatus>}, {0x1c2, Call<&CGameMode::OnRemainingTime>},
    {0x1c3, Call<&CGameMode::OnColorAnnouncement>}, {0x1c4, Call<&CGameMode::OnStorageItemAdded>}, {0x1c5, Call<&CGameMode::OnCartItemAdded>}, {0x1c7, NoEncryption}, {0x1c8, Call<&CGameMode::OnItemUsedBy>},
    {0x1c9, Call<&CGameMode::OnSkillUnitEntry>}, {0x1cc, Ignore}, {0x1cd, Call<&CGameMode::OnSpellList>}, {0x1cf, Call<&CGameMode::OnDevotionLinks>}, {0x1d0, Call<&CGameMode::OnEnergyOrbCount1D0>}, {0x1d1, Call<&CGameMode::OnActorPairLock>},
    {0x1d2, Call<&CGameMode::OnActorTimedState>}, {0x1d3, Call<&CGameMode::OnSoundEffect>}, {0x1d4, Call<&CGameMode::OnNpcTextInput>}, {0x1d6, Call<&CGameMode::OnMapKind1D6>}, {0x1d7, Call<&CGameMode::OnActorLookChange1D7>},
    {0x1d8, Call<&CGameMode::OnActorAppearance>}, {0x1d9, Call<&CGameMode::OnActorAppearance>}, {0x1da, Call<&CGameMode::OnActorAppearance>}, {0x1de, Call<&CGameMode::OnSkillDamage1DE>}, {0x1e0, Ignore}, {0x1e1, Call<&CGameMode::OnEnergyOrbCount1E1>},
    {0x1e2, Call<&CGameMode::OnCoupleRequest>}, {0x1e4, Call<&CGameMode::OnTargetPrompt1E4>}, {0x1e6, Call<&CGameMode::OnShoutNameText>}, {0x1e9, Call<&CGameMode::OnPartyMemberInfo>}, {0x1ea, Call<&CGameMode::OnActorEffect1EA>},
    {0x1eb, Call<&CGameMode::OnMapMarkPosition1EB>}, {0x1ec, Call<&CGameMode::OnGuildMemberMap>}, {0x1ee, StackList<IL::StackWithCards>}, {0x1ef, CartList<IL::StackWithCards>}, {0x1f0, StoreList<IL::StackWithCards>},
    {0x1f2, Call<&CGameMode::OnMemberOnline1F2>}, {0x1f3, Call<&CGameMode::OnActorEffect>}, {0x1f4, Call<&CGameMode::OnTradeRequest>}, {0x1f5, Call<&CGameMode::OnTradeResponse>}, {0x1f6, Call<&CGameMode::OnAdoptRequest>},
    {0x1f8, Call<&CGameMode::OnTargetPrompt1F8>}, {0x1fc, Call<&CGameMode::OnRepairList>}, {0x1fe, Call<&CGameMode::OnRepairResult>}, {0x1ff, Call<&CGameMode::OnActorSetCell>},
    {0x201, Call<&CGameMode::OnFriendList>}, {0x202, Answer}, {0x205, Call<&CGameMode::OnDivorce>}, {0x206, Call<&CGameMode::OnFriendState>}, {0x207, Call<&CGameMode::OnFriendRequest>}, {0x209, Call<&CGameMode::OnFriendAddResult>},
    {0x20a, Call<&CGameMode::OnFriendRemoved>}, {0x20e, Call<&CGameMode::OnMissionNotice>}, {0x214, Call<&CGameMode::OnCharStatsDump>}, {0x215, Call<&CGameMode::OnSkillEffectNotice>}, {0x216, Call<&CGameMode::OnAdoptResult>},
    {0x219, Call<&CGameMode::OnBlacksmithRank>}, {0x21a, Call<&CGameMode::OnAlchemistRank>}, {0x21b, Call<&CGameMode::OnBlacksmithPoint>}, {0x21c, Call<&CGameMode::OnAlchemistPoint>}, {0x221, Call<&CGameMode::OnRefineList>},
    {0x223, Call<&CGameMode::OnWeaponRefineResult>}, {0x224, Call<&CGameMode::OnHaerangPoint>}, {0x226, Call<&CGameMode::OnHaerangRank>}, {0x227, Ignore}, {0x229, Call<&CGameMode::OnActorStateChange229>}, {0x22a, Call<&CGameMode::OnActorAppearance>},
    {0x22b, Call<&CGameMode::OnActorAppearance>}, {0x22c, Call<&CGameMode::OnActorAppearance>}, {0x22d, Answer}, {0x22e, Call<&CGameMode::OnHomunInfo>}, {0x22f, Call<&CGameMode::OnFeedResult>}, {0x230, Call<&CGameMode::OnHomunStateChange>},
    {0x235, Call<&CGameMode::OnSkillList>}, {0x236, Call<&CGameMode::OnKillerPoint>}, {0x238, Call<&CGameMode::OnKillerRank>}, {0x239, Call<&CGameMode::OnSkillInfoUpdate>}, {0x23b, Answer}, {0x240, Call<&CGameMode::OnMailListData>},
    {0x242, Call<&CGameMode::OnMailContent>}, {0x245, Call<&CGameMode::OnMailItemReceived>}, {0x249, Call<&CGameMode::OnMailSendResult>}, {0x24a, Call<&CGameMode::OnNewMail>}, {0x250, Call<&CGameMode::OnAuctionResult>},
    {0x252, Call<&CGameMode::OnAuctionList>}, {0x253, Call<&CGameMode::OnStarPlaceRequest>}, {0x255, Call<&CGameMode::OnMailAttachResult>}, {0x256, Call<&CGameMode::OnAuctionRegisterResult>}, {0x257, Call<&CGameMode::OnMailDeleteResult>},
    {0x25a, Call<&CGameMode::OnArrowMakeList25A>}, {0x25d, Call<&CGameMode::OnAuctionCloseResult>}, {0x25f, Call<&CGameMode::OnAuctionWindow>}, {0x260, Call<&CGameMode::OnMailList>}, {0x274, Call<&CGameMode::OnMailReturned>},
    {0x27a, Call<&CGameMode::OnHuntingList>}, {0x27b, Call<&CGameMode::OnPremiumBonus>}, {0x281, Answer}, {0x283, Ignore}, {0x284, Call<&CGameMode::OnActorEffectWithNumber>}, {0x287, Call<&CGameMode::OnPointShopList>},
    {0x289, Call<&CGameMode::OnPointShopBuyResult>}, {0x28a, Call<&CGameMode::OnActorOptions>}, {0x291, Call<&CGameMode::OnMessageNumber>}, {0x293, Call<&CGameMode::OnBossInfo>}, {0x294, Call<&CGameMode::OnReadBook>},
    {0x295, EquipList<IL::Equip24>}, {0x296, StoreList<IL::Equip24>}, {0x297, CartList<IL::Equip24>}, {0x298, Call<&CGameMode::OnRentalTimeLeft>}, {0x299, Call<&CGameMode::OnRentalItemExpired>},
    {0x29a, Call<&CGameMode::OnItemObtained>}, {0x29b, Call<&CGameMode::OnMercenaryInfo>}, {0x29d, Call<&CGameMode::OnSkillList>}, {0x29e, Call<&CGameMode::OnSkillInfoUpdate>}, {0x2a2, Call<&CGameMode::OnMercenaryParamChange>},
    {0x2b1, Call<&CGameMode::OnQuestList>}, {0x2b2, Call<&CGameMode::OnQuestDetailList>}, {0x2b3, Call<&CGameMode::OnQuestAdded>}, {0x2b4, Call<&CGameMode::OnQuestDeleted>}, {0x2b5, Call<&CGameMode::OnQuestHuntProgress>},
    {0x2b7, Call<&CGameMode::OnQuestActive>}, {0x2b8, Call<&CGameMode::OnPartyMemberItemObtained>}, {0x2b9, Call<&CGameMode::OnShortcutList>}, {0x2bb, Call<&CGameMode::OnEquipmentDamaged>}, {0x2c1, Call<&CGameMode::OnColorChat>},
    {0x2c2, Call<&CGameMode::OnMessageWithTexts>}, {0x2c4, Answer}, {0x2c5, Call<&CGameMode::OnPartyInviteResult>}, {0x2c6, Call<&CGameMode::OnPartyInvitation>}, {0x2c9, Call<&CGameMode::OnPartyRefuseInvitations>}, {0x2cb, Call<&CGameMode::OnMemorialDungeon2CB>},
    {0x2cc, Call<&CGameMode::OnMemorialDungeon2CC>}, {0x2cd, Call<&CGameMode::OnMemorialDungeon2CD>}, {0x2ce, Call<&CGameMode::OnMemorialDungeon2CE>}, {0x2d0, EquipList<IL::Equip28>}, {0x2d1, StoreList<IL::Equip28>},
    {0x2d2, CartList<IL::Equip28>}, {0x2d3, Call<&CGameMode::OnItemBound>}, {0x2d4, Call<&CGameMode::OnItemObtained>}, {0x2d5, Call<&CGameMode::OnMemorialDungeon2D5>}, {0x2d7, Inspected<IL::Equip28>},
    {0x2d9, Call<&CGameMode::OnShowEquipOption>}, {0x2da, Call<&CGameMode::OnShowEquipOption2DA>}, {0x2dc, Call<&CGameMode::OnActorChat2DC>}, {0x2dd, Call<&CGameMode::OnActorBattleSide>}, {0x2de, BattleScores},
    {0x2df, Call<&CGameMode::OnMapMarkPosition2DF>}, {0x2e0, Call<&CGameMode::OnMemberHp2E0>}, {0x2e1, Action<22, 26, 28, 29, true, 0>}, {0x2e8, StackList<IL::StackTimed>}, {0x2e9, CartList<IL::StackTimed>},
    {0x2ea, StoreList<IL::StackTimed>}, {0x2eb, Call<&CGameMode::OnZoneEnterAccepted2EB>}, {0x2ec, Call<&CGameMode::OnActorAppearance>}, {0x2ed, Call<&CGameMode::OnActorAppearance>},
    {0x2ee, Call<&CGameMode::OnActorAppearance>}, {0x2ef, Call<&CGameMode::OnActorBalloonStyle>}, {0x2f0, Call<&CGameMode::OnProgressBarStart>}, {0x2f2, Call<&CGameMode::OnProgressBarStop>}, {0x364, Answer}, {0x367, Answer},
    {0x436, Answer}, {0x43d, Call<&CGameMode::OnSkillDelay>}, {0x43e, Call<&CGameMode::OnSkillDelayList>}, {0x43f, Call<&CGameMode::OnActorStatus43F>}, {0x440, Call<&CGameMode::OnEnergyOrbCount440>}, {0x441, Call<&CGameMode::OnSkillRemove>},
    {0x442, Call<&CGameMode::OnSpellList442>}, {0x446, Call<&CGameMode::OnNpcQuestMark>}, {0x7d8, Call<&CGameMode::OnPartyOptions>}, {0x7d9, Call<&CGameMode::OnShortcutList>}, {0x7db, Call<&CGameMode::OnHomunParamChange>},
    {0x7dd, Call<&CGameMode::OnBookingRecruitLine>}, {0x7e1, Call<&CGameMode::OnSkillInfo7E1>}, {0x7e2, Call<&CGameMode::OnMessageWithNumber>}, {0x7e3, Call<&CGameMode::OnExchangeItemList>}, {0x7e6, Call<&CGameMode::OnSkillMessage>},
    {0x7f6, Call<&CGameMode::OnExpGained>}, {0x7f7, Call<&CGameMode::OnActorAppearance>}, {0x7f8, Call<&CGameMode::OnActorAppearance>}, {0x7f9, Call<&CGameMode::OnActorAppearance>}, {0x7fa, Call<&CGameMode::OnItemRemoved7FA>},
    {0x7fb, Casting<1>}, {0x7fc, Call<&CGameMode::OnPartyLeaderChanged>}, {0x7fd, Call<&CGameMode::OnItemObtainNotice>}, {0x7fe, Call<&CGameMode::OnChangeBgm>}, {0x800, Call<&CGameMode::OnVendingItemList>},
    {0x803, Call<&CGameMode::OnBookingRegisterResult>}, {0x805, Call<&CGameMode::OnBookingSearchResult>}, {0x807, Call<&CGameMode::OnBookingDeleteResult>}, {0x809, Call<&CGameMode::OnBookingNotice>}, {0x80a, Call<&CGameMode::OnBookingUpdated>},
    {0x80b, Call<&CGameMode::OnBookingDeleted>}, {0x80e, Call<&CGameMode::OnPartyMemberHp80E>}, {0x80f, Call<&CGameMode::OnTradeItemAdded>}, {0x810, Call<&CGameMode::OnBuyingStoreSetup>}, {0x812, Call<&CGameMode::OnBuyingStoreOpenFailed>},
    {0x813, Call<&CGameMode::OnMyBuyingStore>}, {0x814, Call<&CGameMode::OnBuyingStoreSign>}, {0x816, Call<&CGameMode::OnBuyingStoreSignRemoved>}, {0x818, Call<&CGameMode::OnBuyingStoreItems>}, {0x81a, Call<&CGameMode::OnMyBuyingStoreClosed>},
    {0x81b, Call<&CGameMode::OnMyBuyingStoreBought>}, {0x81c, Call<&CGameMode::OnSoldToBuyingStore>}, {0x81d, Call<&CGameMode::OnCompanionInfo>}, {0x81e, Call<&CGameMode::OnCompanionParamChange>}, {0x81f, Call<&CGameMode::OnKindChat>},
    {0x824, Call<&CGameMode::OnSellToBuyingStoreFailed>}, {0x836, Call<&CGameMode::OnShopSearchResult>}, {0x837, Call<&CGameMode::OnShopSearchFailed>}, {0x839, Call<&CGameMode::OnGuildMemberExpelled>}, {0x83a, Call<&CGameMode::OnShopSearchOpen>},
    {0x83d, ShopSearchMark}, {0x845, Call<&CGameMode::OnCashShopOpen>}, {0x849, Call<&CGameMode::OnCashShopBuyResult>}, {0x84b, Call<&CGameMode::OnGroundItem>}, {0x851, Ignore},
    {0x853, Ignore}, {0x855, Ignore}, {0x856, Call<&CGameMode::OnActorAppearance>}, {0x857, Call<&CGameMode::OnActorAppearance>}, {0x858, Call<&CGameMode::OnActorAppearance>}, {0x859, Inspected<IL::Equip28>},
    {0x85b, Answer}, {0x85c, Answer}, {0x85d, Answer}, {0x85e, Answer}, {0x85f, Answer}, {0x860, Answer},
    {0x861, Answer}, {0x862, Answer}, {0x863, Answer}, {0x864, Answer}, {0x865, Answer}, {0x866, Answer},
    {0x868, Answer}, {0x869, Answer}, {0x86a, Answer}, {0x86c, Answer}, {0x86d, Answer}, {0x86e, Answer},
    {0x86f, Answer}, {0x871, Answer}, {0x872, Answer}, {0x873, Answer}, {0x876, Answer}, {0x878, Answer},
    {0x879, Answer}, {0x87a, Answer}, {0x87b, Answer}, {0x87d, Answer}, {0x87e, Answer}, {0x87f, Answer},
    {0x880, Answer}, {0x881, Answer}, {0x882, Answer}, {0x883, Answer},
    {0x8ae, Call<&CGameMode::OnServerWindowMsg>}, {0x8b1, Call<&CGameMode::OnUntradableItems>}, {0x8b3, Call<&CGameMode::OnActorBalloonText>}, {0x8b4, Call<&CGameMode::OnTargetPrompt8B4>},
    {0x8b6, Call<&CGameMode::OnCollectionResult>}, {0x8c7, Call<&CGameMode::OnSkillUnitEntry>}, {0x8c8, Action<22, 27, 29, 30, true, 26>}, {0x8ca, Call<&CGameMode::OnCashCategoryList>}, {0x8cb, Call<&CGameMode::OnBonusRates>},
    {0x8cd, PositionFix<1>}, {0x8ce, Call<&CGameMode::OnItemHandOverRefused>}, {0x8cf, Call<&CGameMode::OnEnergyOrbs>}, {0x8d0, Call<&CGameMode::OnEquipItemResult8D0>}, {0x8d1, Call<&CGameMode::OnUnequipItemResult8D1>},
    {0x8d2, Call<&CGameMode::OnActorQuickMove>}, {0x8d3, Call<&CGameMode::OnCashShopPoints>}, {0x8d6, Call<&CGameMode::OnNpcDialogClear>}, {0x8d8, Queue<&CEntryQueueMgr::OnApplyResult>},
    {0x8d9, Queue<&CEntryQueueMgr::OnStandByInfo>}, {0x8db, Queue<&CEntryQueueMgr::OnCancelResult>},
    {0x8dc, Queue<&CEntryQueueMgr::OnNotify8DC>}, {0x8de, Queue<&CEntryQueueMgr::OnResult8DE>},
    {0x8df, Queue<&CEntryQueueMgr::OnReady>}, {0x8e1, Queue<&CEntryQueueMgr::OnForward>}, {0x8e2, Call<&CGameMode::OnNavigationTarget>},
    {0x8fe, Call<&CGameMode::OnQuestHuntCounts>}, {0x8ff, Call<&CGameMode::OnActorStatus8FF>}, {0x900, StackList<IL::StackNewest>}, {0x901, EquipList<IL::Equip27>}, {0x902, CartList<IL::StackNewest>},
    {0x903, CartList<IL::Equip27>}, {0x904, StoreList<IL::StackNewest>}, {0x905, StoreList<IL::Equip27>}, {0x906, Inspected<IL::Equip27>}, {0x908, Call<&CGameMode::OnItemFlagChange>}, {0x90d, Ignore},
    {0x90e, Queue<&CEntryQueueMgr::OnReset>}, {0x90f, Call<&CGameMode::OnActorAppearance>}, {0x914, Call<&CGameMode::OnActorAppearance>}, {0x915, Call<&CGameMode::OnActorAppearance>},
    {0x917, Answer}, {0x918, Answer}, {0x919, Answer}, {0x91a, Answer}, {0x91b, Answer}, {0x91c, Answer},
    {0x91d, Answer}, {0x91e, Answer}, {0x91f, Answer}, {0x920, Answer}, {0x921, Answer}, {0x922, Answer},
    {0x923, Answer}, {0x924, Answer}, {0x925, Answer}, {0x926, Answer}, {0x927, Answer}, {0x928, Answer},
    {0x929, Answer}, {0x92a, Answer}, {0x92b, Answer}, {0x92c, Answer}, {0x92d, Answer}, {0x92e, Answer},
    {0x92f, Answer}, {0x930, Answer}, {0x931, Answer}, {0x932, Answer}, {0x933, Answer}, {0x934, Answer},
    {0x935, Answer}, {0x936, Answer}, {0x937, Answer}, {0x938, Answer}, {0x939, Answer}, {0x93a, Answer},
    {0x93b, Answer}, {0x93c, Answer}, {0x93d, Answer}, {0x93e, Answer}, {0x93f, Answer}, {0x940, Answer},
    {0x96b, Call<&CGameMode::OnNaviLinkOption>}, {0x96d, Call<&CGameMode::OnMergeItemList>}, {0x96f, Call<&CGameMode::OnMergeItemResult>}, {0x975, StoreList<IL::StackNewest, kNamedStorageHeader>}, {0x976, StoreList<IL::Equip27, kNamedStorageHeader>},
    {0x977, Call<&CGameMode::OnActorHpGauge>}, {0x97a, Call<&CGameMode::OnQuestList97A>}, {0x97b, Call<&CGameMode::OnBonusRates>}, {0x983, Call<&CGameMode::OnActorStatus983>}, {0x984, Call<&CGameMode::OnActorStatus984>},
    {0x985, Call<&CGameMode::OnSkillDelayList985>}, {0x990, Call<&CGameMode::OnItemObtained>}, {0x991, StackList<IL::Stack24>}, {0x992, EquipList<IL::Equipment>}, {0x993, CartList<IL::Stack24>},
    {0x994, CartList<IL::Equipment>}, {0x995, StoreList<IL::Stack24, kNamedStorageHeader>}, {0x996, StoreList<IL::Equipment, kNamedStorageHeader>}, {0x997, Call<&CGameMode::OnEquipList997>}, {0x999, EquipResult999},
    {0x99a, UnequipResult99A}, {0x99b, Call<&CGameMode::OnMapProperty>}, {0x99f, Call<&CGameMode::OnSkillUnitEntry>},
};
// clang-format on

}  // namespace

PacketRows MemberHandlerRows() { return kRows; }
