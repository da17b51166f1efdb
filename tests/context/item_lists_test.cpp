// The client context's item lists: the shared operations over each list, the inventory's merges
// and removals, the guarded sell basket, the shop entries, the vending set-up and mirror lists
// with the windows they refresh, and the cash categories.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "context/context_owners.h"
#include "context/item_lists.h"
#include "context/text_tables.h"
#include "context_fixture.h"

namespace {

// Gives the record one price in both m_price and m_realPrice, so a test of a total or a price copy
// need not care which of the two the code reads. Tests give listed items an index above 0, because
// a lookup that finds nothing is recognised by m_itemIndex 0. Records for the purchase basket may
// carry index 0, as that list goes by the id text.
InventoryItem MakeItem(int index, int count, int itemId = 501, int salePrice = 0) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.m_num = count;
    item.SetItemId(itemId);
    item.m_price = item.m_realPrice = salePrice;
    return item;
}

// Replaces the owner hooks that the lists call with recorders, so a test can check which windows
// were refreshed, how often and in what order. The lambdas capture nothing and write to static
// members, which outlive a single test and so are reset in the constructor.
class ItemLists : public ContextTest {
protected:
    ItemLists() {
        s_calls.clear();
        s_replayWithoutStorage = false;
        CContextOwners& o = g_clientContext.Owners();
        // Packs both arguments into one number: message 23 to window 174 is recorded as 17423.
        // This reads back unambiguously only while the message stays below 100.
        o.sendWindowMsg = [](int id, int message) { s_calls.push_back(id * 100 + message); };
        o.refreshSlotWindows = [] { s_calls.push_back(-1); };
        // Reads the flag at the time of the call, so a test can turn the replay state on halfway
        // through.
        o.isReplayWithoutStorage = [] { return s_replayWithoutStorage; };
    }
    static inline std::vector<int> s_calls;  // window id * 100 + message; -1 the slot windows
    static inline bool s_replayWithoutStorage = false;
};

// A list's add, remove and lookups by index, as the table of lists names them.
struct IndexedList {
    const char* name;
    std::function<void(CClientContext&, const InventoryItem&)> add;
    // Takes a const record, while RemoveMyShopItem writes the id text back into its argument. The
    // "my shop" row therefore hands that call a copy of its own.
    std::function<void(CClientContext&, const InventoryItem&)> remove;
    std::function<int(CClientContext&)> count;
    // The int is a position in the list, counted from 0, not an item index.
    std::function<InventoryItem(CClientContext&, int)> at;
    // The int here is the item index, and the answer is that entry's count, or 0 when the index is
    // not listed.
    std::function<int(CClientContext&, int)> countOf;
};

// clang-format off
const IndexedList kIndexedLists[] = {
    {"item shop", [](auto& c, auto& r) { c.ItemLists().AddItemShopItem(r); }, [](auto& c, auto& r) { c.ItemLists().RemoveItemShopItem(r); },
     [](auto& c) { return c.ItemLists().GetItemShopCount(); }, [](auto& c, int p) { return c.ItemLists().GetItemShopItemAt(p); },
     [](auto& c, int i) { return c.ItemLists().GetItemShopValue(i); }},
    {"store", [](auto& c, auto& r) { c.ItemLists().AddStoreItem(r); }, [](auto& c, auto& r) { c.ItemLists().RemoveStoreItem(r); },
     [](auto& c) { return c.ItemLists().GetStoreCount(); }, [](auto& c, int p) { return c.ItemLists().GetStoreItemAt(p); },
     [](auto& c, int i) { return c.ItemLists().GetStoreItemCountOf(i); }},
    {"merchant items", [](auto& c, auto& r) { c.ItemLists().AddMerchantItem(r); }, [](auto& c, auto& r) { c.ItemLists().RemoveMerchantItem(r); },
     [](auto& c) { return c.ItemLists().GetMerchantItemCount(); }, [](auto& c, int p) { return c.ItemLists().GetMerchantItemAt(p); },
     [](auto& c, int i) { return c.ItemLists().GetMerchantItemCountOf(i); }},
    {"mirror", [](auto& c, auto& r) { c.ItemLists().AddMirrorItem(r, 0); }, [](auto& c, auto& r) { c.ItemLists().RemoveMirrorItem(r, 0); },
     [](auto& c) { return c.ItemLists().GetMirrorItemCount(); }, [](auto& c, int p) { return c.ItemLists().GetMirrorItemAt(p); },
     [](auto& c, int i) { return c.ItemLists().GetMirrorValue(i); }},
    {"merchant purchase", [](auto& c, auto& r) { c.ItemLists().AddMerchantPurchaseItem(r); },
     [](auto& c, auto& r) { c.ItemLists().RemoveMerchantPurchaseItem(r); },
     [](auto& c) { return c.ItemLists().GetMerchantPurchaseCount(); }, [](auto& c, int p) { return c.ItemLists().GetMerchantPurchaseItemAt(p); },
     [](auto& c, int i) { return c.ItemLists().GetMerchantPurchaseValue(i); }},
    {"shop make", [](auto& c, auto& r) { c.ItemLists().AddShopMakeItem(r, false); }, [](auto& c, auto& r) { c.ItemLists().RemoveShopMakeItem(r, false); },
     [](auto& c) { return c.ItemLists().GetShopMakeCount(); }, [](auto& c, int p) { return c.ItemLists().GetShopMakeItemAt(p); },
     [](auto& c, int i) { return c.ItemLists().GetShopMakeItemCount(i); }},
    {"my shop", [](auto& c, auto& r) { c.ItemLists().AddMyShopItem(r); },
     [](auto& c, auto& r) { InventoryItem copy = r; c.ItemLists().RemoveMyShopItem(copy); },
     [](auto& c) { return c.ItemLists().GetMyShopCount(); }, [](auto& c, int p) { return c.ItemLists().GetMyShopItemAt(p); },
     [](auto& c, int i) {
         // This row finds the count by walking the positions and comparing indexes, and ends with
         // 0 for an unlisted index, so it answers as the lookups of the other rows do.
         for (int p = 0; p < c.ItemLists().GetMyShopCount(); ++p)
             if (c.ItemLists().GetMyShopItemAt(p).m_itemIndex == i) return c.ItemLists().GetMyShopItemAt(p).m_num;
         return 0;
     }},
};
// clang-format on

TEST_F(ItemLists, EveryIndexedListMergesLowersAndAnswersEmptyRecords) {
    CClientContext& c = g_clientContext;
    for (const IndexedList& list : kIndexedLists) {
        SCOPED_TRACE(list.name);
        // Index 7 is added with 5 and again with 2, with index 9 in between. The second record
        // must merge into the first position, giving 5 + 2 = 7 and two entries, with item 502
        // still at position 1.
        list.add(c, MakeItem(7, 5));
        list.add(c, MakeItem(9, 5, 502));
        list.add(c, MakeItem(7, 2));
        EXPECT_EQ(list.count(c), 2);
        // The first 7 is the item index and the second is the merged count; they are equal only by
        // the choice of numbers.
        EXPECT_EQ(list.countOf(c, 7), 7);
        EXPECT_EQ(list.at(c, 1).GetItemId(), 502);
        EXPECT_EQ(list.at(c, 2).m_itemIndex, 0);  // at the count: the empty record
        // A negative position must be caught as well as one past the end, or the lookup would read
        // in front of the list.
        EXPECT_EQ(list.at(c, -1).m_itemIndex, 0);
        EXPECT_EQ(list.countOf(c, 8), 0);

        // A removal lowers the entry by the count in the record, 7 - 3 = 4, and keeps the entry
        // while something is left.
        list.remove(c, MakeItem(7, 3));
        EXPECT_EQ(list.countOf(c, 7), 4);
        list.remove(c, MakeItem(7, 4));  // to 0: gone
        // 5 - 6 would be -1. The entry is dropped instead, so no negative count stays in the list.
        list.remove(c, MakeItem(9, 6));  // past 0: gone too
        list.remove(c, MakeItem(8, 1));  // not listed: nothing
        EXPECT_EQ(list.count(c), 0);
    }
}

TEST_F(ItemLists, LookupsGiveCopiesAndEmptyRecords) {
    CClientContext& c = g_clientContext;
    // The lists are filled directly. AddSellItem would refuse this record, since the inventory is
    // empty here and the basket takes only what the inventory holds.
    c.ItemLists().m_sellList.push_back(MakeItem(3, 2));
    c.ItemLists().m_storeList.push_back(MakeItem(4, 1));
    c.ItemLists().m_merchantPurchaseCopy.push_back(MakeItem(5, 6));
    InventoryItem copy = c.ItemLists().GetSellItem(3);
    // Changing the returned record must leave the list alone, so the sell list still answers 2
    // below.
    copy.m_num = 99;
    EXPECT_EQ(c.ItemLists().GetSellValue(3), 2);
    EXPECT_EQ(c.ItemLists().GetStoreItem(4).m_num, 1);
    // Index 3 exists in the sell list only, so the empty record also shows that the store lookup
    // does not reach into another list.
    EXPECT_EQ(c.ItemLists().GetStoreItem(3).m_itemIndex, 0);
    EXPECT_EQ(c.ItemLists().GetMerchantPurchaseCopyItem(5).m_num, 6);
    EXPECT_EQ(c.ItemLists().GetMerchantPurchaseCopyItem(3).m_itemIndex, 0);
}

TEST_F(ItemLists, PurchaseBasketIsKeyedByIdText) {
    CClientContext& c = g_clientContext;
    // All three records have index 0, so a merge by index would make one entry of them. By id text
    // the two 501 records become one entry of 5, and 502 keeps its own.
    c.ItemLists().AddPurchaseItem(MakeItem(0, 2, 501, 10));
    c.ItemLists().AddPurchaseItem(MakeItem(0, 3, 501, 10));
    c.ItemLists().AddPurchaseItem(MakeItem(0, 1, 502, 7));
    EXPECT_EQ(c.ItemLists().GetPurchaseCount(), 2);
    EXPECT_EQ(c.ItemLists().GetPurchaseCountByName("501"), 5);
    EXPECT_EQ(c.ItemLists().FindPurchaseItemByName("502").m_num, 1);
    EXPECT_EQ(c.ItemLists().FindPurchaseItemByName("503").m_itemIndex, 0);
    // Count times price, summed over the entries: 5 * 10 + 1 * 7 = 57.
    EXPECT_EQ(c.ItemLists().GetPurchaseTotal(), 57);
    // The removal record has price 0 while the entry costs 10, so the match must rest on the id
    // text and not on the price.
    c.ItemLists().RemovePurchaseItem(MakeItem(0, 5, 501));
    EXPECT_EQ(c.ItemLists().GetPurchaseCountByName("501"), 0);
    c.ItemLists().ClearPurchaseList();
    EXPECT_EQ(c.ItemLists().GetPurchaseCount(), 0);
}

TEST_F(ItemLists, TotalsOfLargeCountsAndPricesStopAtTheIntRange) {
    CClientContext& c = g_clientContext;
    // One entry alone is worth 30000 * 100000000 = 3,000,000,000,000, far above INT_MAX at
    // 2,147,483,647. The multiplication has to be done in a wider type or checked beforehand, as
    // clamping an int product afterwards comes too late.
    c.ItemLists().AddMerchantPurchaseItem(MakeItem(1, 30000, 501, 100000000));
    c.ItemLists().AddMerchantPurchaseItem(MakeItem(2, 30000, 502, 100000000));
    EXPECT_EQ(c.ItemLists().GetMerchantPurchaseTotal(), INT_MAX);
    // The largest product two ints of this kind can give, about 4.6e18, which still fits a signed
    // 64-bit integer.
    c.ItemLists().AddPurchaseItem(MakeItem(0, INT_MAX, 501, INT_MAX));
    // Adding INT_MAX to a count already at INT_MAX would overflow a plain int sum, which is
    // undefined behaviour, so the merge must clamp before it stores the count.
    c.ItemLists().AddPurchaseItem(MakeItem(0, INT_MAX, 501, INT_MAX));  // the merged count stops too
    EXPECT_EQ(c.ItemLists().GetPurchaseCountByName("501"), INT_MAX);
    EXPECT_EQ(c.ItemLists().GetPurchaseTotal(), INT_MAX);
    EXPECT_EQ(c.ItemLists().GetMerchantPurchaseValueByName("501"), 30000);
}

TEST_F(ItemLists, InventoryMergesAndRefreshesTheSlotWindows) {
    CClientContext& c = g_clientContext;
    InventoryItem first = MakeItem(2, 3);
    // The result tells an append (true) from a merge into a listed entry (false); it does not
    // report success or failure.
    EXPECT_TRUE(c.ItemLists().AddInventoryItem(first));
    InventoryItem more = MakeItem(2, 4);
    more.m_isNew = 1;
    EXPECT_FALSE(c.ItemLists().AddInventoryItem(more));
    EXPECT_EQ(c.ItemLists().GetInventoryItem(2).m_num, 7);
    EXPECT_EQ(c.ItemLists().GetInventoryItem(2).m_isNew, 1);  // the highlight follows the merged record
    // One refresh for the append and one for the merge, even though the two calls return different
    // values.
    EXPECT_EQ(s_calls, (std::vector<int>{-1, -1}));

    s_calls.clear();
    // The mark is cleared on the incoming record so that a quiet merge which copied it would turn
    // the held 1 into 0 and be noticed.
    more.m_isNew = 0;
    // Adds 4 to the held 7. The merge still refreshes the slot windows once; only a quiet append
    // leaves them alone, which is why a single call is recorded below.
    EXPECT_FALSE(c.ItemLists().AddInventoryItemQuiet(more));
    EXPECT_EQ(c.ItemLists().GetInventoryItem(2).m_isNew, 1);  // a quiet merge adds the count only
    EXPECT_TRUE(c.ItemLists().AddInventoryItemQuiet(MakeItem(3, 1)));
    EXPECT_EQ(s_calls, (std::vector<int>{-1}));  // no refresh for the append
    EXPECT_EQ(c.ItemLists().GetInventoryCount(), 2);
    EXPECT_TRUE(c.ItemLists().HasInventoryIndex(3));
    EXPECT_FALSE(c.ItemLists().HasInventoryIndex(4));

    c.ItemLists().ClearInventoryHighlights();
    EXPECT_EQ(c.ItemLists().GetInventoryItem(2).m_isNew, 0);
}

TEST_F(ItemLists, InventoryUpdatesAndDecreases) {
    CClientContext& c = g_clientContext;
    c.ItemLists().UpdateInventoryItem(MakeItem(2, 3));  // not listed: appended
    // Where AddInventoryItem would add the counts, an update puts the new record in place of the
    // held one, so the id changes from 501 to 700.
    InventoryItem replaced = MakeItem(2, 9, 700);
    c.ItemLists().UpdateInventoryItem(replaced);
    EXPECT_EQ(c.ItemLists().GetInventoryItem(2).GetItemId(), 700);
    // For a listed index, a count of 0 is the order to remove the entry.
    c.ItemLists().UpdateInventoryItem(MakeItem(2, 0));
    EXPECT_FALSE(c.ItemLists().HasInventoryIndex(2));

    c.ItemLists().AddInventoryItem(MakeItem(5, 4));
    // Despite its name this sets m_isPending, not m_isNew; the highlight is a separate mark.
    c.ItemLists().MarkInventoryItemNew(5);
    EXPECT_EQ(c.ItemLists().GetInventoryItem(5).m_isPending, 1);
    // Lowers 4 to 3 and also clears the pending mark, so a later step cannot rely on that mark
    // once the count has changed.
    c.ItemLists().DecreaseInventoryItem(5, 1);
    EXPECT_EQ(c.ItemLists().GetInventoryItem(5).m_num, 3);
    EXPECT_EQ(c.ItemLists().GetInventoryItem(5).m_isPending, 0);
    c.ItemLists().DecreaseInventoryItem(5, 3);  // the whole count: gone
    EXPECT_FALSE(c.ItemLists().HasInventoryIndex(5));
    s_calls.clear();
    c.ItemLists().DecreaseInventoryItem(5, 1);  // not listed: the windows still refresh
    EXPECT_EQ(s_calls, (std::vector<int>{-1}));
}

// A whole list updates as its records one by one would, with one refresh: records naming an entry,
// one naming it again, a count of 0 removing an entry before others, and new indexes appended.
TEST_F(ItemLists, AListOfUpdatesLeavesWhatUpdatesOneByOneLeave) {
    // Index 2 is held twice on purpose: the batch must choose the same one of the two as the
    // single update does. Removing index 1 also shifts every later position, so a batch that
    // remembers positions from the start has to allow for that.
    const std::vector<InventoryItem> held = {MakeItem(1, 1), MakeItem(2, 2), MakeItem(3, 3), MakeItem(2, 7)};
    // Index 9 is appended and then removed within the same batch, and index 3 is replaced twice,
    // so each record must see the effect of those before it. Index 4 is not held and comes with
    // count 0: it is appended, not ignored.
    const std::vector<InventoryItem> records = {MakeItem(3, 5, 600), MakeItem(1, 0),      MakeItem(9, 4),
                                                MakeItem(3, 6, 610), MakeItem(2, 8, 620), MakeItem(9, 0),
                                                MakeItem(4, 0)};
    // Lists each entry as its index and count * 1000 + id, so count 6 of item 610 becomes 6610.
    // The ids here are below 1000, which keeps the two parts apart. The pairs stay in list order,
    // so comparing two results also compares the order.
    const auto ids = [] {
        std::vector<std::pair<int, int>> out;
        for (int at = 0; at < g_clientContext.ItemLists().GetInventoryCount(); ++at) {
            const InventoryItem item = g_clientContext.ItemLists().GetInventoryItemAt(at);
            out.emplace_back(item.m_itemIndex, item.m_num * 1000 + item.GetItemId());
        }
        return out;
    };
    CItemLists& lists = g_clientContext.ItemLists();
    lists.m_inventory = held;
    for (const InventoryItem& record : records) lists.UpdateInventoryItem(record);
    const auto oneByOne = ids();
    // The second run starts from the same inventory as the first, and the refreshes of the single
    // updates are forgotten, so the one call expected below belongs to the batch.
    lists.m_inventory = held;
    s_calls.clear();
    lists.UpdateInventoryItems(records);
    EXPECT_EQ(ids(), oneByOne);
    EXPECT_EQ(s_calls, (std::vector<int>{-1}));
    EXPECT_EQ(oneByOne.size(), 4u);  // 2, 3, 2 again and the appended 4 of count 0
}

TEST_F(ItemLists, RemovalsByEquipmentType) {
    CClientContext& c = g_clientContext;
    const uint32_t equipment[] = {4, 5, 8, 9, 11, 12, 13, 14, 15};
    const uint32_t stackable[] = {0, 2, 3, 6, 7, 10, 16, 20};
    for (auto types : {std::span<const uint32_t>(equipment), std::span<const uint32_t>(stackable)}) {
        for (uint32_t type : types) {
            // The count before the push plus 1 gives the indexes 1 to 17, so no two entries share
            // an index. The type is then set on the entry itself, as MakeItem does not take one.
            c.ItemLists().m_inventory.push_back(MakeItem(c.ItemLists().GetInventoryCount() + 1, 1));
            c.ItemLists().m_inventory.back().m_type = type;
        }
    }
    // Each removal empties out part of the inventory, so the second one needs this copy to start
    // from the full list again.
    const std::vector<InventoryItem> all = c.ItemLists().m_inventory;

    c.ItemLists().RemoveStackableItems();
    ASSERT_EQ(c.ItemLists().GetInventoryCount(), 9);
    // The expected types are compared position by position, so the removal must also keep the
    // order of the entries that remain.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(c.ItemLists().GetInventoryItemAt(i).m_type, equipment[i]);
    c.ItemLists().m_inventory = all;
    c.ItemLists().RemoveEquipmentItems();
    ASSERT_EQ(c.ItemLists().GetInventoryCount(), 8);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(c.ItemLists().GetInventoryItemAt(i).m_type, stackable[i]);
}

TEST_F(ItemLists, FindByIdCanSkipUnidentifiedEntries) {
    CClientContext& c = g_clientContext;
    // Both entries have the same id and only the second is identified. The plain search stops at
    // the first, index 1; the strict one has to pass over it and go on to index 2.
    c.ItemLists().m_inventory = {MakeItem(1, 1, 1201), MakeItem(2, 1, 1201)};
    c.ItemLists().m_inventory[1].m_isIdentified = 1;
    EXPECT_EQ(c.ItemLists().FindInventoryItemById(1201, false).m_itemIndex, 1);
    EXPECT_EQ(c.ItemLists().FindInventoryItemById(1201, true).m_itemIndex, 2);
    EXPECT_EQ(c.ItemLists().FindInventoryItemById(1202, false).m_itemIndex, 0);
}

TEST_F(ItemLists, SellBasketNeverHoldsMoreThanTheInventory) {
    CClientContext& c = g_clientContext;
    c.ItemLists().m_inventory = {MakeItem(1, 5)};
    c.ItemLists().AddSellItem(MakeItem(1, 6));  // more than held
    c.ItemLists().AddSellItem(MakeItem(2, 1));  // not held
    EXPECT_EQ(c.ItemLists().GetSellCount(), 0);
    c.ItemLists().AddSellItem(MakeItem(1, 3));
    // 3 + 3 = 6 is over the 5 held. The whole addition is refused, not trimmed to the 2 that would
    // fit, so the basket stays at 3.
    c.ItemLists().AddSellItem(MakeItem(1, 3));  // the sum, 6, is more than held
    EXPECT_EQ(c.ItemLists().GetSellValue(1), 3);
    // 3 + 2 = 5 equals what is held, and that is still allowed.
    c.ItemLists().AddSellItem(MakeItem(1, 2));
    EXPECT_EQ(c.ItemLists().GetSellValue(1), 5);
    EXPECT_TRUE(c.ItemLists().IsSellListValid());

    // The inventory falls to 4 while the basket keeps its 5. Lowering the inventory does not
    // correct the basket, so the guard in AddSellItem is not enough and IsSellListValid has to
    // compare the two again.
    c.ItemLists().DecreaseInventoryItem(1, 1);
    EXPECT_FALSE(c.ItemLists().IsSellListValid());
    // Takes out the whole basket entry. An empty basket counts as valid, so a caller that needs
    // something to sell must check the count as well.
    c.ItemLists().RemoveSellItem(MakeItem(1, 5));
    EXPECT_TRUE(c.ItemLists().IsSellListValid());  // empty
}

TEST_F(ItemLists, ShopEntriesRewriteTheirIdText) {
    CClientContext& c = g_clientContext;
    c.ItemLists().m_inventory = {MakeItem(4, 2, 1201)};
    c.ItemLists().m_inventory[0].m_refiningLevel = 7;
    // The last argument asks for the item to be looked up in the inventory. The refining level 7
    // and the count 2 then come from the held record, while the prices, the type and the id text
    // come from the entry: "01202" loses its leading zero and replaces 1201.
    c.ItemLists().AddItemShopEntry({4, 100, 80, 5, 1, "01202"}, true);
    // Without the inventory lookup the entry is accepted although index 9 is not held, and its
    // count stays 0.
    c.ItemLists().AddItemShopEntry({9, 10, 8, 0, 0, "0123"}, false);
    c.ItemLists().AddItemShopEntry({8, 10, 8, 0, 0, "0123"}, true);  // not in the inventory: nothing
    ASSERT_EQ(c.ItemLists().GetItemShopCount(), 2);
    const InventoryItem fromInventory = c.ItemLists().GetItemShopItemAt(0);
    EXPECT_EQ(fromInventory.m_itemName, "1202");
    EXPECT_EQ(fromInventory.m_refiningLevel, 7);
    EXPECT_EQ(fromInventory.m_num, 2);
    EXPECT_EQ(fromInventory.m_price, 100);
    EXPECT_EQ(fromInventory.m_realPrice, 80);
    EXPECT_EQ(fromInventory.m_type, 5u);
    EXPECT_EQ(c.ItemLists().GetItemShopItemAt(1).m_itemName, "123");
    EXPECT_EQ(c.ItemLists().GetItemShopItemAt(1).m_num, 0);
    EXPECT_TRUE(c.ItemLists().HasItemShopIndex(9));
    c.ItemLists().ClearShopLists();
    EXPECT_EQ(c.ItemLists().GetItemShopCount(), 0);
}

TEST_F(ItemLists, ShopMakeListRefreshesItsOwnWindow) {
    CClientContext& c = g_clientContext;
    // The flag selects buying, which refreshes window 174 (recorded as 17423); without it window
    // 41 is refreshed (4123).
    EXPECT_TRUE(c.ItemLists().AddShopMakeItem(MakeItem(1, 2), true));
    EXPECT_FALSE(c.ItemLists().AddShopMakeItem(MakeItem(1, 2), true));  // buying: no change, no refresh
    EXPECT_EQ(c.ItemLists().GetShopMakeItemCount(1), 2);
    EXPECT_TRUE(c.ItemLists().AddShopMakeItem(MakeItem(2, 2), false));
    EXPECT_FALSE(c.ItemLists().AddShopMakeItem(MakeItem(2, 1), false));
    EXPECT_EQ(c.ItemLists().GetShopMakeItemCount(2), 3);
    // Four adds but three calls: the repeated add while buying changes nothing and sends nothing,
    // while the merge from 2 to 3 refreshes like an append.
    EXPECT_EQ(s_calls, (std::vector<int>{17423, 4123, 4123}));

    s_calls.clear();
    EXPECT_TRUE(c.ItemLists().RemoveShopMakeItem(MakeItem(1, 1), true));  // buying: gone whatever the count
    EXPECT_EQ(c.ItemLists().GetShopMakeItem(1).m_itemIndex, 0);
    // Returns false although window 41 is refreshed: the entry of 3 is lowered and stays listed.
    // RemoveStoreItem answers true in the same situation, so the results of the two must not be
    // read alike.
    EXPECT_FALSE(c.ItemLists().RemoveShopMakeItem(MakeItem(1, 1), false));
    EXPECT_EQ(s_calls, (std::vector<int>{17423, 4123}));

    // Position 0 is item 2 now, because item 1 was removed above. The value is written to both
    // price fields.
    c.ItemLists().SetShopMakeValueAt(0, 500);
    c.ItemLists().SetShopMakeCountAt(0, 9);
    c.ItemLists().SetShopMakeValueAt(1, 500);  // past the end: nothing
    EXPECT_EQ(c.ItemLists().GetShopMakeItem(2).m_price, 500);
    EXPECT_EQ(c.ItemLists().GetShopMakeItem(2).m_realPrice, 500);
    EXPECT_EQ(c.ItemLists().GetShopMakeItem(2).m_num, 9);
}

TEST_F(ItemLists, MirrorModesPickTheirWindows) {
    CClientContext& c = g_clientContext;
    EXPECT_TRUE(c.ItemLists().AddMirrorItem(MakeItem(1, 1), 1));
    EXPECT_FALSE(c.ItemLists().AddMirrorItem(MakeItem(1, 1), 1));  // listed, mode 1: no change
    // Unlike mode 1, mode 2 merges into the listed entry, 1 + 1 = 2, and so still returns false.
    EXPECT_FALSE(c.ItemLists().AddMirrorItem(MakeItem(1, 1), 2));
    EXPECT_EQ(c.ItemLists().GetMirrorValue(1), 2);
    EXPECT_TRUE(c.ItemLists().RemoveMirrorItem(MakeItem(1, 1), 1));  // mode 1 removes the whole entry
    EXPECT_FALSE(c.ItemLists().RemoveMirrorItem(MakeItem(1, 1), 1));
    EXPECT_FALSE(c.ItemLists().RemoveMirrorItem(MakeItem(1, 1), 2));
    // Mode 1 refreshes window 175 for adds and removals, while mode 2 uses window 179 for an add
    // and window 42 for a removal. Five calls come from six operations: the repeated mode 1 add
    // sends nothing, but removals that find no entry refresh all the same.
    EXPECT_EQ(s_calls, (std::vector<int>{17523, 17923, 17523, 17523, 4223}));
}

TEST_F(ItemLists, MirrorRebuildsFromTheInventoryAndPrices) {
    CClientContext& c = g_clientContext;
    // Only inventory items whose id is in this list reach the mirror, so item 600 is passed over
    // and the other three keep their inventory order.
    c.TextTables().m_buyingStoreItemIds = {501, 502, 503};
    c.ItemLists().m_inventory = {MakeItem(1, 1, 501), MakeItem(2, 1, 600), MakeItem(3, 1, 502),
                                 MakeItem(4, 1, 503)};
    // The prices stand in the opposite order and under indexes 10 and 11, which the inventory does
    // not have, so they can only be matched to the mirror by item id.
    c.ItemLists().AddMerchantShopItem(MakeItem(10, 1, 503, 70));
    c.ItemLists().AddMerchantShopItem(MakeItem(11, 1, 501, 90));
    c.ItemLists().RebuildMirrorFromInventory();
    ASSERT_EQ(c.ItemLists().GetMirrorItemCount(), 3);
    EXPECT_EQ(c.ItemLists().GetMirrorItemAt(1).GetItemId(), 502);

    c.ItemLists().RebuildMirrorWithPrices();  // 502 has no price: dropped
    ASSERT_EQ(c.ItemLists().GetMirrorItemCount(), 2);
    // Item 501 still comes first with its 90 and item 503 follows with 70: the order comes from
    // the inventory, not from the price list.
    EXPECT_EQ(c.ItemLists().GetMirrorItemAt(0).m_price, 90);
    EXPECT_EQ(c.ItemLists().GetMirrorItemAt(1).m_realPrice, 70);
    // An item without a price gives -1, not 0.
    EXPECT_EQ(c.ItemLists().GetMerchantShopPriceById(502), -1);

    // The copy replaces the two entries left in the mirror. It does not filter by the buying store
    // ids either, as 900 is not among them and still arrives.
    c.ItemLists().m_merchantItemList = {MakeItem(5, 2, 900)};
    c.ItemLists().CopyMerchantItemsToMirror();
    ASSERT_EQ(c.ItemLists().GetMirrorItemCount(), 1);
    EXPECT_EQ(c.ItemLists().GetMirrorItem(5).GetItemId(), 900);
}

TEST_F(ItemLists, StorageAndCartRefreshAndClearPendingMarks) {
    CClientContext& c = g_clientContext;
    EXPECT_TRUE(c.ItemLists().AddStoreItem(MakeItem(1, 4)));
    EXPECT_FALSE(c.ItemLists().AddStoreItem(MakeItem(1, 1)));
    c.ItemLists().MarkStoreItemNew(1);
    // Lowers the merged 5 to 3 and clears the pending mark set just before.
    EXPECT_TRUE(c.ItemLists().RemoveStoreItem(MakeItem(1, 2)));
    EXPECT_EQ(c.ItemLists().GetStoreItem(1).m_isPending, 0);
    EXPECT_FALSE(c.ItemLists().RemoveStoreItem(MakeItem(2, 2)));
    EXPECT_TRUE(c.ItemLists().AddMerchantItem(MakeItem(1, 1)));
    c.ItemLists().MarkMerchantItemNew(1);
    EXPECT_EQ(c.ItemLists().GetMerchantItem(1).m_isPending, 1);
    EXPECT_TRUE(c.ItemLists().RemoveMerchantItem(MakeItem(1, 1)));
    // Each of the four storage adds and removals refreshes window 33, including the removal that
    // finds nothing, and the two cart changes refresh window 40. Setting a pending mark sends no
    // refresh.
    EXPECT_EQ(s_calls, (std::vector<int>{3323, 3323, 3323, 3323, 4023, 4023}));

    s_replayWithoutStorage = true;
    // The result is true although nothing was stored, so true does not prove that the entry can be
    // looked up afterwards.
    EXPECT_TRUE(c.ItemLists().AddStoreItem(MakeItem(9, 1)));  // a replay without storage data: ignored
    EXPECT_EQ(c.ItemLists().GetStoreItem(9).m_itemIndex, 0);
}

TEST_F(ItemLists, OpenShopRemovalsGiveBackTheIdText) {
    CClientContext& c = g_clientContext;
    c.ItemLists().AddMyShopItem(MakeItem(1, 3, 1201));
    c.ItemLists().AddMyShopItem(MakeItem(2, 3, 1202));
    // Its id text differs from the listed one, so the entry is found by index 1. The removal then
    // overwrites the caller's text with the entry's "1201", which is why the argument must be a
    // variable.
    InventoryItem byIndex = MakeItem(1, 1, 0);
    c.ItemLists().RemoveMyShopItem(byIndex);
    EXPECT_EQ(byIndex.m_itemName, "1201");
    InventoryItem byName = MakeItem(0, 3, 1202);
    // Index 0 matches no entry here, so only the text can find item 1202. It is compared without
    // its leading zero, and the caller gets it back in that form.
    byName.m_itemName = "01202";
    c.ItemLists().RemoveMyShopItemByName(byName);
    EXPECT_EQ(byName.m_itemName, "1202");
    // Item 2 went with its full count of 3, and item 1 was lowered from 3 to 2.
    ASSERT_EQ(c.ItemLists().GetMyShopCount(), 1);
    EXPECT_EQ(c.ItemLists().GetMyShopItemAt(0).m_num, 2);
}

TEST_F(ItemLists, CashCategoriesOutsideTheNineHoldNothing) {
    CClientContext& c = g_clientContext;
    // Index 8 is the last of the nine categories. The other item goes into category 0 so that
    // HasCashCategory8Item can be seen to ignore it.
    c.ItemLists().m_cashCategories[8] = {MakeItem(1, 1, 12000)};
    c.ItemLists().m_cashCategories[0] = {MakeItem(2, 1, 501)};
    EXPECT_TRUE(c.ItemLists().HasCashCategory8Item(12000));
    EXPECT_FALSE(c.ItemLists().HasCashCategory8Item(501));
    EXPECT_EQ(c.ItemLists().GetCashCategoryCount(9), 0);
    EXPECT_EQ(c.ItemLists().GetCashCategoryCount(-1), 0);
    EXPECT_EQ(c.ItemLists().GetCashItemAt(9, 0).m_itemIndex, 0);
    EXPECT_EQ(c.ItemLists().GetCashItemAt(0, 0).GetItemId(), 501);
    // 9 is the first number past the end; the call must leave the neighbouring category 8 alone,
    // which the next call then empties.
    c.ItemLists().ClearCashCategory(9);
    c.ItemLists().ClearCashCategory(8);
    EXPECT_FALSE(c.ItemLists().HasCashCategory8Item(12000));
    c.ItemLists().ClearCashCategoryLists();
    EXPECT_EQ(c.ItemLists().GetCashCategoryCount(0), 0);
}

}  // namespace
