// The goal set and the start set: which links end or begin a route, with the walks measured on
// the goal map's grid file and on the player's map.
#include <memory>
#include <string>
#include <vector>

#include "core/msg_string_table.h"
#include "navi_graph_fixture.h"
#include "navi_grid_file.h"
#include "support/ascii_grid.h"
#include "support/bare_actor.h"
#include "support/game_folder.h"
#include "support/recording_actor_host.h"

namespace {

// A 12 x 6 map: a wall at x = 6 with one gap at y = 5, and a closed pocket at (10, 1).
const GridRows kRows = {
    "......#...#.", "......#..#%#", "......#...#.", "......#.....", "......#.....", "............",
};

class NaviRouteSets : public NaviGraphTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        NaviGraphTest::SetUp();
        m_home = Map("home", 12, 6);
        m_goal = Map("goal", 12, 6);
        PutData("goal.gat", NaviGridFile(kRows));
    }
    void PlayerAt(int32_t x, int32_t y) {
        m_player.m_pos = Vector3d{float(x) * 5 + 2.5f, 0, float(y) * 5 + 2.5f};
        m_host->player = &m_player;
    }
    static std::vector<std::pair<CNavi_Link*, int32_t>> Pairs(const std::vector<NaviLinkEntry>& set) {
        std::vector<std::pair<CNavi_Link*, int32_t>> out;
        for (const NaviLinkEntry& entry : set) out.emplace_back(entry.node, entry.distance);
        return out;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.boxes)
            if (box.caption == "메시지") texts.push_back(box.text);
        return texts;
    }
    CNavi_Map* m_home = nullptr;
    CNavi_Map* m_goal = nullptr;
    std::unique_ptr<testing_support::RecordingActorHost> m_host =
        std::make_unique<testing_support::RecordingActorHost>();
    testing_support::BareActor m_player;
    AsciiGrid m_grid{kRows};
};

using Entries = std::vector<std::pair<CNavi_Link*, int32_t>>;

TEST_F(NaviRouteSets, ACellGoalWalksFromEachArrivalOnItsGridFile) {
    CNavi_Link* near = Link(m_home, 1, 1, m_goal, 4, 2);
    CNavi_Link* beyond = Link(m_home, 2, 2, m_goal, 8, 2);   // round the wall's gap
    Link(m_home, 3, 3, m_goal, 9, 1);                        // (9, 1) is walled in on three sides, open below
    CNavi_Link* pocket = Link(m_home, 4, 4, m_goal, 11, 0);  // shut in
    (void)pocket;
    Navi().m_naviTarget = Target(0, m_goal);
    ASSERT_TRUE(Navi().BuildGoalSet(2, 2));
    const Entries set = Pairs(Navi().m_goalLinks);
    ASSERT_GE(set.size(), 2u);
    // A walk counts the cells of its path, the start's among them.
    EXPECT_EQ(set[0], std::make_pair(near, 3));
    EXPECT_EQ(set[1].first, beyond);
    EXPECT_GT(set[1].second, 7) << "the walk goes round the wall, not straight through";
    for (const auto& [link, distance] : set) EXPECT_NE(link, pocket);
    EXPECT_EQ(Navi().GetGoalMap(), m_goal);
    EXPECT_EQ(Navi().GetGoalPos(), std::make_pair(2, 2));
    // A goal cell that cannot be walked on, or off the grid, has no goal set.
    EXPECT_FALSE(Navi().BuildGoalSet(6, 0));
    EXPECT_FALSE(Navi().BuildGoalSet(10, 1));
    EXPECT_FALSE(Navi().BuildGoalSet(-1, 2));
    // A map without its grid file has none either.
    Navi().m_naviTarget = Target(0, m_home);
    Link(m_goal, 1, 1, m_home, 2, 2);
    EXPECT_FALSE(Navi().BuildGoalSet(2, 2));
}

TEST_F(NaviRouteSets, WholeMapAndMonsterGoalsTakeEveryArrivalNpcGoalsTheirOwnLinks) {
    CNavi_Link* first = Link(m_home, 1, 1, m_goal, 4, 2);
    CNavi_Link* second = Link(m_home, 2, 2, m_goal, 8, 2);
    auto scroll =
        std::make_unique<CNavi_Link>(CNavi_Link::kScrollType, 0, "scroll", "", 0, 0, nullptr, m_goal, 3, 3);
    CNavi_Link* scrollLink = scroll.get();
    Navi().AddScrollLink(std::move(scroll));
    for (const NaviTargetInfo& target : {Target(1, m_goal), Target(3, Monster(m_goal, "Mudling", 5))}) {
        Navi().m_naviTarget = target;
        ASSERT_TRUE(Navi().BuildGoalSet(7, 7)) << target.m_kind;
        EXPECT_EQ(Pairs(Navi().m_goalLinks), (Entries{{first, 0}, {second, 0}, {scrollLink, 0}}));
        EXPECT_EQ(Navi().GetGoalPos(), std::make_pair(-1, -1));
    }
    CNavi_Object* npc = Npc(m_goal, "Ferrin", 5, 5);
    Navi().m_naviTarget = Target(2, npc);
    EXPECT_FALSE(Navi().BuildGoalSet(0, 0)) << "an NPC without links";
    npc->AddLink({second, 9});
    ASSERT_TRUE(Navi().BuildGoalSet(0, 0));
    EXPECT_EQ(Pairs(Navi().m_goalLinks), (Entries{{second, 9}}));
    EXPECT_EQ(Navi().GetGoalPos(), std::make_pair(5, 5));
    for (const NaviTargetInfo& target : {Target(6, first), Target(1, nullptr), Target(1, m_home)})
        EXPECT_FALSE((Navi().m_naviTarget = target, Navi().BuildGoalSet(0, 0))) << target.m_kind;
}

TEST_F(NaviRouteSets, TheStartSetWalksFromThePlayersCell) {
    Navi().m_pathFinder.SetAttr(&m_grid.attr);
    CNavi_Link* near = Link(m_home, 3, 2, m_goal, 1, 1);
    Link(m_home, 2, 2, m_goal, 1, 1);  // under the player
    CNavi_Link* beyond = Link(m_home, 8, 2, m_goal, 1, 1);
    Link(m_home, 11, 0, m_goal, 1, 1);  // shut in
    PlayerOn("home");
    PlayerAt(2, 2);
    ASSERT_TRUE(Navi().BuildStartSet());
    const Entries set = Pairs(Navi().m_startLinks);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0], std::make_pair(near, 2));
    EXPECT_EQ(set[1].first, beyond);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(NaviRouteSets, NoStartSetOffTheGraphOrWithoutAGame) {
    PlayerOn("elsewhere");
    EXPECT_FALSE(Navi().BuildStartSet());
    EXPECT_EQ(Boxes(), std::vector<std::string>{GetMsgStr(2293)});
    PlayerOn("home");
    EXPECT_FALSE(Navi().BuildStartSet()) << "a map without links";
    Link(m_home, 3, 2, m_goal, 1, 1);
    m_host.reset();
    EXPECT_FALSE(Navi().BuildStartSet()) << "no game";
    EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
