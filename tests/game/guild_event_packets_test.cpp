// Guild events: the player or another member leaving or expelled, the result table, zobe
// confirmations, requests from other guilds, the notice and relations removed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "community_fixture.h"
#include "context/game_option_flags.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "data/guild_info.h"
#include "writers/community_packet_writer.h"

namespace game_test {
namespace {

namespace cp = community_packets;

// Plays guild events against a small known guild and checks the guild record, the chat lines, the
// messages to the game mode and the windows. Each test starts from guild 88 with two members and
// with none of the lists marked as asked for. Those marks decide whether a packet may change a
// list, so tests first show a packet leaving the list alone, then set the mark and send again.
// Helpers build the packet shapes that several tests share.
class GuildEventPackets : public CommunityPump {
protected:
    void SetUp() override {
        CommunityPump::SetUp();
        // The game mode's start made the guild information page, which asked for the lists: these
        // tests begin before any ask.
        Guild().m_memberListAsked = Guild().m_relationListAsked = Guild().m_positionListAsked = 0;
        Guild().Clear();
        Guild().m_guildId = 88;
        Guild().m_guildName = "Ember Watch";
        for (const char* name : {"Corvin", "Ysolde"}) {
            GuildMemberInfo member;
            member.m_name = name;
            Guild().AddMember(member);
        }
    }
    static CGuildInfo& Guild() { return g_guildInfoObject.Object(); }
    // The 24-byte name at 2 and the 40-byte reason at 26 make up the 66 bytes, so a reason of 40
    // letters ends with the packet and has no zero. 0x15a is a member leaving, 0x839 one expelled.
    static std::string Gone(uint16_t id, const char* name, const char* reason) {
        return cp::Fixed(id, 66, {}, {{2, name}, {26, reason, 40}});
    }
    // 0x15e carries its value in four bytes, the other results in a single byte after the id.
    static std::string Result(uint16_t id, uint32_t value) {
        return id == 0x15e ? cp::Fixed(id, 6, {{2, 4, value}}) : cp::Fixed(id, 3, {{2, 1, value}});
    }
};

TEST_F(GuildEventPackets, ThePlayerLeavingLosesTheGuildButExpelledKeepsItsData) {
    Open(window_ids::kGuildWnd);
    Pump(Gone(0x839, kOwnName, "idle"));
    EXPECT_EQ(Guild().m_guildId, 0);
    EXPECT_EQ(Guild().m_guildName, "Ember Watch");
    EXPECT_EQ(Guild().m_members.size(), 2u);
    EXPECT_FALSE(IsOpen(window_ids::kGuildWnd));

    // The expulsion set the id to 0; it is put back so that the second packet again finds the
    // player in a guild.
    Guild().m_guildId = 88;
    Pump(Gone(0x15a, kOwnName, "moving on"));
    EXPECT_EQ(Guild().m_guildName, "");
    EXPECT_TRUE(Guild().m_members.empty());
    // Exactly two lines for two packets: the reasons "idle" and "moving on" are not printed when
    // the player is the one who goes.
    EXPECT_EQ(Lines(), LinesOf({{M(490), 255}, {M(489), 255}}, 4));
    EXPECT_EQ(ModeMessages(), (std::vector<int>{173, 173}));
}

TEST_F(GuildEventPackets, OthersAreRemovedOnlyOnceTheListWasAskedFor) {
    // The mark is still 0: the departure is told in the chat, with name and reason, but the list
    // keeps both members.
    Pump(Gone(0x15a, "Corvin", "moving on"));
    EXPECT_EQ(Guild().m_members.size(), 2u);
    EXPECT_EQ(Lines(), LinesOf({{FormatMsgText(GetMsgStr(364), {"Corvin"}), 0xFFFF},
                                {FormatMsgText(GetMsgStr(365), {"moving on"}), 0xFFFF}},
                               4));

    Guild().m_memberListAsked = 1;
    Pump(Gone(0x839, "Ysolde", std::string(40, 'r').c_str()));
    ASSERT_EQ(Guild().m_members.size(), 1u);
    EXPECT_EQ(Guild().m_members[0].m_name, "Corvin");
    // One entry after two packets: Corvin's departure added nothing here, only Ysolde's expulsion
    // did.
    ASSERT_EQ(Guild().m_expelled.size(), 1u);
    EXPECT_EQ(Guild().m_expelled[0].m_texts[0], "Ysolde");
    EXPECT_EQ(Guild().m_expelled[0].m_texts[1], std::string(40, 'r')) << "a reason without a zero, whole";
    // Message 173 goes out only when the player is the one leaving or expelled, not for other
    // members.
    EXPECT_TRUE(ModeMessages().empty());
}

TEST_F(GuildEventPackets, ResultsPrintTheirRowAndOnlyTheirRow) {
    struct Case {
        uint16_t id;
        uint32_t value;
        std::vector<ShownLine> lines;
    };
    // Cases with no lines are values without a row in the table; they must print nothing rather
    // than a neighbouring row.
    const std::vector<Case> cases = {
        {0x167, 0, {{M(374), 0xFFFF00, 4, ""}}}, {0x167, 4, {}},
        {0x169, 4, {{M(2090), 255, 4, ""}}},     {0x169, 7, {}},
        {0x173, 5, {{M(1717), 0xFFFF, 4, ""}}},  {0x181, 3, {{M(1718), 255, 4, ""}}},
        {0x15e, 1, {{M(401), 0xFFFF, 0, ""}}},   {0x1b8, 2, {{M(685), 0x2323FA, 0, ""}}},
    };
    // Both windows must be closed by the time the loop ends; the checks after it do not tell which
    // result closed them.
    Open(218);
    Open(217);
    for (const Case& c : cases) {
        // The id is printed in decimal, so a failure at 0x167 with value 4 reads 359/4.
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.value));
        Lines().clear();
        Pump(Result(c.id, c.value));
        EXPECT_EQ(Lines(), c.lines);
    }
    EXPECT_FALSE(IsOpen(218));
    EXPECT_FALSE(IsOpen(217));
    EXPECT_EQ(Guild().m_guildId, 88) << "a refused dissolution keeps the guild";

    Open(window_ids::kGuildWnd);
    // Value 0 is the dissolution going through, unlike the 1 in the table: the guild id is cleared
    // and the guild window closes.
    Pump(Result(0x15e, 0));
    EXPECT_EQ(Guild().m_guildId, 0);
    EXPECT_FALSE(IsOpen(window_ids::kGuildWnd));
}

TEST_F(GuildEventPackets, AConfirmedZobeOperationAddsThePendingAmountOnce) {
    Guild().m_figures[10] = 500;
    Guild().m_pendingZobe = 1000;
    // The first confirmation adds the 1000 and uses it up, so the second adds nothing: 500 becomes
    // 1500, not 2500.
    Pump(Result(0x1b8, 1) + Result(0x1b8, 1));
    EXPECT_EQ(Guild().m_figures[10], 1500);
    EXPECT_TRUE(Lines().empty());

    Guild().m_figures[10] = INT32_MAX - 5;
    // The pending amount was used up above and has to be set again. 1000 on top of INT32_MAX - 5
    // would overflow, so the sum has to be limited.
    Guild().m_pendingZobe = 1000;
    Pump(Result(0x1b8, 1));
    EXPECT_EQ(Guild().m_figures[10], INT32_MAX) << "held at the largest amount";
}

TEST_F(GuildEventPackets, RequestsFromOtherGuildsOpenTheirAnswerWindows) {
    // Opened beforehand as recording windows, so that the message each one receives can be read
    // back.
    RecordingWindow* join = Open(70, 1);
    RecordingWindow* ally = Open(72, 1);
    // The name fills bytes 6 to 29, the end of the packet; 24 letters leave no zero, and the
    // reader must stop at the field's width.
    Pump(cp::Fixed(0x16a, 30, {{2, 4, 31}}, {{6, "Grey Lanterns"}}) +
         cp::Fixed(0x171, 30, {{2, 4, 9001}}, {{6, std::string(24, 'g')}}));
    ASSERT_EQ(join->messages.size(), 1u);
    EXPECT_EQ(join->messages[0].number, 73);
    EXPECT_EQ(join->messages[0].values[0], 31);
    EXPECT_EQ(join->messages[0].text(), "Grey Lanterns");
    ASSERT_EQ(ally->messages.size(), 1u);
    EXPECT_EQ(ally->messages[0].number, 74);
    EXPECT_EQ(ally->messages[0].text(), std::string(24, 'g'));
}

TEST_F(GuildEventPackets, TheNoticeIsStoredAlwaysAndShownWithTheOption) {
    GameSwitches& switches = g_clientContext.GameOptionFlags().m_switches;
    const std::string longText(120, 't');
    switches.loginOut = 0;
    // Unlike names, the notice's texts always give up their last byte to a zero: 60 letters are
    // stored as 59 and 120 as 119.
    Pump(cp::Fixed(0x16f, 182, {}, {{2, std::string(60, 's'), 60}, {62, longText, 120}}));
    EXPECT_EQ(Guild().m_noticeSubject, std::string(59, 's'));
    EXPECT_EQ(Guild().m_noticeText, std::string(119, 't'));
    EXPECT_TRUE(Lines().empty());

    switches.loginOut = 1;
    // The subject is left out, so the old one must be overwritten with an empty text and not kept.
    Pump(cp::Fixed(0x16f, 182, {}, {{62, "Muster at dusk", 120}}));
    EXPECT_EQ(Guild().m_noticeSubject, "");
    EXPECT_EQ(Lines(), LinesOf({{"[ Muster at dusk ]", 0x80FFFF}}, 0));
}

TEST_F(GuildEventPackets, ARelationGoesOnlyByIdAndKindAfterTheListWasAskedFor) {
    Guild().m_relations = {{31, 0, "Grey Lanterns"}, {32, 1, "Rust Hands"}};
    const std::string removeGrey = cp::Fixed(0x184, 10, {{2, 4, 31}, {6, 4, 0}});
    Pump(removeGrey);
    EXPECT_EQ(Guild().m_relations.size(), 2u);
    Guild().m_relationListAsked = 1;
    // The first packet has the right guild id but kind 0, while guild 32 is stored with kind 1, so
    // it removes nothing. Matching by id alone would empty the list.
    Pump(cp::Fixed(0x184, 10, {{2, 4, 32}, {6, 4, 0}}) + removeGrey);
    ASSERT_EQ(Guild().m_relations.size(), 1u);
    EXPECT_EQ(Guild().m_relations[0].m_guildName, "Rust Hands");
}

}  // namespace
}  // namespace game_test
