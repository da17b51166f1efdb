// The item service windows as a player sees them, drawn with the demo's pictures: the repair list,
// the crafting windows, the identify list with a selection beside the spell list, and the merge
// window with ticks.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "item_panel_golden.h"
#include "support/window_harness.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/list_box.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_choice_list_wnds.h"
#include "ui/windows/items/item_pick_list_wnds.h"
#include "ui/windows/items/make_target_wnds.h"
#include "ui/windows/items/merge_item_wnd.h"

namespace {

using testing_support::UIHarness;

// Opens the service windows over a small fixed inventory, fills them with the messages they take
// in play, and compares the drawn frame with a stored picture. SetUp names the items and puts
// seven entries at indexes 1 to 7; the tests refer to those indexes. Each test opens the panel
// first, then makes its windows at fixed places and sets selections or ticks directly before the
// comparison. Changing a name, a count or a position here changes the pictures.
constexpr int kSvPotion = 501, kSvKnife = 1201, kSvCap = 2201, kSvStone = 1000, kSvGem = 994, kSvBow = 1701;

class ItemServicesGolden : public ItemPanelGoldenTest {
public:
    // At 600 by 300 two windows fit side by side, the second starting at x 300.
    static void SetUpTestSuite() { SetUpSizedSuite(600, 300); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        // The last field names the picture, and several items share one: ore and shard are drawn
        // as the tonic, the bow as the knife.
        LoadItems({{kSvPotion, "Rose Tonic", "Rose Tonic", 0, "rose_tonic"},
                   {kSvKnife, "Knife", "Dagger", 3, "knife"},
                   {kSvCap, "Moss Cap", "Cap", 1, "moss_cap"},
                   {kSvStone, "Grey Ore", "Ore", 0, "rose_tonic"},
                   {kSvGem, "Ember Shard", "Shard", 0, "rose_tonic"},
                   {kSvBow, "Reed Bow", "Bow", 1, "knife"}});
        // The context is global, so entries left by another test would show up in the pictures.
        g_clientContext.ItemLists() = CItemLists();
        CItemLists& lists = g_clientContext.ItemLists();
        lists.AddInventoryItem(UIHarness::Item(1, kSvPotion, 30));
        lists.AddInventoryItem(UIHarness::Item(2, kSvKnife, 1));
        lists.AddInventoryItem(UIHarness::Item(3, kSvCap, 1));
        lists.AddInventoryItem(UIHarness::Item(4, kSvPotion, 12));
        lists.AddInventoryItem(UIHarness::Item(5, kSvBow, 1));
        lists.AddInventoryItem(UIHarness::Item(6, kSvStone, 4));
        lists.AddInventoryItem(UIHarness::Item(7, kSvGem, 2));
    }
    void TearDown() override {
        // Windows go first, while the ports and items they may use are still in place.
        g_windowMgr.RemoveAllWindows();
        g_uiPorts = UIPorts{};
        g_clientContext.ItemLists() = CItemLists();
        ItemPanelGoldenTest::TearDown();
    }
};

TEST_F(ItemServicesGolden, RepairListWithASelection) {
    OpenPanel();
    auto* repair = Make<UIItemRepairWnd>(107, 10, 10);
    // Indexes 2, 3 and 5 are the knife, the cap and the bow.
    for (const uint8_t index : {2, 3, 5}) {
        const InventoryItem held = g_clientContext.ItemLists().GetInventoryItem(index);
        // The record is 13 bytes long: the index in the first two, the item id in the next two,
        // low byte first, and zeros for the rest. The knife's 1201 = 0x04B1 is stored as 0xB1,
        // 0x04.
        uint8_t record[13] = {index, 0, uint8_t(held.GetItemId()), uint8_t(held.GetItemId() >> 8)};
        repair->SendMsg(nullptr, 31, reinterpret_cast<intptr_t>(record), 0, 0, 0);
    }
    // Counted from 0, so the cap's row is the one drawn as selected.
    repair->m_list->m_selected = 1;
    ExpectFrameMatches("tests/ui/golden/repair_list.png");
}

TEST_F(ItemServicesGolden, CraftingWithTwoMaterialsAndItsResult) {
    OpenPanel();
    auto* process = Make<UIMakeTargetProcessWnd>(80, 10, 10);
    process->SendMsg(nullptr, 40, kSvKnife, 0, 0, 0);
    DragInfo drag;
    drag.m_source = 1;
    // A drop carries the inventory index in m_id, not the item id: 6 is the ore and 7 the shard.
    // One DragInfo serves both drops.
    for (const int index : {6, 7}) {
        drag.m_id = index;
        process->OnDrop(10, 10, &drag);
    }
    auto* result = Make<UIMakeTargetResultWnd>(81, 300, 10);
    result->SendMsg(nullptr, 40, kSvKnife, 1, 0, 0);
    ExpectFrameMatches("tests/ui/golden/crafting_windows.png");
}

TEST_F(ItemServicesGolden, IdentifyListWithASelectionAndTheSpellList) {
    OpenPanel();
    auto* identify = Make<UIItemIdentifyWnd>(73, 10, 10);
    // Five candidates are one more than the four visible rows, so the scroll bar is in the picture
    // too.
    for (int index = 1; index <= 5; ++index) identify->SendMsg(nullptr, 31, 0, index, 0, 0);
    identify->m_selected = 2;
    auto* spells = Make<UISpellListWnd>(99, 300, 10);
    // The spell list takes skill ids in the first value, where the identify list takes an
    // inventory index in the second.
    for (const int skill : {14, 19, 20}) spells->SendMsg(nullptr, 31, skill, 0, 0, 0);
    spells->m_selected = 0;
    ExpectFrameMatches("tests/ui/golden/pick_list_identify_and_spells.png");
}

TEST_F(ItemServicesGolden, MergeWindowWithTicks) {
    OpenPanel();
    std::vector<uint16_t> indexes = {1, 4, 6, 9, 2};  // index 9 is not held: its cell stays empty
    auto* merge = Make<CMergeItemWnd>(232, 10, 10);
    // The window receives the address of the 16-bit indexes and their number, not a size in bytes.
    // Indexes 1 and 4 are the two stacks of tonic.
    merge->SendMsg(nullptr, 34, reinterpret_cast<intptr_t>(indexes.data()), intptr_t(indexes.size()), 0, 0);
    merge->m_offers[0].box->SetCheck(1);
    merge->m_offers[1].box->SetCheck(1);
    ExpectFrameMatches("tests/ui/golden/merge_wnd.png");
}

}  // namespace
