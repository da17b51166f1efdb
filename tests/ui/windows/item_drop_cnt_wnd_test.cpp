// The amount window: every amount mode's limit, its rule for amounts below 1 and the window it
// notifies; the cap lines, Enter, the replay record and the playback override.
#include "ui/windows/items/item_drop_cnt_wnd.h"

#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_fixture.h"

namespace {

// The windows that the modes notify. SetUp makes one for each id, named w plus the id, so
// "w23:msg38 0,0" means that window 23 got message 38 with the values 0 and 0.
constexpr int kTargets[] = {8, 22, 23, 24, 31, 33, 40, 41, 42, 43, 44, 117, 160, 161, 178, 179, 184};

class AmountWnd : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        // No two of these counts are equal, so the amount left after a press tells which list
        // limited it: 10 is the inventory, 8 the storage, 4 the shop value, 3 the purchase value,
        // 7 the mirror list and 5 another player's shop.
        CItemLists& lists = g_clientContext.ItemLists();
        lists.AddInventoryItem(Item(5, 501, 10));
        lists.AddStoreItem(Item(7, 502, 8));
        lists.AddMerchantItem(Item(9, 503, 6));
        lists.AddItemShopItem(Item(5, 501, 4));
        lists.AddPurchaseItem(Item(3, 501, 3));
        lists.AddSellItem(Item(5, 501, 2));
        lists.AddMirrorItem(Item(11, 504, 7), 0);
        lists.AddShopMakeItem(Item(12, 505, 9), true);
        lists.AddMerchantPurchaseItem(Item(13, 601, 5));
        for (int id : kTargets) TopLevel("w" + std::to_string(id), 0, 0, 10, 10, id);
        m_wnd = static_cast<UIItemDropCntWnd*>(g_windowMgr.MakeWindow(UIItemDropCntWnd::kWindowId));
        ASSERT_NE(m_wnd, nullptr);
        // Hidden to begin with, so that it is the test's own ShowWindow that opens it and fills
        // the edit from the pending item.
        g_windowMgr.ShowWindow(UIItemDropCntWnd::kWindowId, 0);
    }

    // Opens the window on a drag as the item windows do, types the amount and presses OK.
    void Confirm(int mode, int kind, int index, int itemId, int count, const char* typed) {
        // The item has to be pending before the window opens, because opening puts its count into
        // the edit and its name on the label.
        StartDrag(kind, Item(index, itemId, count), count);
        g_windowMgr.ShowWindow(UIItemDropCntWnd::kWindowId, 1);
        m_wnd->SendMsg(nullptr, 13, mode, 0, 0, 0);
        // Typed after the other two steps, since opening writes the pending count into the edit
        // and the message for mode 20 writes its own number there.
        m_wnd->m_amountEdit->SetText(typed);
        // Whatever was logged while opening is dropped here, so the tests read only what the OK
        // press caused.
        m_log.clear();
        m_modeMsgs.clear();
        m_sentModeMsgs.clear();
        m_chatLines.clear();
        m_wnd->SendMsg(nullptr, kMsgCommand, UIItemDropCntWnd::kOkId, 0, 0, 0);
    }

    // Only 501, the item of the label test, has a name here; the limits work for the other ids
    // without a table entry.
    testing_support::ItemTablesFixture m_tables{{{501, "Lantern Oil", "Flask", 0}}, {}};
    UIItemDropCntWnd* m_wnd = nullptr;
};

// The line expected in the chat: message 1704 with the cap filled in.
std::string TooMany(int count) { return FormatCheckedMsg(GetMsgStr(1704), {count}); }

TEST_F(AmountWnd, EveryModeLimitsNotifiesAndEndsThePendingItem) {
    struct Case {
        const char* what;
        // kind tells where the drag began: 1 is the inventory, 6 the storage, 9 the cart and 15
        // the mail. Modes 6 to 9 treat the same amount differently by it.
        int mode, kind, index, itemId, count;
        const char* typed;
        // The drag's value after the press; it stays at count where the press was cancelled or did
        // nothing.
        int countAfter;
        const char* notified;  // the target's log, empty when none heard
        std::vector<int> modeMsgs;
    };
    // 18 is mode_msgs::kEndDrag. A finished amount sends it once, a cancel twice.
    const std::vector<int> end = {18}, cancel = {18, 18};
    // Amounts over a limit are cut to it: 12 typed against 10 in the inventory leaves 10. Below 1
    // the modes differ: 0 cancels a drop, ends a buy cart item and counts as 1 on the way into
    // storage, while -1 in mode 4 is kept and window 22 is still told. Index 99 is in none of the
    // lists, so there is no limit to find and the press cancels.
    const Case cases[] = {
        {"drop: more than the stack cancels", 0, 1, 5, 501, 5, "6", 5, "", cancel},
        {"drop: below 1 cancels", 0, 1, 5, 501, 5, "0", 5, "", cancel},
        {"buy cart: below 1 ends the item", 1, 1, 0, 501, 5, "0", 5, "", cancel},
        {"buy cart: under the cap", 1, 1, 0, 501, 5, "12", 12, "w23:msg38 0,0", end},
        {"sell list: shop value limits", 2, 1, 5, 501, 9, "9", 4, "w24:msg38 0,0", end},
        {"sell list: no shop value cancels", 2, 1, 99, 501, 9, "9", 9, "", cancel},
        {"shop list: purchase value limits", 3, 1, 3, 501, 9, "2", 2, "w22:msg38 0,0", end},
        {"shop list from the sell side: below 1 ends first",
         4,
         1,
         5,
         501,
         9,
         "-1",
         -1,
         "w22:msg38 1,0",
         {18, 18}},
        {"trade: inventory count limits", 5, 1, 5, 501, 9, "12", 10, "w31:msg38 0,0", end},
        {"trade: not in the inventory cancels", 5, 1, 99, 501, 9, "2", 9, "", cancel},
        {"from storage: its count limits", 6, 6, 7, 502, 20, "20", 8, "w8:msg38 0,0", end},
        {"from mail: the pending count limits", 6, 15, 1, 502, 4, "9", 4, "w8:msg38 0,0", end},
        {"from the cart while vending set-up is open: nothing", 6, 9, 9, 503, 4, "2", 4, "", end},
        {"from an unknown kind: the count stays", 6, 3, 1, 502, 4, "9", 4, "w8:msg38 0,0", end},
        {"into storage: 0 counts as 1", 7, 1, 5, 501, 9, "0", 1, "w33:msg38 0,0", end},
        {"into storage: not a number counts as 1", 7, 9, 9, 503, 9, "abc", 1, "w33:msg38 0,0", end},
        {"into storage from another kind: nothing", 7, 3, 5, 501, 9, "2", 9, "", end},
        {"into the cart from storage", 8, 6, 7, 502, 9, "3", 3, "w40:msg38 0,0", end},
        {"vending set-up: the mirror count limits", 9, 11, 11, 504, 50, "100", 7, "w41:msg38 0,0", end},
        {"vending set-up from another kind: nothing", 9, 1, 11, 504, 50, "2", 50, "", end},
        {"vending mirror list", 10, 10, 12, 505, 50, "5", 5, "w42:msg38 0,0", end},
        {"another player's shop: its value limits", 11, 13, 13, 601, 50, "8", 5, "w43:msg38 0,0", end},
        {"vending purchase cart: no limit", 12, 1, 5, 501, 5, "777", 777, "w44:msg38 0,0", end},
        {"a minus before grouped digits is dropped", 12, 1, 5, 501, 5, "-1,234", 1234, "w44:msg38 0,0", end},
        {"mail: inventory count limits", 13, 1, 5, 501, 9, "11", 10, "w117:msg38 0,0", end},
        {"mode 14 does nothing", 14, 1, 5, 501, 9, "3", 9, "", end},
        {"shop list from the sell side (15)", 15, 1, 5, 501, 9, "1", 1, "w160:msg38 1,0", end},
        {"sell list (16)", 16, 1, 5, 501, 9, "3", 3, "w161:msg38 0,0", end},
        {"buying store sell list", 17, 20, 11, 504, 9, "9", 7, "w178:msg38 0,0", end},
        {"buying store wanted items", 18, 19, 13, 601, 9, "9", 5, "w179:msg38 0,0", end},
        {"cash cart: 99 is notified", 19, 1, 0, 501, 1, "99", 99, "w184:msg38 0,0", end},
        {"cash shop: the purchase value limits", 20, 1, 3, 501, 9, "5", 3, "w184:msg38 0,0", end},
        {"cash shop: nothing to limit and 0 cancels", 20, 1, 3, 777, 9, "0", 9, "", cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Confirm(c.mode, c.kind, c.index, c.itemId, c.count, c.typed);
        EXPECT_EQ(m_drag.m_value, c.countAfter);
        // One log serves all the targets, so this also shows that no other window heard anything.
        EXPECT_EQ(TakeLog(), c.notified);
        EXPECT_EQ(m_modeMsgs, c.modeMsgs);
        // The window closes in every case, the cancelled ones included.
        EXPECT_EQ(m_wnd->IsShow(), 0);
        EXPECT_TRUE(m_chatLines.empty());
    }
}

TEST_F(AmountWnd, DropAsksTheGameModeWithTheAmount) {
    // The whole stack of 5 may be dropped; the mode table shows that 6 cancels. The amount travels
    // as the first value, and the drop is asked for before the drag is ended.
    Confirm(0, 1, 5, 501, 5, "5");
    EXPECT_EQ(m_sentModeMsgs,
              (std::vector<testing_support::SentModeMsg>{{mode_msgs::kDropDraggedItem, 5, 0, 0, 0},
                                                         {mode_msgs::kEndDrag, 0, 0, 0, 0}}));
}

TEST_F(AmountWnd, CapsPrintTheTooManyLineInRed) {
    CatchChatLines();
    // 40000 is cut to the cap of 30000 and window 23 is still told, unlike the cash cart below.
    Confirm(1, 1, 0, 501, 5, "40000");
    EXPECT_EQ(m_drag.m_value, 30000);
    EXPECT_EQ(TakeLog(), "w23:msg38 0,0");
    EXPECT_EQ(m_chatLines, (std::vector<testing_support::ChatLine>{{TooMany(30000), 0x0000FF}}));

    // The mode table has 99 going through, so 100 is the first amount over. It is kept as the
    // drag's value but reaches no window.
    Confirm(19, 1, 0, 501, 5, "100");
    EXPECT_EQ(m_drag.m_value, 100);
    EXPECT_EQ(TakeLog(), "");  // the cash cart is not told
    EXPECT_EQ(m_chatLines, (std::vector<testing_support::ChatLine>{{TooMany(100), 0x0000FF}}));
}

TEST_F(AmountWnd, EnterConfirmsAndAnEmptyEditIgnoresIt) {
    StartDrag(1, Item(5, 501, 9), 9);
    g_windowMgr.ShowWindow(UIItemDropCntWnd::kWindowId, 1);
    EXPECT_STREQ(m_wnd->m_amountEdit->GetText(), "9");  // shown with the pending count
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), m_wnd->m_amountEdit);
    // Mode 5 makes window 31 the target and the 10 in the inventory the limit.
    m_wnd->SendMsg(nullptr, 13, 5, 0, 0, 0);

    m_wnd->m_amountEdit->SetText("");
    m_wnd->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    // An empty edit is neither a confirm nor a cancel: no end message goes out and the window
    // stays open for an amount.
    EXPECT_TRUE(m_modeMsgs.empty());
    EXPECT_EQ(m_wnd->IsShow(), 1);

    m_wnd->m_amountEdit->SetText("4");
    m_wnd->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    EXPECT_EQ(m_drag.m_value, 4);
    EXPECT_EQ(TakeLog(), "w31:msg38 0,0");
    EXPECT_EQ(m_wnd->IsShow(), 0);
    // Esc names the cancel id, which the window ignores.
    m_wnd->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    // The single end message is the one from Enter; a second would mean that Esc had cancelled.
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
}

TEST_F(AmountWnd, MadeAtItsSizeAndPlaceWithItsControls) {
    EXPECT_EQ(m_wnd->m_w, 182);
    EXPECT_EQ(m_wnd->m_h, 46);
    EXPECT_EQ(m_wnd->m_x, 200);  // 200 + (640 - 640) / 2
    EXPECT_EQ(m_wnd->m_y, 200);  // 200 * 480 / 480
    // Six characters hold the cap of 30000 and also the "-1,234" of the mode table.
    EXPECT_EQ(m_wnd->m_amountEdit->m_maxLength, 6);
    EXPECT_EQ(m_wnd->m_okId, UIItemDropCntWnd::kOkId);
}

TEST_F(AmountWnd, CashShopModeTakesItsNumberIntoTheEdit) {
    m_wnd->SendMsg(nullptr, 13, 20, 42, 0, 0);
    EXPECT_STREQ(m_wnd->m_amountEdit->GetText(), "42");
    // Mode 19 is handed a number in the same way, but the edit keeps the 42 that mode 20 put
    // there.
    m_wnd->SendMsg(nullptr, 13, 19, 7, 0, 0);
    EXPECT_STREQ(m_wnd->m_amountEdit->GetText(), "42");
}

TEST_F(AmountWnd, ThePressIsRecordedAndPlaybackSuppliesModeAndAmount) {
    m_recording = true;
    Confirm(1, 1, 0, 501, 5, "12");
    // One press of OK gives one record; opening the window and choosing the mode add none.
    EXPECT_EQ(m_records.size(), 1u);

    m_recording = false;
    m_playback = m_replayHold = true;
    StartDrag(1, Item(5, 501, 9), 9);
    g_windowMgr.ShowWindow(UIItemDropCntWnd::kWindowId, 1);
    // The window is left in mode 0 with 9 in the edit, so the 3 and the message to window 31 below
    // can only come from the values of the press.
    m_wnd->SendMsg(nullptr, 13, 0, 0, 0, 0);
    m_log.clear();
    // The replayed press: val2 100, the amount in val3, the mode in val4.
    m_wnd->SendMsg(nullptr, kMsgCommand, UIItemDropCntWnd::kOkId, 100, 3, 5);
    EXPECT_EQ(m_drag.m_value, 3);
    EXPECT_EQ(TakeLog(), "w31:msg38 0,0");
    // The hold was set before the press, and the replayed press releases it.
    EXPECT_FALSE(m_replayHold);
}

TEST_F(AmountWnd, TheLabelShowsThePendingItemsNameOrAGivenText) {
    StartDrag(1, Item(5, 501, 9), 9);
    g_windowMgr.ShowWindow(UIItemDropCntWnd::kWindowId, 1);
    // The expected name comes from a fresh item with just its id and the identified flag set, so
    // the label has to match what GetDisplayName makes of those.
    InventoryItem named;
    named.SetItemId(501);
    named.m_isIdentified = 1;
    EXPECT_EQ(m_wnd->m_nameLabel->GetText(), named.GetDisplayName());
    EXPECT_EQ(m_wnd->m_nameLabel->GetText(), "Lantern Oil");
    // The second value carries the address of the text, and a zero there means no text.
    m_wnd->SendMsg(nullptr, 29, 0, reinterpret_cast<intptr_t>("Lamp"), 0, 0);
    EXPECT_EQ(m_wnd->m_nameLabel->GetText(), "Lamp");
    m_wnd->SendMsg(nullptr, 29, 0, 0, 0, 0);  // no text keeps the label
    EXPECT_EQ(m_wnd->m_nameLabel->GetText(), "Lamp");
}

TEST_F(AmountWnd, HidingGivesTheChatWindowTheFocusBack) {
    g_windowMgr.ShowWindow(UIItemDropCntWnd::kWindowId, 1);
    // Made after the amount window has opened, so its log can hold only what hiding sends.
    TopLevel("chat", 0, 0, 10, 10, 1);
    g_windowMgr.ShowWindow(UIItemDropCntWnd::kWindowId, 0);
    EXPECT_EQ(TakeLog(), "chat:msg54 0,0");
}

}  // namespace
