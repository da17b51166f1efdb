// Party and friend lists, the refusal and block lists, the friends' login lines, the greeting to
// every friend and the look-alike name test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/context_owners.h"
#include "context/game_option_flags.h"
#include "context/party_friends.h"
#include "context_fixture.h"
#include "core/mode_bridge.h"
#include "core/msg_string_table.h"
#include "main/floor_hooks.h"

namespace {

using Member = CPartyFriends::PartyMemberInfo;

// The character id is the account id plus 1000, so account 7 goes with character 1007. Keeping the
// two apart shows which of them a removal or a lookup goes by.
Member MakeMember(const std::string& name, uint32_t accountId, const std::string& map = "tarn_meadow01.gat") {
    Member m;
    m.accountId = accountId;
    m.charId = accountId + 1000;
    m.name = name;
    m.mapName = map;
    return m;
}

class PartyFriends : public ContextTest {
protected:
    // The callbacks capture nothing and so write to the static s_calls, which outlives a single
    // test and has to be emptied here first. A chat line is stored as text, colour in decimal and
    // kind, joined by bars.
    PartyFriends() {
        s_calls.clear();
        CContextOwners& o = g_clientContext.Owners();
        o.showChatLineOfKind = [](const char* text, uint32_t colour, int kind) {
            s_calls.push_back(std::string(text) + "|" + std::to_string(colour) + "|" + std::to_string(kind));
        };
        o.setChatText = [](const std::string& text) { s_calls.push_back("text " + text); };
        // The name arrives as an integer holding a char pointer. Its text is copied into s_calls
        // at once, so the pointer need not stay valid after the call.
        SetModeHooks({[](int message, intptr_t name, intptr_t, intptr_t, intptr_t, intptr_t& result) {
                          s_calls.push_back(std::to_string(message) + " " +
                                            reinterpret_cast<const char*>(name));
                          result = 0;
                          return true;
                      },
                      [] { return true; }});
    }
    ~PartyFriends() override { RegisterFloorHooks(); }
    static inline std::vector<std::string> s_calls;
};

TEST_F(PartyFriends, PartyMembersTakeTheirPositionsColour) {
    CClientContext& c = g_clientContext;
    // Positions 0 to 16 are filled, enough to pass position 15, where an earlier colour comes up
    // again.
    for (int i = 0; i < 17; ++i)
        c.PartyFriends().AddPartyMember(MakeMember("m" + std::to_string(i), 100 + i));
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(0).colour, 0xFF0A3278u);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(14).colour, 0xFF320032u);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(15).colour, 0xFF780000u);  // as position 3
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(16).colour, 0xFF323232u);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(0).mapName, "tarn_meadow01.rsw");

    // A member with a known name replaces the entry in place: m2 stays at position 2 and the count
    // at 17, while its account id changes from 102 to 555. Being offline gives it 0xFF000000
    // instead of its position's colour and leaves 16 members online.
    Member again = MakeMember("m2", 555, "holm");  // four characters: unchanged
    again.offline = 1;
    c.PartyFriends().AddPartyMember(again);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberCount(), 17);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(2).accountId, 555u);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(2).colour, 0xFF000000u);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(2).mapName, "holm");
    EXPECT_EQ(c.PartyFriends().GetOnlinePartyCount(), 16);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberIdByName("m2"), 555u);
    EXPECT_EQ(c.PartyFriends().GetPartyMemberIdByName("nobody"), 0u);
    c.PartyFriends().SetPartyMemberRole(555, 0);
    EXPECT_EQ(c.PartyFriends().GetPartyMember(555).role, 0);
    // Position 17 is one past the last member. The answer is a blank member with account id 0, as
    // it is for a name not in the list.
    EXPECT_EQ(c.PartyFriends().GetPartyMemberAt(17).accountId, 0u);

    c.PartyFriends().RemovePartyMemberByName("m0");
    EXPECT_EQ(c.PartyFriends().GetPartyMemberByName("m0").accountId, 0u);
    c.PartyFriends().m_partyName = "band";
    c.PartyFriends().m_partyOption = 3;
    c.PartyFriends().ClearPartyList();
    EXPECT_EQ(c.PartyFriends().GetPartyMemberCount(), 0);
    EXPECT_EQ(c.PartyFriends().m_partyName, "");
    EXPECT_EQ(c.PartyFriends().m_partyOption, 0);
}

TEST_F(PartyFriends, FriendsLogInAndOutUnderTheSwitch) {
    CClientContext& c = g_clientContext;
    g_serviceSettings.serviceType = 0;  // the built-in Korean message texts
    LoadMsgStringTable();
    c.PartyFriends().AddFriend(MakeMember("Mira", 7));
    EXPECT_EQ(c.PartyFriends().GetFriendAt(0).mapName, "tarn_meadow01.gat");  // friends keep their map name
    EXPECT_FALSE(c.PartyFriends().SetFriendOffline(7, 9, 1));                 // both ids must match
    EXPECT_TRUE(c.PartyFriends().SetFriendOffline(7, 1007, 1));
    EXPECT_EQ(c.PartyFriends().GetFriendAt(0).offline, 1);
    c.PartyFriends().SetFriendOffline(7, 1007, 0);
    const std::string colour = "|" + std::to_string(0xFFFF00) + "|0";
    EXPECT_EQ(s_calls, (std::vector<std::string>{"Mira 님이 로그아웃했습니다." + colour,
                                                 "Mira 님이 로그인했습니다." + colour}));
    s_calls.clear();
    c.GameOptionFlags().m_switches.loginOut = 0;
    c.PartyFriends().SetFriendOffline(7, 1007, 1);
    EXPECT_TRUE(s_calls.empty());

    EXPECT_TRUE(c.PartyFriends().HasFriendName("Mira"));
    // Removal goes by the character id: the account id 7 finds nobody, 1007 removes Mira.
    EXPECT_FALSE(c.PartyFriends().RemoveFriend(7));
    EXPECT_TRUE(c.PartyFriends().RemoveFriend(1007));
    EXPECT_EQ(c.PartyFriends().GetFriendCount(), 0);
}

// The message table's text is no format: the name goes in for its one %s, any other conversion (and
// any % in the name) shows as written.
TEST_F(PartyFriends, TheLoginLineFillsOnlyTheNameIntoItsText) {
    std::string table;
    // Entry 1041 is the login text and 1042 the logout text. The entries before them are written
    // too, because an entry's number is its place in the file.
    for (int n = 0; n < kMsgStringCount; ++n)
        table += (n == 1041 ? std::string("%d %s is here %x %5.2f %s") : "m" + std::to_string(n)) + "#\r\n";
    WriteDiskFile("data/msgStringTable.txt", table);
    LoadMsgStringTable();
    g_clientContext.PartyFriends().AddFriend(MakeMember("Mi%sra", 7));
    g_clientContext.PartyFriends().SetFriendOffline(7, 1007, 1);
    g_clientContext.PartyFriends().SetFriendOffline(7, 1007, 0);
    const std::string colour = "|" + std::to_string(0xFFFF00) + "|0";
    // The logout comes first, and its text m1042 has no %s to take the name. In the login text
    // only the first %s is filled; the one inside the name and the one at the end both stay.
    EXPECT_EQ(s_calls,
              (std::vector<std::string>{"m1042" + colour, "%d Mi%sra is here %x %5.2f %s" + colour}));
}

TEST_F(PartyFriends, HiGoesToEveryFriendAndThePendingCountStopsAt40) {
    CClientContext& c = g_clientContext;
    c.PartyFriends().AddFriend(MakeMember("A", 1));
    c.PartyFriends().AddFriend(MakeMember("B", 2));
    // A null text becomes *^_^* after the (Hi) prefix. For each friend the chat text is set first
    // and message 11 with the name follows, so two friends leave four records.
    c.PartyFriends().SendHiToFriends(nullptr);
    EXPECT_EQ(s_calls, (std::vector<std::string>{"text (Hi) *^_^*", "11 A", "text (Hi) *^_^*", "11 B"}));
    int& pending = c.PartyFriends().m_whisperBurst;
    EXPECT_EQ(pending, 2);
    // The reference makes this set the member itself. From 39 the first friend brings the count to
    // 40 and the second leaves it there, yet B is still greeted. Index 4 is the first record of
    // this round.
    pending = 39;
    c.PartyFriends().SendHiToFriends("yo");
    EXPECT_EQ(s_calls.back(), "11 B");
    EXPECT_EQ(s_calls[4], "text (Hi) yo");
    EXPECT_EQ(pending, 40);
}

TEST_F(PartyFriends, RefusedNamesAndBlockedIds) {
    CClientContext& c = g_clientContext;
    c.PartyFriends().AddChatName("spam");
    c.PartyFriends().AddChatName("spam");
    // Adding keeps duplicates and removing takes out one entry, so two additions less one removal
    // leave the name listed once.
    c.PartyFriends().RemoveChatName("spam");
    EXPECT_TRUE(c.PartyFriends().IsListedChatName("spam"));
    EXPECT_EQ(c.PartyFriends().GetChatNameList().size(), 1u);
    c.PartyFriends().ClearChatNames();
    EXPECT_FALSE(c.PartyFriends().IsListedChatName("spam"));

    c.PartyFriends().AddBlockedId(5);
    c.PartyFriends().AddBlockedId(5);
    c.PartyFriends().RemoveBlockedId(5);  // one of the two
    EXPECT_TRUE(c.PartyFriends().IsChatBlocked(5));
    c.PartyFriends().RemoveBlockedId(5);
    EXPECT_FALSE(c.PartyFriends().IsChatBlocked(5));
}

TEST(LookalikeNames, Cases) {
    struct Case {
        const char* name;
        const char* known;
        int result;
    };
    // In the table 0 means that the names look alike and 1 that they differ. This string has to
    // outlive the table, whose last row holds plain pointers into it.
    const std::string longName(40, 'a');
    const Case cases[] = {
        {"xxABCD", "ABCD", 0},  // two bytes put in front
        {"xABCD", "ABCD", 0},   // one byte
        {"AlCD", "AICD", 0},    // 'l' for 'I'
        {"XYZ", "ABCDE", 1},    // nothing corresponds
        {"ABXCD", "ABCD", 0},   // one byte put inside
        {"ABXYCD", "ABCD", 0},  // two of four bytes still in place
        {"AXYD", "ABCD", 0},    // two bytes differ
        {"AXYZ", "ABCD", 1},    // three differ
        {"abcd", "", 0},        // an empty known name: every short name
        {"", "", 0},
        {"abcde", "", 1},
        {"Mira", "Mira", 0},
        {"xxxxxMira", "Mira", 1},
        {longName.c_str(), longName.c_str(), 0},  // cut to 23 bytes each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.known);
        EXPECT_EQ(CPartyFriends::IsLookalikeName(c.name, c.known), c.result);
    }
}

TEST_F(PartyFriends, LookalikeFriendNames) {
    CClientContext& c = g_clientContext;
    c.PartyFriends().AddFriend(MakeMember("Mira", 1));
    // Here true stands for a look-alike, where IsLookalikeName answers 0. Gorrondo matches Mira
    // only in its third byte.
    EXPECT_TRUE(c.PartyFriends().IsLookalikeFriendName("xMira"));
    EXPECT_FALSE(c.PartyFriends().IsLookalikeFriendName("Gorrondo"));
}

TEST(NameEntryChecks, AsciiAndEdgeSpaces) {
    EXPECT_TRUE(CPartyFriends::IsAsciiOnly("Mira 2"));
    EXPECT_FALSE(CPartyFriends::IsAsciiOnly("미라"));
    // An empty name counts as having an edge space, so a caller that turns down edge spaces turns
    // it down too.
    EXPECT_TRUE(CPartyFriends::HasEdgeSpace(""));
    EXPECT_TRUE(CPartyFriends::HasEdgeSpace(" Mira"));
    EXPECT_TRUE(CPartyFriends::HasEdgeSpace("Mira "));
    EXPECT_FALSE(CPartyFriends::HasEdgeSpace("Mi ra"));
}

}  // namespace
