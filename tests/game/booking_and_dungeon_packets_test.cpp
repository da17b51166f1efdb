// The party booking's answers and recruit lines, the shop search's pages, and the memorial dungeon's
// window states with the server's error that closes the connection.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/client_context.h"
#include "context/window_states.h"
#include "core/msg_string_table.h"
#include "game/request_fixture.h"
#include "net/connection.h"
#include "platform/clock.h"
#include "recording_window.h"
#include "support/scripted_peer.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/seek_party_mb_wnd.h"
#include "writers/chat_packet_writer.h"
#include "writers/notice_packet_writer.h"

namespace game_test {
namespace {

using chat_packets::Fixed;
using testing_support::ScriptedPeer;

// The window messages as (message, first value, second value).
std::vector<std::vector<int>> Triples(const RecordingWindow& window) {
    // Keeps the first two of a message's values, as int, so that a whole sequence of messages can
    // be compared in one check.
    std::vector<std::vector<int>> triples;
    for (const WindowMessage& m : window.messages)
        triples.push_back({m.number, int(m.values[0]), int(m.values[1])});
    return triples;
}

// Puts recording windows under the ids the handlers look up, so a test can choose whether a window
// is open and see what it was told.
class BookingAndDungeon : public ChatPump {
protected:
    static RecordingWindow* Open(int id) { return RecordingWindow::Register(id); }
    bool IsOpen(int id) const { return g_windowMgr.GetWindow(id) != nullptr; }
    CWindowStates& States() { return g_clientContext.WindowStates(); }
    // Counts the boxes by their text over the whole test, so a second box with the same message
    // would raise the count.
    int Boxes(int message) { return testing_support::BoxesSaying(m_boxes, GetMsgStr(message)); }
};

TEST_F(BookingAndDungeon, TheRecruitLineNamesNameLevelAndJobInThatOrder) {
    // The packet has the job at offset 26 and the level at 30, but the line shows the level first.
    // Job 99999 yields no name, which leaves the two spaces after 45.
    std::string packet = Fixed(0x7dd, 54, {{26, 4, 99999}, {30, 4, 45}});
    // The explicit length 6 makes the closing zero part of the replacement; the rest of the name
    // field stays as Fixed made it.
    packet.replace(2, 6, "Nerys\0", 6);
    Pump(packet);
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{"Nerys : 레벨 45  파티구합니다.", 0xFFFF00, 1, ""}}));
}

TEST_F(BookingAndDungeon, SearchAnswersNeedTheListWindowAndDeleteAnswersCloseTheOwnPost) {
    // Without the list window the answer still marks the search as done; the box and the redraw
    // need window 169.
    Pump(Fixed(0x805, 5, {{2, 2, 5}}));
    EXPECT_EQ(States().m_partyBookingData.m_searched, 1);
    EXPECT_EQ(Boxes(1827), 0) << "no list window, no box";
    RecordingWindow* list = Open(169);
    Pump(Fixed(0x805, 5, {{2, 2, 5}}));
    EXPECT_EQ(Boxes(1827), 1);
    EXPECT_EQ(list->invalidations, 1);

    Open(164);
    // Answer 2 leaves the own post open and answer 3 closes it. The two boxes are checked together
    // after both packets.
    Pump(Fixed(0x807, 4, {{2, 2, 2}}));
    EXPECT_TRUE(IsOpen(164));
    Pump(Fixed(0x807, 4, {{2, 2, 3}}));
    EXPECT_EQ(Boxes(1828), 1);
    EXPECT_EQ(Boxes(1829), 1);
    EXPECT_FALSE(IsOpen(164));
}

TEST_F(BookingAndDungeon, ARegistrationAnswerHandsTheFormsJobsToTheOwnBookingOrKeepsTheForm) {
    // A real form, not a recording window, because the handler takes the chosen jobs from its
    // m_jobSlots.
    auto* form = dynamic_cast<UISeekPartyMBWnd*>(g_windowMgr.MakeWindow(168));
    ASSERT_NE(form, nullptr);
    // A slot of -1 is empty and must not turn up among the recruited jobs.
    form->m_jobSlots = {5, 9, 44, -1, -1, -1};
    Pump(Fixed(0x803, 4, {{2, 2, 2}}));
    EXPECT_EQ(Boxes(1941), 1);
    EXPECT_TRUE(IsOpen(168)) << "a waiting registration keeps the form";
    EXPECT_FALSE(IsOpen(164));
    // Answer 0 accepts the registration: the own booking opens, the form closes, and its jobs 5, 9
    // and 44 are carried over with the value 1. They have to be read before the form is gone.
    Pump(Fixed(0x803, 4, {{2, 2, 0}}));
    EXPECT_TRUE(IsOpen(164));
    EXPECT_FALSE(IsOpen(168));
    EXPECT_EQ(States().m_partyBookingData.m_recruitedJobs,
              (std::map<int16_t, uint8_t>{{5, 1}, {9, 1}, {44, 1}}));
    g_windowMgr.DeleteWindow(164);
}

TEST_F(BookingAndDungeon, AFirstPageReplacesTheResultsAndLaterPagesAppendUpToTheCap) {
    RecordingWindow* search = Open(181);
    // An offer with its fields filled in, most with distinct values, so that swapped fields would
    // show. Its 80 letter title has no closing zero.
    const notice_packets::ShopOffer full{7, 8, std::string(80, 'T'), 501, 4, 1200, 3, 2, {4001, 0, 0, 0}};
    Pump(notice_packets::ShopSearchPage(1, 1, 9, {full, {}}));
    // The first argument is 0, so this page is appended: 2 + 1 = 3 results. The third argument is
    // the number remaining.
    Pump(notice_packets::ShopSearchPage(0, 0, 8, {{}}));
    ASSERT_EQ(States().m_shopSearchResults.size(), 3u);
    const ShopSearchResult& first = States().m_shopSearchResults[0];
    EXPECT_EQ(first.title, std::string(80, 'T')) << "a title without its zero is kept whole, no more";
    EXPECT_EQ(std::vector<int>({first.storeId, first.ownerId, first.price, first.count,
                                first.item.m_refiningLevel, first.item.m_slot[0], first.item.m_isIdentified}),
              std::vector<int>({7, 8, 1200, 3, 2, 4001, 1}));
    EXPECT_EQ(States().m_shopSearchRemaining, 8);
    EXPECT_EQ(Triples(*search), (std::vector<std::vector<int>>{{60, 1, 346}, {60, 1, 143}, {60, 1, 143}}));
    // Marked as a first page again, so it replaces the three results with its one.
    Pump(notice_packets::ShopSearchPage(1, 0, 7, {{}}));
    EXPECT_EQ(States().m_shopSearchResults.size(), 1u);

    // Pages that never say they are the first still stop growing the list at its cap.
    const std::vector<notice_packets::ShopOffer> page(190);
    for (int i = 0; i < 6; ++i) Pump(notice_packets::ShopSearchPage(0, 1, 7, page));
    EXPECT_EQ(States().m_shopSearchResults.size(), CWindowStates::kMostShopSearchResults);
}

TEST_F(BookingAndDungeon, TheDungeonWindowFollowsQueueLimitsAndEnd) {
    RecordingWindow* window = Open(137);
    std::string queued = Fixed(0x2cb, 65, {{63, 2, 4}});
    // The name starts at offset 2, and the queue position lies at 63. Replacing six bytes with six
    // keeps it there.
    queued.replace(2, 6, "Hollow", 6);
    Pump(queued);
    EXPECT_EQ(States().m_memorialDungeonName, "Hollow");
    EXPECT_EQ(States().m_memorialQueuePosition, 4);
    EXPECT_EQ(Triples(*window), (std::vector<std::vector<int>>{{60, 0, 0}}));
    // This packet moves the dungeon to state 1, and the next one, 0x2ce, ends it with state 2 and
    // closes the window.
    Pump(Fixed(0x2cd, 71, {{63, 4, 5000}, {67, 4, 600}}));
    EXPECT_EQ(States().m_memorialState, 1);
    Pump(Fixed(0x2ce, 10, {{2, 4, 5}}));
    EXPECT_FALSE(IsOpen(137));
    EXPECT_EQ(States().m_memorialState, 2);
    EXPECT_TRUE(Lines().empty()) << "code 5 has no message";
    // State 2 again with the window closed: nothing to refresh, so no window is made.
    Pump(Fixed(0x2cd, 71, {{63, 4, 5000}}));
    EXPECT_FALSE(IsOpen(137));

    Open(137);
    // 0xFFFF is -1 as a signed two-byte number. Instead of a place in the queue it closes the
    // window and shows message 1345.
    Pump(Fixed(0x2cc, 4, {{2, 2, 0xFFFF}}));
    EXPECT_FALSE(IsOpen(137));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(1345), 0x64FFFF, 0, ""}}));
}

TEST_F(BookingAndDungeon, TheDungeonErrorClosesTheConnectionThenShowsItsBoxThenLeaves) {
    Pump(Fixed(0x2d5, 2));
    EXPECT_EQ(Boxes(1349), 0) << "without the dungeon window nothing happens";

    Open(137);
    // The peer sends the error and then goes on serving with empty answers, so the closing has to
    // come from the client's side.
    ScriptedPeer peer(
        {ScriptedPeer::Send(Fixed(0x2d5, 2)), ScriptedPeer::Serve([](std::string_view) { return ""; })});
    const ServerAddress address = peer.Address();
    ASSERT_TRUE(GetConnection()->Connect(&address));
    // Message 141 to the mode is the sign of leaving, the last step of the sequence, so the box
    // and the closed window can be checked once it has come.
    const auto left = [&] {
        const std::vector<int> sent = ModeMessages();
        return std::find(sent.begin(), sent.end(), 141) != sent.end();
    };
    const uint32_t start = platform::NowMs();
    // The error arrives over a real socket at no fixed moment, so the loop pumps until the client
    // has left, for at most 5 seconds. The unsigned difference stays right even if the clock
    // wraps.
    while (!left() && platform::NowMs() - start < 5000) {
        platform::SleepMs(1);
        Pump();
    }
    ASSERT_TRUE(left());
    EXPECT_EQ(Boxes(1349), 1);
    EXPECT_FALSE(IsOpen(137));
    EXPECT_EQ(GetConnection()->m_socket, platform::net::kInvalidSocket);
    // The peer notices the closed connection in its own time, so it gets up to 3 seconds before
    // the check.
    for (uint32_t t = platform::NowMs(); !peer.ClientClosed() && platform::NowMs() - t < 3000;)
        platform::SleepMs(1);
    EXPECT_TRUE(peer.ClientClosed());
}

}  // namespace
}  // namespace game_test
