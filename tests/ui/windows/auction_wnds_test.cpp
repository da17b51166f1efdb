// The auction windows: the page buttons, paging that repeats the last search with a name cut to four
// bytes, prices typed with commas, the edits' corrections, registration and its refusals (a typed
// price never wraps), taking the item to register, the pop-up's place and the dialog's modes.
#include <cstring>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/mail_auction_lists.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "platform/codepage.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/text_button.h"
#include "ui/ui_fixture.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/windows/items/auction_wnds.h"

namespace auction_wnds_test {
namespace {

using testing_support::ChatLine;
using testing_support::SentModeMsg;

// Drives the auction window (120), its pop-up (122) and its dialog (121) through messages that
// carry control numbers, then compares the mode messages and chat lines they cause. The auction
// lists are shared client state: a test fills them directly and the fixture empties them before
// and after. Message 6 stands for a pressed button, 98 and 99 for picking in a control, and 60 for
// a list that has arrived with its page count. Mode messages pass through a hook that also copies
// the names searched for, because those are sent only as a pointer.
constexpr uint32_t kWhite = 0xFFFFFF, kRed = 255;

// Builds a raw auction record by byte offset: the id at 0, a name at 4, the item id at 28, the
// price at 47 and the buy-now price at 51. The numbers go in with memcpy because offsets such as
// 47 and 51 are not aligned for a 32-bit write.
AuctionEntry Entry(int32_t id, uint16_t itemId, uint32_t price, uint32_t buyNow) {
    AuctionEntry entry;
    std::memcpy(entry.bytes.data(), &id, 4);
    std::memcpy(entry.bytes.data() + 4, "Oswin", 5);
    std::memcpy(entry.bytes.data() + 28, &itemId, 2);
    entry.bytes[34] = 1;
    entry.bytes[36] = 1;
    std::memcpy(entry.bytes.data() + 47, &price, 4);
    std::memcpy(entry.bytes.data() + 51, &buyNow, 4);
    return entry;
}

// Makes a new auction window for each test, with empty lists and with chat lines and mode messages
// recorded.
class AuctionWnds : public UITest {
protected:
    // The order matters: the texts, the empty lists and the hook are in place before the window is
    // made, so whatever it reads or sends while being made already goes through them.
    void SetUp() override {
        UITest::SetUp();
        LoadBuiltinTexts();
        CatchChatLines();
        Lists() = MailAuctionLists();
        // A search by name carries its name as a record: read while it lives.
        auto record = g_uiMode.sendModeMsg;
        // Calls the earlier hook after taking the name, so m_sentModeMsgs still fills as usual.
        // The copy is 24 bytes long whatever they hold, since a full record has no terminating
        // zero.
        g_uiMode.sendModeMsg = [this, record](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
            if (msg == 205 && v1 == 4) m_searchedNames.emplace_back(reinterpret_cast<const char*>(v2), 24);
            return record(msg, v1, v2, v3, v4);
        };
        m_wnd = dynamic_cast<UIAuctionWnd*>(g_windowMgr.MakeWindow(120));
        ASSERT_NE(m_wnd, nullptr);
    }
    // The lists outlive the window, so entries left here would show up in the next test.
    void TearDown() override {
        Lists() = MailAuctionLists();
        UITest::TearDown();
    }
    static MailAuctionLists& Lists() { return g_clientContext.WindowStates().m_mailAuction; }
    // The add tab with an item to register and the three edits typed.
    void Typed(const char* start, const char* buyNow, const char* hours) {
        m_wnd->m_startEdit->SetText(start);
        m_wnd->m_buyNowEdit->SetText(buyNow);
        m_wnd->m_hoursEdit->SetText(hours);
    }
    // Opens the add tab with command 271 and drops an item of type 5 on it. The messages and chat
    // lines this causes are cleared at the end, so a test sees only what its own steps produce.
    void AddTabWithItem() {
        m_wnd->SendMsg(nullptr, 6, 271, 0, 0, 0);
        InventoryItem item = Item(9, 1201, 1);
        item.m_type = 5;
        StartDrag(1, item, 1);
        m_wnd->OnDrop(0, 0, &m_drag);
        m_sentModeMsgs.clear();
        m_chatLines.clear();
    }
    // Cuts the record at its first zero byte. The bound of 24 is needed because a name that fills
    // the record has no zero to stop at.
    static std::string Name(const std::string& record) {
        return record.substr(0, strnlen(record.data(), 24));
    }

    UIAuctionWnd* m_wnd = nullptr;
    // One entry for each search by name, in the order sent, as the raw 24 bytes; Name() gives the
    // readable part.
    std::vector<std::string> m_searchedNames;
};

// The previous button needs a page above 1 and the next button a page below the count. An empty
// result, page 1 of 0, shows neither.
TEST_F(AuctionWnds, PageButtonsShowOnlyWherePagesLie) {
    struct Case {
        int page, pages;
        bool prev, next;
    };
    for (const Case c : {Case{1, 3, false, true}, Case{2, 3, true, true}, Case{3, 3, true, false},
                         Case{1, 0, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.page << " of " << c.pages);
        // The page is set directly because no paging has taken place; message 60 then brings the
        // buttons up to date.
        m_wnd->m_page = c.page;
        m_wnd->m_pageCount = c.pages;  // a list packet's count of 0 leaves the count alone
        m_wnd->SendMsg(nullptr, 60, 1, c.pages, 0, 0);
        EXPECT_EQ(m_wnd->m_prevPage->IsShow(), c.prev);
        EXPECT_EQ(m_wnd->m_nextPage->IsShow(), c.next);
    }
}

// The first search sends the name as typed, up to 24 bytes, while paging sends only its first
// four. The cut never splits a two-byte character: "abc" and a Hangul syllable make five bytes, a
// cut after four would leave half the syllable, so only "abc" is sent.
TEST_F(AuctionWnds, PagingRepeatsANameSearchCutToFourBytes) {
    // With code page 949 the bytes B0 A1 count as one character, which the second case depends on.
    g_uiText.charNext = [](std::string_view text, size_t pos) {
        return platform::CharNextEx(949, text, pos);
    };
    const std::string hangul = "\xB0\xA1";
    struct Case {
        std::string typed, first, paged;
    };
    const Case cases[] = {{"abcdef", "abcdef", "abcd"},
                          {"abc" + hangul + "d", "abc" + hangul + "d", "abc"},
                          {std::string(30, 'z'), std::string(24, 'z'), "zzzz"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_searchedNames.clear();
        m_wnd->m_searchEdit->SetText(c.typed.c_str());
        m_wnd->SendMsg(nullptr, 6, 280, 0, 0, 0);
        EXPECT_EQ(m_wnd->m_searching, 1);
        // Answers the search with three pages, so there is a page 2 to go to.
        m_wnd->SendMsg(nullptr, 60, 1, 3, 0, 0);
        m_wnd->SendMsg(nullptr, 98, 276, 0, 0, 0);
        // One record from the typed search and one from the paging. The ASSERT protects the two
        // index reads below.
        ASSERT_EQ(m_searchedNames.size(), 2u);
        EXPECT_EQ(Name(m_searchedNames[0]), c.first);
        EXPECT_EQ(Name(m_searchedNames[1]), c.paged);
        EXPECT_EQ(m_sentModeMsgs.back().val3, 2) << "the next page";
        // Back to the first page, since the next case again expects its paging to ask for page 2.
        m_wnd->m_page = 1;
    }
}

TEST_F(AuctionWnds, PagingRepeatsACategoryOrNumberSearch) {
    // The category and mode buttons share the number 174, so the sender's pointer is what tells
    // them apart.
    m_wnd->SendMsg(m_wnd->m_categoryButtons[2], 6, 174, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.back(), (SentModeMsg{mode_msgs::kAuctionSearch, 2, 0, 1, 0}));
    m_wnd->SendMsg(nullptr, 60, 1, 2, 0, 0);
    m_wnd->SendMsg(nullptr, 98, 276, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.back(), (SentModeMsg{mode_msgs::kAuctionSearch, 2, 0, 2, 0}));
    // The count is 2 and page 2 is already showing, so another step forward must not ask for page
    // 3.
    m_wnd->SendMsg(nullptr, 98, 276, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.back().val3, 2) << "not past the page count";
    // Switches from categories to a search mode whose text is read as a number: "1,500" is sent as
    // 1500 with kind 5, on page 1 again.
    m_wnd->SendMsg(m_wnd->m_modeButtons[1], 6, 174, 0, 0, 0);
    m_wnd->m_searchEdit->SetText("1,500");
    m_wnd->SendMsg(nullptr, 6, 280, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.back(), (SentModeMsg{mode_msgs::kAuctionSearch, 5, 1500, 1, 0}));
}

TEST_F(AuctionWnds, RegistrationReadsPricesWithCommasNeverNegativeNorWrapped) {
    struct Case {
        const char *start, *buyNow, *hours;
        SentModeMsg sent;
    };
    // 99999999999 does not fit in 32 bits and is sent as 999999999, nine digits long. A minus sign
    // is dropped, so "-5,000" registers 5000.
    const Case cases[] = {
        {"1,500", "2,000", "5", {202, 1500, 2000, 5, 0}},
        {"99999999999", "99999999999", "1", {202, 999999999, 999999999, 1, 0}},
        {"-5,000", "-6,000", "5", {202, 5000, 6000, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        AddTabWithItem();
        Typed(c.start, c.buyNow, c.hours);
        m_wnd->SendMsg(nullptr, 6, 277, 0, 0, 0);
        EXPECT_EQ(m_sentModeMsgs, std::vector<SentModeMsg>{c.sent});
        EXPECT_EQ(Lists().requestPending, 1);
        EXPECT_EQ(m_wnd->m_addButton->m_isDisabled, 1);
        // A request that is still pending would make the next case's registration be refused.
        Lists().requestPending = 0;
    }
}

// Each case has one edit that is empty or zero. Nothing is sent, message 1072 appears in white,
// and the focus goes to the edit at fault.
TEST_F(AuctionWnds, RegistrationRefusalsFocusTheFirstBadEdit) {
    struct Case {
        const char *start, *buyNow, *hours;
        int focused;  // 0 start, 1 buy-now, 2 hours
    };
    for (const Case c :
         {Case{"0", "5", "5", 0}, Case{"5", "", "5", 1}, Case{"5", "6", "0", 2}, Case{"5", "6", "", 2}}) {
        SCOPED_TRACE(testing::Message() << c.start << '/' << c.buyNow << '/' << c.hours);
        AddTabWithItem();
        Typed(c.start, c.buyNow, c.hours);
        m_wnd->SendMsg(nullptr, 6, 277, 0, 0, 0);
        EXPECT_TRUE(m_sentModeMsgs.empty());
        EXPECT_EQ(m_chatLines, (std::vector<ChatLine>{{GetMsgStr(1072), kWhite}}));
        UIEditCtrl* edits[3] = {m_wnd->m_startEdit, m_wnd->m_buyNowEdit, m_wnd->m_hoursEdit};
        EXPECT_EQ(g_windowMgr.GetFocusEdit(), edits[c.focused]);
    }
    // Pending, or without an item.
    AddTabWithItem();
    Lists().requestPending = 1;
    m_wnd->SendMsg(nullptr, 6, 277, 0, 0, 0);
    // The item goes while the request is still pending, and the answer changes from 1074 to 1073:
    // a missing item is reported ahead of a pending request. The last try shows 1073 without a
    // pending request too.
    m_wnd->ClearRegisterItem();
    m_wnd->SendMsg(nullptr, 6, 277, 0, 0, 0);
    Lists().requestPending = 0;
    m_wnd->SendMsg(nullptr, 6, 277, 0, 0, 0);
    EXPECT_EQ(m_chatLines,
              (std::vector<ChatLine>{
                  {GetMsgStr(1074), kWhite}, {GetMsgStr(1073), kWhite}, {GetMsgStr(1073), kWhite}}));
    EXPECT_TRUE(m_sentModeMsgs.empty());
}

// Corrections regroup the digits with commas, keep the buy-now price above the start price and
// hold the hours between 0 and 48. A buy-now edit that has the focus is left as typed, so "1000"
// stays below 1,500 until the user leaves it. Empty hours stay empty.
TEST_F(AuctionWnds, EditCorrections) {
    struct Case {
        const char *start, *buyNow, *hours;
        bool buyNowFocused, hoursFocused;
        const char *startShown, *buyNowShown, *hoursShown;
    };
    // A number keeps its first nine digits, so 2000000000 becomes 200,000,000 and the buy-now
    // price is raised to 200,000,001. With a start price of 999,999,999 one more would need a
    // tenth digit, so both prices stay equal.
    const Case cases[] = {
        {"999,999,999", "5", "", false, false, "999,999,999", "999,999,999", ""},
        {"2000000000", "5", "", false, false, "200,000,000", "200,000,001", ""},
        {"1,500", "1000", "", false, false, "1,500", "1,501", ""},
        {"1,500", "1000", "", true, false, "1,500", "1000", ""},
        {"1500", "3000", "60", false, true, "1,500", "3,000", "48"},
        {"1500", "3000", "-5", false, false, "1,500", "3,000", "0"},
        {"1500", "3000", "12", false, false, "1,500", "3,000", "12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << '/' << c.buyNow << '/' << c.hours);
        m_wnd->SendMsg(nullptr, 6, 271, 0, 0, 0);
        Typed(c.start, c.buyNow, c.hours);
        // The focus is set just before the correction because it decides whether the buy-now edit
        // may be changed.
        g_windowMgr.SetFocusEdit(c.buyNowFocused  ? m_wnd->m_buyNowEdit
                                 : c.hoursFocused ? m_wnd->m_hoursEdit
                                                  : nullptr);
        m_wnd->CorrectEdits();
        EXPECT_STREQ(m_wnd->m_startEdit->GetText(), c.startShown);
        EXPECT_STREQ(m_wnd->m_buyNowEdit->GetText(), c.buyNowShown);
        EXPECT_STREQ(m_wnd->m_hoursEdit->GetText(), c.hoursShown);
        g_windowMgr.SetFocusEdit(nullptr);
    }
    EXPECT_EQ(UIAuctionWnd::Fee(60), 576000);
    // A negative duration costs nothing instead of giving a negative fee.
    EXPECT_EQ(UIAuctionWnd::Fee(-3), 0);
}

// An unidentified item is refused with message 1171 even though its type, 5, would do; identified
// items of type 0 or 2 are refused with 1172. The drag ends either way, but for an accepted item
// the put message goes out before the end of the drag.
TEST_F(AuctionWnds, TakingTheItemToRegister) {
    struct Case {
        uint8_t identified;
        uint32_t type;
        std::vector<ChatLine> lines;
        bool taken;
    };
    const Case cases[] = {
        {0, 5, {{GetMsgStr(1171), kRed}}, false},
        {1, 2, {{GetMsgStr(1172), kRed}}, false},
        {1, 0, {{GetMsgStr(1172), kRed}}, false},
        {1, 4, {}, true},
    };
    m_wnd->SendMsg(nullptr, 6, 271, 0, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.identified) << '/' << c.type);
        // Empties the slot first, so a non-zero item id below can only come from this case's drop.
        m_wnd->ClearRegisterItem();
        m_sentModeMsgs.clear();
        m_chatLines.clear();
        InventoryItem item = Item(9, 1201, 3);
        item.m_type = c.type;
        item.m_isIdentified = c.identified;
        StartDrag(1, item, 3);
        m_wnd->OnDrop(0, 0, &m_drag);
        EXPECT_EQ(m_chatLines, c.lines);
        EXPECT_EQ(m_wnd->m_registerItem.GetItemId() != 0, c.taken);
        // Three pieces are dragged, yet the request asks for one: item index 9, count 1.
        const std::vector<SentModeMsg> sent =
            c.taken ? std::vector<SentModeMsg>{{mode_msgs::kAuctionPutItem, 9, 1, 0, 0},
                                               {mode_msgs::kEndDrag, 0, 0, 0, 0}}
                    : std::vector<SentModeMsg>{{mode_msgs::kEndDrag, 0, 0, 0, 0}};
        EXPECT_EQ(m_sentModeMsgs, sent);
    }
    // A second item takes the first back.
    m_sentModeMsgs.clear();
    // Relies on the last case, which left its item in the slot. Only the first message sent is
    // checked.
    m_wnd->SendMsg(nullptr, 38, 0, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.front(), (SentModeMsg{mode_msgs::kAuctionRegistration, 1, 0, 0, 0}));
}

// The ids run from 40 to 44, so id 43 lies in row 3. The pop-up then stands 140 to the right of
// the window's corner and 72 + 40 * 3 = 192 below it.
TEST_F(AuctionWnds, PopUpStandsBesideTheChosenRowAndOpensTheDialog) {
    for (int i = 0; i < 5; ++i) Lists().auctions.push_back(Entry(40 + i, 1201, 1000 + i, 5000 + i));
    // Moves the window first, so a pop-up placed relative to the screen instead of the window
    // would be noticed.
    m_wnd->Move(50, 60);
    m_wnd->SendMsg(nullptr, 99, 274, 43, 0, 0);
    UIWindow* menu = g_windowMgr.GetWindow(122);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(m_wnd->m_selectedRow, 3);
    EXPECT_EQ(menu->m_x, m_wnd->m_x + 140);
    EXPECT_EQ(menu->m_y, m_wnd->m_y + 72 + 40 * 3);
    // Buy now: the dialog takes the buy-now price.
    m_wnd->SendMsg(menu, 48, 1, 43, 0, 0);
    auto* dialog = dynamic_cast<UIAuctionMsgWnd*>(g_windowMgr.GetWindow(121));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->m_mode, UIAuctionMsgWnd::kBuyNow);
    EXPECT_EQ(dialog->m_auctionId, 43);
    EXPECT_EQ(dialog->m_price, 5003u);
    // A button release anywhere closes the pop-up and clears the selection.
    m_wnd->OnRBtnUp(5, 5);
    EXPECT_EQ(g_windowMgr.GetWindow(122), nullptr);
    EXPECT_EQ(m_wnd->m_selectedId, 0);
}

// Modes 0 and 3 send the typed price, with commas read away. Mode 1 ignores the edit and sends the
// price the dialog was given, 7000. Mode 2 sends a different request with the auction id alone.
TEST_F(AuctionWnds, DialogModesSendTheirRequests) {
    struct Case {
        int mode;
        const char* typed;
        SentModeMsg sent;
    };
    const Case cases[] = {
        {0, "1,500", {204, 43, 1500, 0, 0}},
        {3, "2000", {204, 43, 2000, 0, 0}},
        {1, "", {204, 43, 7000, 0, 0}},
        {2, "", {207, 43, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        m_sentModeMsgs.clear();
        UIWindow* dialog = g_windowMgr.MakeWindow(121);
        ASSERT_NE(dialog, nullptr);
        // The mode is given first, then message 34 with the auction id, the item's name and the
        // price.
        dialog->SendMsg(nullptr, 13, c.mode, 0, 0, 0);
        dialog->SendMsg(nullptr, 34, 43, reinterpret_cast<intptr_t>("Knife"), 7000, 0);
        dynamic_cast<UIAuctionMsgWnd*>(dialog)->m_priceEdit->SetText(c.typed);
        dialog->SendMsg(nullptr, 6, 143, 0, 0, 0);
        EXPECT_EQ(m_sentModeMsgs, std::vector<SentModeMsg>{c.sent});
        EXPECT_EQ(g_windowMgr.GetWindow(121), nullptr);
    }
}

// Opening the sell tab asks for the player's own list. Cancelling sends the chosen auction's id
// first and the new search for page 1 after it.
TEST_F(AuctionWnds, SellTabCancelEndsTheSaleAndSearchesAgain) {
    Lists().auctions.push_back(Entry(40, 1201, 1000, 5000));
    m_wnd->SendMsg(nullptr, 6, 272, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.back(), (SentModeMsg{mode_msgs::kAuctionMyList, 0, 0, 0, 0}));
    m_wnd->SendMsg(nullptr, 98, 274, 40, 0, 0);
    EXPECT_EQ(m_wnd->m_selectedId, 40);
    EXPECT_TRUE(m_wnd->m_finishButton->IsShow());
    m_sentModeMsgs.clear();
    m_wnd->SendMsg(nullptr, 6, 144, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kAuctionCancelSale, 40, 0, 0, 0},
                                                        {mode_msgs::kAuctionSearch, 0, 0, 1, 0}}));
}

TEST_F(AuctionWnds, FinishAndBuyButtonsOpenTheDialogForTheSelection) {
    Lists().auctions.push_back(Entry(40, 1201, 1000, 5000));
    struct Case {
        int tab, button, mode;
    };
    for (const Case c :
         {Case{272, 278, UIAuctionMsgWnd::kEndSale}, Case{273, 279, UIAuctionMsgWnd::kBidAgain}}) {
        SCOPED_TRACE(c.button);
        m_wnd->SendMsg(nullptr, 6, c.tab, 0, 0, 0);
        // Pressed before anything is chosen on this tab. In the second pass the auction chosen in
        // the first must no longer count.
        m_wnd->SendMsg(nullptr, 6, c.button, 0, 0, 0);
        EXPECT_EQ(g_windowMgr.GetWindow(121), nullptr) << "nothing without a selection";
        m_wnd->SendMsg(nullptr, 98, 274, 40, 0, 0);
        m_wnd->SendMsg(nullptr, 6, c.button, 0, 0, 0);
        auto* dialog = dynamic_cast<UIAuctionMsgWnd*>(g_windowMgr.GetWindow(121));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->m_mode, c.mode);
        // The entry costs 1000 now and 5000 to buy at once; both dialogs take the first.
        EXPECT_EQ(dialog->m_price, 1000u) << "the current price";
        // A dialog left open would fail the next pass, which begins by expecting none.
        g_windowMgr.DeleteWindow(121);
    }
}

}  // namespace
}  // namespace auction_wnds_test
