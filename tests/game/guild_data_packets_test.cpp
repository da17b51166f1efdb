// Guild data: the information block of both layouts, emblems, the member list with its shares,
// positions, the player's membership and rights, members coming online and the members' maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actor/game_actor.h"
#include "community_fixture.h"
#include "context/login_values.h"
#include "data/guild_info.h"
#include "game/mode_actor_names.h"
#include "recording_actor.h"
#include "world/world.h"
#include "writers/community_packet_writer.h"

namespace game_test {
namespace {

namespace cp = community_packets;
// Feeds hand-built guild packets through the client's packet handling and checks what they leave
// in the one global guild record, on the actors, in the game mode's messages and on disk. The
// fixture builds the information block and reads the members' shares back. Within a test the
// packets build on each other, so a later step often needs what an earlier one stored, and the
// order of the pumps matters.
constexpr uint32_t kGuildId = 88;

class GuildDataPackets : public CommunityPump {
protected:
    static CGuildInfo& Guild() { return g_guildInfoObject.Object(); }
    // A text takes 24 bytes unless a width is given, so the name fills bytes 46 to 69, the master
    // 70 to 93 and the 16-byte territory 94 to 109. The zobe comes last, at 110.
    static std::string Info(uint16_t id, const char* master, const char* territory) {
        const std::string name = "Ember Watch";
        // 0x150 is the same block without the zobe.
        std::string packet = cp::Fixed(id, 114,
                                       {{2, 4, kGuildId},
                                        {6, 4, 7},
                                        {10, 4, 12},
                                        {14, 4, 40},
                                        {18, 4, 55},
                                        {22, 4, 1000},
                                        {26, 4, 5000},
                                        {30, 4, 9},
                                        {34, 4, 3},
                                        {38, 4, 4},
                                        {42, 4, 6},
                                        {110, 4, 2500}},
                                       {{46, name}, {70, master}, {94, territory, 16}});
        // The territory now ends the packet, so a territory of 16 letters runs up to the very last
        // byte with no zero after it.
        if (id == 0x150) packet.resize(110);
        return packet;
    }
    std::vector<float> Shares() const {
        std::vector<float> shares;
        for (const GuildMemberInfo& m : Guild().m_members) shares.push_back(m.m_share);
        return shares;
    }
};

TEST_F(GuildDataPackets, InformationOfBothLayouts) {
    // No field of the packet holds 99, so finding it afterwards proves that this figure was not
    // written.
    Guild().m_figures[2] = 99;
    // The master's name is the player's own here, which turns m_isMaster on; the next packet names
    // someone else and must turn it off again.
    Pump(Info(0x150, kOwnName, "SixteenCharsLong"));
    EXPECT_EQ(Guild().m_guildName, "Ember Watch");
    EXPECT_EQ(Guild().m_isMaster, 1);
    EXPECT_EQ(Guild().m_guildText, "SixteenCharsLong") << "a territory without a zero is taken whole";
    EXPECT_EQ(Guild().m_guildId, int32_t(kGuildId));
    EXPECT_EQ(Guild().m_emblemId, 6);
    EXPECT_EQ(Guild().m_figures, (std::array<int32_t, 11>{7, 12, 99, 40, 55, 1000, 5000, 9, 3, 4, 0}))
        << "0x150 leaves the online count";

    Pump(Info(0x1b6, "Someone Else", "Vale"));
    EXPECT_EQ(Guild().m_isMaster, 0);
    EXPECT_EQ(Guild().m_figures[2], 12);
    EXPECT_EQ(Guild().m_figures[10], 2500) << "the zobe of the longer layout";
}

TEST_F(GuildDataPackets, MemberListSharesAndPositions) {
    Guild().m_positionNames[2] = "Warden";
    // Each entry gives account id, character id, name, contribution, online state and position id.
    // Shares are percentages of the summed contributions: 30 of 40 is 75, 10 of 40 is 25. Position
    // 9 has no name, so Ysolde's stays empty.
    Pump(cp::GuildMemberList({{501, 601, "Corvin", 30, 1, 2}, {502, 602, "Ysolde", 10, 0, 9}}));
    EXPECT_EQ(Guild().m_figures[1], 2);
    EXPECT_EQ(Shares(), (std::vector<float>{75, 25}));
    EXPECT_EQ(Guild().m_members[0].m_positionName, "Warden");
    EXPECT_EQ(Guild().m_members[1].m_positionName, "");

    // Records carry account id, character id and position id. The middle one pairs a known account
    // with a character id that no member has.
    Pump(cp::GuildMemberPositions({{502, 602, 2}, {502, 999, 2}, {501, 601, 77}}));
    EXPECT_EQ(Guild().m_members[1].m_positionName, "Warden");
    EXPECT_EQ(Guild().m_members[0].m_positionId, 77);
    EXPECT_EQ(Guild().m_positionNames.count(77), 1u) << "an unknown position enters with an empty name";

    // With a total of 0 there is nothing to divide by; the shares must be plain zeros, since a NaN
    // would compare unequal even to itself.
    Pump(cp::GuildMemberList({{501, 601, "Corvin", 0}, {502, 602, "Ysolde", 0}}));
    EXPECT_EQ(Shares(), (std::vector<float>{0, 0}));
    Pump(cp::GuildMemberList({}));
    EXPECT_TRUE(Guild().m_members.empty());
    EXPECT_EQ(Guild().m_figures[1], 0);
}

TEST_F(GuildDataPackets, HugeContributionsStayPositiveShares) {
    std::vector<cp::GuildMember> members;
    // Two contributions of INT_MAX already overflow a signed 32-bit sum, and 196 of them come to
    // about 4.2e11. Equal contributions must still give each member 100 / 196, about 0.51, which a
    // wrapped total would not.
    for (uint32_t i = 0; i < 196; ++i)
        members.push_back({1000 + i, 2000 + i, "M" + std::to_string(i), INT_MAX});
    Pump(cp::GuildMemberList(members));
    // Without this stop an empty list would let the loop below pass with nothing checked.
    ASSERT_EQ(Guild().m_members.size(), 196u);
    for (float share : Shares()) EXPECT_NEAR(share, 100.0 / 196, 1e-4);
}

TEST_F(GuildDataPackets, MembershipRightsAndThePlayersEmblem) {
    struct Case {
        uint32_t rights;
        int32_t invite, expel;
    };
    // Bit 0x01 of the rights is the invitation and bit 0x10 the expulsion. The three values switch
    // each right both on and off, so a flag left over from the previous packet would be noticed.
    for (const Case& c : {Case{0x11, 1, 1}, Case{0x10, 0, 1}, Case{0x01, 1, 0}}) {
        SCOPED_TRACE(c.rights);
        Pump(cp::Fixed(0x16c, 43, {{2, 4, kGuildId}, {6, 4, 3}, {10, 4, c.rights}, {14, 1, 1}}));
        EXPECT_EQ(Guild().m_inviteRight, c.invite);
        EXPECT_EQ(Guild().m_expelRight, c.expel);
    }
    EXPECT_EQ(Guild().m_isMaster, 1);
    ASSERT_NE(Game().GetPlayer(), nullptr);
    EXPECT_EQ(Game().GetPlayer()->m_guildId, int32_t(kGuildId));

    // An emblem packet names only a guild, so the player takes the version because the packets
    // above gave the player guild 88. Guild 31's version 2 comes second and must not replace the
    // 4.
    Pump(cp::GuildEmblem(kGuildId, 4, "emblem-of-four") + cp::GuildEmblem(31, 2, "another guild's"));
    EXPECT_EQ(Game().GetPlayer()->m_emblemVersion, 4);
    EXPECT_EQ(Guild().m_emblemId, 4);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("_tmpEmblem"))
        files.push_back(entry.path().filename().string());
    // Directory order is unspecified, hence the sort; the check below counts on the file of the
    // player's guild coming second.
    std::sort(files.begin(), files.end());
    ASSERT_EQ(files.size(), 2u) << "another guild's emblem is still kept";
    std::ifstream own("_tmpEmblem/" + files[1], std::ios::binary);
    std::stringstream bytes;
    bytes << own.rdbuf();
    EXPECT_EQ(bytes.str(), "emblem-of-four") << files[1];
}

TEST_F(GuildDataPackets, OnlineNoticesNeedOnlyAKnownName) {
    Pump(cp::GuildMemberList({{501, 601, "Corvin", 0, 1}}));
    // The name is known to the game mode alone: character 777 is not in the guild's member list,
    // and the notice must still be announced.
    Game().Names().m_memberNames[777] = "Stranger";
    Pump(cp::Fixed(0x16d, 14, {{2, 4, 9001}, {6, 4, 777}, {10, 4, 0}}));
    EXPECT_EQ(Guild().m_members[0].m_online, 1);
    EXPECT_EQ(ModeMessages(), (std::vector<int>{140, 172}));

    // Forgets the two messages above, so that the next check sees only what the 0x1f2 packet
    // causes.
    Stage().m_sent.clear();
    // The longer notice also carries the looks, at offsets 14 to 18. They reach the member even
    // though nothing is announced.
    Pump(cp::Fixed(0x1f2, 20, {{2, 4, 501}, {6, 4, 601}, {10, 4, 1}, {14, 2, 1}, {16, 2, 5}, {18, 2, 3}}));
    EXPECT_TRUE(ModeMessages().empty()) << "no name known, online again";
    EXPECT_EQ(Guild().m_members[0].m_headStyle, 5);
    EXPECT_EQ(Guild().m_members[0].m_headColour, 3);
}

TEST_F(GuildDataPackets, MembersMapsAndOtherActorsEmblems) {
    RecordingActor* member = AddActor(501);
    // The client compares a member's map with this one: the same name marks the member's actor,
    // another name takes the mark away and sends message 172.
    std::snprintf(g_clientContext.LoginValues().m_curMapName, 16, "%s", "harbour.gat");
    Pump(cp::Fixed(0x1ec, 26, {{6, 4, 501}}, {{10, "harbour.gat", 16}}));
    EXPECT_EQ(member->m_isMarked, 1);
    EXPECT_TRUE(ModeMessages().empty());
    Pump(cp::Fixed(0x1ec, 26, {{6, 4, 501}}, {{10, "moorland.gat", 16}}));
    EXPECT_EQ(member->m_isMarked, 0);
    EXPECT_EQ(ModeMessages(), std::vector<int>{172});

    // The second packet names an actor that was never added, so the lookup has to cope with
    // finding none.
    Pump(cp::Fixed(0x1b4, 12, {{2, 4, 501}, {6, 4, 31}, {10, 2, 2}}) + cp::Fixed(0x1b4, 12, {{2, 4, 9999}}));
    EXPECT_EQ(member->m_guildId, 31);
}

}  // namespace
}  // namespace game_test
