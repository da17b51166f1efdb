// The item chunk of a recording (chunk 8): item lists and ten-slot arrays written from one context
// and read into another, and damaged item blocks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/replay_state_chunks.h"
#include "context/shortcut_slots.h"
#include "core/tagged_records.h"
#include "data/inventory_item.h"

namespace replay_item_chunk_test {
namespace {

using Bytes = std::vector<uint8_t>;

InventoryItem Item(int32_t index, const std::string& name) {
    InventoryItem item;
    // The item id is kept as decimal text in the item's name, while the index is a separate
    // number. Tests use a different index for each item they put in a list or array, to tell the
    // entries apart.
    item.m_itemIndex = index;
    item.m_num = 3;
    item.m_slot[2] = 4040;
    item.m_itemName = name;
    item.m_secondText = "Tarnwick's";
    item.m_isIdentified = 1;
    item.m_refiningLevel = 7;
    return item;
}

// Fills both kinds of storage the chunk carries: lists of any length and fixed arrays of slots, of
// which one slot each is used. The two exchange amounts differ so that swapping them would show.
void FillItems(CClientContext& c) {
    c.ItemLists().m_inventory = {Item(2, "501"), Item(3, "1201")};
    c.ItemLists().m_storeList = {Item(9, "607")};
    c.ItemLists().ShopMakeList() = {Item(11, "909")};
    c.EquipmentSets().m_equip[3] = Item(4, "2301");
    c.ShortcutSlots().m_specialEquip[1] = Item(5, "2302");
    c.EquipmentSets().SetExchangeAmount(1500);
    c.EquipmentSets().SetPartnerExchangeAmount(25);
}

TEST(ReplayItemChunk, ListsArraysAndAmountsComeBack) {
    CClientContext written, read;
    FillItems(written);
    Bytes chunk, again;
    WriteReplayItems(written, chunk);
    EXPECT_EQ(ReadReplayItems(read, chunk), int32_t(chunk.size()));
    const CItemLists& lists = read.ItemLists();
    ASSERT_EQ(lists.m_inventory.size(), 2u);
    EXPECT_EQ(lists.m_inventory[0].m_itemName, "501");
    EXPECT_EQ(lists.m_inventory[1].m_secondText, "Tarnwick's");
    EXPECT_EQ(lists.m_inventory[1].m_slot[2], 4040);
    EXPECT_EQ(lists.GetShopMakeCount(), 1);
    EXPECT_EQ(read.EquipmentSets().m_equip[3].m_itemIndex, 4);
    EXPECT_EQ(read.ShortcutSlots().m_specialEquip[1].m_itemName, "2302");
    EXPECT_EQ(read.EquipmentSets().GetExchangeAmount(), 1500);
    EXPECT_EQ(read.EquipmentSets().GetPartnerExchangeAmount(), 25);
    // Slot copies leave out the second text; everything else comes back bit for bit.
    read.EquipmentSets().m_equip[3].m_secondText = "Tarnwick's";
    read.ShortcutSlots().m_specialEquip[1].m_secondText = "Tarnwick's";
    EXPECT_EQ(WriteReplayItems(read, again), chunk);
}

TEST(ReplayItemChunk, ListsAreAppendedAndArraysRewrittenWhole) {
    CClientContext written, read;
    FillItems(written);
    // The recording now has an empty store list, while the reading context holds one item there
    // and another in equipment slot 6, which the recording leaves empty. This sets the rule for
    // lists against the rule for arrays.
    written.ItemLists().m_storeList.clear();
    read.ItemLists().m_inventory = {Item(1, "700")};
    read.ItemLists().m_storeList = {Item(8, "701")};
    read.EquipmentSets().m_equip[6] = Item(6, "702");
    Bytes chunk;
    WriteReplayItems(written, chunk);
    ReadReplayItems(read, chunk);
    const std::vector<InventoryItem>& inventory = read.ItemLists().m_inventory;
    // One item was there before and two were recorded: the old one stays in front and the recorded
    // ones follow in their order. A caller that wants only the recorded items must clear the lists
    // first.
    ASSERT_EQ(inventory.size(), 3u);
    EXPECT_EQ(inventory[0].m_itemName, "700");
    EXPECT_EQ(inventory[2].m_itemName, "1201");
    EXPECT_EQ(read.ItemLists().m_storeList.size(), 1u);         // an empty block adds nothing
    EXPECT_EQ(read.EquipmentSets().m_equip[6].m_itemIndex, 0);  // the recorded empty slot
    EXPECT_EQ(read.EquipmentSets().m_equip[6].GetItemId(), 0);
}

// Wraps one item block in the begin and end records 4500 and 4501, so a test can hand the reader a
// block the writer would not produce.
Bytes Chunk(uint16_t tag, const Bytes& payload) {
    Bytes out;
    AppendTagged(out, 4500);
    AppendTagged(out, tag, payload);
    AppendTagged(out, 4501);
    return out;
}

// Joins the items' groups with no count in front. The reader has to find each item by its opening
// tag 281 and closing tag 282.
Bytes Groups(const std::vector<InventoryItem>& items) {
    Bytes out;
    for (const InventoryItem& item : items) {
        const Bytes group = item.WriteReplayState();
        out.insert(out.end(), group.begin(), group.end());
    }
    return out;
}

TEST(ReplayItemChunk, ItemIdsComeBackAsTheirNumber) {
    struct Case {
        std::string name, want;
    };
    // The name passes through a number on its way, so only leading digits and a sign survive: -12x
    // gives -12, and text that doesn't begin with a number gives 0.
    for (const Case& c : {Case{"501", "501"}, Case{"spindle", "0"}, Case{"-12x", "-12"}}) {
        CClientContext context;
        ReadReplayItems(context, Chunk(4510, Groups({Item(1, c.name)})));
        ASSERT_EQ(context.ItemLists().m_inventory.size(), 1u) << c.name;
        EXPECT_EQ(context.ItemLists().m_inventory[0].m_itemName, c.want) << c.name;
    }
}

TEST(ReplayItemChunk, ALaterSlotMissingAFieldKeepsTheEarlierSlotsValue) {
    // The first group is complete, with refining level 7 and name 801. The second is built by hand
    // and holds only an item index, 2, between its opening and closing tags.
    Bytes block = Groups({Item(1, "801")});
    AppendTagged(block, 281);
    AppendTaggedU32(block, 286, 2);  // no refine record
    AppendTagged(block, 282);
    CClientContext context;
    context.EquipmentSets().m_equip[2] = Item(12, "803");
    ReadReplayItems(context, Chunk(4601, block));
    const InventoryItem* equip = context.EquipmentSets().m_equip;
    EXPECT_EQ(equip[1].m_itemIndex, 2);
    // The level and name come from slot 0, because the reader carries values over from one group
    // to the next instead of starting each slot blank.
    EXPECT_EQ(equip[1].m_refiningLevel, 7);
    EXPECT_EQ(equip[1].m_itemName, "801");
    // The block has two groups, so slot 2 is not reached and keeps what the context held. The
    // empty slots of a recording overwrite old ones only because the writer gives them groups too.
    EXPECT_EQ(equip[2].m_itemIndex, 12);  // after the last group
}

TEST(ReplayItemChunk, DamagedItemBlocksEndCleanly) {
    Bytes notAGroup = Groups({Item(1, "901")});
    // A group opens with tag 281, 0x0119 stored low byte first, so 0x18 in the first byte makes it
    // 280 and the reader finds no item at all.
    notAGroup[0] = 0x18;  // 280, not 281
    Bytes cutShort = Groups({Item(1, "902"), Item(2, "903")});
    // Cuts into the second group before its closing tag. That item is still added, which is why
    // two are expected.
    cutShort.resize(cutShort.size() - 10);  // the second group runs out
    // Far more than the limit, which works out as 65531 / 11 = 5957 whole items. The rest of the
    // block must be passed over.
    std::vector<InventoryItem> manyItems(100000, Item(1, "904"));
    struct Case {
        const char* name;
        Bytes block;
        size_t count;
    };
    const Case cases[] = {
        {"not opened by a group", notAGroup, 0},
        {"a group cut short", cutShort, 2},
        {"more items than a packet carries", Groups(manyItems), (0xFFFF - 4) / 11},
    };
    for (const Case& c : cases) {
        CClientContext context;
        const Bytes chunk = Chunk(4510, c.block);
        // Damage inside a block doesn't fail the chunk: the reader moves on by the block's
        // recorded length and still reports every byte as used.
        EXPECT_EQ(ReadReplayItems(context, chunk), int32_t(chunk.size())) << c.name;
        EXPECT_EQ(context.ItemLists().m_inventory.size(), c.count) << c.name;
        // Feeds the same block to a slot array. With thousands of groups the reader must stop at
        // the array's end, and the check is only that the call returns.
        ReadReplayItems(context, Chunk(4606, c.block));  // at most ten slots
    }
}

}  // namespace
}  // namespace replay_item_chunk_test
