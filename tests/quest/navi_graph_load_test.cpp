// The navigation graph as the navigation tables build it: what is kept, what is skipped, what a
// broken table reports, and where an endless step list stops.
#include <functional>
#include <string>
#include <vector>

#include "navi_fixture.h"

namespace {

// Four maps: an interior, a link to a map the tables do not know, a map that only a scroll link
// reaches from elsewhere, and an NPC whose distances lead through a scroll link.
constexpr char kFourMaps[] = R"(
NaviMaps = {
  { "tolmerra", "Tolmerra Town", 11, 300, 280 },
  { "tolmerra_in", "Tolmerra Halls", 12, 60, 40 },
  { "brakewood", "Brakewood", 13, 200, 200 },
  { "fenreach", "Fenreach", 14, 150, 120 },
}
NaviNpcs = {
  { "tolmerra_in", 10, 1, 70001, "Ardo the Keeper", "keeper", 20, 15 },
  { "saltmere", 11, 1, 0, "Lost Guide", nil, 5, 5 },
  { "tolmerra", 12, 1, 0, "Gate Warden", "", 100, 100 },
}
NaviMobs = {
  { "brakewood", 20, 3, 1501, "Moss Beetle", nil, 12, 0 },
  { "brakewood", 21, 3, 1502, "Thorn Hound", nil, 35, 0 },
}
NaviLinks = {
  { "tolmerra", 1, 201, 0, "East Gate", nil, 290, 140, "brakewood", 5, 100 },
  { "brakewood", 2, 202, 0, "West Path", nil, 2, 100, "tolmerra", 285, 140 },
  { "tolmerra", 3, 203, 0, "Hall Door", nil, 150, 150, "tolmerra_in", 30, 5 },
  { "fenreach", 4, 204, 0, "Ferry", nil, 10, 10, "saltmere", 1, 1 },
  { "tolmerra_in", 5, 205, 0, "Hall Exit", nil, 30, 2, "tolmerra", 150, 148 },
  { "fenreach", 6, 201, 0, "Fen Road", nil, 140, 60, "tolmerra", 100, 5 },
}
NaviLinkDistances = {
  { map = "tolmerra", rows = {
      { id = 1, steps = { { "P", 3, 12 }, { "X", 3, 99 }, { "E", 2, 30 }, { "P", 77, 1 }, { "NULL", 0, 0 } } },
      { id = 88, steps = { { "P", 1, 1 } } },
  } },
  { map = "saltmere", rows = { { id = 4, steps = { { "P", 4, 1 } } } } },
  { map = "brakewood", rows = { { id = 2, steps = { { "E", 1, 7 } } } } },
}
NaviScrolls = {
  { "Fen Scroll", 900, 3, "fenreach", 70, 60, steps = { { 6, 15 }, { 99, 4 } } },
  { "Lost Scroll", 901, 3, "saltmere", 1, 1 },
  { "NULL", 902, 0, "brakewood", 8, 8 },
}
NaviNpcDistances = {
  { map = "tolmerra_in", rows = {
      { id = 10, steps = { { "tolmerra_in", 5, 8 }, { nil, 900, 40 }, { "saltmere", 902, 3 },
                           { "tolmerra_in", 55, 1 } } },
  } },
}
)";

using Entries = std::vector<std::pair<CNavi_Link*, int32_t>>;

// Turns a list into pairs that compare with ==. Links are compared by address and in list order,
// so an entry that pointed at another link with the same id would not match.
Entries Pairs(const NaviLinkList& list) {
    Entries out;
    for (const NaviLinkEntry& entry : list) out.emplace_back(entry.node, entry.distance);
    return out;
}

// Keeps the order in which the map stores its links, so a test sees both which rows were kept and
// their sequence.
std::vector<int32_t> LinkIds(const CNavi_Map* map) {
    std::vector<int32_t> ids;
    for (auto link = map->LinksBegin(); link != map->LinksEnd(); ++link) ids.push_back((*link)->GetId());
    return ids;
}

// Replaces a query function by one that fails at the given first argument.
std::string BreakAt(const std::string& function, int at) {
    // The original is saved in a local and the global name is rebound, so the code that calls the
    // function by name meets the new one. Only calls whose first argument equals at raise the
    // error; others pass through with all their arguments. The text must follow the definition of
    // the function, which Tables ensures by running the query functions first.
    return "local kept = " + function + "\n" + function +
           " = function(a, ...) if a == " + std::to_string(at) +
           " then error('torn table') end return kept(a, ...) end\n";
}

using NaviGraphLoad = NaviTest;

TEST_F(NaviGraphLoad, FourMapTablesBuildTheGraphInTableOrder) {
    Build(kFourMaps);
    CNaviMgr& navi = Navi();
    EXPECT_TRUE(m_boxes.boxes.empty());
    ASSERT_EQ(navi.GetMapCount(), 4);
    CNavi_Map *town = navi.FindMap("tolmerra"), *halls = navi.FindMap("tolmerra_in");
    CNavi_Map *wood = navi.FindMap("brakewood"), *fen = navi.FindMap("fenreach");
    // The index counts rows from 0, while m_id comes from the row: the second map has index 1 and
    // id 12.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(navi.m_maps[i]->m_index, i);
    EXPECT_EQ(navi.m_maps[1].get(), halls);
    EXPECT_EQ(halls->m_displayName, "Tolmerra Halls");
    EXPECT_EQ((std::vector<int32_t>{halls->m_id, halls->m_width, halls->m_height}),
              (std::vector<int32_t>{12, 60, 40}));
    // No test code has named a map for the player, so this is the map taken without one.
    EXPECT_EQ(navi.m_currentMap, town);

    // NPCs and monsters keep their rows; the NPC of an unknown map is gone.
    ASSERT_EQ(halls->m_npcs.size(), 1u);
    const CNavi_Object& keeper = *halls->m_npcs[0];
    EXPECT_EQ(keeper.GetId(), 10);
    EXPECT_EQ(keeper.GetType(), 1);
    EXPECT_EQ(keeper.GetSubType(), 70001);
    // 70001 is 1 x 65536 + 4465, so it does not fit in 16 bits and its upper half reads 1.
    EXPECT_EQ(keeper.GetSubTypeHigh(), 1);
    EXPECT_EQ(keeper.GetSecondName(), "keeper");
    EXPECT_EQ(keeper.GetPos(), std::pair(20, 15));
    EXPECT_EQ(keeper.GetParent(), halls);
    EXPECT_EQ(town->m_npcs.size(), 1u);
    EXPECT_EQ(wood->m_npcs.size() + fen->m_npcs.size(), 0u);
    ASSERT_EQ(wood->m_monsters.size(), 2u);
    // The 35 stands in the column that holds x for an NPC, and a monster stores it in the same
    // field.
    EXPECT_EQ(wood->m_monsters[1]->m_x, 35);
    // The row holds nil here, which has to arrive as an empty text and not as a failed read.
    EXPECT_EQ(wood->m_monsters[0]->GetSecondName(), "");

    // The link into the unknown map is not stored.
    EXPECT_EQ(LinkIds(town), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(LinkIds(fen), (std::vector<int32_t>{6}));
    CNavi_Link *gate = town->GetLink(1, true), *path = wood->GetLink(2, true);
    CNavi_Link *door = town->GetLink(3, true), *exit = halls->GetLink(5, true), *road = fen->GetLink(6, true);
    EXPECT_EQ(door->GetType(), 203);
    EXPECT_EQ(door->GetTargetMap(), halls);
    EXPECT_EQ(door->GetTargetPos(), std::pair(30, 5));
    EXPECT_EQ(door->GetParent(), town);

    // Near and far entries: an unknown tag adds nothing and the list goes on; an unknown id is
    // skipped; the block of an unknown map is passed over for the next one.
    EXPECT_EQ(Pairs(gate->m_links), (Entries{{door, 12}}));
    // The tag chooses the list: "P" 3 named a link of tolmerra itself and went to the near list,
    // while "E" 2 names a link that lives on brakewood and goes to the far list.
    EXPECT_EQ(Pairs(gate->m_farLinks), (Entries{{path, 30}}));
    EXPECT_EQ(Pairs(path->m_farLinks), (Entries{{gate, 7}}));

    // Scroll links: one into an unknown map skipped, one named "NULL" kept.
    ASSERT_EQ(navi.m_scrollLinks.size(), 2u);
    CNavi_Link *fenScroll = navi.GetScrollLink(900, true), *nullScroll = navi.GetScrollLink(902, true);
    // Both links are dereferenced below, so a missing one has to stop the test here.
    ASSERT_TRUE(fenScroll && nullScroll);
    EXPECT_EQ(fenScroll->GetType(), CNavi_Link::kScrollType);
    EXPECT_EQ(fenScroll->m_parentMap, nullptr);
    EXPECT_EQ(fenScroll->GetTargetMap(), fen);
    EXPECT_EQ(fenScroll->GetTargetPos(), std::pair(70, 60));
    // A scroll has no map of its own, so its steps name links of the map it leads to: 6 is found
    // on fenreach, and 99 is not found and is skipped.
    EXPECT_EQ(Pairs(fenScroll->m_farLinks), (Entries{{road, 15}}));
    EXPECT_EQ(nullScroll->GetName(), "NULL");

    // The NPC's way out leads through a link of its map and through both scroll links.
    EXPECT_EQ(Pairs(keeper.m_links), (Entries{{exit, 8}, {fenScroll, 40}, {nullScroll, 3}}));

    std::vector<CNavi_Link*> into;
    EXPECT_TRUE(navi.CollectLinksTo(fen, into));
    EXPECT_EQ(into, (std::vector<CNavi_Link*>{fenScroll}));
    // The same vector is passed again without clearing. The call has to replace its content, or
    // fenScroll would still stand at the front. The order is that of the maps, with scroll links
    // last, as gate before nullScroll shows below.
    EXPECT_TRUE(navi.CollectLinksTo(town, into));
    EXPECT_EQ(into, (std::vector<CNavi_Link*>{exit, path, road}));
    EXPECT_TRUE(navi.CollectLinksTo(wood, into));
    EXPECT_EQ(into, (std::vector<CNavi_Link*>{gate, nullScroll}));
}

TEST_F(NaviGraphLoad, TablesWithoutMapsLeaveAnEmptyGraphAndNoCurrentMap) {
    // The NPC row names a map that does not exist. That skips the row and is no failure, so no box
    // may appear.
    Build("NaviNpcs = { { 'tolmerra', 1, 1, 0, 'Ghost', nil, 1, 1 } }");
    EXPECT_EQ(Navi().GetMapCount(), 0);
    EXPECT_EQ(Navi().m_currentMap, nullptr);
    EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(NaviGraphLoad, AFailingFunctionShowsItsStepTextOnceAndTheNextStepRuns) {
    struct Case {
        std::string function;
        int at;
        std::string text;
        std::function<void(CNaviMgr&)> after;  // what the later steps still built
    };
    // The result of FindMap is used unchecked, so the cases may name only maps that their own
    // failure leaves in the graph.
    const auto link = [](CNaviMgr& navi, const char* map, int id) {
        return navi.FindMap(map)->GetLink(id, true);
    };
    const std::vector<Case> cases = {
        {"queryNavi_MapInfo", 3, "Map 루아 읽기 실패 3",
         [](CNaviMgr& navi) {
             // The error at row 3 ends the step: rows 1 and 2 stay, and row 4 is not read although
             // it is sound. Rows of later tables that name the two lost maps are then skipped like
             // those of any unknown map.
             EXPECT_EQ(navi.GetMapCount(), 2);
             EXPECT_EQ(navi.FindMap("tolmerra_in")->m_npcs.size(), 1u);
         }},
        {"queryNavi_NpcInfo", 1, "Npc 루아 읽기 실패 1",
         [](CNaviMgr& navi) { EXPECT_EQ(navi.FindMap("brakewood")->m_monsters.size(), 2u); }},
        {"queryNavi_MobInfo", 2, "몬스터 루아 읽기 실패 2",
         [](CNaviMgr& navi) {
             // Row 1, the beetle, was stored before row 2 failed, so a step keeps what it had
             // already read.
             EXPECT_EQ(navi.FindMap("brakewood")->m_monsters.size(), 1u);
             EXPECT_EQ(navi.FindMap("fenreach")->GetLinkCount(), 1);
         }},
        {"queryNavi_LinkInfo", 2, "Link 루아 읽기 실패 2",
         [&](CNaviMgr& navi) {
             // Link 3 is lost although its own row is sound, because it comes after the failing
             // row 2.
             EXPECT_EQ(LinkIds(navi.FindMap("tolmerra")), (std::vector<int32_t>{1}));
             EXPECT_EQ(navi.m_scrollLinks.size(), 2u);
         }},
        {"queryNavi_Distance_Map", 4, "워프 길 정보 읽기 실패 4",
         [&](CNaviMgr& navi) {
             EXPECT_EQ(link(navi, "tolmerra", 1)->LinkCount(), 1);
             EXPECT_TRUE(link(navi, "brakewood", 2)->m_farLinks.empty());
             EXPECT_EQ(navi.m_scrollLinks.size(), 2u);
         }},
        {"queryNavi_Scroll", 1, "Scroll 정보 읽기 실패 1",
         [](CNaviMgr& navi) {
             EXPECT_TRUE(navi.m_scrollLinks.empty());
             // Without scroll links the steps for 900 and 902 find nothing, so of the three
             // entries the keeper normally has only the hall exit remains.
             EXPECT_EQ(navi.FindMap("tolmerra_in")->m_npcs[0]->LinkCount(), 1);
         }},
        {"queryNavi_NpcDistance_Map", 1, "Npc 워프 길 정보 읽기 실패 1",
         [](CNaviMgr& navi) {
             EXPECT_EQ(navi.FindMap("tolmerra_in")->m_npcs[0]->LinkCount(), 0);
             // The current map is still chosen although the last table step failed.
             EXPECT_EQ(navi.m_currentMap, navi.FindMap("tolmerra"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        m_boxes.boxes.clear();
        m_host.Open();
        // Each case builds into the same program-wide manager. Since a build replaces the graph,
        // the checks that follow see only what this case produced.
        Build(kFourMaps + BreakAt(c.function, c.at));
        // Only boxes captioned "Error" are compared, and exactly one is expected. A box that the
        // script host shows under the function's own name is not counted here.
        EXPECT_EQ(ErrorBoxes(), (std::vector<std::string>{c.text}));
        c.after(Navi());
    }
}

TEST_F(NaviGraphLoad, StepListsEndAtTheCapOrAtTheirFirstFailedCall) {
    struct Case {
        std::string function;
        std::string answer;
        std::function<const CNavi_Object&(CNaviMgr&)> owner;
        std::function<size_t(const CNavi_Object&)> entries;
    };
    const auto nearEntries = [](const CNavi_Object& node) { return node.m_links.size(); };
    const auto farEntries = [](const CNavi_Object& node) {
        // The cast is unchecked, so this accessor may be paired only with an owner that really is
        // a link, as the scroll case does.
        return static_cast<const CNavi_Link&>(node).m_farLinks.size();
    };
    // Each answer names a link that exists: 3 on tolmerra, 5 on tolmerra_in and 6 on fenreach.
    // With an unknown id the steps would be skipped and the list would stay empty, so the cap
    // would not show.
    const std::vector<Case> cases = {
        {"queryNavi_Distance_Pass", "'P', 3, 1",
         [](CNaviMgr& navi) -> const CNavi_Object& { return *navi.FindMap("tolmerra")->GetLink(1, true); },
         nearEntries},
        {"queryNavi_NpcDistance_Pass", "'tolmerra_in', 5, 1",
         [](CNaviMgr& navi) -> const CNavi_Object& { return *navi.FindMap("tolmerra_in")->GetNpc(10, true); },
         nearEntries},
        {"queryNavi_Scroll_Pass", "6, 1",
         [](CNaviMgr& navi) -> const CNavi_Object& { return *navi.GetScrollLink(900, true); }, farEntries},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        m_boxes.boxes.clear();
        m_host.Open();
        // The new definition comes after the tables and replaces the query function. It ignores
        // its arguments and gives the same step for ever, so only the reader's own limit can end
        // the list.
        Build(std::string(kFourMaps) + "function " + c.function + "() return " + c.answer + " end\n");
        // The same link is stored 19999 times: repeated steps are not merged, and each one counts
        // towards the cap.
        EXPECT_EQ(c.entries(c.owner(Navi())), 19999u);

        m_host.Open();
        Build(std::string(kFourMaps) + "function " + c.function + "() error('torn list') end\n");
        EXPECT_EQ(c.entries(c.owner(Navi())), 0u);
        // The boxes were cleared before the first of the two builds, so this count also proves
        // that reaching the cap shows no box.
        ASSERT_EQ(m_boxes.boxes.size(), 1u) << "one script box for the whole step, no error box";
        EXPECT_EQ(m_boxes.boxes[0].caption, c.function);
    }
}

TEST_F(NaviGraphLoad, TwoBuildsReplaceTheGraphAndTeardownsFreeIt) {
    for (int round = 0; round < 2; ++round) {
        // A manager of the test's own, destroyed at the end of each round, so the whole graph is
        // torn down twice. Tables is used and not Build, because Build would load into the
        // program-wide manager.
        auto navi = std::make_unique<CNaviMgr>();
        m_host.Open();
        Tables(kFourMaps);
        navi->LoadNaviGraph(&m_host);
        // The second load reads the same tables into a filled manager. If it added to the old
        // graph there would be 8 maps and 4 scroll links.
        navi->LoadNaviGraph(&m_host);
        EXPECT_EQ(navi->GetMapCount(), 4);
        EXPECT_EQ(navi->m_scrollLinks.size(), 2u);
        EXPECT_EQ(navi->m_currentMap, navi->FindMap("tolmerra"));
        const CNavi_Object& keeper = *navi->FindMap("tolmerra_in")->GetNpc(10, true);
        // Entry 1 is the step for scroll 900, after the hall exit at entry 0. Comparing addresses
        // catches an entry still aimed at the first load's link, which an id check would miss.
        EXPECT_EQ(keeper.m_links[1].node, navi->GetScrollLink(900, true))
            << "entries point into the new graph";
    }
}

}  // namespace
