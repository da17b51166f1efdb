// The store search window: the form's checks before a search goes out, the request it hands the mode,
// the result pages from the cache and the server, the statuses, and opening a found store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "context/state_resets.h"
#include "context/window_states.h"
#include "core/lua_host.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "data/item_info_mgr.h"
#include "data/item_tables.h"
#include "search_store_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/text_button.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/search_store_info_wnd.h"
#include "ui_fixture.h"

namespace {

using namespace mode_msgs;
// A request the window sent: its message, then its values; a search's in place of its record: type,
// highest and lowest price, the count of item ids, then the item and card ids.
using Request = std::vector<intptr_t>;

// Drives the store search window with the messages its controls send and checks what it requests,
// shows and stores. The fixture hooks the mode port: outgoing requests land in m_requests, balloon
// texts in m_balloon, and modal boxes are answered from m_answerYes. No server takes part; a test
// puts results into the shared window states with Arrive and then sends the refresh message that
// makes the window take them up. The message texts and the layout are set up before window 181 is
// made, and teardown removes the window before it resets them.
class SearchStoreTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Runs as the frame of a waiting modal box: it counts the frame and answers Enter or
        // Cancel by m_answerYes, so no test waits for a user. m_lastModalBox is used unchecked, so
        // a box must be up whenever a frame runs.
        g_uiMode.runModeFrame = [this] {
            ++m_boxes;
            g_windowMgr.m_lastModalBox->SendMsg(nullptr, m_answerYes ? kMsgEnter : kMsgCancel, 0, 0, 0, 0);
            g_windowMgr.ProcessWindows();
            return true;
        };
        // A search is flattened into plain numbers during the call, because v1 is then the address
        // of a record and no expected value could match it. A search for item 6201 with a lowest
        // price of 100 is stored as kStoreSearch, 0, 0, 100, 1, 6201.
        g_uiMode.sendModeMsg = [this](int msg, intptr_t v1, intptr_t v2, intptr_t v3,
                                      intptr_t v4) -> intptr_t {
            Request request{msg, v1, v2, v3, v4};
            if (msg == kStoreSearch) {
                const auto& search = *reinterpret_cast<const StoreSearchRequest*>(v1);
                request = {msg, search.storeType, search.highest, search.lowest,
                           intptr_t(search.items.size())};
                request.insert(request.end(), search.items.begin(), search.items.end());
                request.insert(request.end(), search.cards.begin(), search.cards.end());
            }
            m_requests.push_back(request);
            return 0;
        };
        g_uiMode.showBalloonText = [this](const std::string& text, int, int, uint32_t) { m_balloon = text; };
        LoadMsgStringTable();
        m_oldLua = search_store_fixture::UseLayout();
        m_wnd = dynamic_cast<UISerachStoreInfoWnd*>(g_windowMgr.MakeWindow(181));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use m_wnd
        // unchecked. TearDown still runs.
        ASSERT_NE(m_wnd, nullptr);
    }
    void TearDown() override {
        // The window goes first, while the state, the texts and the Lua host it was made with are
        // still there.
        g_windowMgr.RemoveAllWindows();
        g_clientContext.StateResets().ResetZoneState();
        ResetMsgStringTable();
        UITest::TearDown();
        g_clientContext.LuaDataFiles().m_luaHost = std::move(m_oldLua);
    }
    static CWindowStates& States() { return g_clientContext.WindowStates(); }
    // Fills the form and presses Find.
    void Find(const char* item, const char* card = "", const char* lowest = "", const char* highest = "") {
        // All four fields are written on every call, so an omitted argument clears what an earlier
        // search left in its field.
        m_wnd->m_itemEdit->SetText(item);
        m_wnd->m_cardEdit->SetText(card);
        m_wnd->m_lowestEdit->SetText(lowest);
        m_wnd->m_highestEdit->SetText(highest);
        m_wnd->SendMsg(nullptr, kMsgCommand, 324, 0, 0, 0);
    }
    // 276 is the step to the next page; 275 is the step back.
    void Next() { m_wnd->SendMsg(nullptr, kCtlTreeClick, 276, 0, 0, 0); }
    // The store id of the first row shown.
    int FirstShownStore() {
        // The point lies 5 pixels into the first row, in the store name column. The answer is -1
        // when that row has no result.
        const ShopSearchResult* r = m_wnd->GetItemAt(100, UISerachStoreInfoWnd::kListTop + 5);
        return r ? r->storeId : -1;
    }

    // "Ember Lantern" is a whole name and also the start of another, which separates an exact
    // search from a contains search. Two cards share "Glowing", so one card text yields two ids.
    // As a member, the fixture exists before SetUp and until after TearDown.
    const testing_support::ItemTablesFixture m_tables{
        {{6201, "Ember Lantern", "Lamp", 1},
         {6202, "Ember Lantern Oil", "Flask", 0},
         {4301, "Wisp Card", "", 0},
         {4302, "Moth Card", "", 0},
         {4303, "Newt Card", "", 0}},
        {{4301, "Glowing", false}, {4302, "Glowing", true}, {4303, "Damp", false}}};
    UISerachStoreInfoWnd* m_wnd = nullptr;
    // Owns the replaced Lua host during the test; TearDown moves it back.
    std::unique_ptr<CLuaHost> m_oldLua;
    // Modal frames run so far, which equals the boxes shown as long as one answer closes a box.
    int m_boxes = 0;
    bool m_answerYes = false;
    std::string m_balloon;
    std::vector<Request> m_requests;
};

TEST_F(SearchStoreTest, FindAndTheLaterFieldsWaitForAnItemName) {
    // Nothing but SetUp has run yet, so making the window is what sets this flag.
    EXPECT_EQ(States().m_storeSearchOpen, 1);
    m_wnd->OnDraw();
    EXPECT_TRUE(m_wnd->m_findButton->m_isDisabled);
    EXPECT_TRUE(m_wnd->m_cardEdit->m_isDisabled && m_wnd->m_lowestEdit->m_isDisabled &&
                m_wnd->m_highestEdit->m_isDisabled);
    m_wnd->m_itemEdit->SetText("Ember");
    // The flags are read after a draw, since changing the text with SetText need not update them
    // by itself.
    m_wnd->OnDraw();
    EXPECT_FALSE(m_wnd->m_findButton->m_isDisabled);
    EXPECT_FALSE(m_wnd->m_cardEdit->m_isDisabled || m_wnd->m_lowestEdit->m_isDisabled ||
                 m_wnd->m_highestEdit->m_isDisabled);
}

TEST_F(SearchStoreTest, ARefusedFormSendsNothingAndSaysWhy) {
    // Twenty-one lanterns: more ids than one request may carry.
    CItemInfoMgr& info = *CItemInfoMgr::GetInstance();
    for (int i = 0; i < 21; ++i) info.SetIdentifiedNames(7000 + i, "Flint " + std::to_string(i), "");
    LoadItemTables();
    // Each row is meant to fail for one reason, so the status names the check that refused it. The
    // price rows share 1804: a highest below the lowest, a leading zero, a sign, a trailing space,
    // and values above 2147483647.
    struct Case {
        const char *item, *card, *lowest, *highest;
        int contains, status;
    } cases[] = {
        {"", "", "", "", 0, 1809},
        {"Ember", "", "", "", 0, 1799},  // no whole name without the contains box
        {"Ember Lantern", "Bright", "", "", 0, 1812},
        {"Flint", "", "", "", 1, 1784},
        {"Ember Lantern", "", "100", "50", 0, 1804},
        {"Ember Lantern", "", "0100", "", 0, 1804},
        {"Ember Lantern", "", "+100", "", 0, 1804},
        {"Ember Lantern", "", "100 ", "", 0, 1804},
        {"Ember Lantern", "", "123456789012", "", 0, 1804},
        {"Ember Lantern", "", "", "2147483648", 0, 1804},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + "|" + c.card + "|" + c.lowest + "|" + c.highest);
        // The window is shared by all rows, so the contains box is set each time; otherwise the
        // "Flint" row would leave it on for the price rows.
        m_wnd->SendMsg(nullptr, kMsgCommand, kIdCheckBox, c.contains, 0, 0);
        Find(c.item, c.card, c.lowest, c.highest);
        // The list is not cleared between rows, so a request sent by one row would fail the later
        // ones too.
        EXPECT_TRUE(m_requests.empty());
        EXPECT_EQ(m_wnd->m_status, GetMsgStr(c.status));
        // A refusal must not leave the window waiting for an answer that will never come.
        EXPECT_EQ(m_wnd->m_searching, 0);
        EXPECT_FALSE(m_wnd->m_findButton->m_isDisabled);
    }
}

TEST_F(SearchStoreTest, TheLowestPriceAloneIsAcceptedWithTheHighestSentAsZero) {
    const struct {
        const char *lowest, *highest;
        int32_t sentHighest, sentLowest;
    } cases[] = {{"100", "", 0, 100}, {"", "", 0, 0}, {"0", "2147483647", 2147483647u, 0}, {"7", "7", 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.lowest) + "|" + c.highest);
        m_requests.clear();
        Find("Ember Lantern", "", c.lowest, c.highest);
        // The highest price comes before the lowest. The contains box is off, so the name yields
        // 6201 alone and not 6202.
        EXPECT_EQ(m_requests,
                  (std::vector<Request>{{kStoreSearch, 0, c.sentHighest, c.sentLowest, 1, 6201}}));
        EXPECT_EQ(m_wnd->m_searching, 1) << "the server's answer ends the search";
        // This refresh ends the pending search even though no results were stored, so the next row
        // starts from an idle window.
        m_wnd->SendMsg(nullptr, kMsgRefresh, 1, 143, 0, 0);
        EXPECT_EQ(m_wnd->m_searching, 0);
    }
}

TEST_F(SearchStoreTest, TheSearchCarriesTypePricesAndItemsBeforeCards) {
    // The sender tells the window which radio button was pressed, as the command id is the same
    // kIdRadioButton; a null sender would not do here.
    m_wnd->SendMsg(m_wnd->m_typeButtons[1], kMsgCommand, kIdRadioButton, 0, 0, 0);
    m_wnd->SendMsg(nullptr, kMsgCommand, kIdCheckBox, 1, 0, 0);
    Find("Ember Lantern", "Glowing", "1500", "70000");
    // The 2 counts the items alone. The cards 4301 and 4302 follow them, so a reader of this list
    // finds the cards after skipping that many ids.
    EXPECT_EQ(m_requests, (std::vector<Request>{{kStoreSearch, 1, 70000, 1500, 2, 6201, 6202, 4301, 4302}}));
    EXPECT_EQ(m_wnd->m_typeButtons[0]->m_state, 0);
    EXPECT_EQ(m_wnd->m_typeButtons[1]->m_state, 1);
    EXPECT_TRUE(m_wnd->m_findButton->m_isDisabled) << "disabled while the search is pending";
}

TEST_F(SearchStoreTest, PagesComeFromTheCacheThenFromTheServer) {
    m_wnd->SendMsg(nullptr, kMsgRefresh, 1, 346, 0, 0);
    // Thirty results fill three pages of ten, so page n starts at store 500 + 10 * (n - 1): 500,
    // 510, 520.
    search_store_fixture::Arrive(0, 30, true);
    m_wnd->SendMsg(nullptr, kMsgRefresh, 1, 143, 0, 0);
    EXPECT_TRUE(m_wnd->m_previousButton->m_isDisabled);
    EXPECT_EQ(FirstShownStore(), 500);
    Next();
    EXPECT_EQ(FirstShownStore(), 510);
    Next();
    EXPECT_EQ(m_wnd->m_page, 3);
    EXPECT_EQ(FirstShownStore(), 520);
    EXPECT_FALSE(m_wnd->m_nextButton->m_isDisabled) << "the server holds more";
    EXPECT_TRUE(m_requests.empty());
    // Page 4 would start at result 30, one past the cache, so this step has to ask the server. The
    // page number moves on at once, before the answer.
    Next();
    EXPECT_EQ(m_requests, (std::vector<Request>{{kStoreSearchNextPage, 0, 0, 0, 0}}));
    EXPECT_EQ(m_wnd->m_page, 4);
    EXPECT_EQ(FirstShownStore(), -1) << "nothing to show until the page arrives";
    // The new results are appended behind the cached thirty, so page 4 starts at store 530.
    search_store_fixture::Arrive(30, 5, false);
    m_wnd->SendMsg(nullptr, kMsgRefresh, 1, 143, 0, 0);
    EXPECT_EQ(FirstShownStore(), 530);
    EXPECT_TRUE(m_wnd->m_nextButton->m_isDisabled);
    // The message bypasses the disabled button, so the window itself has to refuse to go past the
    // last page.
    Next();
    EXPECT_EQ(m_wnd->m_page, 4);
    EXPECT_EQ(m_requests.size(), 1u);
    m_wnd->SendMsg(nullptr, kCtlTreeClick, 275, 0, 0, 0);
    EXPECT_EQ(FirstShownStore(), 520);
}

TEST_F(SearchStoreTest, TheServerStatusesAndTheirBoxes) {
    search_store_fixture::Arrive(0, 12, true);
    m_wnd->m_page = 2;
    // 9003 is the owner Arrive gives to result 3. Twelve results make page 2 a real page, so a
    // reset to page 1 can be noticed.
    States().m_storeSearchChosenOwner = 9003;
    m_wnd->SendMsg(nullptr, kMsgRefresh, 1, 3, 0, 0);
    EXPECT_EQ(m_boxes, 1);
    EXPECT_EQ(States().m_shopSearchResults.size(), 12u);
    EXPECT_EQ(States().m_storeSearchChosenOwner, 9003);
    // Status 4 drops the chosen owner, which status 3 kept, yet it leaves the page alone.
    m_wnd->SendMsg(nullptr, kMsgRefresh, 1, 4, 0, 0);
    EXPECT_EQ(m_boxes, 2);
    EXPECT_EQ(States().m_storeSearchChosenOwner, -1);
    EXPECT_EQ(m_wnd->m_page, 2);
    m_wnd->SendMsg(nullptr, kMsgRefresh, 1, 2, 0, 0);
    EXPECT_EQ(m_wnd->m_status, GetMsgStr(1798));
    // Status 0 empties the list and returns to page 1. Next is disabled although Arrive had
    // announced more pages.
    m_wnd->SendMsg(nullptr, kMsgRefresh, 1, 0, 0, 0);
    EXPECT_EQ(m_wnd->m_status, GetMsgStr(1803));
    EXPECT_TRUE(States().m_shopSearchResults.empty());
    EXPECT_EQ(m_wnd->m_page, 1);
    EXPECT_TRUE(m_wnd->m_nextButton->m_isDisabled);
}

TEST_F(SearchStoreTest, ADoubleClickOnAStoreNameOpensItAskingOnlyOutsideModeZero) {
    search_store_fixture::Arrive(0, 3, false);
    // One row height below the top is the second row, result 1: owner 9001 and store 501.
    const int nameX = 100, rowY = UISerachStoreInfoWnd::kListTop + UISerachStoreInfoWnd::kRowHeight + 5;
    m_wnd->OnLBtnDblClk(200, rowY);  // the item column opens nothing
    EXPECT_TRUE(m_requests.empty());
    m_wnd->OnLBtnDblClk(nameX, rowY);
    EXPECT_EQ(m_boxes, 0);
    EXPECT_EQ(m_requests, (std::vector<Request>{{kOpenFoundStore, 9001, 501, 6201, 0}}));
    EXPECT_EQ(States().m_storeSearchChosenOwner, 9001);

    // A kind other than 0 makes the window ask first. The row below is used so that the owner must
    // change from 9001 to 9002.
    States().m_shopSearchKind = 1;
    m_requests.clear();
    m_answerYes = false;
    m_wnd->OnLBtnDblClk(nameX, rowY + UISerachStoreInfoWnd::kRowHeight);
    EXPECT_EQ(m_boxes, 1);
    EXPECT_TRUE(m_requests.empty());
    m_answerYes = true;
    m_wnd->OnLBtnDblClk(nameX, rowY + UISerachStoreInfoWnd::kRowHeight);
    EXPECT_EQ(m_boxes, 2);
    // The list was cleared before the refused attempt, so the single request belongs to the
    // accepted one.
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0][0], kOpenFoundStore);
    EXPECT_EQ(States().m_storeSearchChosenOwner, 9002);
}

TEST_F(SearchStoreTest, TheRowsAnswerTheMouseByColumn) {
    search_store_fixture::Arrive(0, 2, false);
    const int rowY = UISerachStoreInfoWnd::kListTop + 5;
    m_wnd->OnMouseHover(100, rowY);
    EXPECT_EQ(m_balloon, "Stall 0");
    EXPECT_EQ(m_cursors, std::vector<int>{2});
    m_wnd->OnMouseHover(200, rowY);
    EXPECT_EQ(m_balloon, "Ember Lantern");
    EXPECT_EQ(m_wnd->m_hoveredRow, 0);
    // With two results, row 2 is empty but still counts as hovered; a point outside the list gives
    // -1.
    m_wnd->OnMouseHover(200, rowY + 2 * UISerachStoreInfoWnd::kRowHeight);  // a row without a result
    EXPECT_EQ(m_wnd->m_hoveredRow, 2);
    m_wnd->OnMouseHover(200, 60);
    EXPECT_EQ(m_wnd->m_hoveredRow, -1);
    // The store name is tried first, because the item click afterwards opens window 12.
    m_wnd->OnRBtnDown(100, rowY);
    EXPECT_EQ(g_windowMgr.GetWindow(12), nullptr) << "the store name has no description";
    m_wnd->OnRBtnDown(200, rowY);
    EXPECT_NE(g_windowMgr.GetWindow(12), nullptr);
}

TEST_F(SearchStoreTest, ClosingEndsTheSearchAndForgetsIt) {
    search_store_fixture::Arrive(0, 3, true);
    // These fields get values unlike their reset ones, so the checks below prove that closing
    // resets them. m_wnd is not used after the close.
    States().m_storeSearchMarkX = 12;
    States().m_shopSearchRemaining = 4;
    m_wnd->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
    EXPECT_EQ(m_requests, (std::vector<Request>{{kStoreSearchEnd, 0, 0, 0, 0}}));
    EXPECT_EQ(g_windowMgr.GetWindow(181), nullptr);
    EXPECT_TRUE(States().m_shopSearchResults.empty());
    EXPECT_EQ(States().m_storeSearchMarkX, -1);
    EXPECT_EQ(States().m_shopSearchRemaining, 0);
    EXPECT_EQ(States().m_storeSearchOpen, 0);
}

// An accepted text is empty or the one decimal spelling of a value up to INT32_MAX, so "00" is
// refused although it means 0. The twenty-digit case exceeds even 64 bits, which catches an
// overflow that wraps round.
TEST(StorePrices, OnlyTheExactDecimalFormOfA32BitValue) {
    const struct {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {{"", true, 0},
                 {"0", true, 0},
                 {"100", true, 100},
                 {"2147483647", true, INT32_MAX},
                 {"2147483648", false, 0},
                 {"99999999999999999999", false, 0},
                 {"0100", false, 0},
                 {"+5", false, 0},
                 {" 5", false, 0},
                 {"5 ", false, 0},
                 {"5a", false, 0},
                 {"00", false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from -7 shows that the value is written in every case: a refused text must
        // store 0, not leave the old value.
        int32_t value = -7;
        EXPECT_EQ(ReadStorePrice(c.text, &value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
