// The login's packet handlers by their tables: lists and their limits, refusals, notices, the second
// password, the zone hand-over and what an unknown id or a nested poll does to the rest of a burst.
#include <cstring>
#include <ctime>

#include "app/client_info.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "core/msg_string_table.h"
#include "login_fixture.h"
#include "net/connection.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "writers/login_packet_writer.h"

using namespace login_test;
namespace lp = login_packets;

namespace {

// The records take consecutive slots from firstSlot, so a test can send page after page without
// repeating a slot; Characters(3, 3) gives slots 3, 4 and 5.
std::vector<CHARACTER_INFO> Characters(int count, int firstSlot = 0) {
    std::vector<CHARACTER_INFO> list;
    for (int i = 0; i < count; ++i) list.push_back(DemoCharacter(static_cast<uint8_t>(firstSlot + i), "C"));
    return list;
}

// Most tests hand one packet straight to the mode with Dispatch. Receive goes through the
// connection's queue instead, which the tests of bursts and partial input need, since only a poll
// decides how much of the queue to take.
class HandlerTest : public LoginTest {
protected:
    // Puts the bytes in the connection's receive queue and polls once, as a frame does.
    void Receive(const std::string& bytes) {
        // The whole burst is queued before the poll starts, so one poll sees all of it.
        GetConnection()->m_recvQueue.Append(static_cast<int>(bytes.size()), bytes.data());
        m_mode.PollNetwork();
    }
};

}  // namespace

TEST_F(HandlerTest, PagedListsCompleteOnAShortPage) {
    // Slot 6 follows the two full pages sent below, which hold slots 0 to 5. The delete date goes
    // out as seconds still to run and is stored as a point in time.
    CHARACTER_INFO leaving = DemoCharacter(6, "Leaving");
    leaving.deleteDate = 3600;
    Dispatch(lp::SlotInfo(9, 1, 2, 3, 4));
    EXPECT_EQ(g_clientContext.LoginValues().m_slotCounts[3], 3);
    // A page of three records is a full one and means that another may follow. The single record
    // sent later is short and closes the list at 3 + 3 + 1 = 7.
    Dispatch(lp::CharacterListEx(Characters(3)));
    Dispatch(lp::CharacterListEx(Characters(3, 3)));
    EXPECT_EQ(m_mode.m_charCount, 0) << "more pages follow";
    EXPECT_EQ(m_mode.m_nextState, -1);
    // The clock is read before the dispatch and again in the upper check, so the stored time is
    // bracketed even if a second passes in between.
    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    Dispatch(lp::CharacterListEx({leaving}));
    EXPECT_EQ(m_mode.m_charCount, 7);
    EXPECT_EQ(g_clientContext.LoginValues().m_charCount, 7);
    EXPECT_EQ(m_mode.m_charsReceived, 0);
    EXPECT_EQ(m_mode.m_nextState, kStateCharList);
    EXPECT_EQ(m_mode.m_characters[5].slot, 5);
    EXPECT_STREQ(m_mode.m_characters[6].name, "Leaving");
    // This paged list turns the map name's ending into .rsw, unlike the 0x6b page packet, whose
    // names stay .gat.
    EXPECT_STREQ(m_mode.m_characters[6].mapName, "demo.rsw");
    EXPECT_GE(m_mode.m_characters[6].deleteDate, before + 3600);
    EXPECT_LE(m_mode.m_characters[6].deleteDate, static_cast<uint32_t>(std::time(nullptr)) + 3600);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(HandlerTest, APagePastTheRoomIsRefusedWhole) {
    Dispatch(lp::SlotInfo(9, 0, 0, 9, 9));
    // Fourteen pages of three fill the room of 42 exactly. All of them are full, so the list is
    // still open when the next page arrives.
    for (int page = 0; page < 14; ++page) Dispatch(lp::CharacterListEx(Characters(3, page * 3)));
    EXPECT_EQ(m_mode.m_charsReceived, 42);
    // One more record would make 43. The box names that total, while the received count stays at
    // 42 and no state is asked for.
    Dispatch(lp::CharacterListEx(Characters(1, 42)));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"CHARACTER_INFO Cnt Over 43 / 42"});
    EXPECT_EQ(m_mode.m_charsReceived, 42);
    EXPECT_EQ(m_mode.m_nextState, -1);
    // A page that is not a whole number of records is refused too.
    Dispatch(lp::Variable(0x99d, std::string(145, '\0')));
    // The 145 bytes are one more than a record of 144. Only the last box is compared, because the
    // one from the refused page is still recorded.
    EXPECT_EQ(BoxTexts().back(), "CHARACTER_INFO size error!! CHARACTER_INFO size : 144");
}

TEST_F(HandlerTest, CharacterListCountsComeFromTheLength) {
    // sizeBox marks the case whose length leaves a remainder after the whole records: those
    // records are still taken, and a box reports the size.
    struct Case {
        std::string packet;
        int count;
        bool sizeBox;
    } cases[] = {
        {lp::Variable(0x6b, std::string(23, '\0')), 0, false},  // 27 bytes: the header alone
        {lp::Variable(0x6b, std::string(20, '\0')), 0, false},  // shorter than the header
        {lp::CharacterList(Characters(2)), 2, false},
        {lp::CharacterList(Characters(1)) + std::string(10, '\0'), 1, true},
        {lp::CharacterList(Characters(43)), 42, false},  // records past the room are dropped
    };
    for (Case& c : cases) {
        m_boxes.boxes.clear();
        // The ten bytes were appended after the packet was built, so its length field must be
        // raised to cover them. The total is 27 + 144 + 10 = 181, which fits the low byte and lets
        // the high byte be zero.
        if (c.sizeBox) c.packet[2] = static_cast<char>(c.packet.size()), c.packet[3] = 0;
        Dispatch(c.packet);
        EXPECT_EQ(m_mode.m_charCount, c.count);
        EXPECT_EQ(g_clientContext.LoginValues().m_charCount, c.count);
        EXPECT_EQ(BoxTexts().size(), c.sizeBox ? 1u : 0u);
    }
    EXPECT_EQ(m_mode.m_nextState, -1) << "the plain list leaves the state to the second-password answer";
    // The page packet, unlike the plain list, asks for the character list state itself.
    Dispatch(lp::CharacterListPage(Characters(2)));
    EXPECT_EQ(m_mode.m_nextState, kStateCharList);
    EXPECT_STREQ(m_mode.m_characters[0].mapName, "demo.gat") << "the page keeps its map names";
}

TEST_F(HandlerTest, ListsKeepWhatFitsTheirRoom) {
    // One server more than the room of 100. The renamed first entry and the port of entry 99 show
    // that the front of the list is kept and the last one dropped.
    std::vector<CharServerFixture> servers(101, {0x0100007F, 6121, "S", 5, 0, 0});
    servers[0].name = "First";
    Dispatch(lp::LoginAccept(1, 2, 3, 11, servers));
    EXPECT_EQ(m_mode.m_serverCount, 100);
    EXPECT_STREQ(m_mode.m_charServers[0].name, "First");
    EXPECT_EQ(m_mode.m_charServers[99].port, 6121);
    EXPECT_EQ(g_clientContext.PlayerName().GetSex(), 1)
        << "a sex of 10 or more stands for the value minus 10";
    EXPECT_EQ(m_mode.m_nextState, kStateCharServerList);

    std::string blocked;
    // Each record is 24 bytes: four bytes holding its number, then a text that fills its 20 bytes
    // without a NUL. With 43 records, one is past the room of 42.
    for (int i = 0; i < 43; ++i) blocked += std::string(4, static_cast<char>(i)) + std::string(20, 'x');
    Dispatch(lp::Variable(0x20d, blocked));
    EXPECT_EQ(g_clientContext.LoginValues().m_blockedCount, 42);
    // The comparison stops at the first NUL, so it holds only if the stored text ends right after
    // its 20 characters.
    EXPECT_STREQ(g_clientContext.LoginValues().m_blocked[41].until, std::string(20, 'x').c_str());

    // With all 42 places taken, the created character cannot join the mode's list. The count
    // stays, and the record is still put in the client context.
    Dispatch(lp::CharacterList(Characters(42)));
    CHARACTER_INFO created = DemoCharacter(43, "Extra");
    Dispatch(lp::CharacterCreated(created));
    EXPECT_EQ(m_mode.m_charCount, 42);
    EXPECT_STREQ(g_clientContext.LoginValues().m_newCharacter.name, "Extra");
}

TEST_F(HandlerTest, RefusalsShowTheirMessageAndEnd) {
    // In the boxes the number after "m" is the message's index and the one in parentheses the
    // refusal's code. Message 449 has a %s, which the packet's text fills.
    struct Case {
        std::string packet;
        std::string box;
        bool stillConnected;
    } cases[] = {
        {lp::LoginRefuse(0, ""), "m6(0)", false},
        {lp::LoginRefuse(6, "2030-01-01 10:00"), "m449 2030-01-01 10:00(6)", false},
        {lp::LoginRefuse(12, ""), "m706(12)", false},
        {lp::LoginRefuse(18, ""), "m1381(18)", true},
        {lp::Words(0x83e, {5051}) + std::string(20, '\0'), "m5(5051)", false},
        {lp::Words(0x9a5, {4242}) + std::string(1, '\0'), "m9(4242)", false},
        {lp::ByteCode(0x81, 15), "m3(15)", false},
        {lp::ByteCode(0x81, 114), "m2344(114)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        m_boxes.boxes.clear();
        // Each refusal clears the running flag, so it is set again or a later case would pass on
        // the earlier one's result.
        g_modeHost.m_isRunning = 1;
        // The peer has no steps to play. It is there to give each case an open socket, without
        // which the check for a dropped connection would prove nothing.
        Peer peer({});
        Connect(peer);
        Dispatch(c.packet);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        EXPECT_EQ(g_modeHost.m_isRunning, 0);
        EXPECT_EQ(GetConnection()->m_socket != platform::net::kInvalidSocket, c.stillConnected);
        // Code 18 leaves the socket open, so it is closed here before this case's peer goes out of
        // scope.
        GetConnection()->Disconnect();
    }
}

TEST_F(HandlerTest, AWrongPasswordGoesBackToTheLoginWindowTwice) {
    for (const int service : {0, 1}) {
        SCOPED_TRACE(service);
        g_serviceSettings.serviceType = service;
        // The count of wrong passwords lives in the client context and runs on from one refusal to
        // the next, so each service has to start from zero.
        g_clientContext.LoginValues().m_wrongPasswordCount = 0;
        g_modeHost.m_isRunning = 1;
        m_boxes.boxes.clear();
        m_pages.clear();
        for (int i = 0; i < 2; ++i) {
            // Reset before each refusal, so that the state found afterwards was set by this one
            // and not by the one before.
            m_mode.m_nextState = -1;
            Dispatch(lp::LoginRefuse(1, ""));
            EXPECT_EQ(m_mode.m_nextState, kStateLoginDecision);
            EXPECT_EQ(g_modeHost.m_isRunning, 1);
        }
        Dispatch(lp::LoginRefuse(1, ""));
        EXPECT_EQ(g_modeHost.m_isRunning, 0) << "the third ends the program";
        ASSERT_EQ(BoxTexts().size(), 3u);
        EXPECT_EQ(BoxTexts()[1], std::string(GetMsgStr(267)) + "(1)");
        // Service 0 ends with a fixed text and opens one web page; service 1 repeats message 267
        // and opens none.
        if (service == 0) {
            // rfind with position 0 looks at the start of the text only, so this is a prefix test.
            EXPECT_EQ(BoxTexts()[2].rfind("\xba\xf1\xb9\xd0", 0), 0u) << "the fixed Korean text, in CP949";
            EXPECT_EQ(m_pages.size(), 1u);
        } else {
            EXPECT_EQ(BoxTexts()[2], std::string(GetMsgStr(267)) + "(1)");
            EXPECT_TRUE(m_pages.empty());
        }
    }
}

TEST_F(HandlerTest, TheTextRefusalStaysWithinItsPacket) {
    Dispatch(lp::Variable(0x1f1, "closed for maintenance"));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"closed for maintenance"});
    EXPECT_EQ(m_mode.m_nextState, kStateLoginDecision);
    m_boxes.boxes.clear();
    // The 6-byte refusal holds no room for its text; the name field of 0x6a is cut at its end.
    Dispatch(lp::Fixed(0x6a, std::string(1, '\x07') + std::string(20, 'z')));
    // Code 7 picks message 439, and none of the z bytes reach the box.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m439(7)"});
}

TEST_F(HandlerTest, CharacterAnswersByTheirCodes) {
    // A state of -1 means that the answer shows its box and asks for no change of state.
    struct Case {
        std::string packet;
        std::string box;
        int state;
    } cases[] = {
        {lp::ByteCode(0x6e, 3), "m1355", kStateCharList},
        {lp::ByteCode(0x6e, 99), "m11", kStateCharList},
        {lp::ByteCode(0x70, 0), "m301", kStateCharList},
        {lp::ByteCode(0x70, 2), "m1928", kStateCharList},
        {lp::ByteCode(0x6c, 111), "m1865", kStateLoginDecision},
        {lp::Words(0x828, {7, 4, 0}), "m1818", -1},
        {lp::Words(0x82a, {7, 6}), "m2369", kStateCharList},
        {lp::Words(0x82c, {7, 2}), "m1817", -1},
        {lp::ByteCode(0x2ca, 5), "m1364", kStateLoginDecision},
        {lp::Fixed(0x74, std::string(1, '\0')), "m9", kStateLoginDecision},
        {lp::Fixed(0x23d, std::string(4, '\0')), "m1020", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        m_boxes.boxes.clear();
        // Set to -1 beforehand, so finding it again proves that the handler left the state alone.
        m_mode.m_nextState = -1;
        Dispatch(c.packet);
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{c.box});
        EXPECT_EQ(m_mode.m_nextState, c.state);
    }
}

TEST_F(HandlerTest, DeletionAnswersChangeTheStoredRecords) {
    Dispatch(lp::CharacterList(Characters(3)));
    // The deletion answer carries no id, so the selected slot tells the handler which record to
    // drop.
    g_clientContext.LoginValues().m_selectedSlot = 1;
    Dispatch(lp::Fixed(0x6f, ""));
    ASSERT_EQ(m_mode.m_charCount, 2);
    EXPECT_EQ(m_mode.m_characters[1].slot, 2) << "the records after it move up";
    // The place freed at the end is cleared, not left holding a second copy of the moved record.
    EXPECT_EQ(m_mode.m_characters[2].charId, 0u);

    const uint32_t before = static_cast<uint32_t>(std::time(nullptr));
    // The words are the character's id, the result and the seconds to run. The id is that of the
    // record in slot 2, which now stands at index 1.
    Dispatch(lp::Words(0x828, {150002, 1, 600}));
    EXPECT_GE(m_mode.m_characters[1].deleteDate, before + 600);
    Dispatch(lp::Words(0x82c, {150002, 1}));
    EXPECT_EQ(m_mode.m_characters[1].deleteDate, 0u);
    m_mode.m_nextState = -1;
    // Success here does not remove the record at once: the mode waits for a new list, so the
    // pending state must stay -1.
    Dispatch(lp::Words(0x82a, {150002, 1}));
    EXPECT_EQ(m_mode.m_isAwaitingList, 1) << "a fresh list follows";
    EXPECT_EQ(m_mode.m_nextState, -1);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(HandlerTest, SecondPasswordAnswers) {
    // Result 8 shows a count of 2 through the %d that the fixture adds to message 1892; that is
    // the first of three wrong answers.
    struct Case {
        uint16_t result;
        int state;  // the client context's second-password state afterwards
        std::string box;
        int pending;
    } cases[] = {
        {0, 0, "", kStateCharList}, {1, 2, "", kStateCharList},        {2, 4, "", kStateCharList},
        {3, 3, "", kStateCharList}, {4, 5, "", kStateCharList},        {5, 5, "m1896", kStateCharList},
        {7, 1, "", kStateCharList}, {8, 1, "m1892 2", kStateCharList}, {9, 1, "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        m_boxes.boxes.clear();
        m_mode.m_nextState = -1;
        Dispatch(lp::SecondPasswordState(0xAABB, 0x5EED, c.result));
        EXPECT_EQ(g_clientContext.LoginValues().m_secondPasswordState, c.state);
        EXPECT_EQ(BoxTexts(), c.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.box});
        EXPECT_EQ(m_mode.m_nextState, c.pending);
    }
    // Checked before the next dispatches, which carry zeros for both values.
    EXPECT_EQ(g_clientContext.LoginValues().m_secondPasswordSeed, 0x5EEDu);
    EXPECT_EQ(g_clientContext.LoginValues().m_secondPasswordValue, 0xAABBu);
    // The third wrong answer ends the program.
    Dispatch(lp::SecondPasswordState(0, 0, 8));
    // The table's result 8 was the first wrong answer, so these two make the second and third.
    Dispatch(lp::SecondPasswordState(0, 0, 8));
    EXPECT_EQ(BoxTexts().back(), "m1907");
    EXPECT_EQ(g_modeHost.m_isRunning, 0);

    // The last row has a result that the handler does not know: no box, no state, and the window
    // stays open.
    struct Answer {
        uint16_t id, result;
        std::string box;
        int pending;
    } answers[] = {
        {0x8bb, 0, "m1889", -1},
        {0x8bb, 4, "m1893", kStateCharList},
        {0x8bd, 1, "m1894", kStateCharList},
        {0x8bf, 2, "m1896", kStateCharList},
        {0x8c4, 0, "m1901", -1},
        {0x8c6, 1, "m1904", kStateCharList},
        {0x8bf, 9, "", -1},
    };
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.box);
        m_boxes.boxes.clear();
        m_mode.m_nextState = -1;
        // The answers 0x8bb and 0x8bd belong to window 200, the others to 199, so the one that the
        // answer should close is opened first.
        g_windowMgr.MakeWindow(a.id == 0x8bb || a.id == 0x8bd ? 200 : 199);
        const std::string packet =
            a.id == 0x8c6 ? lp::Fixed(a.id, std::string("\0\0", 2)) : lp::Fixed(a.id, std::string(6, '\0'));
        std::string p = packet;
        // The result follows the two-byte id. Its low byte is enough, since these results are
        // below 256 and the body is zeros.
        p[2] = static_cast<char>(a.result);
        Dispatch(p);
        EXPECT_EQ(BoxTexts(), a.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{a.box});
        EXPECT_EQ(m_mode.m_nextState, a.pending);
        g_windowMgr.ProcessInput();  // deletions wait for the next frame's input step
        // The window must be gone exactly when a box was shown; the row without a box expects it
        // to be still there.
        EXPECT_EQ(g_windowMgr.GetWindow(199) == nullptr && g_windowMgr.GetWindow(200) == nullptr,
                  !a.box.empty());
        g_windowMgr.RemoveAllWindows();
    }
}

TEST_F(HandlerTest, TheZoneServerAddressAndTheZoneList) {
    // Four characters are cut from the end when the name is longer than four, whatever they are:
    // "abcde" leaves "a", while "abcd" stays whole.
    struct Case {
        const char* map;
        const char* stored;
    } cases[] = {
        {"seashore.gat", "seashore"}, {"abcd", "abcd"}, {"abcde", "a"}, {"0123456789abcdef", "0123456789ab"}};
    for (const Case& c : cases) {
        Dispatch(lp::ZoneServerAddress(150001, c.map, 0x0401A8C0, 5121));
        EXPECT_STREQ(g_clientContext.LoginValues().m_curMapName, c.stored);
    }
    // The dotted text starts from the lowest byte: C0 of 0x0401A8C0 gives 192, and the top byte 04
    // gives the last part.
    EXPECT_STREQ(g_clientContext.LoginValues().m_mapServer.address, "192.168.1.4");
    EXPECT_EQ(g_clientContext.LoginValues().m_mapServer.port, 5121);
    EXPECT_EQ(g_clientContext.LoginValues().m_charId, 150001u);
    EXPECT_EQ(m_mode.m_nextState, kStateMapServerConnect);

    // Only zones with state 0 are kept. Each keeps its position in the packet as its index, so
    // c.gat is entry 1 of the list but has index 2.
    Dispatch(lp::ZoneStates({{1, "a.gat"}, {0, "b.gat"}, {0, "c.gat"}}));
    ASSERT_EQ(m_mode.m_zones.size(), 2u);
    EXPECT_EQ(m_mode.m_zones[1].index, 2u);
    EXPECT_STREQ(m_mode.m_zones[1].mapName, "c.gat");
    EXPECT_EQ(m_mode.m_nextState, kStateZoneList);
    // The only zone has state 1, so nothing is left to offer, and the mode shows a box and goes
    // back to the character list.
    Dispatch(lp::ZoneStates({{1, "a.gat"}}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m1811"});
    EXPECT_EQ(m_mode.m_nextState, kStateCharList);
    // 21 bytes are one more than a whole record of 20.
    Dispatch(lp::Variable(0x840, std::string(21, '\0')));
    EXPECT_EQ(BoxTexts().back(), "mismatch MapState size(size = 20)");
}

TEST_F(HandlerTest, AnUnknownIdEndsTheConnectionAsThePeerClosingWould) {
    // The first answer is handled and gives m298. The unknown id then empties the queue, so the
    // answer behind it never shows its box, and the next poll reports the lost connection.
    Receive(lp::ByteCode(0x6e, 1) + lp::Variable(0x0063, "??") + lp::ByteCode(0x6e, 2));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m298"});
    EXPECT_EQ(GetConnection()->m_recvQueue.GetSize(), 0);
    m_mode.PollNetwork();
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"m298", "m2"}));
    EXPECT_EQ(m_mode.m_nextState, kStateLoginDecision);
}

TEST_F(HandlerTest, TheAccountIdComesAloneBeforeThePackets) {
    m_mode.m_isAwaitingAccountId = true;
    // The account id is four bytes long. With three of them the mode keeps waiting, and they must
    // stay queued for the fourth to complete them.
    Receive(std::string("\x01\x02\x03", 3));
    EXPECT_TRUE(m_mode.m_isAwaitingAccountId);
    Receive(std::string("\x04", 1) + lp::ByteCode(0x6e, 1));
    EXPECT_FALSE(m_mode.m_isAwaitingAccountId);
    EXPECT_TRUE(BoxTexts().empty()) << "nothing else is read in that frame";
    m_mode.PollNetwork();
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"m298"});
}

TEST_F(HandlerTest, APollEndsOnceANestedPollHandedTheModeOver) {
    // The box of the first answer runs a frame, whose poll takes the map server's acceptance.
    std::strcpy(g_clientContext.LoginValues().m_curMapName, "field");
    // One frame polls; then no mode frame runs, so the system box answers.
    g_uiMode.runModeFrame = [this] {
        m_mode.PollNetwork();
        return false;
    };
    const std::string mapPacket = lp::Fixed(0x0080, std::string(5, '\0'));  // the game's, unknown here
    // The outer poll takes the first answer and the nested one the acceptance. If the outer poll
    // then went on, it would meet 0x0080 as an unknown id and throw away the queue.
    Receive(lp::ByteCode(0x6e, 1) + lp::ZoneAccept(99, 1, 2, 3) + mapPacket);
    EXPECT_EQ(g_modeHost.m_nextModeNumber, 1);
    EXPECT_STREQ(g_modeHost.m_nextMapName, "field.rsw");
    EXPECT_EQ(m_mode.m_loopCond, 0);
    EXPECT_EQ(GetConnection()->m_recvQueue.GetSize(), static_cast<int>(mapPacket.size()))
        << "the game mode's packet waits for the game mode";
}
