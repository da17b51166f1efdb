// The searches over the maps, the targets and the arrival test, the target line, cells placed on a
// map picture, and the navigation start recorded into a replay.
#include <string>
#include <vector>

#include "navi_graph_fixture.h"
#include "support/bare_actor.h"
#include "support/recording_actor_host.h"
#include "support/replay_memory.h"
#include "world/world.h"

namespace {

// Calls the navigation manager directly on small hand-made maps and checks the answers and the
// state left behind. Hits() reduces search results to kind and node pointer, so expected lists can
// name the very objects a test created. The player's cell comes from m_player through m_host once
// PlayerAt has linked them, while the current map is set apart from it by PlayerOn; arrival
// depends on both. Some tests pass a target from m_pendingTarget to m_naviTarget through
// AcceptPendingTarget, others write m_naviTarget themselves.
class NaviTargets : public NaviGraphTest {
protected:
    static std::vector<std::pair<int32_t, const void*>> Hits(const std::vector<NaviTargetInfo>& results) {
        std::vector<std::pair<int32_t, const void*>> hits;
        for (const NaviTargetInfo& hit : results) hits.emplace_back(hit.m_kind, hit.m_node);
        return hits;
    }
    // The player's actor standing on the cell, as the actor host answers it.
    void PlayerAt(int32_t x, int32_t y) {
        // A cell is 5 units wide and the extra 2.5 puts the actor in its middle: cell 12 gives 12
        // * 5 + 2.5 = 62.5, well away from the borders where rounding could pick a neighbour.
        m_player.m_pos = Vector3d{float(x) * 5 + 2.5f, 0, float(y) * 5 + 2.5f};
        m_host.player = &m_player;
    }
    testing_support::RecordingActorHost m_host;
    testing_support::BareActor m_player;
};

TEST_F(NaviTargets, SearchesListMapsThenNpcsThenMonsters) {
    CNavi_Map* town = Map("brookhall", 20, 20, "Brook Hall");
    CNavi_Map* inside = Map("brookhall_in", 20, 20, "Hall Inside");
    CNavi_Object* ferrin = Npc(town, "Ferrin Smith", 1, 1);
    CNavi_Object* keeper = Npc(inside, "Keeper", 1, 1);
    CNavi_Object* mudling = Monster(town, "Mudling", 50);
    CNavi_Object* reed = Monster(town, "Reedcrawler", 51);
    using HitList = std::vector<std::pair<int32_t, const void*>>;
    // Maps are searched one after another into the same list, so the order of kinds holds within
    // each map: the keeper of the second map comes after the monsters of the first. Kind 0 asks
    // for all kinds; 1, 2 and 3 ask for maps, NPCs and monsters.
    const auto search = [](int32_t kind, std::vector<std::string> words) {
        std::vector<NaviTargetInfo> results;
        for (const auto& map : Navi().m_maps) map->SearchWords(kind, words, results);
        return NaviTargets::Hits(results);
    };
    EXPECT_EQ(search(2, {"Brook"}), (HitList{{2, ferrin}})) << "the display name lists the NPCs, not the map";
    EXPECT_EQ(search(0, {"Hall"}), (HitList{{1, town}, {2, ferrin}, {3, mudling}, {3, reed}, {2, keeper}}))
        << "an interior map is not listed, its NPC is";
    EXPECT_EQ(search(0, {"Brook", "Smith"}), (HitList{{2, ferrin}}))
        << "one word in the map's names, one in the NPC's";
    EXPECT_EQ(search(3, {"HALL"}), HitList{}) << "case-sensitive";
    // With no words to fail, everything of the asked kind matches, yet the interior map still
    // stays out.
    EXPECT_EQ(search(1, {}), (HitList{{1, town}}));
    std::vector<NaviTargetInfo> results;
    for (const auto& map : Navi().m_maps) map->ListAll(0, results);
    EXPECT_EQ(NaviTargets::Hits(results),
              (HitList{{1, town}, {2, ferrin}, {3, mudling}, {3, reed}, {2, keeper}}));
    results.clear();
    // Both ends of the level range are included: 50 to 50 finds the Mudling at 50 and leaves out
    // the Reedcrawler at 51.
    town->ListMonstersByLevel(50, 50, results);
    EXPECT_EQ(NaviTargets::Hits(results), (HitList{{3, mudling}}));
    // A monster hit carries no cell.
    EXPECT_EQ(results[0].m_x, -1);
}

TEST_F(NaviTargets, WordsAreComparedAsAtMost99WideCharacters) {
    // The 120 letters alone overrun the 99 characters compared, so "tail" can't be reached.
    CNavi_Map* map = Map(std::string(120, 'a'), 20, 20, "tail");
    std::vector<NaviTargetInfo> results;
    map->SearchWords(1, {"tail"}, results);
    EXPECT_TRUE(results.empty()) << "the display name lies past the cut";
    // Cut to 99, the word loses its "zzz" and equals the part of the map's text that is kept.
    map->SearchWords(1, {std::string(99, 'a') + "zzz"}, results);
    EXPECT_EQ(results.size(), 1u) << "the word is cut to 99 as well";
}

TEST_F(NaviTargets, AcceptingAndRouteNodeTargets) {
    CNavi_Map* map = Map("brookhall");
    CNavi_Link* link = Link(map, 1, 1, map, 2, 2);
    EXPECT_EQ(Navi().AcceptPendingTarget(), -97) << "empty";
    Navi().m_pendingTarget = Target(2, Npc(map, "Ferrin", 3, 4));
    EXPECT_EQ(Navi().AcceptPendingTarget(), 0);
    EXPECT_EQ(Navi().m_naviTarget.m_node, Navi().m_pendingTarget.m_node);
    Navi().m_route = {link};
    const NaviTargetInfo node = Navi().MakeRouteNodeTarget(0);
    EXPECT_EQ(node.m_kind, 6);
    EXPECT_EQ(node.m_node, link);
    // The call that returned 0 for the NPC now refuses the route node with -92, and a refusal must
    // not disturb the target already being navigated to.
    EXPECT_EQ(Navi().AcceptPendingTarget(), -92);
    EXPECT_EQ(Navi().m_naviTarget.m_kind, 2) << "left as it was";
    EXPECT_EQ(Navi().MakeRouteNodeTarget(1).m_kind, 2) << "outside the route: the navigation target";
    // Indexes out of range are answered, not asserted: a result comes back with kind -1, a route
    // node as null.
    EXPECT_EQ(Navi().GetResult(0).m_kind, -1);
    EXPECT_EQ(Navi().GetRouteNode(-1), nullptr);
}

TEST_F(NaviTargets, ArrivalWithinOneCellOnTheTargetsMap) {
    CNavi_Map* map = Map("brookhall");
    PlayerOn("brookhall");
    Navi().m_naviTarget = Target(0, map);
    struct Case {
        int32_t px, py;
        bool at;
    };
    // The distance is taken on each axis by itself, so the diagonal neighbour 11, 11 counts as
    // arrived, while 12, 10 is two cells off in x and fails.
    for (const Case& c : {Case{11, 11, true}, Case{9, 9, true}, Case{12, 10, false}, Case{10, 8, false}}) {
        PlayerAt(c.px, c.py);
        EXPECT_EQ(Navi().IsAtTarget(10, 10), c.at) << c.px << "," << c.py;
    }
    // A map target is tested against the cell passed in; an NPC brings its own, so the 0, 0 below
    // has no effect.
    Navi().m_naviTarget = Target(2, Npc(map, "Ferrin", 30, 30));
    PlayerAt(31, 29);
    EXPECT_TRUE(Navi().IsAtTarget(0, 0)) << "the NPC's cell counts";
    PlayerOn("saltmere");
    EXPECT_FALSE(Navi().IsAtTarget(0, 0));
    Navi().m_naviTarget = Target(3, Monster(map, "Mudling", 1));
    EXPECT_FALSE(Navi().IsAtTarget(1, 0));
}

TEST_F(NaviTargets, TheTargetLine) {
    CNavi_Map* map = Map("brookhallow");
    char line[32];
    Navi().m_naviTarget = Target(2, Npc(map, "Ferrin", 123, 45));
    ASSERT_TRUE(Navi().GetTargetText(line, sizeof line));
    EXPECT_STREQ(line, "brookhallow 123 45");
    // Ten bytes hold nine characters and the terminator: six of the name, then three dots.
    char small[10];
    ASSERT_TRUE(Navi().GetTargetText(small, sizeof small));
    EXPECT_STREQ(small, "brookh...");
    // Three bytes can't hold even the dots and their terminator, so the call fails.
    EXPECT_FALSE(Navi().GetTargetText(small, 3));
    Navi().SetGoal(map, 7, 8);
    // The target's own cell 1, 1 differs from the goal on purpose, to show which of the two is
    // printed.
    Navi().m_naviTarget = Target(0, map, 1, 1);
    ASSERT_TRUE(Navi().GetTargetText(line, sizeof line));
    EXPECT_STREQ(line, "brookhallow 7 8") << "the route search's goal cell";
    Navi().m_naviTarget = Target(6, Link(map, 1, 1, map, 2, 2));
    EXPECT_FALSE(Navi().GetTargetText(line, sizeof line));
}

TEST_F(NaviTargets, TheTargetLineKeepsDoubleByteCharactersWhole) {
    // Five double-byte characters: a buffer of 9 bytes cuts at 5, inside the third.
    Navi().m_naviTarget = Target(1, Map("\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1\xB0\xA1"));
    // Nine usable bytes less three dots leave 6, exactly three whole characters.
    char line[10];
    ASSERT_TRUE(Navi().GetTargetText(line, sizeof line));
    EXPECT_STREQ(line, "\xB0\xA1\xB0\xA1\xB0\xA1...");
    char odd[9];
    ASSERT_TRUE(Navi().GetTargetText(odd, sizeof odd));
    EXPECT_STREQ(odd, "\xB0\xA1\xB0\xA1...");
}

TEST_F(NaviTargets, CellsOnTheMapPicture) {
    struct Case {
        int32_t w, h, x, y;
        std::pair<int32_t, int32_t> at;
    };
    // The longer side fills the picture, the shorter is centred and y runs upwards. For 300x200 on
    // 150 the scale is 0.5, the map is 100 high with a margin of 25, so cell row 0 lies at 25 +
    // 100 = 125 and row 200 at 25. Sizes of zero or below give -1, -1.
    const Case cases[] = {
        {300, 200, 0, 0, {0, 125}},   {300, 200, 300, 200, {150, 25}}, {200, 300, 0, 0, {25, 150}},
        {100, 100, 50, 50, {75, 75}}, {0, 200, 5, 5, {-1, -1}},        {300, -4, 5, 5, {-1, -1}},
    };
    for (const Case& c : cases) {
        // Each case reuses the name "field", and the lookup by name must find the new map, not an
        // earlier one.
        Navi().ClearGraph();
        const CNavi_Map* map = Map("field", c.w, c.h);
        EXPECT_EQ(CNaviMgr::CellToPicture(map, c.x, c.y, 150), c.at) << c.w << "x" << c.h;
        EXPECT_EQ(Navi().MapCellToPicture("field", c.x, c.y, 150), c.at);
    }
    EXPECT_EQ(CNaviMgr::CellToPicture(nullptr, 0, 0, 150), std::make_pair(-1, -1));
}

TEST_F(NaviTargets, TheNavigationStartIsRecordedOnlyWhileRecording) {
    CReplayMgr& replay = *GetReplayMgr();
    EXPECT_EQ(Navi().RecordNaviStart("brookhall", 2, 5, 1, 10, 20, 1002), 0);
    testing_support::RecordIntoMemory(replay);
    // The return value is the packet's length: 6 bytes of header, 30 of name, 4 for the first
    // number and 14 for the rest make 54, which also stands in bytes 4 and 5.
    EXPECT_EQ(Navi().RecordNaviStart(std::string(40, 'b'), 2, 5, 1, 10, -20, 1002), 54);
    const auto packets = testing_support::ReplayPackets(testing_support::RecordedBytes(replay));
    ASSERT_EQ(packets.size(), 1u);
    std::vector<uint8_t> expected{0xAE, 0x08, 0x8E, 0x03, 54, 0};
    // The name field is fixed at 30 bytes, so 40 letters are cut to 29 and a terminating zero.
    expected.resize(6 + 29, 'b');
    expected.resize(36, 0);
    for (int32_t v : {2}) expected.insert(expected.end(), {uint8_t(v), 0, 0, 0});
    // Two single bytes, then three little-endian 32-bit numbers: 10, -20 as EC FF FF FF and 1002
    // as EA 03 00 00.
    expected.insert(expected.end(), {5, 1, 10, 0, 0, 0, 0xEC, 0xFF, 0xFF, 0xFF, 0xEA, 0x03, 0, 0});
    EXPECT_EQ(packets[0], expected);
}

TEST_F(NaviTargets, TabsAndRouteOptions) {
    EXPECT_FALSE(Navi().SetTab(3));
    EXPECT_FALSE(Navi().SetTab(-1));
    // The refused tabs left the current one alone.
    EXPECT_EQ(Navi().m_windowTab, 0);
    EXPECT_TRUE(Navi().SetTab(2));
    EXPECT_EQ(Navi().m_windowTab, 2);
    struct Case {
        uint32_t bits;
        uint8_t zobe, scroll, plane;
    };
    // Bit 0 is zobe, bit 1 scroll and bit 2 plane, so 5 sets the first and last. Each call
    // replaces all three options, and higher bits such as those of 0xF8 are ignored.
    for (const Case& c : {Case{5, 1, 0, 1}, Case{2, 0, 1, 0}, Case{0xF8, 0, 0, 0}, Case{7, 1, 1, 1}}) {
        Navi().SetRouteOptions(c.bits);
        EXPECT_EQ(std::vector<int>({Navi().m_useZobe, Navi().m_useScroll, Navi().m_usePlane}),
                  std::vector<int>({c.zobe, c.scroll, c.plane}))
            << c.bits;
    }
}

TEST_F(NaviTargets, TheSearchIsRefreshedOnlyForAnOpenWindow) {
    Map("brookhall");
    Navi().m_searchText = "brook";
    // The null entry is a marker: a search for "brook" would replace it with the map, so its
    // survival shows that no search ran.
    Navi().m_results = {Target(1, nullptr)};
    Navi().RefreshSearch();
    EXPECT_EQ(Navi().m_results.size(), 1u);
    EXPECT_EQ(Navi().m_results[0].m_node, nullptr);
}

TEST_F(NaviTargets, TheAttachedWorldGivesItsGridUntilItGoes) {
    CWorld world;
    EXPECT_FALSE(Navi().AttachWorld(&world)) << "no grid yet";
    EXPECT_FALSE(Navi().AttachWorld(nullptr));
    C3dAttr grid;
    world.m_attr = &grid;
    ASSERT_TRUE(Navi().AttachWorld(&world));
    EXPECT_EQ(Navi().m_pathFinder.m_attr, &grid);
    EXPECT_EQ(Navi().m_world, &world);
    // The grid and the world are locals of this test, so the path finder has to let go of the grid
    // before they are destroyed.
    Navi().DetachWorld();
    EXPECT_EQ(Navi().m_pathFinder.m_attr, nullptr);
    EXPECT_EQ(Navi().m_ground, nullptr);
}

TEST_F(NaviTargets, ThePlayersCellAndThePendingTargetsMap) {
    // Started at -5 so that a call which leaves them unwritten would show.
    int32_t x = -5, y = -5;
    PlayerAt(12, 34);
    ASSERT_TRUE(Navi().GetNaviPlayerCell(x, y));
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(12, 34));
    PlayerOn("brookhall");
    Navi().m_pendingTarget = Target(2, Npc(Map("brookhall"), "Ferrin", 1, 1));
    EXPECT_TRUE(Navi().IsPendingTargetOnMap("brookhall"));
    // The name must match without a file extension.
    EXPECT_FALSE(Navi().IsPendingTargetOnMap("brookhall.rsw"));
    EXPECT_FALSE(Navi().IsPendingTargetOnMap(nullptr));
}

}  // namespace
