// A trade from the request to its end: the refuse-all switch, the answers, the money and item
// offers, the locks, cancel, failure, completion and the final commit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chat_fixture.h"
#include "context/equipment_sets.h"
#include "context/game_option_flags.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/mode_item_requests.h"
#include "game/mode_trade_and_shop.h"
#include "support/titled_frame.h"
#include "writers/chat_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;

// A window that keeps the messages it is sent, with the first value read as text for message 50.
class RecordingWnd : public testing_support::TitledFrame {
public:
    int SendMsg(UIWindow* sender, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        messages.push_back(msg);
        // The name is copied during the call, so the test can read it after the sender's buffer is
        // gone.
        if (msg == 50) name = reinterpret_cast<const char*>(v1), values = {v2, v3};
        return TitledFrame::SendMsg(sender, msg, v1, v2, v3, v4);
    }
    std::vector<int> messages;
    std::string name;
    std::pair<intptr_t, intptr_t> values;
};

// Shared helpers for the trade tests. Packets go in through Pump, and the outcome is read from the
// trade state, the exchange amounts, the chat lines and the mode messages.
class TradePackets : public ChatPump {
protected:
    static CEquipmentSets& Sets() { return g_clientContext.EquipmentSets(); }
    static CItemLists& Lists() { return g_clientContext.ItemLists(); }
    // Registers the window under the given id, so that the packet handlers find it as if the game
    // had opened it.
    RecordingWnd* Record(int id) {
        auto* window = new RecordingWnd;
        g_windowMgr.RegisterWindow(id, window);
        return window;
    }
    // Plays one answer to an offer. The packet holds the index and the result but no amount; the
    // amount is the one remembered when the offer was made, so it has to be set first.
    void Offer(uint16_t index, uint32_t amount, uint8_t result = 0) {
        Game().Trade().m_tradeAddPending = 1;
        Game().Items().m_itemMoveReady = 0;
        Game().Trade().m_lastTradeAmount = amount;
        Pump(Fixed(0xea, 5, {{2, 2, index}, {4, 1, result}}));
        // Accepted or refused, an answer ends the wait and lets items be moved again. Otherwise
        // one refusal would block further offers.
        EXPECT_EQ(Game().Trade().m_tradeAddPending, 0);
        EXPECT_EQ(Game().Items().m_itemMoveReady, 1);
    }
    ShownLine Red(int n) { return {GetMsgStr(n), 0xFF, 0, ""}; }
};

// Builds a trade request in either form: 26 bytes with the name alone, or 32 bytes with a 4-byte
// number at 26 and a 2-byte number at 30.
std::string Request(uint16_t id, const std::string& name) {
    std::string p = id == 0xe5 ? Fixed(id, 26) : Fixed(id, 32, {{26, 4, 7001}, {30, 2, 88}});
    // The name is written over the bytes from offset 2. One of 24 letters ends right where the
    // extra numbers begin, so a reader must stop at the field's length.
    return p.replace(2, name.size(), name);
}

// With the switch on, a request is answered at once without a window; with it off, the accept
// window gets the name and numbers.
TEST_F(TradePackets, RequestsAreAskedOrRefusedByTheSwitch) {
    g_clientContext.GameOptionFlags().m_switches.noTrade = 1;
    Pump(Request(0xe5, "Orvek"));
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kExchangeAcceptWnd), nullptr);
    ASSERT_FALSE(Stage().m_sent.empty());
    // The refusal goes out as mode message 50 with the answer 4.
    EXPECT_EQ(Stage().m_sent[0], (std::pair<int, intptr_t>{50, 4}));

    g_clientContext.GameOptionFlags().m_switches.noTrade = 0;
    RecordingWnd* ask = Record(window_ids::kExchangeAcceptWnd);
    Pump(Request(0x1f4, std::string(24, 'n')));
    EXPECT_EQ(ask->name, std::string(24, 'n')) << "a full name field has no zero";
    // Both numbers come from the end of the longer packet, so they also show that the name field
    // was not overrun.
    EXPECT_EQ(ask->values, (std::pair<intptr_t, intptr_t>{7001, 88}));
    EXPECT_EQ(Game().Trade().m_tradePartnerName, std::string(24, 'n'));
}

// Walks through the answers to a trade request: those with a notice, those without, and the one
// that opens the trade.
TEST_F(TradePackets, AnswersOpenTheTradeOrSayWhyNot) {
    // The notice for answer 5 names the partner, and the name is not in the packet.
    Game().Trade().m_tradePartnerName = "Orvek";
    const std::pair<uint8_t, int> refusals[] = {{0, 70}, {1, 71}, {2, 72}, {4, 69}};
    for (const auto& [answer, message] : refusals) {
        Lines().clear();
        Pump(Fixed(0xe7, 3, {{2, 1, answer}}));
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0], Red(message));
    }
    Lines().clear();
    // Answer 5 has no line in the short packet, though it has one in the longer packet below.
    // Answer 9 is unknown and is passed over quietly.
    Pump(Fixed(0xe7, 3, {{2, 1, 5}}) + Fixed(0xe7, 3, {{2, 1, 9}}));
    EXPECT_TRUE(Lines().empty());
    Pump(Fixed(0x1f5, 9, {{2, 1, 5}}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].text, FormatMsgText(GetMsgStr(1708), {std::string("Orvek")}));
    EXPECT_EQ(Game().Trade().m_tradeOpen, 0);

    // Leftover amounts from an earlier trade: opening a new one must set both sides back to 0.
    Sets().SetExchangeAmount(40);
    Sets().SetPartnerExchangeAmount(50);
    Pump(Fixed(0x1f5, 9, {{2, 1, 3}, {3, 4, 7002}, {7, 2, 61}}));
    EXPECT_EQ(Game().Trade().m_tradeOpen, 1);
    EXPECT_EQ(Sets().GetExchangeAmount(), 0);
    EXPECT_EQ(Sets().GetPartnerExchangeAmount(), 0);
    EXPECT_NE(g_windowMgr.GetWindow(window_ids::kExchangeWnd), nullptr);
    ASSERT_FALSE(ModeMessages().empty());
    EXPECT_EQ(ModeMessages()[0], 40);
}

// Checks that accepted offers leave the player's purse or bag and appear in the exchange, and that
// refused ones change nothing.
TEST_F(TradePackets, OffersMoveMoneyAndItemsIntoTheExchange) {
    // Index 0 stands for money. Offers of 500 and 300 add up to 800 in the exchange and leave 2000
    // - 800 = 1200.
    g_clientContext.PlayerStatus().m_money = 2000;
    Offer(0, 500);
    Offer(0, 300);
    EXPECT_EQ(g_clientContext.PlayerStatus().m_money, 1200u);
    EXPECT_EQ(Sets().GetExchangeAmount(), 800);

    InventoryItem held;
    held.m_itemIndex = 7;
    held.SetItemId(1201);
    // Offering 4 of the 10 splits the stack: 6 stay in the inventory and a stack of 4 appears in
    // the exchange. The unknown index 12 adds nothing, so the count stays 1.
    held.m_num = 10;
    Lists().AddInventoryItem(held);
    Offer(7, 4);
    Offer(12, 4);  // an index the inventory does not hold
    EXPECT_EQ(Lists().GetInventoryItem(7).m_num, 6);
    EXPECT_EQ(Sets().GetExchangeItemCount(), 1);
    EXPECT_EQ(Sets().GetExchangeItem(0).m_num, 4);

    const std::pair<uint8_t, int> refusals[] = {{1, 73}, {3, 1938}, {4, 1939}};
    for (const auto& [result, message] : refusals) {
        Lines().clear();
        Offer(7, 1, result);
        ASSERT_EQ(Lines().size(), 1u);
        EXPECT_EQ(Lines()[0], Red(message));
    }
    Lines().clear();
    // Result 2 is refused without a line, unlike 1, 3 and 4.
    Offer(7, 1, 2);
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Lists().GetInventoryItem(7).m_num, 6) << "a refused offer moves nothing";
}

TEST_F(TradePackets, LocksReachTheOpenTradeWindowBySide) {
    Pump(Fixed(0xec, 3, {{2, 1, 0}}));  // no window: nothing to tell
    RecordingWnd* trade = Record(window_ids::kExchangeWnd);
    Pump(Fixed(0xec, 3, {{2, 1, 0}}) + Fixed(0xec, 3, {{2, 1, 1}}) + Fixed(0xec, 3, {{2, 1, 2}}));
    // Side 0 becomes message 51 and side 1 message 52; the value 2 matches no side and is not
    // passed on.
    EXPECT_EQ(trade->messages, (std::vector<int>{51, 52}));
}

// Compares the three ways a trade ends: cancel and failure clear it at once, while completion
// closes the window and waits for the commit.
TEST_F(TradePackets, CancelFailureAndCompletionEndTheTrade) {
    // Puts the trade back to an open state with money on offer and empties the records, so each
    // ending is judged on its own lines and messages.
    const auto open = [this] {
        Game().Trade().m_tradeOpen = 1;
        Game().Trade().m_tradeAddPending = 1;
        g_windowMgr.MakeWindow(window_ids::kExchangeWnd);
        g_windowMgr.MakeWindow(window_ids::kExchangeAcceptWnd);
        Sets().SetExchangeAmount(300);
        Lines().clear();
        Stage().m_sent.clear();
    };
    open();
    Pump(Fixed(0xee, 2));
    EXPECT_EQ(Game().Trade().m_tradeOpen, 0);
    // The wait for an offer's answer must end too, or it would carry over into the next trade.
    EXPECT_EQ(Game().Trade().m_tradeAddPending, 0);
    EXPECT_EQ(Sets().GetExchangeAmount(), 0);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kExchangeWnd), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kExchangeAcceptWnd), nullptr);
    EXPECT_EQ(ModeMessages(), std::vector<int>{18});
    EXPECT_EQ(Lines(), std::vector<ShownLine>{Red(74)});

    open();
    // The same packet id reports both outcomes: 1 is a failure, which ends the trade, and 0 is a
    // success.
    Pump(Fixed(0xf0, 3, {{2, 1, 1}}));
    EXPECT_EQ(Game().Trade().m_tradeOpen, 0);
    EXPECT_EQ(Sets().GetExchangeAmount(), 0);
    EXPECT_EQ(Lines(), std::vector<ShownLine>{Red(76)});

    open();
    Pump(Fixed(0xf0, 3, {{2, 1, 0}}));
    EXPECT_EQ(Game().Trade().m_tradeOpen, 1) << "the trade stays open until its commit";
    // The 300 on offer must survive completion; it is dropped when the commit packet 0xf1 arrives.
    EXPECT_EQ(Sets().GetExchangeAmount(), 300);
    EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kExchangeWnd), nullptr);
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(75), 0xFFFF00, 0, ""}}));
    Pump(Fixed(0xf1, 2));
    EXPECT_EQ(Game().Trade().m_tradeOpen, 0);
    EXPECT_EQ(Sets().GetExchangeAmount(), 0);
}

}  // namespace
}  // namespace game_test
