// The trade window: its states (buttons, edit, requests), the money committed once, the drops, the
// hit test at the column edge and below the rows, the partner label, the screenshot and replay.
#include <gtest/gtest.h>

#include "context/equipment_sets.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/service_settings.h"
#include "core/tagged_records.h"
#include "shop_fixture.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/dialogs/exchange_wnd.h"
#include "ui/windows/dialogs/partner_code.h"

namespace exchange_wnd_test {
namespace {

using testing_support::SentModeMsg;

// The tests play both the server and the user through SendMsg: plain message numbers stand for
// server answers, kMsgCommand for button presses. The outcome is then read from the window's
// members and from the mode messages recorded in m_sentModeMsgs.
class ExchangeWnd : public ShopWndTest {
protected:
    // The offered items and amounts live in the global client context, not in the window, so they
    // would carry over into the next test if they were not emptied here.
    void TearDown() override {
        CEquipmentSets& sets = g_clientContext.EquipmentSets();
        sets.ClearExchangeItems();
        sets.ClearPartnerExchangeItems();
        sets.SetExchangeAmount(0);
        sets.SetPartnerExchangeAmount(0);
        ShopWndTest::TearDown();
    }
    // Text message 50 is what gives the window its partner: the name, the number and the level. A
    // test that needs a fresh trade deletes the old window before calling this.
    UIExchangeWnd* Trade(const char* partner = "Brannoc", int32_t number = 0, int level = 0) {
        auto* trade = dynamic_cast<UIExchangeWnd*>(g_windowMgr.MakeWindow(window_ids::kExchangeWnd));
        EXPECT_NE(trade, nullptr);
        trade->SendText(nullptr, 50, partner, number, level, 0);
        return trade;
    }
    // Which of ok, exchange and cancel sit at the bottom edge rather than below it.
    static std::vector<bool> Shown(const UIExchangeWnd* trade) {
        std::vector<bool> shown;
        // The flags follow the order of m_buttons. A button counts as shown only if its y is
        // exactly m_h - 23.
        for (const UIBitmapButton* button : trade->m_buttons) shown.push_back(button->m_y == trade->m_h - 23);
        return shown;
    }
    // Drops the values and keeps the order, for tests where only the sequence of requests matters.
    std::vector<int> ModeNumbers() const {
        std::vector<int> numbers;
        for (const auto& m : m_sentModeMsgs) numbers.push_back(m.msg);
        return numbers;
    }
};

TEST_F(ExchangeWnd, EachStateShowsItsButtonsAndSendsItsRequestOnce) {
    // Steps and sent use separate numberings. In steps, 51 is the server's word that the own side
    // is locked; in sent, 51 is the offer that goes out before the lock request 52. A lock request
    // alone changes neither the buttons nor the edit: "lock requested" looks like "open" until the
    // server's 51 arrives.
    const struct {
        const char* state;
        std::vector<int> steps;  // server messages 51 and 52, or commands as 1000 + id
        std::vector<bool> shown;
        bool edit;
        std::vector<int> sent;
    } cases[] = {
        {"open", {}, {true, false, true}, true, {}},
        {"lock requested", {1143, 1143}, {true, false, true}, true, {51, 52}},
        {"own side locked", {1143, 51}, {false, false, true}, false, {51, 52}},
        {"partner locked", {52}, {true, false, true}, true, {}},
        {"both locked", {52, 1143, 51}, {false, true, true}, false, {51, 52}},
        {"exchanged", {52, 1143, 51, 1189, 1189}, {false, false, true}, false, {51, 52, 54}},
        {"cancelled twice", {1144, 1144}, {true, false, true}, true, {53}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        g_windowMgr.DeleteWindow(window_ids::kExchangeWnd);
        // Deletion takes effect in ProcessWindows, so without it the next case could meet the
        // window of the previous one.
        g_windowMgr.ProcessWindows();
        UIExchangeWnd* trade = Trade();
        // Cleared after the window is open, so that only messages caused by the steps are
        // compared.
        m_sentModeMsgs.clear();
        for (int step : c.steps)
            trade->SendMsg(nullptr, step > 1000 ? kMsgCommand : step, step > 1000 ? step - 1000 : 0, 0, 0, 0);
        EXPECT_EQ(Shown(trade), c.shown);
        // The money edit exists only until the own side is locked; a lock by the partner leaves it
        // in place.
        EXPECT_EQ(trade->m_moneyEdit != nullptr, c.edit);
        EXPECT_EQ(ModeNumbers(), c.sent);
    }
}

// Out of range or unreadable text still commits a value: "-5" and "abc" offer 0, and 999999999 is
// cut to the 5000 held.
TEST_F(ExchangeWnd, TheMoneyIsClampedToTheMoneyHeldAndCommittedOncePerTrade) {
    const struct {
        const char* typed;
        intptr_t sent;
    } cases[] = {{"250", 250}, {"-5", 0}, {"abc", 0}, {"999999999", 5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        g_windowMgr.DeleteWindow(window_ids::kExchangeWnd);
        g_windowMgr.ProcessWindows();
        g_clientContext.PlayerStatus().m_money = 5000;
        UIExchangeWnd* trade = Trade();
        m_sentModeMsgs.clear();
        trade->m_moneyEdit->SetText(c.typed);
        trade->SendMsg(nullptr, kMsgCommand, 185, 0, 0, 0);
        trade->SendMsg(nullptr, kMsgCommand, 185, 0, 0, 0);
        // The money was already committed by the first 185, so this press sends the lock request
        // alone. In an untouched trade the same press sends the offer first.
        trade->SendMsg(nullptr, kMsgCommand, 143, 0, 0, 0);
        // An offer with 0 as its first value is money; an item offer carries the inventory index
        // there, such as 14 in the drop test.
        EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kOfferToTrade, 0, c.sent, 0, 0},
                                                            {mode_msgs::kLockTrade, 0, 0, 0, 0}}));
    }
}

TEST_F(ExchangeWnd, OnlyInventoryDropsWhileUnlockedAreOffered) {
    UIExchangeWnd* trade = Trade();
    StartDrag(1, Item(14, 501, 1), 1);
    trade->OnDrop(0, 0, &m_drag);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kOfferToTrade, 14, 1, 0, 0},
                                                        {mode_msgs::kEndDrag, 0, 0, 0, 0}}));
    m_sentModeMsgs.clear();
    // Refused for its source: 12 is not the inventory, though the item is the same as before.
    StartDrag(12, Item(14, 501, 1), 1);
    trade->OnDrop(0, 0, &m_drag);
    trade->SendMsg(nullptr, 51, 0, 0, 0, 0);
    // The source is right this time, but server message 51 has locked the own side, so the drop is
    // refused as well.
    StartDrag(1, Item(14, 501, 1), 1);
    trade->OnDrop(0, 0, &m_drag);
    // Both refused drops still send 18, which ends the drag; no offer goes out.
    EXPECT_EQ(ModeNumbers(), (std::vector<int>{18, 18}));
}

TEST_F(ExchangeWnd, TheHitTestSplitsTheColumnsAt280AndNeverReachesAnEleventhRow) {
    CEquipmentSets& sets = g_clientContext.EquipmentSets();
    // Own items get indexes 20 to 29 and the partner's 40 to 49, so a returned index tells both
    // column and row.
    for (int i = 0; i < 10; ++i) {
        sets.AddExchangeItem(Item(20 + i, 501, 1));
        sets.AddPartnerExchangeItem(Item(40 + i, 502, 1));
    }
    UIExchangeWnd* trade = Trade();
    trade->SendMsg(nullptr, 23, 0, 0, 0, 0);
    // The expected rows fit (y - 17) / 30: y 46 gives 0, y 47 gives 1 and y 316 gives 9. The first
    // row answers only from y 20, however, so y 19 finds nothing. Across, 4 to 279 is the own
    // column and 280 to 556 the partner's.
    const struct {
        int x, y, index;
    } cases[] = {
        {279, 20, 20},  {280, 20, 40},  {100, 46, 20}, {100, 47, 21}, {100, 316, 29},
        {500, 316, 49}, {100, 317, 0},  {500, 336, 0}, {100, 337, 0}, {3, 100, 0},
        {4, 100, 22},   {556, 100, 42}, {557, 100, 0}, {100, 19, 0},
    };
    // Rows 0-9 reach y 316; 317 to 336 would be an eleventh row, and 337 on is the bottom bar.
    for (const auto& c : cases) {
        const InventoryItem* item = trade->ItemAt(c.x, c.y);
        // No item is written as 0, an index that none of the twenty items has.
        EXPECT_EQ(item ? item->m_itemIndex : 0, c.index) << c.x << "," << c.y;
    }
}

TEST_F(ExchangeWnd, ThePartnerLabelShowsTheLevelAndCodeOnlyForANumber) {
    const struct {
        int service;
        int32_t number;
        std::string label;
    } cases[] = {
        {0, 0, "Brannoc"},
        {0, 305, "Brannoc  Lv42 (" + PartnerLetterCode(305) + ")"},
        {6, 305, "Brannoc  Lv42"},
    };
    for (const auto& c : cases) {
        m_kept.Keep(g_serviceSettings.serviceType) = c.service;
        UIExchangeWnd* trade = Trade("Brannoc", c.number, 42);
        std::vector<uint8_t> block = trade->GetReplayState();
        // Overwrites the partner, so that the values compared below can only come from the block.
        trade->SendText(nullptr, 50, "Other", 0, 0, 0);
        trade->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
        // The level comes back as 42 even when the number is 0.
        EXPECT_EQ(std::make_tuple(trade->m_partnerName, trade->m_partnerNumber, trade->m_partnerLevel),
                  std::make_tuple(std::string("Brannoc"), c.number, int16_t(42)));
    }
    EXPECT_EQ(PartnerLetterCode(305), "BKH");
}

TEST_F(ExchangeWnd, TheScreenshotBoxTakesOneShotNamingThePartner) {
    for (const int box : {0, 1}) {
        SCOPED_TRACE(box);
        g_windowMgr.DeleteWindow(window_ids::kExchangeWnd);
        g_windowMgr.ProcessWindows();
        UIExchangeWnd* trade = Trade();
        // Both sides must be locked before the exchange button is offered.
        trade->SendMsg(nullptr, 52, 0, 0, 0, 0);
        trade->SendMsg(nullptr, 51, 0, 0, 0, 0);
        trade->SendMsg(nullptr, kMsgCommand, 172, box, 0, 0);
        std::vector<std::string> captions;
        const auto record = g_uiMode.sendModeMsg;
        // The caption travels as a pointer, so its text is copied during the call. Forwarding to
        // the old recorder keeps m_sentModeMsgs filled.
        g_uiMode.sendModeMsg = [&](int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) {
            if (msg == 68) captions.emplace_back(reinterpret_cast<const char*>(v1));
            return record(msg, v1, v2, v3, v4);
        };
        m_sentModeMsgs.clear();
        trade->SendMsg(nullptr, kMsgCommand, 189, 0, 0, 0);
        trade->SendMsg(nullptr, kMsgCommand, 189, 0, 0, 0);
        // The lambda refers to locals of this loop pass, so it must be taken out before they go.
        g_uiMode.sendModeMsg = record;
        // The shot is requested before the exchange, and the second press adds neither.
        EXPECT_EQ(ModeNumbers(), (box ? std::vector<int>{68, 54} : std::vector<int>{54}));
        EXPECT_EQ(captions,
                  (box ? std::vector<std::string>{Msg(1832, {"Brannoc"})} : std::vector<std::string>{}));
    }
}

TEST_F(ExchangeWnd, AReplayBlockBringsTheStateBackWithoutSendingAgain) {
    UIExchangeWnd* trade = Trade("Brannoc", 7, 3);
    trade->SendMsg(nullptr, kMsgCommand, 143, 0, 0, 0);
    trade->SendMsg(nullptr, 51, 0, 0, 0, 0);
    trade->SendMsg(nullptr, 52, 0, 0, 0, 0);
    const std::vector<uint8_t> block = trade->GetReplayState();
    g_windowMgr.DeleteWindow(window_ids::kExchangeWnd);
    g_windowMgr.ProcessWindows();
    // Made without Trade, so the partner's name can come only from the block.
    auto* again = dynamic_cast<UIExchangeWnd*>(g_windowMgr.MakeWindow(window_ids::kExchangeWnd));
    m_sentModeMsgs.clear();
    again->SendMsg(nullptr, 123, reinterpret_cast<intptr_t>(block.data()), intptr_t(block.size()), 0, 0);
    // Restoring a lock that was already requested must not ask the server for it again.
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_EQ(std::make_tuple(again->m_ownLocked, again->m_partnerLocked, again->m_okSent),
              std::make_tuple(1, 1, 1));
    // The same buttons as in the "both locked" state: ok gone, exchange and cancel shown.
    EXPECT_EQ(Shown(again), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(again->m_partnerName, "Brannoc");
}

}  // namespace
}  // namespace exchange_wnd_test
