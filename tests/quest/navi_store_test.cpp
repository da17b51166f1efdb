// The navigation manager's store and lookups, the player's-map cache and the graph's nodes.
#include <memory>
#include <string>
#include <vector>

#include "navi_fixture.h"

namespace {

// Builds small graphs by hand and checks how the manager and its nodes store, find, compare and
// clear them. The helpers hand ownership to the manager or to a map and return references to the
// stored nodes, which the tests then compare by address with what the lookups return. Scroll links
// are the odd ones: they have no source map of their own and take the player's current map when
// asked, so tests that need one place the player first.
class NaviStore : public NaviTest {
protected:
    // The map's number is the count before it is added, so numbers follow load order from 0. The
    // node itself stays where it was allocated, and earlier references hold while more maps are
    // added.
    CNavi_Map& Map(const char* name) {
        Navi().AddMap(std::make_unique<CNavi_Map>(Navi().GetMapCount(), name, name, 100, 100, 0));
        return *Navi().m_maps.back();
    }
    static CNavi_Object& Npc(CNavi_Map& map, int32_t id, int32_t x, int32_t y) {
        auto npc = std::make_unique<CNavi_Object>(1, 0, "npc", nullptr, x, y, &map);
        npc->SetId(id);
        // Taken before the move: the pointer changes owner, but the object stays in place, so the
        // reference remains good.
        CNavi_Object& kept = *npc;
        map.AddNpc(std::move(npc));
        return kept;
    }
    // The caller owns the result until it is handed to a map or to the manager; some tests keep it
    // out of the graph altogether.
    static std::unique_ptr<CNavi_Link> Link(CNavi_Map* from, CNavi_Map* to, int32_t x, int32_t y, int32_t tx,
                                            int32_t ty, int32_t type = 201) {
        return std::make_unique<CNavi_Link>(type, 0, "way", nullptr, x, y, from, to, tx, ty);
    }
    CNavi_Link& Scroll(CNavi_Map* to, int32_t id) {
        auto scroll = Link(nullptr, to, 0, 0, 5, 5, CNavi_Link::kScrollType);
        // The id is given before the link is handed over, while the pointer is still held here.
        scroll->SetId(id);
        Navi().AddScrollLink(std::move(scroll));
        return *Navi().m_scrollLinks.back();
    }
};

TEST_F(NaviStore, ConstructionLeavesAnIdleManager) {
    const CNaviMgr& navi = Navi();
    // The search starts from this cost, and clearing the graph has to bring it back to the same
    // number.
    EXPECT_EQ(navi.m_bestCost, 50000);
    EXPECT_EQ(navi.m_legIndex, -1);
    EXPECT_EQ(navi.m_naviTarget.m_kind, 0);
    EXPECT_EQ(navi.m_pendingTarget.m_x, -1);
    EXPECT_EQ(std::pair(navi.m_windowX, navi.m_windowY), std::pair(-1, -1));
    EXPECT_EQ(std::pair(navi.m_viewMarkX, navi.m_viewMarkY), std::pair(-1, -1));
    EXPECT_TRUE(navi.m_pathFinder.m_unlimited);
    EXPECT_EQ(navi.m_currentMap, nullptr);
}

TEST_F(NaviStore, MapsAreFoundByTheirExactNameOnly) {
    CNavi_Map& first = Map("tolmerra");
    Map("tolmerra");
    EXPECT_FALSE(Navi().AddMap(nullptr));
    EXPECT_FALSE(Navi().AddScrollLink(nullptr));
    // Both nulls were refused, so only the two named maps count.
    EXPECT_EQ(Navi().GetMapCount(), 2);
    EXPECT_EQ(Navi().FindMap("tolmerra"), &first) << "the first in load order";
    // The name must match in case and in full; an extension is not stripped, nor is a prefix
    // enough.
    for (const char* name : {"Tolmerra", "TOLMERRA", "tolmerra.gat", "tolmerra.rsw", "tolmerr", ""})
        EXPECT_EQ(Navi().FindMap(name), nullptr) << name;
}

// The second argument chooses the meaning of the key: true for an id, false for a position in the
// list. With two NPCs the positions 0 and 1 exist, so 2 and -1 must give null, while id 7, which
// both share, gives the one added first.
TEST_F(NaviStore, PositionLookupsRefuseKeysOutsideTheirListsAndIdLookupsTakeTheFirst) {
    CNavi_Map& town = Map("tolmerra");
    CNavi_Object& first = Npc(town, 7, 1, 1);
    Npc(town, 7, 2, 2);
    CNavi_Link& scroll = Scroll(&town, 900);
    struct Case {
        const void* found;
        const void* want;
        const char* what;
    } cases[] = {
        {town.GetNpc(7, true), &first, "NPC by a shared id"},
        {town.GetNpc(1, false), town.m_npcs[1].get(), "NPC at 1"},
        {town.GetNpc(2, false), nullptr, "NPC at the count"},
        {town.GetNpc(-1, false), nullptr, "NPC at -1"},
        {town.GetNpc(8, true), nullptr, "NPC of an unknown id"},
        {town.GetMonster(0, false), nullptr, "no monsters"},
        {Navi().GetScrollLink(-1, false), nullptr, "scroll at -1"},
        {Navi().GetScrollLink(1, false), nullptr, "scroll at the count"},
        {Navi().GetScrollLink(0, false), &scroll, "scroll at 0"},
        {Navi().GetScrollLink(900, true), &scroll, "scroll by id"},
        {Navi().GetScrollLink(0, true), nullptr, "scroll of an unknown id"},
        {town.FindNpcAt(2, 2), town.m_npcs[1].get(), "NPC at a cell"},
        {town.FindNpcAt(2, 1), nullptr, "no NPC at the cell"},
        {town.FindMonsterByName(nullptr), nullptr, "a null name"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.want) << c.what;
}

TEST_F(NaviStore, MonstersAreFoundByNameAndSubType) {
    CNavi_Map& wood = Map("brakewood");
    wood.AddMonster(std::make_unique<CNavi_Object>(3, 1501, "Moss Beetle", nullptr, 12, 0, &wood));
    wood.AddMonster(std::make_unique<CNavi_Object>(3, 1502, "Thorn Hound", nullptr, 35, 0, &wood));
    EXPECT_EQ(wood.FindMonsterByName("Thorn Hound"), wood.m_monsters[1].get());
    EXPECT_EQ(wood.FindMonsterByName("thorn hound"), nullptr);
    EXPECT_EQ(wood.FindMonsterBySubType(1501), wood.m_monsters[0].get());
    EXPECT_EQ(wood.FindMonsterBySubType(1503), nullptr);
    // A null monster is refused without leaving an empty slot, which the name and sub-type
    // searches would otherwise have to step over.
    EXPECT_FALSE(wood.AddMonster(nullptr));
    EXPECT_EQ(wood.m_monsters.size(), 2u);
}

TEST_F(NaviStore, LinksIntoAMapComeByMapsInLoadOrderThenByScroll) {
    CNavi_Map &town = Map("tolmerra"), &wood = Map("brakewood"), &fen = Map("fenreach"),
              &moor = Map("ashmoor");
    wood.AddLink(Link(&wood, &town, 1, 1, 2, 2));
    town.AddLink(Link(&town, &wood, 3, 3, 4, 4));
    fen.AddLink(Link(&fen, &town, 5, 5, 6, 6));
    CNavi_Link& scroll = Scroll(&fen, 900);
    Scroll(&town, 901);
    // The list starts with an entry so that the failed search shows it is emptied even when
    // nothing is found.
    std::vector<CNavi_Link*> into{&scroll};
    EXPECT_FALSE(Navi().CollectLinksTo(&moor, into));
    EXPECT_TRUE(into.empty()) << "emptied first";
    EXPECT_TRUE(Navi().CollectLinksTo(&fen, into));
    EXPECT_EQ(into, (std::vector<CNavi_Link*>{&scroll}));
    EXPECT_TRUE(Navi().CollectLinksTo(&town, into));
    // brakewood was loaded before fenreach, so its link comes first, and the scroll link follows
    // although it belongs to no map. The link leading out of tolmerra is absent.
    EXPECT_EQ(into, (std::vector<CNavi_Link*>{wood.GetLink(0, false), fen.GetLink(0, false),
                                              Navi().GetScrollLink(1, false)}));
}

TEST_F(NaviStore, TheCurrentMapFollowsThePlayerAndScrollLinksStandOnIt) {
    CNavi_Map &town = Map("tolmerra"), &wood = Map("brakewood");
    CNavi_Link& scroll = Scroll(&wood, 900);
    PlayerOn("saltmere");
    EXPECT_EQ(Navi().GetCurrentMap(), nullptr);
    EXPECT_EQ(scroll.GetParent(), nullptr);
    PlayerOn("brakewood");
    // The parent is asked for before GetCurrentMap, so GetParent has to bring the cached map up to
    // date by itself.
    EXPECT_EQ(scroll.GetParent(), &wood);
    EXPECT_EQ(Navi().m_currentMap, &wood);
    PlayerOn("tolmerra");
    EXPECT_EQ(Navi().GetCurrentMap(), &town);
    EXPECT_EQ(scroll.GetParent(), &town);
    // The parent is worked out on each request and not stored in the link, so the next map change
    // needs no update here.
    EXPECT_EQ(scroll.m_parentMap, nullptr);
}

// Everything the search derives from the graph goes with it, while the results and the route stay
// in their lists. The entries here are blank or null because only the sizes are checked.
TEST_F(NaviStore, ClearingTheGraphResetsTheRouteSearchButNotTheRoute) {
    CNavi_Map& town = Map("tolmerra");
    Scroll(&town, 900);
    CNaviMgr& navi = Navi();
    navi.m_goalMap = &town;
    navi.m_goalX = 4;
    navi.m_bestCost = 12;
    navi.m_startLinks.push_back({nullptr, 1});
    navi.m_searchEntries.push_back({});
    navi.m_results.push_back({});
    navi.m_route.push_back(nullptr);
    navi.ClearGraph();
    EXPECT_EQ(navi.GetMapCount(), 0);
    EXPECT_TRUE(navi.m_scrollLinks.empty());
    EXPECT_EQ(navi.m_goalMap, nullptr);
    // The cleared goal cell is 0, unlike the -1 that marks an unset cell in a target.
    EXPECT_EQ(navi.m_goalX, 0);
    EXPECT_EQ(navi.m_bestCost, 50000);
    EXPECT_TRUE(navi.m_startLinks.empty() && navi.m_searchEntries.empty());
    EXPECT_EQ(navi.m_results.size(), 1u);
    EXPECT_EQ(navi.m_route.size(), 1u);
}

// Each field gets a value other than its idle one, so that a kept field and a reset field can be
// told apart. The reset ones return to what construction gives, such as -1 for the leg and for the
// target's cell.
TEST_F(NaviStore, ARouteResetKeepsTheGoalTheWindowAndTheGraph) {
    CNavi_Map& town = Map("tolmerra");
    CNaviMgr& navi = Navi();
    navi.m_goalMap = &town;
    navi.m_windowX = 40;
    navi.m_noWindow = 1;
    navi.m_showRouteList = 1;
    navi.m_searchText = "beetle";
    navi.m_searchKind = 3;
    navi.m_transportKind = 2;
    navi.m_legIndex = 3;
    navi.m_naviTarget = {2, &town, 5, 6, "x"};
    navi.m_viewLabels.push_back({});
    navi.ResetRoute();
    EXPECT_EQ(navi.m_goalMap, &town);
    EXPECT_EQ(navi.m_windowX, 40);
    EXPECT_EQ(navi.m_noWindow, 1);
    EXPECT_EQ(navi.m_showRouteList, 1);
    EXPECT_EQ(navi.GetMapCount(), 1);
    EXPECT_EQ(navi.m_searchText, "");
    EXPECT_EQ(navi.m_searchKind, 0);
    EXPECT_EQ(navi.m_transportKind, 0);
    EXPECT_EQ(navi.m_legIndex, -1);
    EXPECT_EQ(navi.m_naviTarget.m_kind, 0);
    EXPECT_EQ(navi.m_naviTarget.m_node, nullptr);
    EXPECT_EQ(navi.m_naviTarget.m_x, -1);
    EXPECT_TRUE(navi.m_viewLabels.empty());
}

TEST_F(NaviStore, IdsAreSetOnceAndTypesStayInTheirRanges) {
    CNavi_Object npc(1, 0, nullptr, nullptr, 0, 0, nullptr);
    // A null name is accepted and reads as an empty one.
    EXPECT_EQ(npc.GetName(), "");
    EXPECT_TRUE(npc.SetId(5));
    // The first id stays: 6 is refused, and the copy made further down carries 5 as well.
    EXPECT_FALSE(npc.SetId(6));
    EXPECT_EQ(npc.GetId(), 5);
    // A link takes the values tried from 200 to 206 and turns the others into 200, even the 400
    // that its constructor accepts. A plain object ends at 101 for all of them.
    struct Case {
        int32_t asked, link, object;
    } cases[] = {{199, 200, 101}, {200, 200, 101}, {204, 204, 101},
                 {206, 206, 101}, {207, 200, 101}, {400, 200, 101}};
    for (const Case& c : cases) {
        CNavi_Link link(400, 0, "way", nullptr, 0, 0, nullptr, nullptr, 0, 0);
        link.SetType(c.asked);
        npc.SetType(c.asked);
        EXPECT_EQ(link.GetType(), c.link) << c.asked;
        EXPECT_EQ(npc.GetType(), c.object) << c.asked;
    }
    CNavi_Object copy(npc);
    EXPECT_EQ(copy.GetId(), 5);
    // -65536 is 0xFFFF0000, so its upper half is 0xFFFF. A signed shift without a mask would give
    // -1 instead.
    EXPECT_EQ(CNavi_Object(3, -65536, "m", nullptr, 0, 0, nullptr).GetSubTypeHigh(), 0xFFFF);
}

TEST_F(NaviStore, EntriesAreFoundByTheirLinksCellsAndErasedInPlace) {
    CNavi_Map &town = Map("tolmerra"), &wood = Map("brakewood");
    auto first = Link(&town, &wood, 1, 1, 8, 8), second = Link(&town, &wood, 2, 2, 9, 9);
    CNavi_Object npc(1, 0, "npc", nullptr, 0, 0, &town);
    // The entries hold bare pointers; the links belong to the two local owners, which are declared
    // before the NPC and so outlive it.
    npc.AddLink({first.get(), 3});
    npc.AddLink({second.get(), 4});
    // FindLinkAt goes by the cell a link stands on, FindLinkTo by the cell it arrives at. The
    // cells (2, 2) and (9, 9) belong to one link and tell the two apart.
    EXPECT_EQ(npc.FindLinkAt(2, 2), second.get());
    EXPECT_EQ(npc.FindLinkAt(9, 9), nullptr);
    EXPECT_EQ(npc.FindLinkTo(8, 8), first.get());
    EXPECT_EQ(npc.FindLinkTo(1, 1), nullptr);
    // The returned iterator points at the entry after the erased one, so a caller can go on from
    // it while removing entries.
    auto next = npc.EraseLink(npc.LinksBegin());
    EXPECT_EQ(next->node, second.get());
    EXPECT_EQ(npc.LinkCount(), 1);
    npc.ClearLinks();
    EXPECT_EQ(npc.LinksBegin(), npc.LinksEnd());
}

TEST_F(NaviStore, LinksAreEqualByCellsAndMapNames) {
    // twin is a separate node named like wood, which shows that maps are compared by name and not
    // by address.
    CNavi_Map &town = Map("tolmerra"), &wood = Map("brakewood"), &twin = Map("brakewood");
    const auto link = Link(&town, &wood, 1, 2, 3, 4);
    struct Case {
        std::unique_ptr<CNavi_Link> other;
        bool equal;
        const char* what;
    };
    Case cases[] = {
        {Link(&town, &twin, 1, 2, 3, 4), true, "another node of the same name"},
        {Link(&town, &wood, 1, 2, 3, 5), false, "another arrival cell"},
        {Link(&town, &wood, 0, 2, 3, 4), false, "another cell"},
        {Link(&wood, &wood, 1, 2, 3, 4), false, "another source map"},
        {Link(&town, nullptr, 1, 2, 3, 4), false, "no target map"},
    };
    for (const Case& c : cases) EXPECT_EQ(*link == *c.other, c.equal) << c.what;
    CNavi_Link scroll(400, 0, "s", nullptr, 1, 2, nullptr, &wood, 3, 4);
    // No player map is set yet, so the scroll link has no parent, and a null parent must compare
    // as different from tolmerra.
    EXPECT_FALSE(scroll == *link) << "a scroll link off every known map";
    PlayerOn("tolmerra");
    // The same two links now match, so equality of a scroll link changes as the player moves and
    // should not be remembered.
    EXPECT_TRUE(scroll == *link) << "a scroll link stands on the player's map";
}

}  // namespace
