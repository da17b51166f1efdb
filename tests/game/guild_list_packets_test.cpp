// Guild lists: position names through the word filter, positions with their rights, changed
// positions only once asked for and never appended, relations, expelled members and a member who
// joined, with names that fill their fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/word_filter.h"
#include "community_fixture.h"
#include "data/data_hooks.h"
#include "data/guild_info.h"
#include "game/mode_actor_names.h"
#include "writers/community_packet_writer.h"

namespace game_test {
namespace {

namespace cp = community_packets;

// Sends the guild's list packets and checks the stored lists, the position names and how often the
// guild windows are told to refresh. Full lists replace what was there at once, while single
// changes count only after the matching list was asked for. Position names are kept in a map by
// id, and positions and members take their titles from it, so names are sent or set first. The 24
// letters here fill a name field completely, leaving no zero to stop at.
const std::string kFullName(24, 'n');

// Counts calls of the refresh hook. The hook's lambda captures nothing, so the count has to live
// outside the fixture, and SetUp puts it back to 0 for each test.
int g_guildListRefreshes = 0;

class GuildListPackets : public CommunityPump {
protected:
    void SetUp() override {
        CommunityPump::SetUp();
        // The game mode's start made the guild information page, which asked for the lists: these
        // tests begin before any ask.
        Guild().m_memberListAsked = Guild().m_relationListAsked = Guild().m_positionListAsked = 0;
        m_keptHooks = GetDataHooks();
        // Starts from a copy of the present hooks, so that only the refresh is replaced and the
        // others keep working.
        DataHooks hooks = m_keptHooks;
        hooks.refreshGuildWindows = [] { ++g_guildListRefreshes; };
        SetDataHooks(hooks);
        g_guildListRefreshes = 0;
        g_wordFilter.AddWord("vexmoth");
    }
    void TearDown() override {
        // The hooks are global; putting the kept ones back keeps the counting lambda from staying
        // in place after the test.
        SetDataHooks(m_keptHooks);
        CommunityPump::TearDown();
    }
    static CGuildInfo& Guild() { return g_guildInfoObject.Object(); }

    static std::string Names(const std::vector<std::pair<uint32_t, std::string>>& names) {
        std::vector<std::string> records;
        // Records have no packet id of their own: offsets count from the start of the record, with
        // the position id in bytes 0 to 3 and the name in 4 to 27.
        for (const auto& [id, name] : names) records.push_back(cp::Fixed(0, 28, {{0, 4, id}}, {{4, name}}));
        return cp::RecordList(0x166, records);
    }
    // The numbers stand in the order of the record's first four fields, at offsets 0, 4, 8 and 12.
    struct Position {
        uint32_t id, rights, rank, tribute;
        std::string name = {};
    };
    // 0x160, or 0x174 with the names.
    static std::string Positions(uint16_t id, const std::vector<Position>& positions) {
        std::vector<std::string> records;
        // A 0x160 record ends at byte 16, just where the name would begin, so leave the name empty
        // for that id.
        for (const Position& p : positions)
            records.push_back(cp::Fixed(0, id == 0x174 ? 40 : 16,
                                        {{0, 4, p.id}, {4, 4, p.rights}, {8, 4, p.rank}, {12, 4, p.tribute}},
                                        {{16, p.name}}));
        return cp::RecordList(id, records);
    }
    // Here the kind comes before the guild id, while the removal packet 0x184 has the guild id
    // first.
    static std::string Relation(uint32_t kind, uint32_t guildId, const std::string& name) {
        return cp::Fixed(0x185, 34, {{2, 4, kind}, {6, 4, guildId}}, {{10, name}});
    }
    // Writes each relation as guild id, kind and name, such as "31/1 Rust Hands", so that one
    // comparison covers contents, order and duplicates.
    static std::vector<std::string> RelationNames() {
        std::vector<std::string> names;
        for (const GuildRelationInfo& r : Guild().m_relations)
            names.push_back(std::to_string(r.m_guildId) + "/" + std::to_string(r.m_relation) + " " +
                            r.m_guildName);
        return names;
    }
    // Two of the 16-bit values, 0xFFFF and 0x8000, have the top bit set to show how they are
    // widened. The memo takes 50 bytes from 32, and the name fills the last 24 up to byte 106.
    static std::string Joined(uint32_t charId) {
        return cp::Fixed(0x182, 106,
                         {{2, 4, 7003},
                          {6, 4, charId},
                          {10, 2, 0xFFFF},
                          {12, 2, 3},
                          {14, 2, 1},
                          {16, 2, 4011},
                          {18, 2, 0x8000},
                          {20, 4, 300},
                          {24, 4, 1},
                          {28, 4, 2}},
                         {{32, "new to the watch", 50}, {82, kFullName}});
    }

    DataHooks m_keptHooks;
};

TEST_F(GuildListPackets, PositionNamesAreMaskedAndPositionsTakeTheirRights) {
    // The seven letters of the added word become seven asterisks and the rest of the name stays.
    Pump(Names({{1, "vexmoth keeper"}, {2, kFullName}}));
    EXPECT_EQ(Guild().m_positionNames[1], "******* keeper");
    EXPECT_EQ(Guild().m_positionNames[2], kFullName) << "a name without a zero is taken whole";
    EXPECT_EQ(g_guildListRefreshes, 1);

    // Id 1 comes twice and both records are kept, in the packet's order. Rights 0xEE have every
    // bit set except 0x01 and 0x10, so they must give neither right; testing for non-zero instead
    // of the single bits would fail here.
    Pump(Positions(0x160, {{2, 0x11, 3, 10}, {7, 0x01, 1, 50}, {1, 0x10, 2, 0}, {1, 0xEE, 4, 100}}));
    const std::vector<GuildPositionInfo>& list = Guild().m_positions;
    ASSERT_EQ(list.size(), 4u);
    struct Expected {
        int32_t rank, id;
        std::string name;
        int32_t invite, expel, tribute;
    };
    const Expected expected[] = {{3, 2, kFullName, 1, 1, 10},
                                 {1, 7, "", 1, 0, 50},
                                 {2, 1, "******* keeper", 0, 1, 0},
                                 {4, 1, "******* keeper", 0, 0, 100}};
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].m_first, expected[i].rank);
        EXPECT_EQ(list[i].m_positionId, expected[i].id);
        EXPECT_EQ(list[i].m_title, expected[i].name);
        EXPECT_EQ(list[i].m_values[0], expected[i].invite);
        EXPECT_EQ(list[i].m_values[1], expected[i].expel);
        EXPECT_EQ(list[i].m_values[2], expected[i].tribute);
    }
    // Asked with count because reading through [] would itself add the missing id and hide a
    // failure.
    EXPECT_EQ(Guild().m_positionNames.count(7), 1u) << "an unnamed id enters the map empty";

    Pump(Positions(0x160, {}));
    EXPECT_TRUE(Guild().m_positions.empty());
    // One refresh for each of the three packets, the empty list included.
    EXPECT_EQ(g_guildListRefreshes, 3);
}

TEST_F(GuildListPackets, ChangedPositionsWaitForThePageAndNeverAppend) {
    // Names go first so that position 2 finds its title "Warden" when the list arrives.
    Pump(Names({{2, "Warden"}}) + Positions(0x160, {{2, 0, 5, 0}}));
    g_guildListRefreshes = 0;
    // The first record changes a position that is in the list, the second names id 42, which is
    // not.
    const std::string changed =
        Positions(0x174, {{2, 0x10, 9, 25, "vexmoth guard"}, {42, 0x11, 1, 1, "Lone"}});

    Pump(changed);
    EXPECT_EQ(Guild().m_positionNames.size(), 1u) << "not even the map changes before the page asks";
    EXPECT_EQ(Guild().m_positions[0].m_title, "Warden");
    EXPECT_EQ(g_guildListRefreshes, 0);

    // From here on the same packet is accepted, so the difference in the results comes from this
    // mark alone.
    Guild().m_positionListAsked = 1;
    Pump(changed);
    // Position 2 is changed in place, and id 42 does not become a position.
    ASSERT_EQ(Guild().m_positions.size(), 1u);
    const GuildPositionInfo& warden = Guild().m_positions[0];
    EXPECT_EQ(warden.m_title, "******* guard");
    EXPECT_EQ(warden.m_first, 9);
    EXPECT_EQ(warden.m_values[0], 0);
    EXPECT_EQ(warden.m_values[1], 1);
    EXPECT_EQ(warden.m_values[2], 25);
    // The unknown id still leaves its name in the map, although it gets no entry in the list.
    EXPECT_EQ(Guild().m_positionNames[42], "Lone");
    // One refresh for the packet, not one for each of its two records.
    EXPECT_EQ(g_guildListRefreshes, 1);
}

TEST_F(GuildListPackets, RelationsAndExpelledMembers) {
    // An old relation that must be gone after the full list, which replaces the contents even
    // though the list was not marked as asked for.
    Guild().m_relations = {{9, 0, "Old"}};
    Pump(cp::RecordList(0x14c, {cp::Fixed(0, 32, {{0, 4, 1}, {4, 4, 31}}, {{8, "Rust Hands"}}),
                                cp::Fixed(0, 32, {{0, 4, 0}, {4, 4, 32}}, {{8, kFullName}})}));
    EXPECT_EQ(RelationNames(), (std::vector<std::string>{"31/1 Rust Hands", "32/0 " + kFullName}));

    Pump(Relation(0, 33, "Grey Lanterns"));
    EXPECT_EQ(Guild().m_relations.size(), 2u) << "ignored before the list was asked for";
    Guild().m_relationListAsked = 1;
    // The same relation twice gives two entries: additions are not checked against what the list
    // already holds.
    Pump(Relation(0, 33, "Grey Lanterns") + Relation(0, 33, "Grey Lanterns"));
    EXPECT_EQ(RelationNames(), (std::vector<std::string>{"31/1 Rust Hands", "32/0 " + kFullName,
                                                         "33/0 Grey Lanterns", "33/0 Grey Lanterns"}));

    const std::string reason(40, 'r');
    // In the second record the 24-letter name runs straight into the reason with no zero between,
    // so a reader that looks for a zero would take the reason's letters into the name.
    Pump(cp::RecordList(0x163, {cp::Fixed(0, 64, {}, {{0, "Corvin"}, {24, "idle", 40}}),
                                cp::Fixed(0, 64, {}, {{0, kFullName}, {24, reason, 40}})}));
    ASSERT_EQ(Guild().m_expelled.size(), 2u);
    EXPECT_EQ(Guild().m_expelled[0].m_texts[0], "Corvin");
    EXPECT_EQ(Guild().m_expelled[0].m_texts[1], "idle");
    EXPECT_EQ(Guild().m_expelled[1].m_texts[0], kFullName);
    EXPECT_EQ(Guild().m_expelled[1].m_texts[1], reason);

    g_guildListRefreshes = 0;
    Pump(cp::RecordList(0x14c, {}) + cp::RecordList(0x163, {}));
    EXPECT_TRUE(Guild().m_relations.empty());
    EXPECT_TRUE(Guild().m_expelled.empty());
    EXPECT_EQ(g_guildListRefreshes, 2) << "empty lists still refresh";
}

TEST_F(GuildListPackets, JoinedMemberIsAddedOnceTheListWasAskedFor) {
    constexpr uint32_t kCharId = 603;
    // Before the list is asked for the packet leaves no trace: no member, no name for the
    // character and no refresh.
    Pump(Joined(kCharId));
    EXPECT_TRUE(Guild().m_members.empty());
    EXPECT_EQ(Game().Names().m_memberNames.count(kCharId), 0u);
    EXPECT_EQ(g_guildListRefreshes, 0);

    GuildMemberInfo elder;
    // Gives the joining member something to share with. The packet brings a contribution of 300,
    // so the total is 400 and the shares become 75 and 25.
    elder.m_contribution = 100;
    Guild().AddMember(elder);
    Guild().m_positionNames[2] = "Warden";
    Guild().m_memberListAsked = 1;
    Pump(Joined(kCharId));
    ASSERT_EQ(Guild().m_members.size(), 2u);
    const GuildMemberInfo& joined = Guild().m_members[1];
    EXPECT_EQ(joined.m_accountId, 7003);
    EXPECT_EQ(joined.m_charId, int32_t(kCharId));
    EXPECT_EQ(joined.m_name, kFullName);
    // 0xFFFF is read as a signed 16-bit value and gives -1, just as 0x8000 gives -32768 below;
    // read as unsigned they would be 65535 and 32768.
    EXPECT_EQ(joined.m_headStyle, -1) << "the looks are signed";
    EXPECT_EQ(joined.m_headColour, 3);
    EXPECT_EQ(joined.m_sex, 1);
    EXPECT_EQ(joined.m_job, 4011);
    EXPECT_EQ(joined.m_number, -32768);
    EXPECT_EQ(joined.m_memo, "new to the watch");
    EXPECT_EQ(joined.m_online, 1);
    // The packet carries only position id 2; the title comes from the name map filled above.
    EXPECT_EQ(joined.m_positionName, "Warden");
    EXPECT_FLOAT_EQ(joined.m_share, 75.0f);
    // The elder's share has to be worked out again too, since the newcomer changed the total.
    EXPECT_FLOAT_EQ(Guild().m_members[0].m_share, 25.0f);
    // The name also goes to the game mode's own map under the character id, apart from the guild's
    // list.
    EXPECT_EQ(Game().Names().m_memberNames[kCharId], kFullName);
    EXPECT_EQ(g_guildListRefreshes, 1);
}

}  // namespace
}  // namespace game_test
