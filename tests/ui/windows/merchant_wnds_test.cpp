// The player's own shop windows: the set-up's opening checks for both kinds, the offer built from
// the mirror, the printed lists, the cart's drops, drags and transfers, its size steps, the items
// taken back by the mirror, and the open shop's limit, close and replay block.
#include <climits>
#include <utility>

#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/item_lists.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context/number_text_normalize.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/tagged_records.h"
#include "platform/window.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_fixture.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/items/merchant_shop_make_wnd.h"
#include "ui/windows/items/merchant_wnds.h"
#include "ui/windows/login/message_box.h"

namespace merchant_wnds_test {
namespace {

using testing_support::ChatLine;
using testing_support::SentModeMsg;

constexpr int kApple = 601, kJuice = 602, kSword = 1101;

// The tests drive real windows through SendMsg and read back three records: the texts of the
// message boxes, the mode messages sent, and the chat lines. SetUp swaps in the ports and hooks
// that feed these records, and TearDown puts back the shared state that would otherwise leak into
// the next test.
class MerchantWnds : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        // Has to come before any printing, since the sale and buy list tests compare the whole of
        // m_chatLines or its first entries.
        CatchChatLines();
        // A box is answered at its first frame: Enter says yes, Esc no; its text is kept.
        g_uiMode.runModeFrame = [this] {
            // A modal window of another type is still answered, but leaves no text in m_boxes.
            auto* box = dynamic_cast<UIMessageBox*>(g_windowMgr.m_lastModalBox);
            if (box) m_boxes.push_back(box->m_countDown.m_shown);
            g_windowMgr.m_lastModalBox->SendMsg(nullptr, m_answerYes ? kMsgEnter : kMsgCancel, 0, 0, 0, 0);
            g_windowMgr.ProcessWindows();
            return true;
        };
        // Two tests lean on this sum: a buying limit of 5,000,001 is refused for being one above
        // it, and the sale list prints it as 5,000,000.
        g_clientContext.PlayerStatus().m_money = 5000000;
        // The cart may be used on the map.
        m_ownProperties = CMapPropertyMgr::CreateInstance();
        // The property is set for the map type current now, and TearDown clears it under the type
        // current then, so a test must not change m_mapType in between.
        CMapPropertyMgr::GetInstance()->SetProperty(g_clientContext.MapProperties().m_mapType, 40, 1);
        // The lists tell their windows of a change, as the composition root has them do.
        m_oldSend = std::exchange(g_clientContext.Owners().sendWindowMsg, [](int id, int message) {
            if (UIWindow* window = g_windowMgr.GetWindow(id)) window->SendMsg(nullptr, message, 0, 0, 0, 0);
        });
    }
    void TearDown() override {
        g_clientContext.Owners().sendWindowMsg = m_oldSend;
        // Clear the property before the manager may be destroyed, because GetInstance is needed
        // for it.
        CMapPropertyMgr::GetInstance()->SetProperty(g_clientContext.MapProperties().m_mapType, 40, 0);
        // Only a manager that this fixture created is destroyed; one that was there before SetUp
        // stays for its owner.
        if (m_ownProperties) CMapPropertyMgr::DestroyInstance();
        g_clientContext.PlayerStatus().m_money = 0;
        UITest::TearDown();
    }
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    // The index names the stack and the item id its kind, so two entries of one id with different
    // indices are different stacks. Entries are identified unless a test asks otherwise, because
    // an unidentified one stops a vending offer with text 603.
    static InventoryItem Entry(int index, int itemId, int count, uint8_t identified = 1) {
        InventoryItem item = Item(index, itemId, count);
        item.m_isIdentified = identified;
        return item;
    }
    static std::string Msg(int id) { return GetMsgStr(id); }
    static std::string Msg(int id, const std::string& name) {
        return FormatCheckedMsg(GetMsgStr(id), {name});
    }
    // A fresh set-up window of the kind with rows offer rows; its mirror is made with it.
    UIMerchantShopMakeWnd* SetUpShop(bool buying, int rows) {
        // The table tests call this once per case, so the window of the last case has to go first
        // for its typed text not to carry over.
        g_windowMgr.DeleteWindow(buying ? 174 : 41);
        Frame(630, 470);
        (buying ? Lists().m_buyingStoreKinds : Lists().m_vendingSlots) = rows;
        auto* wnd = dynamic_cast<UIMerchantShopMakeWnd*>(g_windowMgr.MakeWindow(buying ? 174 : 41));
        EXPECT_NE(wnd, nullptr);
        // Cleared after the window is made, so the records hold just what the test itself causes.
        m_boxes.clear();
        m_sentModeMsgs.clear();
        m_chatLines.clear();
        // An empty name would stop the offer with text 225, so a name is filled in and the test of
        // that check empties it again.
        wnd->m_nameEdit->SetText("Stall");
        return wnd;
    }
    // Keeps the message numbers alone, for tests where the values sent along are not compared.
    std::vector<int> SentNumbers() const {
        std::vector<int> numbers;
        for (const SentModeMsg& m : m_sentModeMsgs) numbers.push_back(m.msg);
        return numbers;
    }

    // The expected texts show identified items under the first name, such as Apple; the second
    // name appears in none of them.
    testing_support::ItemTablesFixture m_tables{
        {{kApple, "Apple", "Fruit", 0}, {kJuice, "Apple Juice", "Drink", 0}, {kSword, "Sword", "Blade", 0}},
        {}};
    std::vector<std::string> m_boxes;
    // Applies to the boxes that follow until it is changed, so a test sets it before the message
    // that raises the box.
    bool m_answerYes = true;
    void (*m_oldSend)(int, int) = nullptr;
    bool m_ownProperties = false;
};

// The text is changed in place and keeps its length: "1,000 " loses its comma, the rest moves left
// and a blank fills the end, giving "1000" and two blanks. The two refused texts come back
// unchanged.
TEST_F(MerchantWnds, NormalisingTakesOutCommasAndKeepsDigitsAndBlanksOnly) {
    const struct {
        std::string in, out;
        bool ok;
    } cases[] = {{"1,000 ", "1000  ", true}, {"1.000 ", "1.000 ", false}, {" ", " ", true},
                 {",,9", "9  ", true},       {"-5", "-5", false},         {"12 34", "12 34", true}};
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(NormalizeNumberText(text), c.ok) << c.in;
        EXPECT_EQ(text, c.out);
    }
}

TEST_F(MerchantWnds, VendingPricesAreCheckedAskedAndWrittenSaturated) {
    // 99,990,000 is the highest price taken without a question. One more asks text 920, and a yes
    // writes the price as typed, not capped. An empty price asks text 604 and counts as 0, while a
    // number too long for 32 bits is written as INT_MAX.
    const struct {
        const char* price;
        uint8_t identified;
        bool yes;
        std::vector<std::string> boxes;
        bool sent;
        int32_t written;
    } cases[] = {
        {"99990000", 1, true, {}, true, 99990000},    {"99990001", 1, true, {Msg(920)}, true, 99990001},
        {"99990001", 1, false, {Msg(920)}, false, 0}, {"1,000", 1, true, {}, true, 1000},
        {"1.000", 1, true, {Msg(602)}, false, 0},     {"", 1, true, {Msg(604)}, true, 0},
        {"", 1, false, {Msg(604)}, false, 0},         {"999999999999", 1, true, {Msg(920)}, true, INT_MAX},
        {"500", 0, true, {Msg(603)}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        UIMerchantShopMakeWnd* wnd = SetUpShop(false, 4);
        Lists().AddShopMakeItem(Entry(3, kApple, 2, c.identified), false);
        wnd->m_priceEdits[0]->SetText(c.price);
        m_answerYes = c.yes;
        wnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
        EXPECT_EQ(m_boxes, c.boxes);
        EXPECT_EQ(SentNumbers(), c.sent ? std::vector<int>{82} : std::vector<int>{});
        // After a refusal there is no message to look at, so the values are checked for sent
        // offers alone.
        if (c.sent) {
            EXPECT_EQ(m_sentModeMsgs[0].val2, 1);
            EXPECT_EQ(Lists().GetShopMakeItemAt(0).m_realPrice, c.written);
            EXPECT_EQ(Lists().GetShopMakeItemAt(0).m_price, c.written);
        }
    }
    // A row without an offer entry must still hold a number; an empty name stops last.
    UIMerchantShopMakeWnd* wnd = SetUpShop(false, 4);
    Lists().AddShopMakeItem(Entry(3, kApple, 2), false);
    wnd->m_priceEdits[0]->SetText("10");
    // Four rows stand against one offer entry, so this text belongs to a row with nothing on
    // offer.
    wnd->m_priceEdits[3]->SetText("x");
    wnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(m_boxes, std::vector<std::string>{Msg(602)});
    wnd->m_priceEdits[3]->SetText("");
    wnd->m_nameEdit->SetText("");
    m_boxes.clear();
    wnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(m_boxes, std::vector<std::string>{Msg(225)});
    EXPECT_TRUE(m_sentModeMsgs.empty());
    // An empty offer is sent as it is: the request's open flag is the game mode's.
    wnd = SetUpShop(false, 4);
    wnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(SentNumbers(), std::vector<int>{82});
}

TEST_F(MerchantWnds, TheSaleListIsPrintedWithTheCappedPricesAndTheMoney) {
    UIMerchantShopMakeWnd* wnd = SetUpShop(false, 4);
    Lists().AddShopMakeItem(Entry(3, kApple, 2), false);
    Lists().AddShopMakeItem(Entry(4, kSword, 1), false);
    wnd->m_priceEdits[0]->SetText("1,500");
    // This is above 99,990,000, so question 920 comes up and the default yes lets the offer
    // through. The printed price is capped, although the price written to the offer is not.
    wnd->m_priceEdits[1]->SetText("123456789");
    wnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(m_chatLines,
              (std::vector<ChatLine>{
                  {"======================  SALE LIST  ======================", 0x96FFFF},
                  {"    Apple  :  1,500  Zobe", 0x5AFFFF},
                  {"    Sword  :  99,990,000  Zobe", 0x5AFFFF},
                  {"                                          Current Zobe : 5,000,000 Z", 0x78FFFF},
                  {"============================ ============================", 0x96FFFF}}));
}

TEST_F(MerchantWnds, BuyingStoreChecksEachFieldInOrder) {
    // With 1 held, 9,999 more would make 10,000 and is refused, while 9,998 makes 9,999 and
    // passes. That passing case costs 10 x 9,998 = 99,980 against a limit of 100, so the total is
    // not held to the limit here. 99,990,000 x 30 = 2,999,700,000 does not fit a signed 32-bit
    // number and brings text 1870.
    const struct {
        const char *price, *amount, *limit;
        int held;
        std::string box;
    } cases[] = {
        {"0", "1", "100", 0, Msg(1725, "Apple")},
        {"99990001", "1", "100", 0, Msg(1726, "Apple")},
        {"10", "0", "100", 0, Msg(1727, "Apple")},
        {"10", "9999", "100", 1, Msg(1728, "Apple")},
        {"10", "9,998", "100", 1, ""},
        {"10", "1", "0", 0, Msg(1730)},
        {"10", "1", "5,000,001", 0, Msg(1731)},
        {"99990000", "30", "100", 0, Msg(1870)},
        {"10", "1a", "100", 0, Msg(602)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " " + c.amount + " " + c.limit);
        UIMerchantShopMakeWnd* wnd = SetUpShop(true, 2);
        // The entry's count stands for the number already held; an accepted offer overwrites it
        // with the amount to buy.
        Lists().AddShopMakeItem(Entry(3, kApple, c.held), true);
        wnd->m_priceEdits[0]->SetText(c.price);
        wnd->m_amountEdits[0]->SetText(c.amount);
        wnd->m_limitEdit->SetText(c.limit);
        wnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
        EXPECT_EQ(m_boxes, c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        if (c.box.empty()) {
            // The first value is taken from the message itself and so is not compared; the check
            // pins the message number, the 1, the limit of 100 and the closing 0.
            EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kOpenOwnBuyingStore,
                                                                 m_sentModeMsgs[0].val1, 1, 100, 0}}));
            EXPECT_EQ(Lists().GetShopMakeItemAt(0).m_num, 9998);
            EXPECT_EQ(Lists().GetShopMakeItemAt(0).m_realPrice, 10);
        } else {
            EXPECT_TRUE(m_sentModeMsgs.empty());
        }
    }
    UIMerchantShopMakeWnd* wnd = SetUpShop(true, 2);
    // Nothing has been added to the offer, which is what brings text 1724.
    wnd->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
    EXPECT_EQ(m_boxes, std::vector<std::string>{Msg(1724)});
    // Giving up sends no name.
    m_sentModeMsgs.clear();
    // Cancelling uses the same message as opening, with all values zero, and closes the window.
    wnd->SendMsg(nullptr, kMsgCommand, kIdCancel, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kOpenOwnBuyingStore, 0, 0, 0, 0}}));
    EXPECT_EQ(g_windowMgr.GetWindow(174), nullptr);
}

TEST_F(MerchantWnds, TheBuyListShowsCappedPricesAndAmounts) {
    // The first entry is one above both caps, the price at 99,990,001 and the amount at 10,000,
    // and prints as 99,990,000 and 9,999. The second is below both and prints unchanged.
    InventoryItem dear = Entry(1, kApple, 10000), cheap = Entry(2, kJuice, 12);
    dear.m_price = dear.m_realPrice = 99990001;
    cheap.m_price = cheap.m_realPrice = 2500;
    Lists().AddShopMakeItem(dear, true);
    Lists().AddShopMakeItem(cheap, true);
    // A static call that reads the offer from the item lists, so no set-up window is needed.
    UIMerchantShopMakeWnd::PrintBuyList();
    ASSERT_EQ(m_chatLines.size(), 5u);
    EXPECT_EQ(m_chatLines[0],
              (ChatLine{"======================  BUY LIST  ======================", 0x96FFFF}));
    EXPECT_EQ(m_chatLines[1].text, "Apple  :  99,990,000  Zobe => 9,999 EA");
    EXPECT_EQ(m_chatLines[2].text, "Apple Juice  :  2,500  Zobe => 12 EA");
    EXPECT_EQ(m_chatLines[2].colour, 0x5AFFFFu);
}

TEST_F(MerchantWnds, TheVendingOfferCapsOneItemAtThirtyThousandAndAFullOfferOnlyMerges) {
    // Filled before SetUpShop, because the mirror made with the window starts from the cart's
    // items.
    Lists().m_merchantItemList = {Entry(3, kApple, 50000), Entry(4, kJuice, 5), Entry(5, kSword, 1)};
    UIMerchantShopMakeWnd* wnd = SetUpShop(false, 3);
    ASSERT_EQ(Lists().GetMirrorItemCount(), 3);
    // The first drop moves 20,000 and leaves 30,000 in the mirror. The second could bring the
    // offer to 40,000, so just 10,000 of it moves: 30,000 on offer, 20,000 left, and one chat line
    // about the cap.
    for (int i = 0; i < 2; ++i) {
        // Message 38 hands the drag in progress to the window as a drop. Drag source 11 goes with
        // the vending mirror, 18 with the buying one and 10 with the offer itself.
        StartDrag(11, Lists().GetMirrorItem(3), 20000);
        wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    }
    EXPECT_EQ(Lists().GetShopMakeItemCount(3), 30000);
    EXPECT_EQ(Lists().GetMirrorValue(3), 20000);
    EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{{FormatCheckedMsg(GetMsgStr(1705), {30000}), 0x0000FF}}));
    EXPECT_STREQ(wnd->m_priceEdits[0]->GetText(), "0,000") << "a price already typed stays";
    wnd->m_priceEdits[1]->SetText("");
    StartDrag(11, Lists().GetMirrorItem(4), 2);
    wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    EXPECT_STREQ(wnd->m_priceEdits[1]->GetText(), "0") << "the last row's empty price gets a zero";
    // The rows full (three rows, the third taken by the sword): more juice merges, new items do not go in.
    StartDrag(11, Lists().GetMirrorItem(5), 1);
    wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    // Another apple stack under a new index, put straight into the mirror. The offer is counted by
    // index, so this would need a fourth row.
    Lists().m_mirrorList.push_back(Entry(6, kApple, 1));
    // Juice already has a row with 2 on offer, so these 3 join it and make 5 even though the rows
    // are full.
    StartDrag(11, Lists().GetMirrorItem(4), 3);
    wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    StartDrag(11, Lists().GetMirrorItem(6), 1);
    wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    EXPECT_EQ(Lists().GetShopMakeCount(), 3);
    EXPECT_EQ(Lists().GetShopMakeItemCount(4), 5);
    EXPECT_EQ(Lists().GetShopMakeItemCount(6), 0);
    EXPECT_EQ(wnd->m_itemList.size(), 3u);
    // A replayed offer longer than the rows leaves the last row's edit in range.
    Lists().AddShopMakeItem(Entry(7, kSword, 1), false);
    Lists().m_mirrorList.push_back(Entry(7, kSword, 1));
    StartDrag(11, Lists().GetMirrorItem(7), 1);
    wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    EXPECT_EQ(m_modeMsgs.back(), 18);
}

TEST_F(MerchantWnds, TheBuyingOfferRefusesADuplicateAndTheMirrorTakesItemsBack) {
    Lists().m_inventory = {Entry(3, kApple, 4)};
    UIMerchantShopMakeWnd* wnd = SetUpShop(true, 2);
    // Both lists are written by hand so that the same stack is in the mirror and on offer at once,
    // which makes the drop a duplicate.
    Lists().m_mirrorList = {Entry(3, kApple, 4)};
    Lists().AddShopMakeItem(Entry(3, kApple, 4), true);
    StartDrag(18, Lists().GetMirrorItem(3), 4);
    wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    EXPECT_EQ(m_boxes, std::vector<std::string>{Msg(1729)});
    EXPECT_EQ(Lists().GetMirrorItemCount(), 1);
    // The vending mirror takes a part of an offered stack back.
    Lists() = CItemLists();
    Lists().m_merchantItemList = {Entry(3, kApple, 10)};
    wnd = SetUpShop(false, 3);
    StartDrag(11, Lists().GetMirrorItem(3), 10);
    wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    UIWindow* mirror = g_windowMgr.GetWindow(42);
    ASSERT_NE(mirror, nullptr);
    // The drag now runs the other way, from the offer to mirror window 42: 4 of the 10 go back,
    // leaving 6.
    StartDrag(10, Lists().GetShopMakeItem(3), 4);
    mirror->SendMsg(nullptr, 38, 0, 0, 0, 0);
    EXPECT_EQ(Lists().GetShopMakeItemCount(3), 6);
    EXPECT_EQ(Lists().GetMirrorValue(3), 4);
    // The drop went to the mirror alone, so this shows that the change also reached the set-up
    // window's own copy of the offer.
    EXPECT_EQ(wnd->m_itemList.at(0).m_num, 6) << "the set-up window refilled";
}

TEST_F(MerchantWnds, TheCartMovesOneStackAtATimeAndStaysPutWhileTheSetUpIsOpen) {
    Lists().m_merchantItemList = {Entry(2, kApple, 7)};
    auto* cart = dynamic_cast<UIMerchantItemWnd*>(g_windowMgr.MakeWindow(40));
    ASSERT_NE(cart, nullptr);
    bool ready = true;
    // Gives one yes and then no until the test sets ready again, which lets a single move through
    // at a time.
    g_uiDrag.takeItemMoveReady = [&ready] { return std::exchange(ready, false); };
    TopLevel("inventory", 600, 400, 10, 10, 8);
    TopLevel("storage", 600, 400, 10, 10, 33);
    // With both the inventory and the storage open, a right click sends the whole stack of 7 to
    // the storage.
    cart->OnRBtnDown(45, 22);
    cart->OnRBtnDown(45, 22);  // before the server took the first out
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kCartToStorage, 2, 7, 0, 0}}));
    // The move permit is already used up, yet a left press still starts a drag: source 9, index 2,
    // all 7.
    cart->OnLBtnDown(45, 22);
    EXPECT_EQ(std::tuple(m_drag.m_source, m_drag.m_id, m_drag.m_value), std::tuple(9, 2, 7));

    SetUpShop(false, 3);
    m_drag = {};
    // The permit is given back so that the open set-up window is the one thing left to hold the
    // cart still.
    ready = true;
    cart->OnLBtnDown(45, 22);
    cart->OnRBtnDown(45, 22);
    EXPECT_EQ(m_drag.m_source, 0);
    EXPECT_TRUE(m_sentModeMsgs.empty());
    // Alt + right shows the description even then.
    g_uiInput.isKeyHeld = [](uint32_t key) { return key == platform::VK_MENU; };
    cart->OnRBtnDown(45, 22);
    EXPECT_NE(g_windowMgr.GetWindow(12), nullptr);
}

TEST_F(MerchantWnds, TheCartTakesInventoryAndStorageDropsAndSnapsItsSize) {
    auto* cart = dynamic_cast<UIMerchantItemWnd*>(g_windowMgr.MakeWindow(40));
    ASSERT_NE(cart, nullptr);
    // Puts the cart at the origin so that the drop point (100, 60) lies on it.
    cart->Move(0, 0);
    // Kinds 1 and 6 send their own move message, 76 or 78, with the index and the count. Kind 3
    // moves nothing, but message 18 still follows, so the drag ends whether or not the drop was
    // taken.
    const struct {
        int kind, count;
        std::vector<SentModeMsg> sent;
    } cases[] = {{1, 1, {{76, 5, 1, 0, 0}, {18, 0, 0, 0, 0}}},
                 {6, 1, {{78, 5, 1, 0, 0}, {18, 0, 0, 0, 0}}},
                 {3, 1, {{18, 0, 0, 0, 0}}}};
    for (const auto& c : cases) {
        m_sentModeMsgs.clear();
        StartDrag(c.kind, Entry(5, kApple, c.count), c.count);
        ASSERT_TRUE(DropAt(100, 60));
        EXPECT_EQ(m_sentModeMsgs, c.sent) << c.kind;
    }
    // While window 16 is open, the same inventory drop that was taken above moves nothing and just
    // ends the drag.
    TopLevel("talk", 600, 400, 10, 10, 16);
    m_sentModeMsgs.clear();
    StartDrag(1, Entry(5, kApple, 1), 1);
    DropAt(100, 60);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kEndDrag, 0, 0, 0, 0}}));

    // Sizes go in steps of 32 from 248 x 120 up to 312 x 216. Asking for 300 x 200 steps down to
    // 280 x 184, which gives (280 - 40) / 32 = 7 columns and (184 - 38) / 32 = 4 rows, both
    // rounded down.
    const struct {
        int askedW, askedH, w, h;
    } sizes[] = {{300, 200, 280, 184}, {100, 50, 248, 120}, {999, 999, 312, 216}};
    for (const auto& s : sizes) {
        cart->SendMsg(nullptr, 14, 7, s.askedW, s.askedH, 0);
        EXPECT_EQ(std::pair(cart->m_w, cart->m_h), std::pair(s.w, s.h));
        EXPECT_EQ(std::pair(cart->m_columnCount, cart->m_rowCount),
                  std::pair((s.w - 40) / 32, (s.h - 38) / 32));
        // The count label keeps its distance from the bottom edge and the close button from the
        // right edge, so both must move with each resize.
        EXPECT_EQ(cart->m_countLabel->m_y, s.h - 19);
        EXPECT_EQ(cart->m_closeButton->m_x, s.w - 14);
    }
    Lists().m_cartFigures = {3, 100, 120, 8000};
    cart->SendMsg(nullptr, 55, 0, 0, 0, 0);
    EXPECT_EQ(cart->m_countLabel->GetText(), "Num: 3/100 Weight: 120/8000");
}

TEST_F(MerchantWnds, TheOwnBuyingStoreShowsItsLimitClosesAndRestoresFromTheReplay) {
    auto* shop = dynamic_cast<UIMerchantItemMyShopWnd*>(g_windowMgr.MakeWindow(176));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_limitLabel->GetText(), FormatCheckedMsg(GetMsgStr(1735), {"0"}));
    shop->SendMsg(nullptr, 119, 1234567, 0, 0, 0);
    EXPECT_EQ(shop->m_limitLabel->GetText(), FormatCheckedMsg(GetMsgStr(1735), {"1,234,567"}));

    // Record 21052 carries the limit between the empty records 21050 and 21051. Its bytes are
    // little-endian: 0x10, 0x27 is 0x2710, or 10,000, which replaces the 1,234,567 set before.
    std::vector<uint8_t> block;
    AppendTagged(block, 21050);
    const uint8_t limit[] = {0x10, 0x27, 0, 0};
    AppendTagged(block, 21052, limit);
    AppendTagged(block, 21051);
    // The block carries no items or title, so the window takes them from the lists, which must be
    // filled before message 123.
    Lists().m_myShopList = {Entry(1, kApple, 3)};
    Lists().m_shopTitle = "Buying apples";
    // The block is passed as a bare address and size, so it has to stay alive during the call.
    shop->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    EXPECT_EQ(shop->m_limit, 10000);
    EXPECT_EQ(shop->m_itemList.size(), 1u);
    EXPECT_EQ(shop->m_titleLabel->GetText(), std::string(GetMsgStr(1734)) + " : Buying apples");

    shop->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    // Nothing was cleared since the test began, so this also shows that the limit and replay
    // messages sent nothing. Closing removes the window and empties the shop's list too.
    EXPECT_EQ(SentNumbers(), (std::vector<int>{266, 40}));
    EXPECT_EQ(g_windowMgr.GetWindow(176), nullptr);
    EXPECT_EQ(Lists().GetMyShopCount(), 0);
}

TEST_F(MerchantWnds, TheSetUpReplayBlockRemakesItsMirror) {
    UIMerchantShopMakeWnd* wnd = SetUpShop(false, 3);
    const std::vector<uint8_t> block = wnd->GetReplayState();
    // Two records without data, each a little-endian tag and four zero bytes: 0x5334 is 21300 and
    // 0x5335 is 21301.
    EXPECT_EQ(block, (std::vector<uint8_t>{0x34, 0x53, 0, 0, 0, 0, 0x35, 0x53, 0, 0, 0, 0}));
    // The mirror is removed first, so that finding window 42 afterwards proves the replay block
    // made it anew, in mode 0 for the vending set-up.
    g_windowMgr.DeleteWindow(42);
    Lists().m_mirrorList = {Entry(4, kJuice, 2)};
    wnd->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    auto* mirror = dynamic_cast<UIMerchantMirrorItemWnd*>(g_windowMgr.GetWindow(42));
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->m_mode, 0);
}

}  // namespace
}  // namespace merchant_wnds_test
