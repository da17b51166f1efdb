// The answers to equipping, taking off, using and dropping items: the throttles they release, the
// moves between inventory and slots, the lines they show, and the ammunition notices per job.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/shortcut_slots.h"
#include "core/msg_string_table.h"
#include "game/mode_item_requests.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;

// These are inventory indexes, not item ids. The packets address an entry by its index, while the
// id is a separate field set through SetItemId.
constexpr int kHeldIndex = 5, kPotionIndex = 6;

class ItemResultPackets : public ChatPump {
protected:
    // Each test starts with one piece of gear and a stack of four of item 512, both held in the
    // inventory and nothing worn by this fixture.
    void SetUp() override {
        ChatPump::SetUp();
        Lists().AddInventoryItem(Gear());
        // The second entry is a changed copy of the gear, so it keeps m_isIdentified at 1; index,
        // id, type and count are replaced before it is added.
        InventoryItem item = Gear();
        item.m_itemIndex = kPotionIndex;
        item.SetItemId(512);
        item.m_type = 0;
        item.m_num = 4;
        Lists().AddInventoryItem(item);
        // Both throttle stamps start at the current time, so a release shows up as a stamp that
        // has moved back.
        Game().Items().m_lastItemActionTime = Game().Items().m_lastTakeOffTime = Now();
    }
    static InventoryItem Gear() {
        InventoryItem item;
        item.m_itemIndex = kHeldIndex;
        item.SetItemId(1101);
        item.m_type = 4;
        item.m_num = 1;
        item.m_isIdentified = 1;
        return item;
    }
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    // Reads the game's own clock. The checks against Now() - 2000 are exact, so they need the
    // clock to give the same value during the pump and at the check.
    uint32_t Now() { return Game().m_clock(); }
    // Whether any line's text holds the message's text.
    bool Shown(int message) {
        const std::string text = GetMsgStr(message);
        for (const ShownLine& line : Lines())
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ItemResultPackets, EquipAnswersWearOrRefuseAndReleaseTheThrottle) {
    // One answer and its expected outcome. With worn false and refusal 0 the packet must pass
    // without a line.
    struct Case {
        std::string packet;
        bool worn;
        int refusal;  // 0 for no line
    };
    // Each field is {offset, size, value}. The last byte holds the result, and its meaning depends
    // on the packet: 1 means worn in 0xaa, but 0 means worn in 0x8d0 and 0x999. 0x999 also has a
    // four-byte location, which moves its result byte from offset 8 to offset 10.
    const Case cases[] = {
        {Fixed(0xaa, 9, {{2, 2, kHeldIndex}, {4, 2, 2}, {8, 1, 1}}), true, 0},
        {Fixed(0xaa, 9, {{2, 2, kHeldIndex}, {4, 2, 2}, {8, 1, 0}}), false, 372},
        {Fixed(0xaa, 9, {{2, 2, kHeldIndex}, {4, 2, 2}, {8, 1, 2}}), false, 372},
        {Fixed(0xaa, 9, {{2, 2, kHeldIndex}, {4, 2, 2}, {8, 1, 3}}), false, 0},
        {Fixed(0x8d0, 9, {{2, 2, kHeldIndex}, {4, 2, 2}, {8, 1, 0}}), true, 0},
        {Fixed(0x8d0, 9, {{2, 2, kHeldIndex}, {4, 2, 2}, {8, 1, 1}}), false, 1953},
        {Fixed(0x8d0, 9, {{2, 2, kHeldIndex}, {4, 2, 2}, {8, 1, 2}}), false, 0},
        {Fixed(0x999, 11, {{2, 2, kHeldIndex}, {4, 4, 2}, {8, 2, 9}, {10, 1, 0}}), true, 0},
        {Fixed(0x999, 11, {{2, 2, kHeldIndex}, {4, 4, 2}, {10, 1, 1}}), false, 1953},
        {Fixed(0xaa, 9, {{2, 2, 77}, {4, 2, 2}, {8, 1, 1}}), false, 0},  // an index not held
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.packet));
        Lines().clear();
        // A case that wears the gear moves it out of the inventory, so the slots are emptied and
        // the gear is put back before the next packet. Otherwise a refusal could follow a wear and
        // still find the gear worn.
        g_clientContext.EquipmentSets().ClearEquip();
        Lists().UpdateInventoryItem(Gear());
        Game().Items().m_lastItemActionTime = Now();
        Pump(c.packet);
        // The stamp goes back by 2000 for every answer here, including refusals and the index that
        // is not held. A stamp left at Now() would mean the throttle is still closed.
        EXPECT_EQ(Game().Items().m_lastItemActionTime, Now() - 2000);
        EXPECT_EQ(g_clientContext.EquipmentSets().IsEquippedIndex(kHeldIndex), c.worn);
        // A refusal needs its line last and in colour 255. A case neither worn nor given a message
        // must show nothing, and for a worn case the lines are left unchecked.
        if (c.refusal) {
            EXPECT_TRUE(Shown(c.refusal)) << testing::PrintToString(Lines());
            EXPECT_EQ(Lines().back().colour, 255u);
        } else if (!c.worn) {
            EXPECT_TRUE(Lines().empty());
        }
    }
}

TEST_F(ItemResultPackets, UnequipAnswersTakeOffOrOnlyReleaseTheThrottle) {
    // The gear is worn directly rather than by a packet, with location 2 as its wear state. The
    // assertion confirms that wearing took it out of the inventory, which the later take-off has
    // to reverse.
    InventoryItem worn = Lists().GetInventoryItem(kHeldIndex);
    worn.m_wearState = 2;
    g_clientContext.EquipmentSets().WearInventoryItem(worn);
    ASSERT_FALSE(Lists().HasInventoryIndex(kHeldIndex));

    // These packets leave the bytes at offset 2 unset, so the piece to take off is found by the
    // location at offset 4. Location 0 matches no piece, yet the throttle is still released.
    Pump(Fixed(0xac, 7, {{4, 2, 0}, {6, 1, 1}}));
    EXPECT_EQ(Game().Items().m_lastTakeOffTime, Now() - 2000);
    EXPECT_TRUE(g_clientContext.EquipmentSets().IsEquippedIndex(kHeldIndex))
        << "location 0 takes nothing off";

    Lines().clear();
    // Result 1 is a failure in 0x8d1 but a success in 0xac, so the same location and result give a
    // message here and a take-off below.
    Pump(Fixed(0x8d1, 7, {{4, 2, 2}, {6, 1, 1}}));
    EXPECT_TRUE(Shown(1953));
    EXPECT_TRUE(g_clientContext.EquipmentSets().IsEquippedIndex(kHeldIndex));

    Pump(Fixed(0xac, 7, {{4, 2, 2}, {6, 1, 1}}));
    EXPECT_FALSE(g_clientContext.EquipmentSets().IsEquippedIndex(kHeldIndex));
    EXPECT_TRUE(Lists().HasInventoryIndex(kHeldIndex));

    // Locations the server may send that name a special slot held by nothing, or no slot at all.
    for (uint32_t location : {0x10000u, 0x400000u, 0x80000000u})
        Pump(Fixed(0x99a, 9, {{4, 4, location}, {8, 1, 0}}));
    EXPECT_EQ(g_clientContext.ShortcutSlots().m_specialEquip[4].GetItemId(), 0);
}

TEST_F(ItemResultPackets, UseAndDropAnswersLowerTheEntryAndClearTheirFlags) {
    Game().Items().m_useItemPending = 1;
    // In 0xa8 the value at offset 4 is the count left, not the amount used: 4 leaves the stack at
    // 4, and the later 3 lowers it to 3. The pending flag is cleared even when the count stays the
    // same.
    Pump(Fixed(0xa8, 7, {{2, 2, kPotionIndex}, {4, 2, 4}, {6, 1, 1}}));
    EXPECT_EQ(Lists().GetInventoryItem(kPotionIndex).m_num, 4) << "the same count changes nothing";
    EXPECT_EQ(Game().Items().m_useItemPending, 0);
    // Result 0 means the use failed, so the count of 1 in the packet must be ignored.
    Pump(Fixed(0xa8, 7, {{2, 2, kPotionIndex}, {4, 2, 1}, {6, 1, 0}}));
    EXPECT_EQ(Lists().GetInventoryItem(kPotionIndex).m_num, 4) << "a failed use";
    Pump(Fixed(0xa8, 7, {{2, 2, kPotionIndex}, {4, 2, 3}, {6, 1, 1}}));
    EXPECT_EQ(Lists().GetInventoryItem(kPotionIndex).m_num, 3);

    Game().Items().m_dropItemPending = 1;
    // In 0xaf the value is the amount dropped. An amount of 0 shows no line and takes nothing, but
    // it still ends the pending drop.
    Pump(Fixed(0xaf, 6, {{2, 2, kPotionIndex}, {4, 2, 0}}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Lists().GetInventoryItem(kPotionIndex).m_num, 3);
    EXPECT_EQ(Game().Items().m_dropItemPending, 0);
    // uint16_t(-2) is 65534 on the wire and is read as -2. Subtracting that from 3 would raise the
    // stack to 5.
    Pump(Fixed(0xaf, 6, {{2, 2, kPotionIndex}, {4, 2, uint16_t(-2)}}));
    EXPECT_EQ(Lists().GetInventoryItem(kPotionIndex).m_num, 3) << "a negative amount adds nothing";
    // Dropping 2 of 3 leaves 1 and is the first drop to show a line, which is why exactly one is
    // expected.
    Pump(Fixed(0xaf, 6, {{2, 2, kPotionIndex}, {4, 2, 2}}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].colour, 0xFFFF00u);
    EXPECT_EQ(Lines()[0].kind, 5);
    EXPECT_EQ(Lists().GetInventoryItem(kPotionIndex).m_num, 1);
    Pump(Fixed(0xa8, 7, {{2, 2, kPotionIndex}, {4, 2, 0}, {6, 1, 1}}));
    EXPECT_FALSE(Lists().HasInventoryIndex(kPotionIndex)) << "a new count of 0 removes it";
}

TEST_F(ItemResultPackets, AmmunitionNoticeFollowsTheEffectiveJob) {
    struct Case {
        int job;
        int message;
    };
    // Job 4101 gets the same message as job 12, and message 0 stands for a job that shows no line
    // at all.
    for (const Case& c : {Case{12, 1040}, Case{4101, 1040}, Case{24, 1175}, Case{25, 0}, Case{7, 245}}) {
        SCOPED_TRACE(c.job);
        Lines().clear();
        g_clientContext.PlayerStatus().SetJob(c.job);
        Pump(Fixed(0x13b, 4, {{2, 2, 3}}));
        if (c.message == 0) {
            EXPECT_TRUE(Lines().empty());
        } else {
            ASSERT_EQ(Lines().size(), 1u);
            EXPECT_TRUE(Shown(c.message));
            EXPECT_EQ(Lines()[0].colour, 0xFFFF64u);
        }
    }
    Lines().clear();
    // Both packets go in one pump while job 7 from the last case still holds. Just one of the
    // values 0 and 9 shows a line, in colour 255 rather than the 0xFFFF64 of value 3.
    Pump(Fixed(0x13b, 4, {{2, 2, 0}}) + Fixed(0x13b, 4, {{2, 2, 9}}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].colour, 255u);
    Pump(Fixed(0x13c, 4, {{2, 2, kHeldIndex}}));
    EXPECT_EQ(g_clientContext.EquipmentSets().m_arrowIndex, kHeldIndex);
}

}  // namespace
}  // namespace game_test
