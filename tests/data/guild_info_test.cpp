// Guild data: members, shares, positions and relations with their refreshes, Clear, and the
// guild tips.
#include "data/guild_info.h"

#include <gtest/gtest.h>

#include "core/service_settings.h"
#include "data/tip_list.h"
#include "data_hooks_fixture.h"

namespace {

using GuildInfo = DataHooksTest;

// Only the fields that the tests vary are set; the rest keep what GuildMemberInfo starts with. The
// account comes before the character and both are int32_t, so swapped ids would still compile.
GuildMemberInfo Member(int32_t account, int32_t character, const char* name, int32_t contribution,
                       int32_t position = 0) {
    GuildMemberInfo member;
    member.m_accountId = account;
    member.m_charId = character;
    member.m_name = name;
    member.m_contribution = contribution;
    member.m_positionId = position;
    return member;
}

// A share is the member's percentage of all contributions: 1, 1 and 2 add up to 4 and give 25, 25
// and 50. Three zeros must give 0 and not a division by zero. Two members at INT32_MAX add up to
// 4294967294, past int32_t, so the total has to be held wider to give 50 each.
TEST_F(GuildInfo, SharesOfTheTotalContributionAndPositionTitles) {
    struct Case {
        std::vector<int32_t> contributions;
        std::vector<float> shares;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0, 0, 0}}, Case{{1, 1, 2}, {25, 25, 50}}, Case{{3}, {100}},
                          Case{{INT32_MAX, INT32_MAX}, {50, 50}}}) {
        CGuildInfo guild;
        guild.m_positionNames[1] = "Master";
        // Positions count up from 1 while only number 1 has a title, so the later members ask for
        // titles that the map does not hold yet.
        for (size_t i = 0; i < c.contributions.size(); ++i)
            guild.AddMember(
                Member(1, static_cast<int32_t>(i), "m", c.contributions[i], static_cast<int32_t>(i) + 1));
        guild.GetMemberShare();
        for (size_t i = 0; i < c.shares.size(); ++i) EXPECT_FLOAT_EQ(guild.m_members[i].m_share, c.shares[i]);
        EXPECT_EQ(guild.m_members[0].m_positionName, "Master");
        EXPECT_EQ(guild.m_positionNames.size(), c.contributions.size());  // absent numbers get empty titles
    }
    EXPECT_EQ(m_guildRefreshes, 0);
}

TEST_F(GuildInfo, MemberChangesRefreshOnlyWhenTheyFindTheirMember) {
    CGuildInfo guild;
    guild.AddMember(Member(10, 100, "Alice", 0));
    guild.AddMember(Member(20, 200, "Bob", 0));
    guild.AddMember(Member(20, 201, "Bob", 0));
    guild.m_positionNames[7] = "Scout";

    EXPECT_EQ(guild.RemoveMemberByName("Carol"), 0);
    guild.SetMemberOnline(99, 1);
    // Account 10 exists but character 999 does not, so this miss shows that the character is the
    // key. The hit further down passes 0 as first argument, an account nobody has, and still finds
    // character 100.
    guild.SetMemberState(10, 1, 999, 1, 2, 3);
    guild.SetMemberPosition(10, 200, 7);  // both ids must match
    EXPECT_EQ(m_guildRefreshes, 0);

    guild.SetMemberOnline(20, 1);
    EXPECT_EQ(guild.m_members[1].m_online, 1);
    EXPECT_EQ(guild.m_members[2].m_online, 0);  // the first member only
    // 0x8001 as int16_t is 32769 - 65536 = -32767, so the head colour has to keep its sign on the
    // way into the member.
    guild.SetMemberState(0, 1, 100, 1, -2, int16_t(0x8001));
    EXPECT_EQ(guild.m_members[0].m_sex, 1);
    EXPECT_EQ(guild.m_members[0].m_headStyle, -2);
    EXPECT_EQ(guild.m_members[0].m_headColour, -32767);
    EXPECT_EQ(guild.m_members[0].m_online, 1);
    guild.SetMemberPosition(20, 201, 7);
    EXPECT_EQ(guild.m_members[2].m_positionId, 7);
    EXPECT_EQ(guild.m_members[2].m_positionName, "Scout");
    // Two members are called Bob. Only the first goes, and character 201 moves up from index 2 to
    // index 1.
    EXPECT_EQ(guild.RemoveMemberByName("Bob"), 1);
    ASSERT_EQ(guild.m_members.size(), 2u);
    EXPECT_EQ(guild.m_members[1].m_charId, 201);
    // One refresh each for the online, state, position and removal calls that found their member.
    EXPECT_EQ(m_guildRefreshes, 4);
}

TEST_F(GuildInfo, PositionsRelationsAndExpelledMembers) {
    CGuildInfo guild;
    guild.m_positions = {{0, 1, "One", {}}, {0, 2, "Two", {}}};
    // A position is matched by its second number: 2 replaces the row in place, while 9 matches
    // nothing and is not added.
    guild.UpdatePosition({5, 2, "Second", {1, 2, 3}});
    guild.UpdatePosition({5, 9, "Nine", {}});
    EXPECT_EQ(guild.m_positions[1].m_title, "Second");
    EXPECT_EQ(guild.m_positions[1].m_values[2], 3);
    EXPECT_EQ(guild.m_positions.size(), 2u);
    EXPECT_EQ(m_guildRefreshes, 0);

    guild.m_relations = {{1, 0, "Ally"}, {2, 1, "Foe"}, {3, 1, "Foe2"}};
    EXPECT_EQ(guild.CountRelations(1), 2);
    // Entry 2 is stored with kind 1, so asking for kind 0 removes nothing and sends no refresh;
    // both numbers have to match.
    guild.RemoveRelation(2, 0);
    EXPECT_EQ(m_guildRefreshes, 0);
    guild.RemoveRelation(2, 1);
    EXPECT_EQ(guild.CountRelations(1), 1);
    EXPECT_EQ(guild.CountRelations(0), 1);
    guild.AddExpelledMember({{"Eve", "account", "reason"}});
    EXPECT_EQ(guild.m_expelled.size(), 1u);
    EXPECT_EQ(m_guildRefreshes, 2);
}

TEST_F(GuildInfo, ClearEmptiesAllButTheOnlineFigure) {
    CGuildInfo guild;
    EXPECT_EQ(guild.m_pageAccessMask, -1);
    guild.m_guildName = guild.m_masterName = guild.m_noticeSubject = guild.m_noticeText = guild.m_guildText =
        "x";
    // All eleven figures start at 5, so the one that Clear leaves alone, index 2, stands out among
    // the zeros.
    guild.m_figures.fill(5);
    guild.m_pageAccessMask = 3;
    guild.m_guildId = guild.m_emblemId = guild.m_inviteRight = guild.m_expelRight = guild.m_isMaster = 1;
    guild.m_pageFlags[4] = 1;
    guild.AddMember(Member(1, 1, "a", 1));
    guild.m_positionNames[1] = "t";
    guild.m_pendingMemberPositions[1] = {1, 2, 3};
    guild.m_pendingPositionChanges[1].m_title = "t";
    guild.Clear();
    EXPECT_TRUE(guild.m_guildName.empty() && guild.m_noticeText.empty() && guild.m_guildText.empty());
    EXPECT_EQ(guild.m_figures, (std::array<int32_t, 11>{0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(guild.m_pageAccessMask, -1);
    EXPECT_EQ(
        guild.m_guildId + guild.m_emblemId + guild.m_inviteRight + guild.m_expelRight + guild.m_isMaster, 0);
    EXPECT_EQ(guild.m_pageFlags[4], 0);
    EXPECT_TRUE(guild.m_members.empty() && guild.m_positionNames.empty() &&
                guild.m_pendingMemberPositions.empty() && guild.m_pendingPositionChanges.empty());
}

TEST_F(GuildInfo, GuildTipsReadLineEndsAsLineFeedsAndSplitAtEachHash) {
    g_serviceSettings.serviceType = 0;
    // The line end after the first hash belongs to the second tip and gives it an empty first
    // line. The text after the last hash is not closed by one and is dropped.
    testing_support::WriteFile(m_game / "GuildTip.txt", "first line\r\nsecond line#\r\nthird line#tail");
    CTipList tips;
    const std::vector<CTipList::Tip> want = {{"first line", "second line"}, {"", "third line"}};
    // Nothing was loaded before this call, so asking for the tips also loads them.
    EXPECT_EQ(tips.GetGuildTip(), want);
    EXPECT_EQ(tips.LoadGuildTips(), 1);

    CTipList missing;
    std::filesystem::remove(m_game / "GuildTip.txt");
    EXPECT_EQ(missing.LoadGuildTips(), 0);
    // The file now holds a complete tip, so an empty answer can only come from remembering the
    // failed attempt.
    testing_support::WriteFile(m_game / "GuildTip.txt", "late#");
    EXPECT_TRUE(missing.GetGuildTip().empty());  // a failed load is not retried
}

}  // namespace
