// Party members: the whole list and one member, the marks of members in view, leaving, the leader,
// the party's rules and the notices about members' items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "community_fixture.h"
#include "context/party_friends.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "game/mode_map_marks.h"
#include "recording_actor.h"
#include "writers/community_packet_writer.h"

namespace game_test {
namespace {

namespace cp = community_packets;
// Corvin's id gets an actor in SetUp and Ysolde's gets none, so checks on an actor's mark use
// kMateId, while kAwayId stands for a member known from the party list alone.
constexpr uint32_t kMateId = 7001, kAwayId = 7002;

// A test pumps raw packet bytes, then reads the outcome in four places: the party state in the
// client context, the numbers recorded by the two open windows, the chat lines, and the messages
// sent to the game mode.
class PartyMemberPackets : public CommunityPump {
protected:
    void SetUp() override {
        CommunityPump::SetUp();
        // The messenger window shows the party; the settings window its rules.
        m_window = Open(window_ids::kMessengerGroupWnd);
        // Kept open from the start so that tests can see it close when the player leaves, stay
        // open when someone else does, and receive 60 when the rules change.
        m_settings = Open(window_ids::kPartySettingWnd);
        m_mate = AddActor(kMateId);
        // The current map carries the .rsw ending while the packets name maps with .gat. A member
        // on "harbour.gat" must therefore count as being on this map.
        std::snprintf(Game().m_mapName, sizeof Game().m_mapName, "%s", "harbour.rsw");
    }
    static CPartyFriends& Party() { return g_clientContext.PartyFriends(); }
    // Keeps the order of the party list, so comparing the result checks the sequence of members as
    // well as who is present.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& m : Party().m_partyList) names.push_back(m.name);
        return names;
    }
    // The player leads Tamsin's party of three: a mate in view and one on another map.
    void FormParty() {
        // Role 0 in the player's entry is what makes the player leader; the tests below rely on
        // m_isPartyLeader being 1 after this call.
        Pump(cp::PartyList("Lanterns", {{kAccountId, kOwnName, "harbour.gat", 0},
                                        {kMateId, "Corvin", "harbour.gat"},
                                        {kAwayId, "Ysolde", "moorland.gat"}}));
        // Drops what the list itself made the window record, so a later {23} in a test comes from
        // that test's own packets.
        m_window->messages.clear();
    }
    // Numeric fields are given as offset, width, value. The map's 16 bytes start at 63 and end at
    // 79, exactly where the pickup rule begins, with the division rule in the last byte, 80.
    static std::string MemberInfo(uint32_t id, uint32_t role, uint8_t state, const char* name,
                                  const char* map, uint8_t pickup = 0, uint8_t division = 0) {
        return cp::Fixed(0x1e9, 81,
                         {{2, 4, id}, {6, 4, role}, {14, 1, state}, {79, 1, pickup}, {80, 1, division}},
                         {{15, "Lanterns"}, {39, name}, {63, map, 16}});
    }
    // The name may use the 24 bytes from 6 up to 30, where the reason sits as the last byte of the
    // 31.
    static std::string Left(uint32_t id, const char* name, uint8_t reason) {
        return cp::Fixed(0x105, 31, {{2, 4, id}, {30, 1, reason}}, {{6, name}});
    }
    // A plain pointer to a window that the window manager can destroy. It must not be used once a
    // test has destroyed that window.
    RecordingWindow* m_window = nullptr;
    RecordingWindow* m_settings = nullptr;
    RecordingActor* m_mate = nullptr;
};

TEST_F(PartyMemberPackets, AListFillsThePartyAndAnEmptyOneOnlyClearsIt) {
    // Cleared first, so the 1 expected further down has to come from the player's role 0 in the
    // list.
    Party().m_isPartyLeader = 0;
    FormParty();
    EXPECT_EQ(Party().m_partyName, "Lanterns");
    EXPECT_EQ(Names(), (std::vector<std::string>{kOwnName, "Corvin", "Ysolde"}));
    // The packet said "moorland.gat": the ending is changed as the entry is stored, which lets it
    // be compared with the game's own map name.
    EXPECT_EQ(Party().m_partyList[2].mapName, "moorland.rsw");
    EXPECT_EQ(Party().m_isPartyLeader, 1);

    Party().m_isPartyLeader = 0;
    // Role 1 marks a plain member. FormParty emptied the window's record, so the single 23 below
    // belongs to this list.
    Pump(cp::PartyList("Quiet Ones", {{kAccountId, kOwnName, "harbour.gat", 1}}));
    EXPECT_EQ(Party().m_isPartyLeader, 0) << "the player as a plain member changes no flag";
    EXPECT_EQ(m_window->Numbers(), std::vector<int>{23});

    m_window->messages.clear();
    // The name is still taken from the header although no member follows, so an empty list leaves
    // a named party with nobody in it.
    Pump(cp::PartyList("Disbanded", {}));
    EXPECT_TRUE(Party().m_partyList.empty());
    EXPECT_EQ(Party().m_partyName, "Disbanded");
    EXPECT_TRUE(m_window->messages.empty()) << "a list of only its header refreshes nothing";
}

TEST_F(PartyMemberPackets, AMembersMapDecidesItsMarkMessageAndGatEqualsRsw) {
    struct Case {
        const char* map;
        uint8_t state;
        bool forgotten;
    };
    // The game is on harbour.rsw. Row one matches it and is online, so the mark is kept; row two
    // is on another map; row three is on the same map but state 1 means offline. The last two both
    // send the removal.
    for (const Case& c :
         {Case{"harbour.gat", 0, false}, Case{"moorland.gat", 0, true}, Case{"harbour.gat", 1, true}}) {
        SCOPED_TRACE(std::string(c.map) + " state " + std::to_string(c.state));
        // The second row sends a removal, so without this the third row could pass on that old
        // message.
        Stage().m_sent.clear();
        // Zeroed for each row, so that the 1 expected after the packet is shown to be set by it.
        m_mate->m_isMarked = 0;
        Pump(MemberInfo(kMateId, 1, c.state, "Corvin", c.map, 1, 0));
        EXPECT_EQ(Sent(mode_msgs::kRemovePartyMark), c.forgotten);
        EXPECT_EQ(m_mate->m_isMarked, 1) << "the mark ends set whatever the map";
        EXPECT_EQ(Party().GetPartyMember(kMateId).offline, c.state);
    }
    EXPECT_EQ(Party().m_itemPickupRule, 1);
    EXPECT_EQ(Party().m_itemDivisionRule, 0);
    // Three packets for the same member leave one entry: a repeated packet updates and does not
    // append.
    EXPECT_EQ(Names(), std::vector<std::string>{"Corvin"}) << "one member, updated by name";

    // A single member packet can raise the leader flag too: role 0 for the player's own id has the
    // same effect as in the full list.
    Party().m_isPartyLeader = 0;
    Pump(MemberInfo(kAccountId, 0, 0, kOwnName, "harbour.gat"));
    EXPECT_EQ(Party().m_isPartyLeader, 1);
}

TEST_F(PartyMemberPackets, ThePlayerLeavingEndsThePartyAndItsWindows) {
    FormParty();
    // A second window that has to go when the party ends, beside the settings window opened in
    // SetUp.
    Open(137);
    Pump(Left(kAccountId, kOwnName, 0));
    EXPECT_TRUE(Party().m_partyList.empty());
    EXPECT_EQ(Party().m_partyName, "");
    EXPECT_EQ(Party().m_isPartyLeader, 0);
    EXPECT_FALSE(IsOpen(window_ids::kPartySettingWnd));
    EXPECT_FALSE(IsOpen(137));
    // The comparison covers the order as well: 64 has to reach the game mode before 65.
    EXPECT_EQ(ModeMessages(), (std::vector<int>{64, 65}));
    EXPECT_EQ(Lines(), LinesOf({{M(84), 0xFFFF00}}, 0));
}

TEST_F(PartyMemberPackets, OthersLeaveByReason) {
    FormParty();
    m_mate->m_isMarked = 1;
    // Reason 5 still takes the mark off the actor and refreshes the window with 23, but the member
    // stays in the list.
    Pump(Left(kMateId, "Corvin", 5));
    EXPECT_EQ(Names().size(), 3u) << "only reasons 0 and 1 remove";
    EXPECT_EQ(m_mate->m_isMarked, 0);
    EXPECT_EQ(m_window->Numbers(), std::vector<int>{23});

    // Two refusals in one pump, each with its own text: reason 2 gives message 1872 and reason 3
    // gives 1873, in the order sent.
    Pump(Left(kMateId, "Corvin", 2) + Left(kMateId, "Corvin", 3));
    EXPECT_EQ(Lines(), LinesOf({{M(1872), 255}, {M(1873), 255}}, 0));
    // The record was not cleared since reason 5, so one 23 here means that neither refusal added
    // another.
    EXPECT_EQ(m_window->Numbers(), std::vector<int>{23}) << "a refused leave refreshes nothing";

    Pump(Left(kMateId, "Corvin", 1));
    // The remaining members keep their order, and the mark kept under the member's id goes
    // together with the entry.
    EXPECT_EQ(Names(), (std::vector<std::string>{kOwnName, "Ysolde"}));
    EXPECT_EQ(Game().Marks().m_partyMarks.count(kMateId), 0u);
    EXPECT_TRUE(IsOpen(window_ids::kPartySettingWnd));
}

TEST_F(PartyMemberPackets, ANewLeaderOnlyFromTheList) {
    FormParty();
    // Bytes 2 to 5 carry the old leader and 6 to 9 the new one. Id 9999 is not in the party, so
    // nothing is printed and the player keeps the lead.
    Pump(cp::Fixed(0x7fc, 10, {{2, 4, kAccountId}, {6, 4, 9999}}));
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Party().m_isPartyLeader, 1);

    Pump(cp::Fixed(0x7fc, 10, {{2, 4, kAccountId}, {6, 4, kMateId}}));
    // The two roles swap, 0 to 1 for the player and 1 to 0 for Corvin, and the separate leader
    // flag has to drop along with them.
    EXPECT_EQ(Party().GetPartyMember(kAccountId).role, 1);
    EXPECT_EQ(Party().GetPartyMember(kMateId).role, 0);
    EXPECT_EQ(Party().m_isPartyLeader, 0);
    EXPECT_EQ(Lines(), LinesOf({{FormatMsgText(GetMsgStr(1552), {"Corvin"}), 0xFFFF}}, 11));
}

TEST_F(PartyMemberPackets, RulesPrintOnlyTheLinesWithKnownValues) {
    const std::string head = M(291) + " - ";
    struct Case {
        uint32_t share;
        uint8_t pickup, division;
        std::vector<std::string> texts;
    };
    // Message 292 heads the share line, 293 pickup and 738 division. In the second row share 2
    // adds message 1535 in brackets and pickup 7 has no text, so its line is left out; in the
    // third, share 5 and division 9 are left out and just the pickup line remains.
    const std::vector<Case> cases = {
        {0,
         1,
         1,
         {head + M(292) + " : " + M(287), head + M(293) + " : " + M(290), head + M(738) + " : " + M(288)}},
        {2, 7, 0, {head + M(292) + " : " + M(287) + "(" + M(1535) + ")", head + M(738) + " : " + M(287)}},
        {5, 0, 9, {head + M(293) + " : " + M(287)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.share);
        Lines().clear();
        m_settings->messages.clear();
        Pump(cp::Fixed(0x7d8, 8, {{2, 4, c.share}, {6, 1, c.pickup}, {7, 1, c.division}}));
        EXPECT_EQ(Texts(), c.texts);
        for (const ShownLine& line : Lines()) EXPECT_EQ(line.colour, 0xFFFFu);
        // The window is told once per packet, however many lines were printed.
        EXPECT_EQ(m_settings->Numbers(), std::vector<int>{60});
        // Even pickup 7, which prints nothing, is kept in the party state.
        EXPECT_EQ(Party().m_itemPickupRule, c.pickup) << "stored as sent";
    }
}

// Both option packets reach the create-party form too: only one of the two forms is open at a time.
TEST_F(PartyMemberPackets, OptionsRedrawEitherFormOfTheSettingWindow) {
    // m_window points at a destroyed window from here on, so the rest of the test reads createForm
    // alone.
    g_windowMgr.DestroyWindowNow(m_window);
    RecordingWindow* createForm = Open(window_ids::kPartySettingWnd2);
    // The two packets differ in length, 8 and 6 bytes, yet each sends one 60 to the form, hence
    // two in the record.
    Pump(cp::Fixed(0x7d8, 8, {{2, 4, 1}}) + cp::Fixed(0x101, 6, {{2, 4, 1}}));
    EXPECT_EQ(createForm->Numbers(), (std::vector<int>{60, 60}));
}

TEST_F(PartyMemberPackets, MembersItemNoticesNameTheMember) {
    FormParty();
    Pump(cp::Fixed(0x2c9, 3, {{2, 1, 1}}));
    EXPECT_EQ(Party().m_refuseInvitations, 1);
    // Value 16 picks message 1303 and 32 picks 1302. Values 0 and 4 print nothing, and neither
    // does 16 for id 9999, which has no name in the party list. Ysolde is named without an actor
    // in view.
    Pump(cp::Fixed(0x2bb, 8, {{2, 2, 16}, {4, 4, kMateId}}) +
         cp::Fixed(0x2bb, 8, {{2, 2, 32}, {4, 4, kAwayId}}) +
         cp::Fixed(0x2bb, 8, {{2, 2, 0}, {4, 4, kMateId}}) +
         cp::Fixed(0x2bb, 8, {{2, 2, 4}, {4, 4, kMateId}}) + cp::Fixed(0x2bb, 8, {{2, 2, 16}, {4, 4, 9999}}));
    // The first line comes from the 0x2c9 packet above, as the lines were not cleared in between;
    // five item packets add just two.
    EXPECT_EQ(Lines(),
              (std::vector<ShownLine>{{M(1325), 0x64FFFF, 0, ""},
                                      {FormatMsgText(M(1301).c_str(), {"Corvin", M(1303)}), 255, 12, ""},
                                      {FormatMsgText(M(1301).c_str(), {"Ysolde", M(1302)}), 255, 12, ""}}));

    Lines().clear();
    Pump(cp::Fixed(0x2b8, 22, {{2, 4, kAccountId}, {6, 2, 1201}}) +
         cp::Fixed(0x2b8, 22, {{2, 4, 9999}, {6, 2, 1201}}));
    EXPECT_TRUE(Lines().empty()) << "neither the player's own find nor a stranger's";
    // The same item as in the two silent packets, now found by a party member, which is the case
    // that does print.
    Pump(cp::Fixed(0x2b8, 22, {{2, 4, kMateId}, {6, 2, 1201}, {8, 1, 1}}));
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].colour, 0xFFFF00u);
    EXPECT_EQ(Lines()[0].kind, 8);
}

}  // namespace
}  // namespace game_test
