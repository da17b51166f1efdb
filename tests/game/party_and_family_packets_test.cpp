// The party and family packets: the invitation answers of both widths, member records and the marks
// they keep or drop, members' HP, the mini-map marks and the setting lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "context/party_friends.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "game/mode_map_marks.h"
#include "game/mode_menus_and_talk.h"
#include "net/packet_builder.h"
#include "recording_actor.h"
#include "recording_window.h"

namespace game_test::party {
namespace {

// Builds party and family packets byte by byte, pumps them through the game mode and checks the
// chat lines, the party state, the map marks and the messages that reach recording actors and
// windows. The small builders return strings, so several packets can be joined into one stream and
// handled in a single frame. Recording windows are registered before the pump runs, so that they
// are in place to catch what the handlers send.
constexpr uint32_t kMemberId = 2000077;

// Built from the iterators, the string keeps the zero bytes inside the packet.
std::string Bytes(PacketBuilder& p) {
    const std::vector<uint8_t> bytes = p.Take();
    return std::string(bytes.begin(), bytes.end());
}

// The two forms differ in id and in the width of the answer after the 24-byte name: 2 + 24 + 4 =
// 30 bytes or 2 + 24 + 1 = 27. The narrow form keeps only the low byte, so callers must not give
// it an answer above 0xFF.
std::string InviteAnswer(bool wide, std::string_view name, uint32_t answer) {
    PacketBuilder p(wide ? 0x2c5 : 0xfd, wide ? 30 : 27);
    p.Text(2, name, 24);
    if (wide)
        p.U32(26, answer);
    else
        p.U8(26, static_cast<uint8_t>(answer));
    return Bytes(p);
}

// The three texts fill the packet to its end: 15 + 24 = 39, 39 + 24 = 63, 63 + 16 = 79. Bytes 10
// to 13, between the role and the offline flag, are not set here.
std::string Member(uint32_t accountId, uint32_t role, uint8_t offline, std::string_view name,
                   std::string_view map) {
    PacketBuilder p(0x104, 79);
    p.U32(2, accountId);
    p.U32(6, role);
    p.U8(14, offline);
    p.Text(15, "Lanterns", 24);
    p.Text(39, name, 24);
    p.Text(63, map, 16);
    return Bytes(p);
}

// Packet 0x2df carries its coordinates at 32 and the other ids at 6, right after the account id.
// The casts keep the bits of negative coordinates.
std::string Mark(uint16_t id, uint32_t accountId, int16_t x, int16_t y) {
    const size_t at = id == 0x2df ? 32 : 6;
    PacketBuilder p(id, id == 0x2df ? 36 : 10);
    p.U32(2, accountId);
    p.U16(at, static_cast<uint16_t>(x));
    p.U16(at + 2, static_cast<uint16_t>(y));
    return Bytes(p);
}

class PartyPackets : public ChatPump {
protected:
    CPartyFriends& Party() { return g_clientContext.PartyFriends(); }
    // Looks up with count, because operator[] would add the very mark being tested for. It goes
    // through m_stage since Game() is not const.
    bool HasMark(uint32_t id) const { return m_stage->game.Marks().m_partyMarks.count(id) != 0; }
};

TEST_F(PartyPackets, OneAndFourByteAnswersReachTheSameTable) {
    const std::string name = "Corvina";
    struct Case {
        uint32_t answer;
        std::vector<ShownLine> lines;
    };
    const std::vector<Case> cases = {
        {0, {{GetMsgStr(80), 255, 0, ""}}},
        {1, {{name + GetMsgStr(2060), 255, 0, ""}}},
        {2, {{name + GetMsgStr(2061), 0xFFFF00, 0, ""}}},
        {8, {{FormatMsgText(GetMsgStr(1388), {name}), 255, 0, ""}}},
        {6, {}},
        {0x100, {}},  // one byte would read it as answer 0
    };
    for (const Case& c : cases) {
        for (bool wide : {false, true}) {
            // An answer above 0xFF does not fit the one-byte form.
            if (!wide && c.answer > 0xFF) continue;
            // The lines of the previous answer would otherwise be compared too.
            Lines().clear();
            Pump(InviteAnswer(wide, name, c.answer));
            EXPECT_EQ(Lines(), c.lines) << c.answer << (wide ? " wide" : " narrow");
        }
    }
}

TEST_F(PartyPackets, MemberRecordsKeepMarksOnlyForOnlineMembersOnTheSameMap) {
    struct Case {
        uint8_t offline;
        const char* map;
        bool keeps;
    };
    // The stage's map is "stage.rsw": a member's map matches without its extension.
    for (const Case& c :
         {Case{0, "stage.gat", true}, Case{0, "harbour.gat", false}, Case{1, "stage.gat", false}}) {
        // A mark is planted before each record, so its absence afterwards means that this record
        // removed it.
        Game().Marks().m_partyMarks[kMemberId] = {};
        Pump(Member(kMemberId, 1, c.offline, "Corvina", c.map));
        EXPECT_EQ(HasMark(kMemberId), c.keeps) << c.map << ' ' << int(c.offline);
    }
    EXPECT_EQ(Party().GetPartyMember(kMemberId).name, "Corvina");
    // All three records carry the same account id.
    EXPECT_EQ(Party().GetPartyMemberCount(), 1) << "a member is updated, not added again";
    EXPECT_EQ(Party().m_partyName, "Lanterns") << "a clean party name keeps its letter case";
    EXPECT_EQ(Party().m_isPartyLeader, 0);
}

TEST_F(PartyPackets, ThePlayersOwnRecordSetsTheLeaderFlagAndKeepsNoMarkRule) {
    Pump(Member(kAccountId, 1, 0, kOwnName, "elsewhere.gat"));
    EXPECT_EQ(Party().m_isPartyLeader, 0);
    // Role 0 in the player's own record sets the flag. The record with role 1 that follows does
    // not clear it.
    Pump(Member(kAccountId, 0, 0, kOwnName, "elsewhere.gat"));
    EXPECT_EQ(Party().m_isPartyLeader, 1);
    Pump(Member(kAccountId, 1, 0, kOwnName, "elsewhere.gat"));
    EXPECT_EQ(Party().m_isPartyLeader, 1) << "only a member record sets it";
    const std::vector<int> sent = ModeMessages();
    // None of the three records causes message 64, although they name a map other than the
    // stage's.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 64), 0);
}

TEST_F(PartyPackets, MarksOfThePlayerComeOnlyFromThePlainPosition) {
    // For the player's own account these two ids must leave no mark, in either the party or the
    // guild table.
    Pump(Mark(0x2df, kAccountId, 5, 6) + Mark(0x1eb, kAccountId, 5, 6));
    EXPECT_FALSE(HasMark(kAccountId));
    EXPECT_TRUE(Game().Marks().m_guildMarks.empty());
    // Packet 0x107 does mark the player. For another member, 0x2df fills the party marks and 0x1eb
    // the guild marks, so the single guild mark comes from the last packet.
    Pump(Mark(0x107, kAccountId, 5, 6) + Mark(0x2df, kMemberId, 11, 12) + Mark(0x1eb, kMemberId, 13, 14));
    EXPECT_TRUE(HasMark(kAccountId));
    EXPECT_EQ(Game().Marks().m_partyMarks.at(kMemberId).x, 11);
    EXPECT_EQ(Game().Marks().m_partyMarks.at(kMemberId).y, 12);
    EXPECT_EQ(Game().Marks().m_guildMarks.size(), 1u);
}

TEST_F(PartyPackets, MemberHpGoesToTheActorAndTheGroupWindowSaveForCompanions) {
    RecordingActor* member = AddActor(kMemberId);
    RecordingWindow* group = RecordingWindow::Register(34);
    PacketBuilder narrow(0x106, 10);
    narrow.U32(2, kMemberId);
    narrow.U16(6, 40);
    narrow.U16(8, 0);
    PacketBuilder wide(0x80e, 14);
    wide.U32(2, kMemberId);
    // Both numbers are above 65535, so they arrive intact only if the wide form is read as 32
    // bits.
    wide.U32(6, 3000000);
    wide.U32(10, 4000000);
    PacketBuilder other(0x2e0, 34);
    other.U32(2, kMemberId);
    other.U16(30, 7);
    other.U16(32, 9);
    Pump(Bytes(narrow) + Bytes(wide) + Bytes(other));
    // All three packets reach the actor as message 34, in the order they came.
    ASSERT_EQ(member->Numbers(), (std::vector<int32_t>{34, 34, 34}));
    EXPECT_EQ(member->messages[1].values[0], 3000000);
    EXPECT_EQ(member->messages[2].values[1], 9);
    // Only the first two packets reach the window; 0x2e0 goes to the actor alone.
    ASSERT_EQ(group->Numbers(), (std::vector<int>{6, 6}));
    EXPECT_EQ(group->messages[0].values, (std::array<intptr_t, 4>{34, kMemberId, 40, 0}));
}

TEST_F(PartyPackets, SettingsCreationAndInvitationLines) {
    std::string packets;
    for (uint32_t setting : {0, 1, 2, 3}) {
        PacketBuilder p(0x101, 6);
        p.U32(2, setting);
        packets += Bytes(p);
    }
    Pump(packets);
    const std::string head = FormatMsgText("%s - %s : %s", {GetMsgStr(291), GetMsgStr(292), GetMsgStr(287)});
    // Four settings arrive but only three lines appear, so one of them is taken without a line.
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[0], (ShownLine{head, 0xFFFF, 11, ""}));
    EXPECT_EQ(Lines()[2], (ShownLine{GetMsgStr(373), 0xFFFF, 11, ""}));
    EXPECT_EQ(Party().m_partyOption, 3);

    Lines().clear();
    PacketBuilder made(0xfa, 3);
    Pump(Bytes(made));
    EXPECT_EQ(Lines(), (std::vector<ShownLine>{{GetMsgStr(77), 0xFFFF00, 0, ""}}));
    EXPECT_NE(g_windowMgr.GetWindow(34), nullptr);

    RecordingWindow* invitation = RecordingWindow::Register(35);
    PacketBuilder invite(0x2c6, 30);
    invite.U32(2, 88);
    // The name fills its 24 bytes with no zero, and 6 + 24 = 30 is also the end of the packet, so
    // reading on for a terminator would leave the packet. The temporary string lives until the
    // call returns.
    invite.Bytes(6, std::string(24, 'P').data(), 24);
    Pump(Bytes(invite));
    ASSERT_EQ(invitation->messages.size(), 1u);
    EXPECT_EQ(invitation->messages[0].values[0], 88);
    EXPECT_EQ(Party().m_partyName, std::string(24, 'P')) << "a name without its zero ends at its field";
}

TEST_F(PartyPackets, FamilyRequestsKeepTheRequesterAndOpenTheirWindow) {
    RecordingWindow* couple = RecordingWindow::Register(104);
    PacketBuilder p(0x1e2, 34);
    p.U32(2, 2000123);
    p.U32(6, 150001);
    p.Text(10, "Ysolde", 24);
    Pump(Bytes(p));
    // Both ids are kept in packet order, while the window's message carries the second one as its
    // first value.
    EXPECT_EQ(Game().Menus().m_proposalIds[0], 2000123u);
    EXPECT_EQ(Game().Menus().m_proposalIds[1], 150001u);
    ASSERT_EQ(couple->Numbers(), std::vector<int>{90});
    EXPECT_EQ(couple->messages[0].values[0], 150001);
}

}  // namespace
}  // namespace game_test::party
