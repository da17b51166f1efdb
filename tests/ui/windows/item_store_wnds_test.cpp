// The storage windows (33, 146-152, 153): what each tab, sub-window and search shows, sorting and
// back, the sizes and saved layouts, the mask of open sub-windows, drops in, take-out and replay.
#include "ui/windows/items/item_store_wnds.h"

#include <utility>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "core/tagged_records.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_fixture.h"
#include "ui/ui_input_port.h"

namespace item_store_wnds_test {
namespace {

using testing_support::SentModeMsg;

// Puts entries straight into the context's storage list and checks what the main window, its seven
// category windows and the search window make of them. Store adds an entry and sends a reload,
// after which the windows rebuild their own lists; Indexes reads those back in shown order. Search
// and Sub fetch the other windows from the manager by id, giving null when one is closed. Layout
// is kept in named records of the manager, and drags and moves show as mode messages. SetUp
// already opens window 33, so tests of its opening delete it first.
constexpr int kApple = 601, kJuice = 602, kLowApple = 603, kSword = 1101;

class ItemStore : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        m_wnd = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.MakeWindow(33));
        ASSERT_NE(m_wnd, nullptr);
    }
    // A storage entry of that type, put in the context; the windows are refilled.
    InventoryItem& Store(int index, int itemId, uint32_t type, int count = 1, int refine = 0) {
        InventoryItem item = Item(index, itemId, count);
        item.m_type = type;
        item.m_refiningLevel = refine;
        g_clientContext.ItemLists().m_storeList.push_back(item);
        // The windows hold lists of their own, so an entry shows only after a reload. The returned
        // reference is the stored entry itself; changing it needs another reload.
        m_wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
        return g_clientContext.ItemLists().m_storeList.back();
    }
    static std::vector<int> Indexes(const UIItemBaseWnd* wnd) {
        std::vector<int> shown;
        for (const InventoryItem& item : wnd->m_itemList) shown.push_back(item.m_itemIndex);
        return shown;
    }
    UIItemStoreFindWnd* Search(const std::string& text) {
        m_wnd->m_searchEdit->SetText(text.c_str());
        // Goes the same way as a player's Enter, so an empty text would start no new search.
        m_wnd->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);  // Enter searches
        return dynamic_cast<UIItemStoreFindWnd*>(g_windowMgr.GetWindow(153));
    }
    // Categories 0 to 6 are windows 146 to 152.
    UIItemStoreSubWnd* Sub(int k) { return dynamic_cast<UIItemStoreSubWnd*>(g_windowMgr.GetWindow(146 + k)); }

    // "Apple" and "apple" differ only in case, which the sorting and search tests depend on.
    testing_support::ItemTablesFixture m_tables{{{kApple, "Apple", "Fruit", 0},
                                                 {kJuice, "Apple Juice", "Drink", 0},
                                                 {kLowApple, "apple", "Fruit", 0},
                                                 {kSword, "Sword", "Blade", 0}},
                                                {}};
    UIItemStoreWnd* m_wnd = nullptr;
};

TEST_F(ItemStore, EachTabAndSubWindowShowsItsCategoryAndTypeTwentyOnlyTheSearch) {
    // The types stand in category order, and entry i gets index i + 1. Type 18 is fourth, so index
    // 4 is all that tab 1 shows. Type 20 comes last as index 21, which is in none of the expected
    // lists.
    const uint32_t types[] = {0, 1, 2, 18, 4, 11, 12, 13, 14, 5, 8, 9, 15, 10, 16, 17, 19, 6, 3, 7, 20};
    for (size_t i = 0; i < std::size(types); ++i) Store(int(i) + 1, kSword, types[i]);
    const std::vector<int> expected[7] = {{1, 2, 3},        {4},  {5, 6, 7, 8, 9}, {10, 11, 12, 13},
                                          {14, 15, 16, 17}, {18}, {19, 20}};
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        // Message 22 changes the tab; the check box call below opens the category's own window,
        // which must show the same entries.
        m_wnd->SendMsg(nullptr, 22, k, 0, 0, 0);
        EXPECT_EQ(Indexes(m_wnd), expected[k]);
        m_wnd->SetCategoryCheck(k, 1);
        ASSERT_NE(Sub(k), nullptr);
        EXPECT_EQ(Indexes(Sub(k)), expected[k]);
    }
    // A tab number outside 0 to 6 is ignored, so the last tab of the loop stays.
    m_wnd->SendMsg(nullptr, 22, 99, 0, 0, 0);
    EXPECT_EQ(m_wnd->m_tabIndex, 6);
    const UIItemStoreFindWnd* find = Search("Sw");
    ASSERT_NE(find, nullptr);
    // All the entries are swords, so the search finds the 21 of them, type 20 included.
    EXPECT_EQ(find->m_itemList.size(), std::size(types));
    EXPECT_TRUE(m_wnd->m_searchEdit->m_text.empty()) << "the field is emptied after a search";
}

TEST_F(ItemStore, SortingIsByteWiseAndStableAndBackRestoresTheServerOrderButNotTheSearch) {
    for (auto [index, id] : {std::pair{1, kLowApple}, {2, kJuice}, {3, kApple}, {4, kApple}})
        Store(index, id, 0);
    // The category window and the search window are opened before the sort, to show that one
    // command reorders all three.
    m_wnd->SetCategoryCheck(0, 1);
    UIItemStoreFindWnd* find = Search("pple");
    ASSERT_NE(find, nullptr);
    m_wnd->SendMsg(nullptr, kMsgCommand, 323, 0, 0, 0);
    // Upper case sorts before lower case by byte value, so "apple" comes last. The two entries
    // named "Apple" keep their stored order, 3 before 4.
    const std::vector<int> sorted = {3, 4, 2, 1};  // Apple, Apple, Apple Juice, apple
    EXPECT_EQ(Indexes(m_wnd), sorted);
    EXPECT_EQ(Indexes(Sub(0)), sorted);
    EXPECT_EQ(Indexes(find), sorted);
    // The sort button gives way to the back button while the sort holds.
    EXPECT_FALSE(m_wnd->m_buttons[0]->m_show);
    EXPECT_TRUE(m_wnd->m_buttons[2]->m_show);
    // New entries arrive sorted while the sort holds.
    Store(5, kApple, 0);
    // Entry 5 is a third "Apple" and lands behind the equal names 3 and 4, ahead of "Apple Juice".
    EXPECT_EQ(Indexes(m_wnd), (std::vector<int>{3, 4, 5, 2, 1}));

    // Command 205 goes back to the stored order.
    m_wnd->SendMsg(nullptr, kMsgCommand, 205, 0, 0, 0);
    const std::vector<int> server = {1, 2, 3, 4, 5};
    EXPECT_EQ(Indexes(m_wnd), server);
    EXPECT_EQ(Indexes(Sub(0)), server);
    EXPECT_EQ(Indexes(find), (std::vector<int>{3, 4, 5, 2, 1})) << "the search window keeps its sort";
    EXPECT_TRUE(m_wnd->m_buttons[0]->m_show);
    // The sort button must return to its place at the bottom right, measured from the window's
    // current size.
    EXPECT_EQ(std::pair(m_wnd->m_buttons[0]->m_x, m_wnd->m_buttons[0]->m_y),
              std::pair(m_wnd->m_w - 105, m_wnd->m_h - 24));
}

TEST_F(ItemStore, TheSearchMatchesTheWholeDisplayNameCaseSensitively) {
    Store(1, kApple, 4, 1, 7);  // "+7 Apple"
    Store(2, kLowApple, 0);
    Store(3, kSword, 5);
    const struct {
        const char* text;
        std::vector<int> found;
    } cases[] = {{"ple", {1, 2}}, {"+7", {1}}, {"+7 Apple", {1}}, {"APPLE", {}}, {"Swords", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const UIItemStoreFindWnd* find = Search(c.text);
        ASSERT_NE(find, nullptr);
        EXPECT_EQ(Indexes(find), c.found);
    }
    // An empty field searches nothing and keeps the last result.
    const std::vector<int> before = Indexes(Search("ple"));
    m_wnd->m_searchEdit->SetText("");
    m_wnd->SendMsg(nullptr, kMsgCommand, 324, 0, 0, 0);
    EXPECT_EQ(Indexes(dynamic_cast<UIItemStoreFindWnd*>(g_windowMgr.GetWindow(153))), before);
    // The close button clears the main window's link.
    g_windowMgr.GetWindow(153)->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetWindow(153), nullptr);
    EXPECT_EQ(m_wnd->m_findWnd, nullptr);
}

TEST_F(ItemStore, TheMainGripKeepsWholeRowsUnderSevenTenthsOfTheScreen) {
    CSceneRenderer renderer{4, nullptr};
    renderer.SetScreenSize(800, 600);
    // The global state points at a local renderer, so the pointer is cleared at the end of the
    // test before the renderer goes.
    g_sceneRendererState.renderer = &renderer;
    const struct {
        // Heights are 74 plus whole rows of 32, under 600 * 7 / 10 = 420: asking for 1000 gives
        // ten rows, 394, because eleven would need 426. Asking for 361 falls one short of nine
        // rows and gives eight, 330. Widths go in steps of 32 from 248 to 312, so 300 becomes 280.
        int askedW, askedH, w, h;
    } cases[] = {{300, 1000, 280, 394}, {100, 10, 248, 330}, {400, 363, 312, 362}, {280, 361, 280, 330}};
    for (const auto& c : cases) {
        // Message 14 is the resize request, and its first value says which grip was pulled; this
        // window answers to 3.
        m_wnd->SendMsg(nullptr, 14, 3, c.askedW, c.askedH, 0);
        EXPECT_EQ(std::pair(m_wnd->m_w, m_wnd->m_h), std::pair(c.w, c.h)) << c.askedW << "x" << c.askedH;
        EXPECT_EQ(m_wnd->m_rowCount, (c.h - 74) / 32);
        // The boxes and the search field hang on the lower and right edges, so each resize has to
        // move them.
        EXPECT_EQ(m_wnd->m_categoryBoxes[6]->m_y, c.h - 55);
        EXPECT_EQ(m_wnd->m_searchEdit->m_x, c.w - 225);
    }
    m_wnd->SendMsg(nullptr, 14, 7, 248, 400, 0);  // the sub-windows' grip is not this window's
    EXPECT_EQ(m_wnd->m_h, 330);
    g_sceneRendererState.renderer = nullptr;
}

TEST_F(ItemStore, SubWindowsKeepTheirMadeSizeAndAnInvalidRecordTakesTheCategoryDefault) {
    // The record is kept by pointer, as it is read again after the window has stored its layout in
    // it.
    WndInfo* record = g_windowMgr.m_rectInfo.Find("ITEMSTOREWNDINFO_3");
    *record = WndInfo{100, 100, 140, 144, {}, record->kind};
    m_wnd->SetCategoryCheck(3, 1);
    UIItemStoreSubWnd* sub = Sub(3);
    ASSERT_NE(sub, nullptr);
    // A height of 144 is one short of the smallest, 145. The whole record is refused, so the place
    // is the category's default too and not 100, 100.
    EXPECT_EQ(std::tuple(sub->m_x, sub->m_y, sub->m_w, sub->m_h), std::tuple(60, 205, 140, 145));
    // Resized, closed and reopened: the place comes back, the size does not.
    sub->Move(90, 80);
    const struct {
        // Heights are 17 plus whole rows of 32: four give 145, eight 273, nine 305. Asking for 305
        // yields eight rows, and only a larger request such as 999 is held at nine. Widths run
        // from 140 to 300 in steps of 32.
        int askedW, askedH, w, h;
    } cases[] = {{300, 305, 300, 273}, {100, 100, 140, 145}, {999, 999, 300, 305}, {150, 191, 140, 145}};
    for (const auto& c : cases) {
        sub->SendMsg(nullptr, 14, 7, c.askedW, c.askedH, 0);
        EXPECT_EQ(std::pair(sub->m_w, sub->m_h), std::pair(c.w, c.h)) << c.askedW << "x" << c.askedH;
    }
    // Leaves the window at 300 by 273, a size different from the default, so that reopening can
    // show which of the two is used.
    sub->SendMsg(nullptr, 14, 7, 300, 305, 0);
    m_wnd->SetCategoryCheck(3, 0);
    // The manager stops finding the window at once, though its record is written later.
    EXPECT_EQ(Sub(3), nullptr);
    Frame(630, 470);  // the queued window goes, storing its record
    EXPECT_EQ(std::pair(record->w, record->h), std::pair(300, 273));
    m_wnd->SetCategoryCheck(3, 1);
    sub = Sub(3);
    // The record now holds 300 by 273, yet only its place, 90, 80, is taken over.
    EXPECT_EQ(std::tuple(sub->m_x, sub->m_y, sub->m_w, sub->m_h), std::tuple(90, 80, 140, 145));
    EXPECT_EQ(sub->m_titleText->GetText(), "무기");
}

TEST_F(ItemStore, TheMaskReopensItsSevenWindowsAndEveryPathOfClosingClearsItsBit) {
    // The mask is read when the window is made, so the one from SetUp has to go before the record
    // is written.
    g_windowMgr.DeleteWindow(33);
    WndInfo* record = g_windowMgr.m_rectInfo.Find("ITEMSTOREWNDINFO");
    *record = WndInfo{10, 10, 280, 330, {0xFF}, record->kind};  // bit 7 names no window
    m_wnd = dynamic_cast<UIItemStoreWnd*>(g_windowMgr.MakeWindow(33));
    ASSERT_NE(m_wnd, nullptr);
    for (int k = 0; k < 7; ++k) {
        EXPECT_NE(Sub(k), nullptr) << k;
        EXPECT_EQ(m_wnd->m_categoryBoxes[k]->m_state, 1);
    }
    // Bit 7 is masked out of the comparison because it belongs to no category.
    EXPECT_EQ(record->extra[0] & 0x7F, 0x7F);
    // Deleted by another path, the box follows.
    g_windowMgr.DeleteWindow(148);
    EXPECT_EQ(m_wnd->m_categoryBoxes[2]->m_state, 0);
    EXPECT_EQ(record->extra[0] & 0x7F, 0x7B);
    m_wnd->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    EXPECT_EQ(record->extra[0] & 0x7F, 0);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Sub(k), nullptr) << k;
    // Closing the main window takes its seven windows along but tells the game mode just once.
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kCloseStorage, 0, 0, 0, 0}}));
}

TEST_F(ItemStore, DropsInAskForTheAmountOrMoveAndOthersOnlyEndTheDrag) {
    // Puts the window under the drop point 100, 60 used below.
    m_wnd->Move(0, 0);
    const InventoryItem potion = Item(7, kApple, 1), stack = Item(8, kApple, 9);
    // A single item moves at once, by message 55 from drag source 1 and 79 from source 9. The
    // stack of nine opens the amount window and sends nothing yet. Source 6 is storage itself, so
    // there is nothing to move.
    const struct {
        int kind;
        InventoryItem item;
        std::vector<int> modeMsgs;
        bool amountShown;
    } cases[] = {{1, potion, {55, 18}, false},
                 {9, potion, {79, 18}, false},
                 {1, stack, {}, true},
                 {6, potion, {18}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // An amount window left from the case before would be taken for this one's.
        g_windowMgr.DeleteWindow(15);
        m_modeMsgs.clear();
        StartDrag(c.kind, c.item, c.item.m_num);
        ASSERT_TRUE(DropAt(100, 60));
        EXPECT_EQ(m_modeMsgs, c.modeMsgs);
        const UIWindow* amount = g_windowMgr.GetWindow(15);
        // The window may exist without being shown, and only a shown one counts as a question.
        EXPECT_EQ(amount != nullptr && amount->m_show, c.amountShown);
    }
    // The amount window's answer.
    m_sentModeMsgs.clear();
    StartDrag(9, stack, 4);
    // Message 38 brings the answer. The drag's amount, 4, is what moves, not the stack's nine.
    m_wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kCartToStorage, 8, 4, 0, 0},
                                                        {mode_msgs::kEndDrag, 0, 0, 0, 0}}));
    // The equipped ammunition stops at the game mode's question; a trade refuses every drop.
    bool asked = false;
    // The assignment sets the flag and also gives the return value: true means a question was put,
    // so the drop goes no further.
    g_uiDrag.askConfirmPendingItem = [&asked] { return asked = true; };
    m_modeMsgs.clear();
    StartDrag(1, potion, 1);
    DropAt(100, 60);
    EXPECT_TRUE(asked);
    // The drag is not ended either, since the question is still open.
    EXPECT_TRUE(m_modeMsgs.empty());
    TopLevel("trade", 600, 400, 10, 10, 31);
    StartDrag(1, potion, 1);
    DropAt(100, 60);
    // The hook would still answer true, which leaves no messages at all. The end of the drag
    // therefore shows that the trade window is checked before the question.
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
    // Nothing goes in through the search results.
    g_windowMgr.DeleteWindow(31);
    Store(1, kApple, 0);
    UIWindow* find = Search("Apple");
    // Moved clear of the main window, so that the drop at 430, 40 lands on the search results
    // alone.
    find->Move(400, 0);
    m_modeMsgs.clear();
    StartDrag(1, potion, 1);
    DropAt(430, 40);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
}

TEST_F(ItemStore, TakeOutDragsTheStoredEntryAndAltRightMovesOnlyUnderTheReadyFlag) {
    Store(4, kApple, 0, 12);
    Store(5, kJuice, 0, 3).m_isPending = 1;
    // Store reloaded before the pending flag was set, so the windows need a second reload to see
    // it.
    m_wnd->SendMsg(nullptr, kMsgReloadData, 0, 0, 0, 0);
    m_wnd->OnLBtnDown(45, 20);
    // The drag starts with source 6, the entry's index and the whole count.
    EXPECT_EQ(std::tuple(m_drag.m_source, m_drag.m_id, m_drag.m_value), std::tuple(6, 4, 12));
    // Cleared so that a drag started by either of the next two presses would show.
    m_drag = {};
    m_wnd->OnLBtnDown(45, 52);  // transfer-pending
    m_wnd->OnLBtnDown(75, 20);  // beside the icon
    EXPECT_EQ(m_drag.m_source, 0);

    g_uiInput.isKeyHeld = [](uint32_t key) { return key == platform::VK_MENU; };
    bool ready = true;
    // Hands the flag out once: the exchange returns the old value and leaves false, so a second
    // move needs it set again.
    g_uiDrag.takeItemMoveReady = [&ready] { return std::exchange(ready, false); };
    TopLevel("cart", 600, 400, 10, 10, 40);
    m_wnd->OnRBtnDown(45, 20);
    TopLevel("inventory", 600, 400, 10, 10, 8);
    m_wnd->OnRBtnDown(45, 20);  // the flag is taken
    ready = true;
    // With the inventory window open as well as the cart, the entry goes to the inventory.
    m_wnd->OnRBtnDown(45, 20);
    // Three right clicks give two moves; the middle one found the flag already used.
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kStorageToCart, 4, 12, 0, 0},
                                                        {mode_msgs::kTakeFromStorage, 4, 12, 0, 0}}));
}

TEST_F(ItemStore, TheCountTitleAndReplayBlock) {
    m_wnd->SendMsg(nullptr, 55, 12, 600, 0, 0);
    EXPECT_EQ(m_wnd->m_countText, "12/600");
    m_wnd->SetTitle("Guild Vault");
    EXPECT_EQ(m_wnd->m_titleText->GetText(), "Guild Vault");
    m_wnd->SetCategoryCheck(5, 1);
    EXPECT_EQ(Sub(5)->m_titleText->GetText(), "카드");
    Search("x");
    EXPECT_EQ(dynamic_cast<UIItemStoreFindWnd*>(g_windowMgr.GetWindow(153))->m_titleText->GetText(), "검색");

    const std::vector<uint8_t> block = m_wnd->GetReplayState();
    // Two empty records, 20900 = 0x51A4 and 20901 = 0x51A5, each followed by a zero length. The
    // entries themselves are not in the block.
    EXPECT_EQ(block, (std::vector<uint8_t>{0xa4, 0x51, 0, 0, 0, 0, 0xa5, 0x51, 0, 0, 0, 0}));
    // Added without a reload, so the window stays empty until a replay block makes it refill from
    // the context.
    g_clientContext.ItemLists().m_storeList.push_back(Item(9, kApple, 1));
    std::vector<uint8_t> wrongStart;
    // Begins with the closing tag, so the block is ignored and the new entry does not appear.
    AppendTagged(wrongStart, 20901);
    m_wnd->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(wrongStart.data()), intptr_t(wrongStart.size()),
                   0, 0);
    EXPECT_TRUE(m_wnd->m_itemList.empty());
    m_wnd->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    EXPECT_EQ(Indexes(m_wnd), std::vector<int>{9});
}

}  // namespace
}  // namespace item_store_wnds_test
