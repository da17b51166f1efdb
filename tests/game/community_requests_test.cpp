// The party, guild, friend, chat-room, mail, auction and companion requests: the packets they build
// and the rights and name rules that refuse them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/login_values.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "data/guild_info.h"
#include "game/mode_chat_rooms.h"
#include "game/request_fixture.h"
#include "support/kept_values.h"
#include "ui/controls/chat_room_record.h"
#include "ui/window_mgr.h"

namespace {

using testing_support::ChatLines;
using testing_support::PacketOf;

// Sends mode messages to the game and compares the packets that leave, or checks that none leaves
// and that a refusal shows as a chat line or a box. ExpectSent() also empties the packet list, so
// a later check for an empty list speaks of the requests made since. Guild rights come from a
// global object, which TearDown() clears so that they do not reach the next test. Several tests
// build on the state their earlier requests left.
class CommunityRequests : public testing_support::RequestTest {
protected:
    void TearDown() override {
        g_guildInfoObject.Object().Clear();
        RequestTest::TearDown();
    }
    static std::vector<uint8_t> WithText(std::vector<uint8_t> packet, size_t at, const std::string& text) {
        // Lays the text over the packet without a terminator or a length check, so the caller must
        // leave room; bytes after the text keep PacketOf()'s fill, the 0 that ends the field.
        std::copy(text.begin(), text.end(), packet.begin() + static_cast<std::ptrdiff_t>(at));
        return packet;
    }
};

TEST_F(CommunityRequests, PlainRequestsPlaceTheirArguments) {
    struct Case {
        ModeMsg message;
        std::vector<uint8_t> packet;
    };
    // Each triple is offset, width and value, so {{2, 4, 1}, {6, 4, 2}} puts the two arguments in
    // four bytes each at 2 and 6. Bytes no triple names are expected to be 0, which also covers
    // the 0 answer to the party invitation at offset 6.
    const Case cases[] = {
        {{mode_msgs::kPartyLeave}, PacketOf(0x0100, 2)},
        {{mode_msgs::kPartyExpOption, 0x01020304}, PacketOf(0x0102, 6, {{2, 4, 0x01020304}})},
        {{mode_msgs::kGuildRightsRequest}, PacketOf(0x014D, 2)},
        {{mode_msgs::kGuildPageRequest, 7}, PacketOf(0x014F, 6, {{2, 4, 7}})},
        {{mode_msgs::kGuildMemberInfo, 7}, PacketOf(0x0157, 6, {{2, 4, 7}})},
        {{mode_msgs::kAnswerGuildInvite, 1, 2}, PacketOf(0x016B, 10, {{2, 4, 1}, {6, 4, 2}})},
        {{mode_msgs::kAllianceAnswer, 1, 2}, PacketOf(0x0172, 10, {{2, 4, 1}, {6, 4, 2}})},
        {{mode_msgs::kGuildJoinRequest, 7}, PacketOf(0x0180, 6, {{2, 4, 7}})},
        {{mode_msgs::kDropGuildRelation, 1, 2}, PacketOf(0x0183, 10, {{2, 4, 1}, {6, 4, 2}})},
        {{mode_msgs::kDisconnectAsked}, PacketOf(0x018A, 4)},
        {{mode_msgs::kDisconnectRequest}, PacketOf(0x018A, 4)},
        {{mode_msgs::kHatchEgg, 9}, PacketOf(0x01A7, 4, {{2, 2, 9}})},
        {{mode_msgs::kPetEggInfo, 9}, PacketOf(0x01A8, 4, {{2, 2, 9}})},
        {{mode_msgs::kPetTamingStart, 7}, PacketOf(0x019F, 6, {{2, 4, 7}})},
        {{mode_msgs::kPetCommand, 3}, PacketOf(0x01A1, 3, {{2, 1, 3}})},
        {{mode_msgs::kDeleteFriend, 1, 2}, PacketOf(0x0203, 10, {{2, 4, 1}, {6, 4, 2}})},
        {{mode_msgs::kFriendRequest, 7}, PacketOf(0x01F9, 6, {{2, 4, 7}})},
        {{mode_msgs::kHomunculusCommand, 2}, PacketOf(0x0867, 5, {{4, 1, 2}})},
        {{mode_msgs::kMercenaryCommand, 2}, PacketOf(0x029F, 3, {{2, 1, 2}})},
        {{mode_msgs::kAcceptOrbitPlace, 2}, PacketOf(0x0254, 3, {{2, 1, 2}})},
        {{mode_msgs::kMailListRequest}, PacketOf(0x023F, 2)},
        {{mode_msgs::kMailTakeBack, 5}, PacketOf(0x0246, 4, {{2, 2, 5}})},
        {{mode_msgs::kOpenMail, 5}, PacketOf(0x0241, 6, {{2, 4, 5}})},
        {{mode_msgs::kDeleteMail, 5}, PacketOf(0x0243, 6, {{2, 4, 5}})},
        {{mode_msgs::kTakeMailAttachment, 5}, PacketOf(0x0244, 6, {{2, 4, 5}})},
        {{mode_msgs::kAuctionRegistration, 5}, PacketOf(0x024B, 4, {{2, 2, 5}})},
        {{mode_msgs::kAuctionPutItem, 5, 6}, PacketOf(0x024C, 8, {{2, 2, 5}, {4, 4, 6}})},
        {{mode_msgs::kAuctionRegister, 5, 6, 7}, PacketOf(0x024D, 12, {{2, 4, 5}, {6, 4, 6}, {10, 2, 7}})},
        {{mode_msgs::kAuctionCancelSale, 5}, PacketOf(0x024E, 6, {{2, 4, 5}})},
        {{mode_msgs::kAuctionBid, 5, 6}, PacketOf(0x024F, 10, {{2, 4, 5}, {6, 4, 6}})},
        {{mode_msgs::kAuctionMyList, 5}, PacketOf(0x025C, 4, {{2, 2, 5}})},
        {{mode_msgs::kAuctionEndSale, 5}, PacketOf(0x025D, 6, {{2, 4, 5}})},
        {{mode_msgs::kBareRequest0279}, PacketOf(0x0279, 2)},
        {{mode_msgs::kReturnItem}, PacketOf(0x0292, 2)},
        {{mode_msgs::kShowEquipment, 5}, PacketOf(0x02D8, 10, {{6, 4, 5}})},
        {{mode_msgs::kPartyOptions, 5, 6, 7}, PacketOf(0x07D7, 8, {{2, 4, 5}, {6, 1, 6}, {7, 1, 7}})},
        {{mode_msgs::kPartyLeaderChange, 5}, PacketOf(0x07DA, 6, {{2, 4, 5}})},
        {{mode_msgs::kAttachToMail, 3, 900}, PacketOf(0x0247, 8, {{2, 2, 3}, {4, 4, 900}})},
        {{mode_msgs::kAnswerPartyInvite, 5, 0}, PacketOf(0x02C7, 7, {{2, 4, 5}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.msg);
        Send(c.message.msg, c.message.a1, c.message.a2, c.message.a3);
        ExpectSent(c.packet);
    }
    const uint32_t six[6] = {1, 2, 3, 4, 5, 6};
    Send(mode_msgs::kReturnMail, 9, Ptr(six));
    ExpectSent(PacketOf(0x0273, 30,
                        {{2, 4, 9}, {6, 4, 1}, {10, 4, 2}, {14, 4, 3}, {18, 4, 4}, {22, 4, 5}, {26, 4, 6}}));
    // The first argument decides how the second is read: with 4 it points to six values laid out
    // from offset 8, with 5 it is a number put at offset 4. The part not used stays 0.
    Send(mode_msgs::kAuctionSearch, 4, Ptr(six), 2);
    ExpectSent(PacketOf(
        0x0251, 34,
        {{2, 2, 4}, {8, 4, 1}, {12, 4, 2}, {16, 4, 3}, {20, 4, 4}, {24, 4, 5}, {28, 4, 6}, {32, 2, 2}}));
    Send(mode_msgs::kAuctionSearch, 5, 77, 2);
    ExpectSent(PacketOf(0x0251, 34, {{2, 2, 5}, {4, 4, 77}, {32, 2, 2}}));
}

TEST_F(CommunityRequests, ChatRoomsAndMail) {
    const std::string title(20, 'r');
    // The value 0x10020 is wider than its two-byte field, so its low half, 0x20, goes out. The
    // length 35 is 15 bytes up to the title plus its 20 letters, with no terminator after them.
    const ChatRoomRecord setup{title, "pass", 3, 0, 0x10020, 0};
    Send(mode_msgs::kMakeChatRoom, Ptr(&setup));
    ExpectSent(WithText(WithText(PacketOf(0x00D5, 35, {{2, 2, 35}, {4, 2, 0x20}, {6, 1, 3}}), 7, "pass"), 15,
                        title));
    EXPECT_EQ(Game().ChatRooms().m_chatRoomTitle, title);
    Send(mode_msgs::kChangeChatRoom, Ptr(&setup));
    EXPECT_TRUE(Packets().packets.empty()) << "changing needs the room's window";

    Send(mode_msgs::kJoinChatRoom, 0x99, Ptr("pw"));
    ExpectSent(WithText(PacketOf(0x00D9, 14, {{2, 4, 0x99}}), 6, "pw"));
    Send(mode_msgs::kJoinChatRoom, 0x99, 0);
    EXPECT_TRUE(Packets().packets.empty()) << "a join waits";
    // The join before this was held back for its timing, not its null password: once the stage
    // clock has moved on by 1001, the same request goes out with the password field left 0.
    testing_support::StageClock::now += 1001;
    Send(mode_msgs::kJoinChatRoom, 0x99, 0);
    ExpectSent(PacketOf(0x00D9, 14, {{2, 4, 0x99}}));

    // The 73 bytes are 68 before the body, its 4 letters and one closing 0.
    Send(mode_msgs::kSendMail, Ptr("Quillon"), Ptr("Hello"), Ptr("body"));
    ExpectSent(WithText(WithText(WithText(PacketOf(0x0248, 73, {{2, 2, 73}}), 4, "Quillon"), 28, "Hello"), 68,
                        "body"));
    // 1980 letters after 68 bytes, plus the closing 0, make 2049 bytes, one more than 2048, and
    // nothing is sent.
    const std::string longBody(2048 - 68, 'b');
    Send(mode_msgs::kSendMail, Ptr("Quillon"), Ptr("Hello"), Ptr(longBody.c_str()));
    EXPECT_TRUE(Packets().packets.empty());
}

TEST_F(CommunityRequests, GuildNamesAndRights) {
    testing_support::KeptValues kept;
    kept.Keep(g_serviceSettings.serviceType);
    struct Case {
        const char* name;
        int service;
        const char* chatLine;  // null: none
        int box;               // 0: none
    };
    // The name field has 24 bytes, offsets 6 to 29 of 30, so 23 letters leave room for the closing
    // 0 and 24 do not.
    const std::string fits(23, 'g'), tooLong(24, 'g');
    // A plain space inside the name or a full-width one in front refuses it with a chat line. The
    // ## ending is refused under service 12, while under service 0 the same name is sent.
    const Case cases[] = {
        {"Iron Hand", 0, "m2427", 0},       {"　IronHand", 0, "m2427", 0}, {"IronHand##", 12, nullptr, 1124},
        {tooLong.c_str(), 0, nullptr, 531}, {"IronHand##", 0, nullptr, 0}, {fits.c_str(), 0, nullptr, 0},
    };
    g_clientContext.LoginValues().m_charId = 0x42;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_serviceSettings.serviceType = c.service;
        testing_support::BoxRecorder boxes;
        Send(mode_msgs::kMakeGuild, Ptr(c.name));
        const auto lines = ChatLines();
        if (c.chatLine) {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].text, c.chatLine);
        }
        if (c.box) {
            EXPECT_EQ(testing_support::BoxesSaying(boxes, GetMsgStr(c.box)), 1);
        }
        if (c.chatLine || c.box) {
            EXPECT_TRUE(Packets().packets.empty());
        } else {
            ExpectSent(WithText(PacketOf(0x0165, 30, {{2, 4, 0x42}}), 6, c.name));
        }
        // Without this a refused name's line would still be there when the next case counts its
        // lines.
        g_windowMgr.m_pendingChatLines.clear();
    }

    // Breaking: only the master, and only with the guild's own name.
    CGuildInfo& guild = g_guildInfoObject.Object();
    guild.m_guildName = "IronHand";
    Send(mode_msgs::kBreakGuild, Ptr("IronHand"));
    EXPECT_TRUE(Packets().packets.empty());
    guild.m_isMaster = 1;
    testing_support::BoxRecorder boxes;
    // Mastership is now in place, so what stops this request is the one wrong letter in the name.
    Send(mode_msgs::kBreakGuild, Ptr("IronHend"));
    EXPECT_EQ(testing_support::BoxesSaying(boxes, GetMsgStr(366)), 1);
    Send(mode_msgs::kBreakGuild, Ptr("IronHand"));
    ExpectSent(WithText(PacketOf(0x015D, 42), 2, "IronHand"));

    // The master's position lists past 2048 bytes (52 settings, 171 member changes) are not sent and
    // stay pending; 170 member changes fill 2044 bytes and go out.
    for (int i = 0; i < 52; ++i) guild.m_pendingPositionChanges[i] = {"title", 0x11, {1, 2}};
    // One setting takes 40 bytes after a 4-byte head, so 52 of them make 2084.
    Send(mode_msgs::kSendPositionSettings);
    EXPECT_TRUE(Packets().packets.empty());
    EXPECT_EQ(guild.m_pendingPositionChanges.size(), 52u);
    // One member change takes 12 bytes after the same head, so 171 come to 4 + 2052 = 2056.
    for (int i = 0; i < 171; ++i) guild.m_pendingMemberPositions[i] = {i, i, 1};
    Send(mode_msgs::kSendMemberPositions);
    EXPECT_TRUE(Packets().packets.empty());
    EXPECT_EQ(guild.m_pendingMemberPositions.size(), 171u);
    guild.m_pendingMemberPositions.erase(170);
    Send(mode_msgs::kSendMemberPositions);
    ASSERT_EQ(Packets().packets.size(), 1u);
    EXPECT_EQ(Packets().packets[0].size(), 2044u);
    EXPECT_TRUE(guild.m_pendingMemberPositions.empty());
    // The packet was read directly above, so the list is emptied by hand before the next
    // ExpectSent().
    Packets().Clear();
    // The 52 refused settings are still pending and would push the next list over the limit again.
    guild.m_pendingPositionChanges.clear();
    // The map key 3 is sent as the first value of the record, and 0x13 goes out as 0x11: the bit
    // 0x02 is not passed on.
    guild.m_pendingPositionChanges[3] = {"Captain", 0x13, {5, 6}};
    Send(mode_msgs::kSendPositionSettings);
    ExpectSent(WithText(PacketOf(0x0161, 44, {{2, 2, 44}, {4, 4, 3}, {8, 4, 0x11}, {12, 4, 5}, {16, 4, 6}}),
                        20, "Captain"));
    // Here the key 8 is not sent; the entry's three values are the whole record.
    guild.m_pendingMemberPositions[8] = {1, 2, 3};
    Send(mode_msgs::kSendMemberPositions);
    ExpectSent(PacketOf(0x0155, 16, {{2, 2, 16}, {4, 4, 1}, {8, 4, 2}, {12, 4, 3}}));

    // Inviting needs the right; expelling the master or the right.
    guild.m_isMaster = 0;
    Send(mode_msgs::kGuildInviteByName, Ptr("Quillon"));
    const uint32_t ids[3] = {1, 2, 3};
    Send(mode_msgs::kExpelFromGuild, Ptr(ids), Ptr("reason"));
    EXPECT_TRUE(Packets().packets.empty());
    // Mastership stays off, so the two requests below show that the rights alone are enough.
    guild.m_inviteRight = guild.m_expelRight = 1;
    Send(mode_msgs::kGuildInviteByName, Ptr("Quillon"));
    ExpectSent(WithText(PacketOf(0x0916, 26), 2, "Quillon"));
    Send(mode_msgs::kExpelFromGuild, Ptr(ids), Ptr("reason"));
    ExpectSent(WithText(PacketOf(0x015B, 54, {{2, 4, 1}, {6, 4, 2}, {10, 4, 3}}), 14, "reason"));
}

// Over-long texts keep the last byte of their field 0: the notice's subject and body, a reason.
TEST_F(CommunityRequests, GuildTextFieldsStayTerminated) {
    const std::string subject(80, 's'), body(1000, 'b'), reason(50, 'r');
    // The subject field runs from 6 to 65 and the body's from 66 to 185, so 59 of 80 letters and
    // 119 of 1000 remain. The notice goes out before mastership is set; the expulsion below is
    // given it first.
    Send(mode_msgs::kSendGuildNotice, 7, Ptr(subject.c_str()), Ptr(body.c_str()));
    ExpectSent(WithText(WithText(PacketOf(0x016E, 186, {{2, 4, 7}}), 6, subject.substr(0, 59)), 66,
                        body.substr(0, 119)));
    g_guildInfoObject.Object().m_isMaster = 1;
    const uint32_t ids[3] = {1, 2, 3};
    // The reason has the 40 bytes from offset 14 to the packet's end, so 39 of its 50 letters
    // remain.
    Send(mode_msgs::kExpelFromGuild, Ptr(ids), Ptr(reason.c_str()));
    ExpectSent(WithText(PacketOf(0x015B, 54, {{2, 4, 1}, {6, 4, 2}, {10, 4, 3}}), 14, reason.substr(0, 39)));
}

TEST_F(CommunityRequests, Party) {
    CPartyFriends& party = g_clientContext.PartyFriends();
    g_clientContext.PlayerStatus().m_accountId = 0x10;
    Send(mode_msgs::kPartyInvite, Ptr("Quillon"));
    ExpectSent(WithText(PacketOf(0x0870, 26), 2, "Quillon"));
    EXPECT_TRUE(ChatLines().empty());
    Send(mode_msgs::kPartyExpel, Ptr("Quillon"));
    EXPECT_TRUE(Packets().packets.empty()) << "expelling is the leader's";

    // The first entry has the player's account id, 0x10. With both entries in the list the
    // expulsion refused above is allowed, and its packet carries Quillon's account id, 0x20,
    // though the request gives just the name.
    party.AddPartyMember({0, 0x10, 1, "Me", "", 0, 0, 0});
    party.AddPartyMember({0, 0x20, 2, "Quillon", "", 1, 0, 0});
    Send(mode_msgs::kPartyInvite, Ptr("Marn"));
    ExpectSent(WithText(PacketOf(0x0870, 26), 2, "Marn"));
    ASSERT_EQ(ChatLines().size(), 1u);
    EXPECT_EQ(ChatLines()[0].text, "Marnm2059");
    Send(mode_msgs::kPartyExpel, Ptr("Quillon"));
    ExpectSent(WithText(PacketOf(0x0103, 30, {{2, 4, 0x20}}), 6, "Quillon"));

    Send(mode_msgs::kOpenPartyForm, Ptr("Wanderers"));
    EXPECT_TRUE(party.m_pendingPartyName.empty()) << "the player is in a party";
    // The party list is global state; emptying it is what lets the same request through, and the
    // name is then kept as pending.
    party.ClearPartyList();
    Send(mode_msgs::kOpenPartyForm, Ptr("Wanderers"));
    EXPECT_EQ(party.m_pendingPartyName, "Wanderers");
}

}  // namespace
