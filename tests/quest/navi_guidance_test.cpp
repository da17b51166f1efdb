// The route guidance: the result codes of a route build, the leg the player is on, the walk's minimap
// dots, the ground marks and the arrival, on small walkable grids with the player placed on them.
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "math/matrix.h"
#include "navi_graph_fixture.h"
#include "navi_grid_file.h"
#include "platform/clock.h"
#include "support/ascii_grid.h"
#include "support/bare_actor.h"
#include "support/game_folder.h"
#include "support/recording_actor_host.h"
#include "ui/window_mgr.h"
#include "world/ground.h"

namespace {

// A 12 x 6 map cut in two by a wall at x = 6; (0, 0) is closed.
const GridRows kWalledRows = {
    "#.....#.....", "......#.....", "......#.....", "......#.....", "......#.....", "......#.....",
};

// A ground that keeps the cells it was asked to mark.
class MarkedGround : public C3dGround {
public:
    struct Mark {
        int32_t a, b;
        uint32_t colour;
        bool operator==(const Mark&) const = default;
    };
    void DrawCellSprite(const Matrix&, int32_t a, int32_t b, uint32_t colour, CTexture*,
                        const float*) override {
        marks.push_back({a, b, colour});
    }
    std::vector<Mark> marks;
};

class NaviGuidance : public NaviGraphTest, protected testing_support::GameFolder {
protected:
    void SetUp() override {
        NaviGraphTest::SetUp();
        m_home = Map("home", 12, 6);
        m_far = Map("far", 12, 6);
        PutData("home.gat", NaviGridFile(kWalledRows));
        Navi().m_pathFinder.SetAttr(&m_grid.attr);
        PlayerOn("home");
        PlayerAt(2, 2);
    }
    void TearDown() override {
        g_windowMgr.DeleteWindow(window_ids::kNavigationWnd);
        Navi().ResetRoute();
        NaviGraphTest::TearDown();
    }
    void PlayerAt(int32_t x, int32_t y) {
        m_player.m_pos = Vector3d{float(x) * 5 + 2.5f, 0, float(y) * 5 + 2.5f};
        m_host->player = &m_player;
    }
    // The route build of a target with the goal of an earlier search.
    int32_t Build(const NaviTargetInfo& target, int32_t x, int32_t y, CNavi_Map* earlierGoal = nullptr) {
        Navi().m_naviTarget = target;
        Navi().m_goalMap = earlierGoal;
        return Navi().BuildRoute(x, y);
    }
    CNavi_Map* m_home = nullptr;
    CNavi_Map* m_far = nullptr;
    std::unique_ptr<testing_support::RecordingActorHost> m_host =
        std::make_unique<testing_support::RecordingActorHost>();
    testing_support::BareActor m_player;
    AsciiGrid m_grid{kWalledRows};
};

TEST_F(NaviGuidance, RouteBuildCodes) {
    CNavi_Object* beast = Monster(m_home, "Mudling", 5);
    CNavi_Object* keeper = Npc(m_home, "Keeper", 4, 4);
    // Leaving home at (1, 1) leads nowhere; coming home from far lands beyond the wall.
    Link(m_home, 1, 1, m_far, 1, 1);
    Link(m_far, 2, 2, m_home, 8, 2);
    auto scroll =
        std::make_unique<CNavi_Link>(CNavi_Link::kScrollType, 0, "scroll", "", 0, 0, nullptr, m_far, 3, 3);
    // clang-format off
    const struct {
        const char* what;
        NaviTargetInfo target;
        int32_t x, y;
        CNavi_Map* earlierGoal;
        int32_t code;
    } kCases[] = {
        {"the map, its goal from a search here",       Target(1, m_home), 0, 0, m_home, 6},
        {"the map, after a search elsewhere",          Target(1, m_home), 0, 0, m_far,  -96},
        {"a monster, its goal from a search here",     Target(3, beast),  0, 0, m_home, 8},
        {"a monster, after a search elsewhere",        Target(3, beast),  0, 0, m_far,  -96},
        {"a cell on this side of the wall",            Target(0, m_home), 4, 3, nullptr, 9},
        {"an NPC on this side of the wall",            Target(2, keeper), 0, 0, nullptr, 7},
        {"a cell beyond the wall: no walk, no route",  Target(0, m_home), 9, 2, nullptr, -96},
        {"a cell with a negative coordinate",          Target(0, m_home), -1, 2, nullptr, -96},
        {"one cell off the target",                    Target(0, m_home), 3, 3, nullptr, 11},
        {"the player's own cell",                      Target(0, m_home), 2, 2, nullptr, 11},
        {"no target node",                             Target(0, nullptr), 4, 4, nullptr, -97},
    };
    // clang-format on
    for (const auto& c : kCases) {
        Navi().ResetRoute();
        EXPECT_EQ(Build(c.target, c.x, c.y, c.earlierGoal), c.code) << c.what;
    }
    (void)scroll;
}

NaviStartInfo Request(const char* map, int32_t kind, int32_t noWindow, int32_t x = 4, int32_t y = 3,
                      int32_t id = 1002) {
    NaviStartInfo info;
    info.m_mapName = map;
    info.m_kind = kind;
    info.m_options = 5;
    info.m_noWindow = noWindow;
    info.m_x = x;
    info.m_y = y;
    info.m_id = id;
    return info;
}

TEST_F(NaviGuidance, AStartTakesTheRequestAndOpensTheWindowUnlessAskedNotTo) {
    const auto window = [] { return g_windowMgr.GetWindow(window_ids::kNavigationWnd); };
    ASSERT_TRUE(Navi().StartNavigation(Request("home", 0, 1)));
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(Navi().m_noWindow, 1);
    EXPECT_EQ(Navi().m_showRouteList, 1);
    EXPECT_EQ(Navi().m_searchText, "home");
    EXPECT_EQ(std::vector<int>({Navi().m_useZobe, Navi().m_useScroll, Navi().m_usePlane}),
              std::vector<int>({1, 0, 1}));
    EXPECT_EQ(m_chatLines.back().text, FormatCheckedMsg(GetMsgStr(2315), {GetMsgStr(2313)}));
    // An open window is refreshed and then counts as wanted.
    g_windowMgr.MakeWindow(window_ids::kNavigationWnd);
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(Navi().StartNavigation(Request("home", 0, 1)));
    EXPECT_EQ(Navi().m_noWindow, 0);
    EXPECT_NE(window(), nullptr);
    g_windowMgr.DeleteWindow(window_ids::kNavigationWnd);
    ASSERT_TRUE(Navi().StartNavigation(Request("home", 0, 0)));
    EXPECT_NE(window(), nullptr);
}

TEST_F(NaviGuidance, AStartResolvesItsTargetOrRefusesIt) {
    CNavi_Object* beast = Monster(m_home, "Mudling", 5);
    beast->m_subType = 1077;
    CNavi_Object* keeper = Npc(m_home, "Keeper", 4, 4);
    // Taken, though a monster of this very map has no route without a search that ended here.
    EXPECT_FALSE(Navi().StartNavigation(Request("home", 3, 1, 0, 0, 1077)));
    EXPECT_EQ(Navi().m_searchText, "home Mudling");
    EXPECT_EQ(Navi().m_naviTarget.m_node, beast);
    EXPECT_TRUE(Navi().StartNavigation(Request("home", 2, 1, 4, 4)));
    EXPECT_EQ(Navi().m_searchText, "home Keeper");
    EXPECT_EQ(Navi().m_naviTarget.m_node, keeper);
    EXPECT_EQ(Navi().m_pendingTarget.m_node, keeper);
    // Refused without a word: nothing taken.
    for (const NaviStartInfo& info : {Request("home", 4, 1), Request("home", 5, 1), Request("home", -1, 1),
                                      Request("", 0, 1), Request("Home", 0, 1)}) {
        const size_t lines = m_chatLines.size();
        EXPECT_FALSE(Navi().StartNavigation(info)) << info.m_mapName << " " << info.m_kind;
        EXPECT_EQ(m_chatLines.size(), lines);
        EXPECT_EQ(Navi().m_naviTarget.m_node, keeper);
    }
    // No NPC on the cell, no monster of the sub-type: the line of message 2300.
    for (const NaviStartInfo& info : {Request("home", 2, 1, 5, 5), Request("home", 3, 1, 0, 0, 7)}) {
        EXPECT_FALSE(Navi().StartNavigation(info));
        EXPECT_EQ(m_chatLines.back().text, FormatCheckedMsg(GetMsgStr(2315), {GetMsgStr(2300)}));
        EXPECT_EQ(Navi().m_naviTarget.m_node, keeper);
    }
    // A request without a route is taken but starts nothing.
    EXPECT_FALSE(Navi().StartNavigation(Request("far", 1, 1)));
    EXPECT_EQ(Navi().m_naviTarget.m_node, m_far);
    EXPECT_EQ(Navi().m_showRouteList, 1) << "as the last start left it";
}

TEST_F(NaviGuidance, AWalkOnThisMapWatchesForArrivalWithinSevenCells) {
    ASSERT_EQ(Build(Target(0, m_home), 2, 5), 9);
    EXPECT_EQ(Navi().m_watchArrival, 1);
    EXPECT_EQ(Navi().m_showMarks, 1);
    EXPECT_EQ(Navi().m_windowTab, 2);
    EXPECT_EQ(Navi().GetGoalPos(), std::make_pair(2, 5));
    Navi().m_noWindow = 1;
    Navi().CheckArrival(10, 5);
    EXPECT_EQ(Navi().m_windowTab, 2) << "eight cells off";
    Navi().CheckArrival(9, -2);
    EXPECT_EQ(Navi().m_windowTab, 0) << "seven cells off on both axes arrives";
    EXPECT_EQ(Navi().m_watchArrival, 0);
    ASSERT_FALSE(m_chatLines.empty());
    EXPECT_EQ(m_chatLines.back().text, FormatCheckedMsg(GetMsgStr(2315), {GetMsgStr(2303)}));
    // With the window wanted, the end shows the target view.
    ASSERT_EQ(Build(Target(0, m_home), 2, 5), 9);
    Navi().m_noWindow = 0;
    Navi().CheckArrival(2, 5);
    EXPECT_EQ(Navi().m_windowTab, 1);
}

TEST_F(NaviGuidance, AScrollFirstLegIsTakenFromAnyCell) {
    auto scroll =
        std::make_unique<CNavi_Link>(CNavi_Link::kScrollType, 0, "scroll", "", 0, 0, nullptr, m_far, 3, 3);
    Navi().m_route = {scroll.get()};
    Navi().m_naviTarget = Target(1, m_far);
    Navi().m_goalMap = m_far;
    // The scroll's cell (0, 0) cannot be walked to: no walk, and still leg 0.
    EXPECT_EQ(Navi().StartGuidance(), 4);
    EXPECT_EQ(Navi().m_legIndex, 0);
    EXPECT_EQ(Navi().m_showMarks, 0);
    EXPECT_EQ(Navi().m_pendingTarget.m_kind, 6);
    // A link of the map that the player stands on is a leg of code 5.
    CNavi_Link* gate = Link(m_home, 4, 4, m_far, 1, 1);
    Navi().m_route = {gate};
    EXPECT_EQ(Navi().StartGuidance(), 5);
    EXPECT_EQ(Navi().m_showMarks, 1);
}

TEST_F(NaviGuidance, TheLegIsFoundFromTheHighestIndexAndTheArrivalCellFirst) {
    CNavi_Map* third = Map("third", 12, 6);
    // home -> far -> home (again, beyond nothing) -> third: the player stands where leg 1 arrived.
    CNavi_Link* out = Link(m_home, 1, 1, m_far, 1, 1);
    CNavi_Link* back = Link(m_far, 2, 2, m_home, 2, 2);
    CNavi_Link* onward = Link(m_home, 4, 4, third, 1, 1);
    Navi().m_route = {out, back, onward};
    ASSERT_TRUE(Navi().GuideOnRoute(m_home, 2, 2));
    EXPECT_EQ(Navi().m_legIndex, 2);
    // Elsewhere on home: leg 0 (its link leaves home) comes before the remembered leg 2.
    ASSERT_TRUE(Navi().GuideOnRoute(m_home, 3, 3));
    EXPECT_EQ(Navi().m_legIndex, 0);
    // A leg whose cell cannot be walked to is passed over.
    Navi().m_route = {Link(m_home, 9, 2, m_far, 1, 1), back, onward};
    ASSERT_TRUE(Navi().GuideOnRoute(m_home, 3, 3));
    EXPECT_EQ(Navi().m_legIndex, 2);
    EXPECT_FALSE(Navi().GuideOnRoute(third, 3, 3));
    Navi().m_route.clear();
    EXPECT_FALSE(Navi().GuideOnRoute(m_home, 3, 3));
}

TEST_F(NaviGuidance, WalkDotsArePixelsOfTheMinimapWithoutRepeats) {
    ASSERT_TRUE(Navi().FindLocalPath(1, 5, 5, 5, true));
    ASSERT_EQ(Navi().m_path.m_steps.size(), 5u);
    EXPECT_EQ(Navi().m_path.m_steps.front().time, 0u) << "the walk starts at time 0";
    EXPECT_EQ(Navi().m_path.m_steps[1].time, 1u) << "1 ms a step";
    // 126 / 12 = 10.5 pixels a cell; the map is 6 cells less high, so 31 pixels of offset.
    using Dots = std::vector<std::pair<int32_t, int32_t>>;
    EXPECT_EQ(Navi().m_pathDots, (Dots{{10, 42}, {21, 42}, {31, 42}, {42, 42}, {52, 42}}));
    // A minimap that a big map squeezes: neighbouring cells share a pixel, kept once.
    m_home->m_width = m_home->m_height = 500;
    ASSERT_TRUE(Navi().FindLocalPath(1, 5, 5, 5, true));
    EXPECT_EQ(Navi().m_pathDots, (Dots{{0, 124}, {1, 124}}));
    // A map without a size in the tables has no dots, and the walk still counts.
    m_home->m_width = 0;
    EXPECT_TRUE(Navi().FindLocalPath(1, 5, 5, 5, true));
    EXPECT_TRUE(Navi().m_pathDots.empty());
    m_home->m_width = 12, m_home->m_height = -6;
    EXPECT_TRUE(Navi().FindLocalPath(1, 5, 5, 5, true));
    EXPECT_TRUE(Navi().m_pathDots.empty());
    // No walk: no dots either, and the path is empty.
    EXPECT_FALSE(Navi().FindLocalPath(1, 5, 9, 5, true));
    EXPECT_TRUE(Navi().m_path.m_steps.empty());
}

TEST_F(NaviGuidance, GroundMarksSkipTheEndsRunABrightStepAndReplanWhenFar) {
    MarkedGround ground;
    Navi().LoadGridTextures();
    platform::UseManualClock(true, 2300);  // the bright step: 3, 13, ...
    const auto marksOf = [&](int32_t toX) {
        ground.marks.clear();
        Navi().FindLocalPath(1, 5, toX, 5, true);
        Navi().m_showMarks = 1;
        Navi().m_ground = &ground;
        Navi().DrawGroundMarks(Matrix{});
        return ground.marks;
    };
    const uint32_t bright = 0xAAFF0000, dim = 0x77990000;
    EXPECT_TRUE(marksOf(2).empty()) << "two steps";
    EXPECT_EQ(marksOf(3), (std::vector<MarkedGround::Mark>{{2, 5, dim}}));
    EXPECT_EQ(marksOf(5), (std::vector<MarkedGround::Mark>{{2, 5, dim}, {3, 5, dim}, {4, 5, bright}}));
    // Steps more than 10 cells off the player are not drawn; none near means a new walk.
    const auto pathOf = [](std::initializer_list<std::pair<int32_t, int32_t>> cells) {
        CPathInfo path;
        for (const auto& [x, y] : cells) path.m_steps.push_back({x, y, 2, 0});
        return path;
    };
    ground.marks.clear();
    Navi().m_path = pathOf({{1, 2}, {12, 2}, {13, 2}, {14, 2}});
    Navi().DrawGroundMarks(Matrix{});
    EXPECT_EQ(ground.marks, (std::vector<MarkedGround::Mark>{{12, 2, dim}}));
    ground.marks.clear();
    Navi().m_path = pathOf({{20, 2}, {21, 2}, {22, 2}, {5, 2}});
    Navi().DrawGroundMarks(Matrix{});
    EXPECT_TRUE(ground.marks.empty());
    ASSERT_EQ(Navi().m_path.m_steps.size(), 4u);
    EXPECT_EQ(std::make_pair(Navi().m_path.m_steps.front().column, Navi().m_path.m_steps.front().row),
              std::make_pair(2, 2));
    EXPECT_EQ(std::make_pair(Navi().m_path.m_steps.back().column, Navi().m_path.m_steps.back().row),
              std::make_pair(5, 2));
    platform::UseManualClock(false);
}

}  // namespace
