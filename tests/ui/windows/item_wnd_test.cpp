// The inventory window (8): what each tab shows, drops on the tab strip, the saved layout, the quick
// moves, drags, use by double click, drops from other windows and the close step.
#include "ui/windows/items/item_wnd.h"

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "platform/codepage.h"
#include "platform/window.h"
#include "support/sent_packets.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/tab_control.h"
#include "ui/rect_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_fixture.h"
#include "ui/ui_input_port.h"
#include "ui/ui_text_port.h"

namespace item_wnd_test {
namespace {

using testing_support::SentModeMsg;
using testing_support::U16Of;

class ItemWnd : public UITest {
protected:
    // The window is made after the texts and the character stepping are in place, since its tab
    // captions are measured with them. A failed assertion here keeps the test body from running,
    // so tests use m_wnd without a check.
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        // The service's code page: the tab captions are measured by whole characters.
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return platform::CharNextEx(949, text, pos);
        };
        m_wnd = static_cast<UIItemWnd*>(g_windowMgr.MakeWindow(8));
        ASSERT_NE(m_wnd, nullptr);
    }
    // An inventory entry of that type, put in the context and shown again.
    InventoryItem& Add(int index, uint32_t type, int count = 1, bool pinned = false) {
        // The item id follows from the index: index 1 gives 502, the one id that m_tables names.
        InventoryItem item = Item(index, 501 + index, count);
        item.m_type = type;
        item.m_extraFlag = pinned;
        g_clientContext.ItemLists().m_inventory.push_back(item);
        m_wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
        // Refers to the stored entry, not to the window's copy. A field changed through it shows
        // only after another reload or tab change, and the reference should not be kept past the
        // next Add.
        return g_clientContext.ItemLists().m_inventory.back();
    }
    // Message 22 switches to the tab and rebuilds m_itemList, so the result is what the window
    // lists, in order, and the window stays on that tab.
    std::vector<int> ShownIndexesOfTab(int tab) {
        m_wnd->SendMsg(nullptr, 22, tab, 0, 0, 0);
        std::vector<int> shown;
        for (const InventoryItem& item : m_wnd->m_itemList) shown.push_back(item.m_itemIndex);
        return shown;
    }
    // The grid cell of list position n, in window points.
    static int CellX(int n) { return 40 + 32 * (n % 7) + 5; }
    static int CellY(int n) { return 17 + 32 * (n / 7) + 5; }

    testing_support::ItemTablesFixture m_tables{{{502, "Tonic", "Tonic", 0}}, {}};
    UIItemWnd* m_wnd = nullptr;
};

TEST_F(ItemWnd, EachTabShowsItsTypesAndThePinnedEntriesOnlyTheFourth) {
    // Ordered by the tab that takes them, so each tab's expected indexes run without gaps: four
    // types for the first, nine for the second, seven for the third. Type 20 comes last, as index
    // 21, and is expected in no tab.
    const uint32_t types[] = {0, 1, 2, 18, 4, 5, 8, 9, 11, 12, 13, 14, 15, 3, 6, 7, 10, 16, 17, 19, 20};
    for (size_t i = 0; i < std::size(types); ++i) Add(int(i) + 1, types[i]);
    // Type 0 would belong to the first tab, but the pin moves the entry to the fourth alone.
    Add(30, 0, 1, true);
    EXPECT_EQ(ShownIndexesOfTab(0), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(ShownIndexesOfTab(1), (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(ShownIndexesOfTab(2), (std::vector<int>{14, 15, 16, 17, 18, 19, 20}));
    EXPECT_EQ(ShownIndexesOfTab(3), (std::vector<int>{30}));
    // The narrower sub-filters.
    m_wnd->m_subFilter1 = 0, m_wnd->m_subFilter2 = 1, m_wnd->m_subFilter3 = 3;
    EXPECT_EQ(ShownIndexesOfTab(0), (std::vector<int>{1}));
    EXPECT_EQ(ShownIndexesOfTab(1), (std::vector<int>{5, 9, 10, 11, 12}));
    EXPECT_TRUE(ShownIndexesOfTab(2).empty());
}

TEST_F(ItemWnd, AnEntryDroppedOnATabIsPinnedOrUnpinnedAndElsewhereOnlyEndsTheDrag) {
    // Copied by value, because the drags below need the item whatever becomes of the inventory
    // entry.
    const InventoryItem potion = Add(7, 0, 3);
    UITabControl* tabs = m_wnd->m_tabControl;
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        m_sentModeMsgs.clear();
        StartDrag(1, potion, 3);
        // The strip runs downwards, so the tab's offset is added to y. The 3 points put the drop
        // inside the tab and not on its border.
        const int along = tabs->GetTabOffset(tab) + 3;
        ASSERT_TRUE(DropAt(m_wnd->m_x + tabs->m_x + 5, m_wnd->m_y + tabs->m_y + along));
        // The pin message goes out before the drag ends. Its second value is 0 for the fourth tab
        // and 1 for the other three.
        EXPECT_EQ(m_sentModeMsgs,
                  (std::vector<testing_support::SentModeMsg>{{mode_msgs::kPinItem, 7, tab == 3 ? 0 : 1, 0, 0},
                                                             {mode_msgs::kEndDrag, 0, 0, 0, 0}}));
    }
    m_sent.Clear();
    m_modeMsgs.clear();
    StartDrag(1, potion, 3);
    // Position 3 is an empty cell, since the list holds one entry. The drop is still accepted, but
    // nothing besides the end of the drag is sent.
    ASSERT_TRUE(DropAt(m_wnd->m_x + CellX(3), m_wnd->m_y + CellY(0)));
    EXPECT_TRUE(m_sent.packets.empty());
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
}

// The window is never shorter than its tab strip and the frame around it.
TEST_F(ItemWnd, TheGripKeepsWholeRowsBetweenTheLimits) {
    // The limits depend on the measured height of the tab strip, so they are computed and not
    // written as numbers. With a strip of 64, floor is 102, lowest is 102 as well, and the tallest
    // is 102 + 32 * (138 / 32) = 230.
    const int floor = m_wnd->m_tabControl->m_h + 38;
    const int lowest = floor + 32 * ((std::max(102, floor) - floor) / 32);
    const struct {
        int askedW, askedH, w, h;
    } cases[] = {{400, 999, 312, std::max(lowest, floor + 32 * ((240 - floor) / 32))},
                 {100, 10, 248, lowest},
                 {280, floor + 40, 280, floor + 32}};
    for (const auto& c : cases) {
        // Message 14 with 7 carries the size that the grip asks for. The width is held between 248
        // and 312. The height is cut down to whole rows: floor + 40 becomes floor + 32.
        m_wnd->SendMsg(nullptr, 14, 7, c.askedW, c.askedH, 0);
        EXPECT_EQ(std::pair(m_wnd->m_w, m_wnd->m_h), std::pair(c.w, c.h)) << c.askedW << "x" << c.askedH;
        EXPECT_EQ(m_wnd->m_orgHeight, c.h);
        EXPECT_EQ(m_wnd->m_compareCheckBox->m_x, 150);
        // The check box has to follow the bottom edge at each height, while the compare box above
        // keeps its x at each width.
        EXPECT_EQ(m_wnd->m_dropLockCheckBox->m_y, c.h - 16);
        EXPECT_EQ(m_wnd->m_rowCount, (c.h - 38) / 32);
    }
}

TEST_F(ItemWnd, TheSavedLayoutBringsItBackMinimisedAndAnInvalidOneIsReset) {
    m_wnd->SendMsg(nullptr, 14, 7, 280, 166, 0);
    // Read back from the window instead of assumed, because the row rounding depends on the tab
    // strip's height.
    const int restored = m_wnd->m_h;  // 166 on whole rows below the tabs
    // Points at the stored record itself, so the later checks on layout see what the window writes
    // there. In the assignments below the old kind is read before the record is overwritten and so
    // survives.
    WndInfo* layout = g_windowMgr.m_rectInfo.Find("ITEMWNDINFO");
    *layout = WndInfo{30, 40, 280, 17, {166, 2, 3, 3, 4, 1}, layout->kind};
    m_wnd->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(layout), 0, 0, 0);
    EXPECT_EQ(m_wnd->m_h, 17);
    EXPECT_EQ(m_wnd->m_curTab, 2);
    EXPECT_EQ(m_wnd->m_tabControl->m_curTab, 2);
    EXPECT_EQ(std::pair(m_wnd->m_x, m_wnd->m_y), std::pair(30, 40));
    // The same button that minimises brings a rolled-up window back to its kept full height.
    m_wnd->SendMsg(nullptr, kMsgCommand, kIdMinimiseButton, 0, 0, 0);
    EXPECT_EQ(m_wnd->m_h, restored);
    // A double click on the title bar rolls it up again.
    m_wnd->OnLBtnDblClk(100, 5);
    EXPECT_EQ(m_wnd->m_h, 17);
    // The stored height is the rolled-up 17, and ORGHEIGHT keeps the full one. Without the second
    // value a window saved while minimised could not be opened to its old size again.
    m_wnd->StoreInfo();
    EXPECT_EQ(layout->h, 17);
    EXPECT_EQ(*layout->Field("ORGHEIGHT"), restored);

    *layout = WndInfo{30, 40, 280, 166, {166, 7, 3, 3, 4, 1}, layout->kind};  // a tab past the last
    m_wnd->SendMsg(nullptr, kMsgApplyLayout, reinterpret_cast<intptr_t>(layout), 0, 0, 0);
    // One bad field rejects the whole record: the saved position 30, 40 is dropped as well, and
    // the defaults are written back into the layout.
    EXPECT_EQ(std::tuple(m_wnd->m_x, m_wnd->m_y, m_wnd->m_w), std::tuple(0, 120, 280));
    EXPECT_EQ(std::tuple(layout->h, *layout->Field("ORGHEIGHT")), std::tuple(120, 120));
    EXPECT_EQ(m_wnd->m_curTab, 0);
}

TEST_F(ItemWnd, AltRightClickMovesTheWholeCountToTheFirstOpenWindowOnly) {
    const InventoryItem potion = Add(4, 0, 12);
    g_uiInput.isKeyHeld = [](uint32_t key) { return key == platform::VK_MENU; };
    bool ready = true;
    // Taking the flag also clears it, so one permission allows one move. The test sets ready again
    // when it wants another.
    g_uiDrag.takeItemMoveReady = [&ready] { return std::exchange(ready, false); };
    // Both targets are open and the trade window was opened first, yet only the storage gets the
    // item.
    TopLevel("trade", 0, 0, 10, 10, 31);
    TopLevel("storage", 0, 0, 10, 10, 33);
    m_wnd->OnRBtnDown(CellX(0), CellY(0));
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kPutInStorage, 4, 12, 0, 0}}));
    EXPECT_EQ(m_drag.m_source, 1);
    // The flag taken, a second move waits for the server.
    m_sentModeMsgs.clear();
    m_wnd->OnRBtnDown(CellX(0), CellY(0));
    EXPECT_TRUE(m_sentModeMsgs.empty());
    // Nothing moves while an NPC dialog is open.
    ready = true;
    TopLevel("talk", 0, 0, 10, 10, 16);
    // The first move left its source in the drag. It is cleared so that the 0 checked below shows
    // that the third click started nothing.
    m_drag = {};
    m_wnd->OnRBtnDown(CellX(0), CellY(0));
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_EQ(m_drag.m_source, 0);
    (void)potion;
}

TEST_F(ItemWnd, APendingEntryIsNotDraggedAndAnotherIs) {
    Add(2, 0, 5).m_isPending = 1;
    // Add had already shown the entry before the mark was set, so the window needs this reload to
    // see it as pending.
    m_wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    Add(3, 0, 6);
    m_wnd->OnLBtnDown(CellX(0), CellY(0));
    EXPECT_EQ(m_drag.m_source, 0);
    m_wnd->OnLBtnDown(CellX(1), CellY(0));
    // The drag carries the source 1, the entry's inventory index 3 and its whole count 6.
    EXPECT_EQ(std::tuple(m_drag.m_source, m_drag.m_id, m_drag.m_value), std::tuple(1, 3, 6));
    // Playback leaves the grid alone.
    m_drag = {};
    m_playback = true;
    m_wnd->OnLBtnDown(CellX(1), CellY(0));
    EXPECT_EQ(m_drag.m_source, 0);
}

TEST_F(ItemWnd, ADoubleClickUsesOrWearsByType) {
    // Each row gives an entry's state and the messages expected from a double click. Types 0 and 6
    // send the index alone, and types 10 and 4 add the location to wear it at. An entry already
    // worn, one not identified, or one of type 3 sends nothing.
    const struct {
        uint32_t type;
        uint32_t location, wear;
        uint8_t identified;
        std::vector<SentModeMsg> sent;
    } cases[] = {
        {0, 0, 0, 1, {{27, 1, 0, 0, 0}}},
        {3, 0, 0, 1, {}},
        {6, 0, 0, 1, {{123, 1, 0, 0, 0}}},
        {10, 8, 0, 1, {{87, 1, 8, 0, 0}}},
        {10, 8, 8, 1, {}},
        {4, 2, 0, 1, {{19, 1, 2, 0, 0}}},
        {5, 2, 0, 0, {}},
        {5, 2, 2, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        g_clientContext.ItemLists().m_inventory.clear();
        InventoryItem& item = Add(1, c.type);
        item.m_location = c.location, item.m_wearState = c.wear, item.m_isIdentified = c.identified;
        // Goes to the tab that lists the type, where the entry is at position 0. The change also
        // rebuilds the list, which brings in the fields set just above.
        m_wnd->SendMsg(nullptr, 22,
                       c.type == 0                                  ? 0
                       : c.type == 3 || c.type == 6 || c.type == 10 ? 2
                                                                    : 1,
                       0, 0, 0);
        m_sentModeMsgs.clear();
        m_wnd->OnLBtnDblClk(CellX(0), CellY(0));
        EXPECT_EQ(m_sentModeMsgs, c.sent);
    }
}

TEST_F(ItemWnd, DropsFromOtherWindowsAreTakenByTheirKind) {
    TopLevel("mail", 0, 0, 10, 10, 117);
    // Message 18 ends the drag and comes last wherever a drop is settled at once. Four pieces of
    // kind 6 send nothing yet, because the amount window has to ask first. Kind 30 is not taken
    // and only ends the drag.
    const struct {
        int kind, count, value2;
        std::vector<int> modeMsgs;
        bool amountShown;
    } cases[] = {
        {2, 1, 5, {20, 18}, false},  {22, 1, 5, {20, 18}, false}, {6, 1, -1, {56, 18}, false},
        {9, 1, -1, {77, 18}, false}, {6, 4, -1, {}, true},        {15, 2, -1, {18}, false},
        {30, 1, -1, {18}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Hides an amount window left by an earlier case, so that the check below speaks for this
        // case only.
        g_windowMgr.ShowWindow(15, 0);
        m_modeMsgs.clear();
        StartDrag(c.kind, Item(9, 502, c.count), c.count, c.value2);
        m_wnd->OnDrop(CellX(0), CellY(0), &m_drag);
        EXPECT_EQ(m_modeMsgs, c.modeMsgs);
        UIWindow* amount = g_windowMgr.GetWindow(15);
        EXPECT_EQ(amount && amount->m_show, c.amountShown);
    }
    // The drop of kind 15 went to the open mail window, as message 104 with the index 9 and the
    // count 2.
    EXPECT_NE(TakeLog().find("mail:msg104 9,2"), std::string::npos);
}

TEST_F(ItemWnd, ClosingClearsTheNewMarksAndARightClickDescribes) {
    Add(5, 0, 2).m_isNew = 1;
    m_wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    ASSERT_EQ(m_wnd->m_itemList[0].m_isNew, 1);
    m_wnd->OnRBtnDown(CellX(0), CellY(0));
    EXPECT_NE(g_windowMgr.GetWindow(12), nullptr);
    g_windowMgr.DeleteWindow(8);
    // Checked in the context and not in the window's copy: closing has to reach the stored
    // entries, or the marks would be back at the next opening.
    EXPECT_EQ(g_clientContext.ItemLists().m_inventory[0].m_isNew, 0);
}

TEST_F(ItemWnd, TheBasicInfoWindowsInventoryCommandTogglesIt) {
    // The fixture has opened the window already, so it is closed first to let the first command
    // open it. m_wnd is not used from here on.
    g_windowMgr.DeleteWindow(8);
    UIWindow* basic = g_windowMgr.MakeWindow(0);
    ASSERT_NE(basic, nullptr);
    basic->SendMsg(nullptr, kMsgCommand, 153, 0, 0, 0);
    EXPECT_NE(g_windowMgr.GetWindow(8), nullptr);
    basic->SendMsg(nullptr, kMsgCommand, 153, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(8), nullptr);
}

}  // namespace
}  // namespace item_wnd_test
