// Small client-context queries: companions, player states, quests, actor delays, sprite scales and
// the monster file names.
#include "context/small_queries.h"
#include "context/companions.h"
#include "context/context_owners.h"
#include "context/job_name_tables.h"
#include "context/party_friends.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context_fixture.h"
#include "res/resource_cache.h"

namespace {

int g_smallQueriesInvalidated = -1;
void SmallQueriesInvalidate(int id) { g_smallQueriesInvalidated = id; }

using SmallQueriesTest = ContextTest;

TEST_F(SmallQueriesTest, CompanionsAndStates) {
    CClientContext& c = g_clientContext;
    // A plain comparison with the stored ids would match here, so the query has to refuse -1
    // itself.
    EXPECT_FALSE(c.SmallQueries().IsCompanionId(-1));  // every companion id is -1 now
    c.Companions().m_mercId = 40;
    c.SmallQueries().m_companionId4 = 41;
    EXPECT_TRUE(c.SmallQueries().IsCompanionId(40));
    EXPECT_TRUE(c.SmallQueries().IsCompanionId(41));
    EXPECT_FALSE(c.SmallQueries().IsCompanionId(-1));
    EXPECT_FALSE(c.SmallQueries().IsChatBlockedByState());
    c.PlayerStatus().m_activeStatuses = {{12}, {107}};  // as the status handlers keep them
    EXPECT_TRUE(c.SmallQueries().IsChatBlockedByState());
    // The two checks use different status sets: the same list blocks chat but not chat rooms.
    EXPECT_FALSE(c.SmallQueries().IsChatRoomBlockedByState());
}

TEST_F(SmallQueriesTest, QuestsAndActorDelays) {
    CClientContext& c = g_clientContext;
    c.Owners().invalidateWindow = SmallQueriesInvalidate;
    // The global outlives a single test, so it is reset to make sure the 204 below comes from this
    // AddQuest call.
    g_smallQueriesInvalidated = -1;
    EXPECT_TRUE(c.SmallQueries().AddQuest({7, 1}));
    EXPECT_EQ(g_smallQueriesInvalidated, 204);
    // Quest 7 is already listed, so the call returns false, adds no second entry and overwrites
    // the active flag, 1 becoming 0.
    EXPECT_FALSE(c.SmallQueries().AddQuest({7, 0}));
    ASSERT_EQ(c.SmallQueries().m_questList.size(), 1u);
    EXPECT_EQ(c.SmallQueries().m_questList[0].active, 0);

    EXPECT_EQ(c.SmallQueries().GetActorDelay(5), -1);
    c.SmallQueries().SetActorDelay(5, 300);
    // A second delay for the same actor replaces the first, so 450 is read back and not 300; an
    // actor with no entry gives -1.
    c.SmallQueries().SetActorDelay(5, 450);
    EXPECT_EQ(c.SmallQueries().GetActorDelay(5), 450);
}

TEST_F(SmallQueriesTest, SpriteScalesAndFamilies) {
    // clang-format off
    const struct { int job; float scale; } cases[] = {
        {4001, 1.0f}, {4023, 0.75f}, {4029, 0.75f}, {4191, 0.75f}, {4030, 0.82f}, {4205, 0.82f}};
    // clang-format on
    for (const auto& k : cases) EXPECT_EQ(CSmallQueries::GetJobSpriteScale(k.job), k.scale) << k.job;
    EXPECT_TRUE(CSmallQueries::IsSuperTyrelFamilyJob(4193));
    EXPECT_FALSE(CSmallQueries::IsSuperTyrelFamilyJob(24));
}

TEST_F(SmallQueriesTest, MonsterPathsOnlyForFilesThatExist) {
    CClientContext& c = g_clientContext;
    // With 1100 names, id 1050 lies inside the table and 5000 beyond it.
    c.JobNameTables().m_jobNames.assign(1100, "");
    c.JobNameTables().m_jobNames.Set(1050, "grunt");
    // Just the .spr file is written, so the action path for the same monster must come back empty.
    // The path returned leaves out the data/sprite/ prefix and uses a backslash.
    WriteDiskFile("data/sprite/몬스터/grunt.spr", "x");
    EXPECT_EQ(c.SmallQueries().GetMonsterSpritePath(1050), "몬스터\\grunt.spr");
    EXPECT_EQ(c.SmallQueries().GetMonsterActionPath(1050), "");
    EXPECT_EQ(c.SmallQueries().GetMonsterSpritePath(5000), "");
}

TEST_F(SmallQueriesTest, PartyMembersAndSpecialSlots) {
    CClientContext& c = g_clientContext;
    c.PartyFriends().m_partyList.clear();
    CPartyFriends::PartyMemberInfo away;
    away.accountId = 7;
    away.name = "Away";
    away.offline = 1;
    c.PartyFriends().m_partyList.push_back(away);
    EXPECT_TRUE(c.SmallQueries().IsPartyMember(7, false));
    EXPECT_FALSE(c.SmallQueries().IsPartyMember(7, true)) << "an offline member does not count online";
    EXPECT_FALSE(c.SmallQueries().IsPartyMember(8, false));

    c.ShortcutSlots().m_specialEquip[9].SetItemId(2301);
    EXPECT_EQ(c.SmallQueries().GetSpecialEquippedItem(9).GetItemId(), 2301);
    // These slots yield an item with id 0, so a caller gets an item back even for -1.
    for (int slot : {10, 15, -1})
        EXPECT_EQ(c.SmallQueries().GetSpecialEquippedItem(slot).GetItemId(), 0) << slot;
    // Emptying the list and slot 9 keeps this member and item from reaching other tests through
    // the shared context.
    c.PartyFriends().m_partyList.clear();
    c.ShortcutSlots().m_specialEquip[9] = InventoryItem();
}

}  // namespace
