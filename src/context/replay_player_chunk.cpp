// The player chunk of a recording (chunk 3): the account, character, parameters, looks, states,
// carts and options, in the order of its table.
#include <algorithm>

#include "context/client_context.h"
#include "context/companions.h"
#include "context/equipment_sets.h"
#include "context/game_option_flags.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/replay_state_chunks.h"
#include "context/skill_lists.h"
#include "core/tagged_field_table.h"

namespace {

// Keeps the player's state in a recording through one table that ties each tag to a field of the
// context by reference. The same table serves both directions: Write reads the bound fields and
// Read stores into them, so a changed tag or binding alters recording and playback together. The
// job alone passes through a local, taken with GetJob and handed back with SetJob. After a read
// the two shop counts are brought into range. ResetForReplay belongs before the read and sets
// values this table does not carry.
constexpr uint16_t kPlayerChunkBegin = 1000;
// What the shop set-up packets hold the slot counts to.
constexpr int kLeastVendingSlots = 3, kMostVendingSlots = 13;
constexpr int kLeastBuyingKinds = 2, kMostBuyingKinds = 5;
constexpr size_t kViewedNameBytes = 24;

// The job and the derived status values in the chunk's order: parameter codes 53, 41, 47, 54, 45,
// 46, 42, 43, 44, 48, 49, 50, 52, 51, kept by code from 41.
constexpr int kCombatCodeOrder[] = {53, 41, 47, 54, 45, 46, 42, 43, 44, 48, 49, 50, 52, 51};
// Taken from a code to give its index in m_combatValues: code 41 is index 0 and code 54 is index
// 13, so the fourteen codes fill fourteen places without a gap.
constexpr int kFirstCombatCode = 41;

// The table binds the job to job, which the caller takes from and gives back to the status.
TaggedFieldTable PlayerFields(CClientContext& c, int& job) {
    // The table keeps references into these objects and to job, so the context and the caller's
    // job must outlive it.
    CPlayerStatus& s = c.PlayerStatus();
    ReplayCarriedValues& kept = s.m_replayCarried;
    CItemLists& items = c.ItemLists();
    CPartyFriends& party = c.PartyFriends();
    InspectedLook& viewed = c.EquipmentSets().m_inspectedLook;
    TaggedFieldTable t(kPlayerChunkBegin);
    t.Int(1010, s.m_accountId);
    t.Int(1011, c.LoginValues().m_charId);
    t.Int(1012, kept.wordsAfterCharId[0]);
    t.Int(1013, kept.wordsAfterCharId[1]);
    t.Int(1014, job);
    t.Int(1015, s.m_baseExp);
    t.Int(1016, s.m_baseLevel);
    t.Int(1017, s.m_statusPoints);
    t.Int(1018, s.m_nextBaseExp);
    t.Int(1019, s.m_jobLevel);
    t.Int(1020, s.m_skillPoints);
    t.Int(1021, c.SkillLists().m_guildSkillPoints);
    t.Int(1022, c.Companions().m_homunSkillPoints);
    t.Int(1023, c.Companions().m_mercSkillPoints);
    // The tags run on from loop to loop: 1024 to 1029 for the stats, 1030 to 1035 for their costs,
    // 1036 to 1049 for the combat values. A longer loop would run into the next one's tags.
    for (uint16_t i = 0; i < 6; ++i) t.Int(uint16_t(1024 + i), s.m_stats[i]);
    for (uint16_t i = 0; i < 6; ++i) t.Int(uint16_t(1030 + i), s.m_statRaiseCosts[i]);
    // The tag follows the place in kCombatCodeOrder, not the code: 1036 takes code 53, index 12,
    // and 1037 takes code 41, index 0. Reordering the array would make existing recordings load
    // into the wrong values.
    for (uint16_t i = 0; i < 14; ++i)
        t.Int(uint16_t(1036 + i), s.m_combatValues[kCombatCodeOrder[i] - kFirstCombatCode]);
    t.Int(1050, c.EquipmentSets().m_arrowIndex);
    t.Int(1051, s.m_money);
    t.Int(1052, s.m_walkSpeed);
    t.Int(1053, s.m_param4);
    t.Int(1054, s.m_nextJobExp);
    t.Int(1055, s.m_jobExp);
    t.Int(1056, s.m_param3);
    t.Int(1057, kept.monsterJobFlag);
    t.Int(1058, kept.spareWord);
    t.Int(1059, s.m_charFlag);
    t.Int(1060, s.m_head);
    t.Int(1061, s.m_weapon);
    t.Int(1062, s.m_shield);
    t.Int(1063, s.m_bodyPalette);
    t.Int(1064, s.m_headPalette);
    t.Int(1065, s.m_accessory1);
    t.Int(1066, s.m_accessory2);
    t.Int(1067, s.m_accessory3);
    t.Int(1068, s.m_bodyState);
    t.Int(1069, s.m_healthState);
    t.Int(1070, s.m_effectState);
    t.Int(1071, s.m_extraLook);
    t.Int(1072, viewed.job);
    t.Int(1073, viewed.hairStyle);
    for (uint16_t i = 0; i < 4; ++i) t.Int(uint16_t(1074 + i), viewed.looks[i]);
    t.Int(1078, viewed.headPalette);
    t.Int(1079, viewed.bodyPalette);
    t.Int(1080, viewed.sex);
    t.PaddedText(1081, viewed.name, kViewedNameBytes);
    t.Int(1082, s.m_battleSide, 1);
    t.Int(1083, s.m_battleScores[0]);
    t.Int(1084, s.m_battleScores[1]);
    t.Int(1085, s.m_fontKind, 1);
    t.Int(1086, items.m_cartFigures.count);
    t.Int(1087, items.m_cartFigures.limit);
    t.Int(1088, items.m_cartFigures.weight);
    t.Int(1089, items.m_cartFigures.weightLimit);
    t.Int(1090, items.m_vendingSlots);
    t.Int(1091, items.m_buyingStoreKinds);
    t.Int(1092, kept.chatOptions[0]);
    t.Int(1093, kept.chatOptions[1]);
    t.Int(1094, party.m_partyOption);
    t.Int(1095, party.m_itemPickupRule);
    t.Int(1096, party.m_itemDivisionRule);
    t.Text(1097, items.m_shopTitle);
    t.Int(1098, c.GameOptionFlags().m_isShowEmblem, 1);
    t.Int(1099, c.SkillLists().m_hasSkill336);
    return t;
}

}  // namespace

std::vector<uint8_t>& WriteReplayPlayer(CClientContext& context, std::vector<uint8_t>& out) {
    int job = context.PlayerStatus().GetJob();
    return PlayerFields(context, job).Write(out);
}

int32_t ReadReplayPlayer(CClientContext& context, std::span<const uint8_t> bytes) {
    // Starts from the current job, so a chunk without record 1014, or one refused with -1, hands
    // SetJob the job it already had.
    int job = context.PlayerStatus().GetJob();
    const int32_t end = PlayerFields(context, job).Read(bytes);
    context.PlayerStatus().SetJob(job);
    // The shop set-up packets never give counts outside these; a file must not either.
    CItemLists& items = context.ItemLists();
    // A count the chunk did not carry is held to the range as well. For example, 0 slots become 3
    // and 20 become 13, while 0 buying kinds become 2.
    items.m_vendingSlots = std::clamp(items.m_vendingSlots, kLeastVendingSlots, kMostVendingSlots);
    items.m_buyingStoreKinds = std::clamp(items.m_buyingStoreKinds, kLeastBuyingKinds, kMostBuyingKinds);
    return end;
}

// Run this before any chunk is read; called later, it would overwrite what a chunk had restored to
// these fields.
void ResetForReplay(CClientContext& context) {
    std::fill(std::begin(context.LoginValues().m_slotCounts), std::end(context.LoginValues().m_slotCounts),
              1);
    context.Companions().m_petJob = -1;
    context.PlayerStatus().ResetServerClock();
}
