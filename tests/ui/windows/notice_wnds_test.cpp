// The obtained-item notice (58), the attack and defence comparison (50) and the tool list (9).
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/window_ids.h"
#include "data/item_tables.h"
#include "ui/ui_fixture.h"
#include "ui/windows/notify/item_obtain_wnd.h"
#include "ui/windows/notify/param_change_wnd.h"

namespace notice_wnds_test {
namespace {

// Drives three small windows through the window manager with numbered messages and reads their
// fields back. The comparison reads the item table and the worn equipment, both global, so its
// test fills them with Entry and Wear before it makes the window, whose first totals are checked
// at once. The notice runs on the test clock: m_now is moved by hand and OnProcess then decides
// whether the window goes. Worn items are cleared after each test so that the next one starts with
// an empty equipment set.
class NoticeWnds : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
    }
    void TearDown() override {
        g_clientContext.EquipmentSets().ClearEquip();
        UITest::TearDown();
    }
    // An item-table entry's values and location mask.
    static void Entry(int id, std::vector<int32_t> values, int32_t mask) {
        // The entry is taken by reference, so the values and the mask are written into the table
        // itself and the windows see them on their next lookup.
        ITEM_DESC& entry = LookupItemTableEntry(id);
        entry.m_paramValues = std::move(values);
        entry.m_equipSlotMask = mask;
    }
    // A two-slot item is worn by calling this once per slot with the same index; that shared index
    // is what marks it as one item.
    static void Wear(int slot, int index, int itemId, uint32_t location) {
        InventoryItem item = Item(index, itemId, 1);
        item.m_location = location;
        g_clientContext.EquipmentSets().m_equip[slot] = item;
    }

    // The entries carry no parameter values or slot masks here; a test that compares items has to
    // call Entry for each of them first.
    testing_support::ItemTablesFixture m_tables{{{501, "Tonic", "Tonic", 0},
                                                 {1201, "Knife", "Knife", 3},
                                                 {1202, "Sabre", "Sabre", 3},
                                                 {1203, "Odd", "Odd", 0},
                                                 {2301, "Tunic", "Tunic", 1}},
                                                {}};
};

// The cases fit the text width plus 54, rounded up to a multiple of 28: 2 gives 56 exactly, 30
// gives 84 exactly, and 31 gives 85, which moves on to 112.
TEST_F(NoticeWnds, TheNoticeWidthStepsBy28WithTheTextAndItsMargin) {
    const struct { int text, width; } cases[] = {{10, 84}, {2, 56}, {0, 56}, {30, 84}, {31, 112}};
    for (const auto& c : cases) EXPECT_EQ(UINotifyItemObtainWnd::WidthFor(c.text), c.width) << c.text;
}

TEST_F(NoticeWnds, TwoNoticesShareOneWindowThatGoesFiveSecondsAfterTheSecond) {
    auto* notice =
        static_cast<UINotifyItemObtainWnd*>(g_windowMgr.MakeWindow(window_ids::kNotifyItemObtainWnd));
    EXPECT_FALSE(notice->IsHitTarget());
    notice->SendMsg(nullptr, 76, 1, 0, 0, 0);
    notice->SendMsg(nullptr, 36, 0, 3, reinterpret_cast<intptr_t>("501"), 0);
    EXPECT_EQ(notice->m_itemIdText, "501");
    const int firstWidth = notice->m_w;
    m_now += 4000;
    ASSERT_EQ(g_windowMgr.MakeWindow(window_ids::kNotifyItemObtainWnd), notice);
    // The first value tells the kinds apart: 0 came with an item id and a count, 1 comes with a
    // sum of money. The longer text also needs another width.
    notice->SendMsg(nullptr, 36, 1, 1234567, 0, 0);
    EXPECT_TRUE(notice->m_itemIdText.empty()) << "money names no item";
    EXPECT_NE(notice->m_w, firstWidth);
    EXPECT_EQ(notice->m_w % 28, 0);
    // The first notice is now 9000 old and the second exactly 5000. The window still stands, so
    // the second restarted the time, and only the next millisecond passes the limit.
    m_now += 5000;
    notice->OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kNotifyItemObtainWnd), notice);
    m_now += 1;
    notice->OnProcess();
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kNotifyItemObtainWnd), nullptr);
}

TEST_F(NoticeWnds, TheComparisonCountsAWornItemOnceAndReplacesTheOneInItsSlots) {
    Entry(1201, {10, 0}, 0x22);
    Entry(2301, {0, 5}, 0x10);
    Entry(1202, {15, 2}, 0x22);
    Entry(1203, {1, 2, 3}, 0x22);
    Wear(1, 7, 1201, 0x22);
    Wear(5, 7, 1201, 0x22);
    Wear(4, 8, 2301, 0x10);
    auto* compare = static_cast<UIItemParamChangeDisplayWnd*>(g_windowMgr.MakeWindow(50));
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(std::pair(compare->m_atk, compare->m_def), std::pair(10, 5));
    compare->SendMsg(nullptr, 64, reinterpret_cast<intptr_t>("1202"), 0, 0, 0);
    EXPECT_EQ(std::pair(compare->m_sameSlotAtk, compare->m_sameSlotDef), std::pair(10, 0));
    // The knife's mask meets the sabre's, the tunic's 0x10 does not meet 0x22. Attack is 10 - 10 +
    // 15 = 15, defence 5 - 0 + 2 = 7.
    EXPECT_EQ(std::pair(compare->m_newAtk, compare->m_newDef), std::pair(15, 7));
    // A three-value entry keeps the compared values as they were.
    compare->SendMsg(nullptr, 64, reinterpret_cast<intptr_t>("1203"), 0, 0, 0);
    EXPECT_EQ(std::pair(compare->m_selectedAtk, compare->m_selectedDef), std::pair(15, 2));
    // An item that replaces nothing adds its own values.
    Entry(501, {3, 4}, 0x100);
    compare->SendMsg(nullptr, 64, reinterpret_cast<intptr_t>("501"), 0, 0, 0);
    EXPECT_EQ(std::pair(compare->m_newAtk, compare->m_newDef), std::pair(13, 9));
}

TEST_F(NoticeWnds, TheToolListClosesOnEitherButton) {
    for (int button : {143, 144}) {
        UIWindow* list = g_windowMgr.MakeWindow(window_ids::kToolTipWnd);
        ASSERT_NE(list, nullptr);
        list->SendMsg(nullptr, 6, button, 0, 0, 0);
        // A frame passes before the lookup, and the list is made anew for each button, so the
        // second round also shows that it opens again after a close.
        Frame(0, 0);
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kToolTipWnd), nullptr) << button;
    }
}

}  // namespace
}  // namespace notice_wnds_test
