// Items obtained in every generation of the packet: added amounts, new totals with the amount
// shown, the kept locations, and the refusals each generation knows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chat_fixture.h"
#include "context/item_lists.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "game/mode_item_requests.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/community/bar_slots.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

// Builds the item-obtained packet in four layouts and checks what the inventory, the chat lines
// and the short-cut bar make of it. A table row holds the offsets in which the layouts differ,
// Obtained writes a packet from a row, and most checks repeat over the rows. The result byte picks
// the path: 0 adds the amount to what is held, 3 takes it as the new total, and 7 leaves the held
// count as it was. The packets all name the same inventory index, so the inventory is cleared
// between cases to keep counts from carrying over.
constexpr int kIndex = 9;

struct Generation {
    uint16_t id;
    size_t length, typeAt, resultAt;
    int locationWidth;
    bool knowsResult7;
};

// The location starts at byte 19, so its width moves what follows: 2 bytes put the type at 21, 4
// bytes put it at 23, and the result comes right after. Later fields only lengthen the packet, as
// in 23 + 4 + 2 = 29 for 0x2d4.
constexpr Generation kGenerations[] = {
    {0x0a0, 23, 21, 22, 2, false},
    {0x29a, 27, 21, 22, 2, false},
    {0x2d4, 29, 21, 22, 2, true},
    {0x990, 31, 23, 24, 4, true},
};

std::string Obtained(const Generation& g, int amount, int type, int result, uint32_t location = 0x22) {
    return chat_packets::Fixed(g.id, g.length,
                               {{2, 2, kIndex},
                                {4, 2, uint32_t(amount)},
                                {6, 2, 1201},
                                {8, 1, 1},
                                {10, 1, 4},
                                {11, 2, 4001},
                                {19, g.locationWidth, location},
                                {g.typeAt, 1, uint32_t(type)},
                                {g.resultAt, 1, uint32_t(result)}});
}

class ItemObtainedPackets : public ChatPump {
protected:
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    void Hold(int count) {
        InventoryItem held;
        held.m_itemIndex = kIndex;
        held.SetItemId(1201);
        held.m_type = 3;
        held.m_num = count;
        Lists().AddInventoryItem(held);
    }
    int Held() { return Lists().GetInventoryItem(kIndex).m_num; }
    // The name is read from the held item at the time of the call, so this belongs after the pump,
    // while the item is still in the inventory.
    std::string Gained(int amount) {
        return FormatMsgText(GetMsgStr(153), {Lists().GetInventoryItem(kIndex).GetDisplayName(), amount});
    }
};

TEST_F(ItemObtainedPackets, EachGenerationAddsSetsTotalsAndRefuses) {
    for (const Generation& g : kGenerations) {
        SCOPED_TRACE(g.id);
        Lists().ClearInventory();
        Lines().clear();
        // A request is left waiting here so that the first successful result can be seen to remove
        // it.
        Game().Items().m_pickRequests = {70001};
        Hold(5);
        Pump(Obtained(g, 3, 3, 0));
        EXPECT_TRUE(Game().Items().m_pickRequests.empty());
        EXPECT_EQ(Held(), 8);
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0], (ShownLine{Gained(3), 0xFFFF00, 5, ""}));
        EXPECT_NE(g_windowMgr.GetWindow(58), nullptr);

        Lines().clear();
        // 8 are held by now, so a total of 11 must be shown as a gain of 3.
        Pump(Obtained(g, 11, 3, 3));
        EXPECT_EQ(Held(), 11);
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0].text, Gained(3)) << "the new total less what was held";

        Lines().clear();
        Pump(Obtained(g, 2, 3, 7));
        EXPECT_EQ(Held(), 11);
        if (g.knowsResult7) {
            ASSERT_FALSE(Lines().empty());
            EXPECT_EQ(Lines().back(), (ShownLine{GetMsgStr(1418), 0xFF, 0, ""}));
        } else {
            EXPECT_TRUE(Lines().empty());
        }
    }
}

TEST_F(ItemObtainedPackets, NewTotalsKeepTheLocationOnlyForWearableTypes) {
    Pump(Obtained(kGenerations[0], 1, 6, 3));
    EXPECT_EQ(Lists().GetInventoryItem(kIndex).m_location, 0u);
    Lists().ClearInventory();
    Pump(Obtained(kGenerations[0], 1, 6, 0));
    EXPECT_EQ(Lists().GetInventoryItem(kIndex).m_location, 0x22u) << "an added item keeps it";
    Lists().ClearInventory();
    // 0x10022 does not fit in 2 bytes, so it survives only if the whole 4-byte location is read.
    Pump(Obtained(kGenerations[3], 1, 4, 3, 0x10022));
    EXPECT_EQ(Lists().GetInventoryItem(kIndex).m_location, 0x10022u);
    Lines().clear();
    Pump(Obtained(kGenerations[1], 1, 3, 2) + Obtained(kGenerations[1], 1, 3, 9));
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines().back(), (ShownLine{GetMsgStr(52), 0xFF, 0, ""}));
}

// Obtained ammunition is marked with the arrow place, so the short-cut bar wears it from its slot;
// other items come unworn.
TEST_F(ItemObtainedPackets, ObtainedAmmunitionIsWornFromTheShortcutBar) {
    std::vector<std::pair<int, intptr_t>> asked;
    // The hook keeps a reference to the local list, so it has to be taken out again before this
    // test returns.
    g_uiMode.sendModeMsg = [&asked](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
        asked.emplace_back(msg, v1);
        return intptr_t{0};
    };
    for (int type : {10, 16, 17, 19, 3, 4}) {
        SCOPED_TRACE(type);
        const bool ammunition = type != 3 && type != 4;
        for (const Generation& g : kGenerations) {
            Lists().ClearInventory();
            // The oldest packet goes through the adding path and the others through the new-total
            // path, so both have to set the arrow place.
            Pump(Obtained(g, 30, type, g.id == 0x0a0 ? 0 : 3));
            EXPECT_EQ(Lists().GetInventoryItem(kIndex).m_wearState, ammunition ? 0x8000u : 0u) << g.id;
        }
        // Only what the bar asks for counts. The inventory still holds the item from the last row,
        // which is the one the slot finds by its id.
        asked.clear();
        bar_slots::UseSlot({bar_slots::kItemSlot, 1201, 0}, false);
        if (ammunition)
            EXPECT_EQ(asked, (std::vector<std::pair<int, intptr_t>>{{mode_msgs::kTakeOffItem, 15},
                                                                    {mode_msgs::kWearAmmunition, kIndex}}));
        else
            EXPECT_TRUE(asked.empty() || asked[0].first != mode_msgs::kWearAmmunition);
    }
    g_uiMode.sendModeMsg = nullptr;
}

TEST_F(ItemObtainedPackets, TheTimeAndFlagWordComeWhereTheGenerationHasThem) {
    // Rows run parallel to kGenerations, and 0 means that the layout lacks the field. The time
    // follows the result byte and the flag word follows the 4-byte time: 25 + 4 = 29 in the last
    // row.
    const std::pair<size_t, size_t> fields[] = {{0, 0}, {23, 0}, {23, 27}, {25, 29}};
    for (size_t g = 0; g < std::size(kGenerations); ++g) {
        SCOPED_TRACE(kGenerations[g].id);
        const auto [timeAt, flagAt] = fields[g];
        std::string packet = Obtained(kGenerations[g], 1, 3, 0);
        const auto put = [&packet](size_t at, uint32_t value, int width) {
            for (int i = 0; i < width; ++i) packet[at + size_t(i)] = char(value >> (8 * i));
        };
        if (timeAt) put(timeAt, 0x40302010, 4);
        if (flagAt) put(flagAt, 0x8005, 2);
        Lists().ClearInventory();
        Pump(packet);
        const InventoryItem item = Lists().GetInventoryItem(kIndex);
        EXPECT_EQ(item.m_extraValue, timeAt ? 0x40302010u : 0u);
        // 0x8005 has its top bit set, so the cast compares 16 bits and a sign-extended value still
        // matches.
        EXPECT_EQ(uint16_t(item.m_category), flagAt ? 0x8005 : 0);
    }
}

}  // namespace
}  // namespace game_test
