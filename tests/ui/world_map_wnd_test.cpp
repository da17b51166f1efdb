// The world map window: its marks from the party or the player, the strict hover tests, the name and
// preview boxes near the screen edges, the exclusive view flags and the warp-service routes' state.
#include <gtest/gtest.h>

#include <memory>

#include "context/lua_data_files.h"
#include "core/lua_host.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/world_map_wnd.h"
#include "ui_fixture.h"
#include "world_map_fixture.h"

namespace {

// Drives the world map window by messages, mouse moves and draw calls, and reads back its marks,
// hover state, boxes and route overlay instead of pixels. The tables member supplies the areas,
// and SetUp makes the meadow the current map. After changing the party or the current map under an
// open window, a test sends message 60 to rebuild the marks. Route growth follows m_now, which the
// tests move by hand.
class WorldMapTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Comes after the base SetUp because it wraps the mode handler that is in place at that
        // moment.
        WorldMapTables::SetCurrentMap("meadow.rsw");
    }
    void TearDown() override {
        // The fixture's tables are destroyed only after TearDown, so the windows are gone before
        // their data is.
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    static UIQlMapWnd* Open() { return dynamic_cast<UIQlMapWnd*>(g_windowMgr.MakeWindow(140)); }
    // Turns each mark into its map and the names on it, so one comparison covers the whole list,
    // its order included.
    static std::vector<std::pair<std::string, std::vector<std::string>>> Marks(const UIQlMapWnd& map) {
        std::vector<std::pair<std::string, std::vector<std::string>>> out;
        for (const MapMark& mark : map.Marks()) out.emplace_back(mark.m_name, mark.m_names);
        return out;
    }

    WorldMapTables m_tables;
};

using MarkList = std::vector<std::pair<std::string, std::vector<std::string>>>;

TEST_F(WorldMapTest, MarksComeFromThePlayerAloneOrTheOnlineMembersByMap) {
    {
        UIQlMapWnd* map = Open();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->m_w, 640);
        EXPECT_EQ(Marks(*map), (MarkList{{"meadow.rsw", {"Tamsin"}}})) << "no party: the player's map";
        // The name table has (200, 200)-(400, 400) for the meadow; the mark holds the screen
        // rectangle made from it.
        EXPECT_EQ(map->Marks()[0].m_rect, (MapPosRect{100, 107, 200, 198, 1})) << "scaled below the title";
    }
    WorldMapTables::AddMember("Tamsin", "meadow.rsw");
    WorldMapTables::AddMember("Orrin", "harbor.rsw", 2, 1);  // offline
    WorldMapTables::AddMember("Bracken", "meadow.rsw", 3);
    WorldMapTables::AddMember("Ghost", "harbor.rsw", 0);  // no account
    WorldMapTables::AddMember("Wren", "nowhere.rsw", 4);  // no rectangle
    WorldMapTables::AddMember("Ivo", "harbor.rsw", 5);
    // The window opened in the block above is still there and is used again, so the new marks come
    // from the refresh and not from a fresh opening.
    UIQlMapWnd* map =
        g_windowMgr.GetWindow(140) ? dynamic_cast<UIQlMapWnd*>(g_windowMgr.GetWindow(140)) : nullptr;
    ASSERT_NE(map, nullptr);
    map->SendMsg(nullptr, 60, 0, 0, 0, 0);
    // Members on one map share one mark, with the names in party order. Once there is a party the
    // player is marked as a member of it, not a second time on their own.
    EXPECT_EQ(Marks(*map), (MarkList{{"meadow.rsw", {"Tamsin", "Bracken"}}, {"harbor.rsw", {"Ivo"}}}));
}

TEST_F(WorldMapTest, EdgesHitNeitherMarksNorAreas) {
    UIQlMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    struct Case {
        int x, y;
        bool hit;
    };
    // The meadow's rectangle is (100, 107)-(200, 198). A point on one of its four sides misses,
    // and (101, 108) is the first one inside the upper left corner.
    for (const Case& c : {Case{150, 150, true}, Case{100, 150, false}, Case{200, 150, false},
                          Case{150, 107, false}, Case{150, 198, false}, Case{101, 108, true}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        map->OnMouseMove(c.x, c.y);
        EXPECT_EQ(map->HoveredMark() != nullptr, c.hit);
        // An ASSERT, because the name is read through this pointer below.
        ASSERT_EQ(map->HoveredArea() != nullptr, c.hit);
        if (c.hit) {
            EXPECT_EQ(map->HoveredArea()->m_name, "meadow.rsw");
        }
    }
}

TEST_F(WorldMapTest, ThePreviewFlipsAndPinsAndTheNameBoxFollowsIt) {
    UIQlMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    struct Case {
        int x, y;
        MapPosRect preview;
    };
    // The box is 130 x 130 and wants to stand 10 right of the area and 10 below its top: 200 + 10
    // = 210 and 107 + 10 = 117. For the east area 630 + 10 + 130 passes 640, so it goes left, to
    // 560 - 10 - 130 = 420. For the south area 410 + 130 passes 480, so its top is 480 - 130 =
    // 350.
    for (const Case& c : {Case{150, 150, {210, 117, 340, 247, 1}},     // beside the area
                          Case{600, 120, {420, 110, 550, 240, 1}},     // flipped left of it
                          Case{300, 450, {360, 350, 490, 480, 1}}}) {  // pinned to the bottom
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        map->OnMouseMove(c.x, c.y);
        map->OnDraw();
        ASSERT_TRUE(map->PreviewBox().has_value());
        EXPECT_EQ(*map->PreviewBox(), c.preview);
    }

    // The name box waits for a preview box to anchor on, and then stands to its right below the title.
    map->SendMsg(nullptr, 60, 0, 0, 0, 0);
    map->OnMouseMove(150, 150);
    map->OnDraw();
    EXPECT_FALSE(map->NameBox().has_value()) << "no anchor yet";
    map->OnDraw();
    ASSERT_TRUE(map->NameBox().has_value());
    const int lineHeight = map->GetTextHeight(" ", 0, 0, 12, 1) + 3;
    // The preview's right edge, 340, plus 10.
    EXPECT_EQ(map->NameBox()->x, 350);
    // The preview's top, 117, plus the 17 pixels of the title.
    EXPECT_EQ(map->NameBox()->y, 134);
    EXPECT_EQ(map->NameBox()->w, map->GetTextWidth("Tamsin", 0, 0, 12, 1) + 10);
    // One name gives one line, whose height already includes 3 pixels of spacing.
    EXPECT_EQ(map->NameBox()->h, lineHeight + 7);

    // A mark right of its preview puts the box on the preview's left, level with it.
    WorldMapTables::SetCurrentMap("cliff.rsw");
    // The window takes the new current map into its marks only on this refresh.
    map->SendMsg(nullptr, 60, 0, 0, 0, 0);
    map->OnMouseMove(560, 450);
    map->OnDraw();
    map->OnDraw();
    ASSERT_TRUE(map->NameBox().has_value());
    // The cliff area ends at 620, so the preview flips to 500 - 10 - 130 = 360 and is pinned to
    // the bottom at 350.
    EXPECT_EQ(*map->PreviewBox(), (MapPosRect{360, 350, 490, 480, 1}));
    // The name box's right edge is 350, 10 pixels short of the preview.
    EXPECT_EQ(map->NameBox()->x, 350 - map->NameBox()->w);
    EXPECT_EQ(map->NameBox()->y, 350);
}

TEST_F(WorldMapTest, ViewAndMonsterFlagsExcludeEachOtherAndCloseDeletes) {
    UIQlMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    // 178 turns on the area view and 151 the monster map. Sending 178 again after 151 shows that
    // each switches the other off.
    map->SendMsg(nullptr, 6, 178, 0, 0, 0);
    EXPECT_TRUE(map->IsViewOn());
    map->SendMsg(nullptr, 6, 151, 0, 0, 0);
    EXPECT_TRUE(map->IsMonsterMapOn());
    EXPECT_FALSE(map->IsViewOn());
    map->SendMsg(nullptr, 6, 178, 0, 0, 0);
    EXPECT_FALSE(map->IsMonsterMapOn());
    EXPECT_TRUE(map->IsViewOn());
    map->SendMsg(nullptr, 60, 0, 0, 0, 0);
    EXPECT_FALSE(map->IsViewOn()) << "a refresh clears the area view";

    // Dragging does not move it.
    map->OnLBtnDown(300, 300);
    map->OnMouseMove(350, 350);
    map->OnLBtnUp(350, 350);
    EXPECT_EQ(map->m_x, 0);
    EXPECT_EQ(map->m_y, 0);

    map->SendMsg(nullptr, 6, 160, 0, 0, 0);
    // Looked up with no ProcessWindows in between: the close command deletes the window at once.
    EXPECT_EQ(g_windowMgr.GetWindow(140), nullptr);
}

TEST_F(WorldMapTest, RoutesFollowTheHoveredOriginAndRestartOnReturn) {
    WorldMapTables::AddRoute("meadow.rsw", "harbor.rsw");
    WorldMapTables::AddRoute("meadow.rsw", "far.rsw");     // only in group 12
    WorldMapTables::AddRoute("meadow.rsw", "harbor.rsw");  // listed twice
    UIQlMapWnd* map = Open();
    ASSERT_NE(map, nullptr);
    m_now = 5000;
    map->DrawTextured();
    EXPECT_TRUE(map->RouteOverlay().Routes().empty()) << "nothing hovered";

    map->OnMouseMove(150, 150);
    m_now += 400;
    map->DrawTextured();
    // Three routes are listed; the one to far.rsw is dropped and both to the harbor stay, so
    // duplicates are not merged here.
    ASSERT_EQ(map->RouteOverlay().Routes().size(), 2u) << "group 12 is not searched";
    EXPECT_EQ(map->RouteOverlay().Routes()[0].m_name, "harbor.rsw");
    // Growth is the time since the hover began over 1000 ms: 400 gives 0.4. The next step makes it
    // 1300, which is held at 1.
    EXPECT_FLOAT_EQ(map->RouteOverlay().Growth(), 0.4f);
    m_now += 900;
    map->DrawTextured();
    EXPECT_FLOAT_EQ(map->RouteOverlay().Growth(), 1.0f) << "capped";

    // This point lies in the south area, so the route list empties because that origin has no
    // routes, not because nothing is hovered.
    map->OnMouseMove(300, 450);  // an area without a warp service
    m_now += 100;
    map->DrawTextured();
    EXPECT_TRUE(map->RouteOverlay().Routes().empty());
    map->OnMouseMove(150, 150);
    m_now += 250;
    map->DrawTextured();
    // Counted from the return, 250 / 1000 = 0.25. Time kept from the first hover would have left
    // it at 1.
    EXPECT_FLOAT_EQ(map->RouteOverlay().Growth(), 0.25f) << "coming back starts again";
}

TEST_F(WorldMapTest, EveryOpeningReadsTheWarpScriptsAgainThroughTheirCheckedNatives) {
    // The first function adds one route per call. The second gives the meadow two positions in a
    // row, then passes a text where the harbor's first number belongs.
    static constexpr char kScripts[] =
        "function ReadDavudMoveMapServiceInfo() AddItmeTodavudServiceMapList('meadow.rsw', 'harbor.rsw') "
        "end\n"
        "function ReadDavudMiniMapPosInfo()\n"
        "  AddItmeToExceptionMiniMapPosList('meadow.rsw', 1.5, -2)\n"
        "  AddItmeToExceptionMiniMapPosList('meadow.rsw', 2, 4)\n"
        "  AddItmeToExceptionMiniMapPosList('harbor.rsw', 'east', 3)\n"
        "end\n";
    // A reference to the client's own pointer, so the assignments below change which host the
    // client uses; the old one waits in kept.
    std::unique_ptr<CLuaHost>& host = g_clientContext.LuaDataFiles().m_luaHost;
    std::unique_ptr<CLuaHost> kept = std::move(host);
    host = std::make_unique<CLuaHost>();
    host->Open();
    // The size leaves out the literal's closing zero byte, which is not part of the script.
    ASSERT_TRUE(host->RunChunk("warp", reinterpret_cast<const uint8_t*>(kScripts), sizeof kScripts - 1));
    auto& lists = g_communityLoadObjectsObject.Get();
    testing_support::KeptValues keptExceptions;
    // The fixture's tables keep the route list but not this one, so it is kept here before it is
    // cleared.
    keptExceptions.Keep(lists.m_miniMapExceptionPosList);
    lists.m_miniMapExceptionPosList.clear();

    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(g_windowMgr.DeleteWindow(140));
    ASSERT_NE(Open(), nullptr);
    // Two openings ran the script twice and each appended its route, so an opening adds to the
    // list and does not empty it first.
    EXPECT_EQ(lists.m_warpServiceMapList["meadow.rsw"],
              (std::vector<std::string>{"harbor.rsw", "harbor.rsw"}));
    EXPECT_TRUE(IsWarpServiceMap("meadow.rsw"));
    // Being a destination does not count: only maps that routes start from are warp-service maps.
    EXPECT_FALSE(IsWarpServiceMap("harbor.rsw"));
    EXPECT_EQ(lists.m_miniMapExceptionPosList,
              (std::map<std::string, std::pair<float, float>>{{"meadow.rsw", {2.0f, 4.0f}}}))
        << "the latest pair kept; a text for a number is the script's error and adds nothing";
    // The windows go before the host whose scripts they read is replaced.
    g_windowMgr.RemoveAllWindows();
    host = std::move(kept);
}

}  // namespace
