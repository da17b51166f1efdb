// The navigation manager: the graph of maps, NPCs, monsters and links, its lookups and text search,
// and the state of the route search, guidance and target view that later work fills in.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "context/navigation.h"
#include "core/static_object.h"
#include "quest/navigation/navi_map.h"
#include "quest/navigation/navi_node.h"
#include "quest/navigation/navi_records.h"
#include "world/path_finder.h"

class C3dAttr;
class C3dGround;
class CTexture;
class CSprRes;
class CActRes;
class CWorld;
class UINavigationWnd;
struct Matrix;

class CNaviMgr final : public CNavigation {
public:
    static constexpr int32_t kIdleCost = 50000;

    CNaviMgr();
    ~CNaviMgr();
    CNaviMgr(const CNaviMgr&) = delete;
    CNaviMgr& operator=(const CNaviMgr&) = delete;

    // The graph store.
    int32_t GetMapCount() const { return static_cast<int32_t>(m_maps.size()); }
    bool AddMap(std::unique_ptr<CNavi_Map> map);
    bool AddScrollLink(std::unique_ptr<CNavi_Link> link);
    // Byte for byte: no case folding, no extension added or removed.
    CNavi_Map* FindMap(const std::string& name) const;
    // byId: the first scroll link of that id; else the one at position key (null outside the list).
    CNavi_Link* GetScrollLink(int32_t key, bool byId) const;
    // Every map link into map in load order, then every scroll link into it; true when any.
    bool CollectLinksTo(const CNavi_Map* map, std::vector<CNavi_Link*>& out) const;
    // The node of the player's map, kept until the player's map has another name.
    CNavi_Map* GetCurrentMap();
    // The game's current map name, as the map-entry packets stored it.
    static std::string CurrentMapName();
    // The map name equals the given name or its attribute-file alias.
    static bool IsNamedAs(const std::string& mapName, const std::string& given);
    void ClearGraph();

    // The navigation window's search. False for a text without words, leaving results as they were.
    bool SearchText(std::string text, int32_t kind, std::vector<NaviTargetInfo>& results) const;
    // 1 words, 3 level range (words become the two bounds), 2 listing, 4 nothing, 0 words.
    static int32_t ClassifySearchText(std::vector<std::string>& words);

    // Builds the graph from the navigation tables loaded into the host; failures show a box each.
    bool LoadNaviGraph(CLuaHost* host) override;

    // Back to idle: no targets, route, guidance, search or view; the graph and the goal stay.
    void ResetRoute();

    // The navigation window's side of the port (navi_window_port.cpp).
    uint8_t& FoldFlag() override { return m_noWindow; }
    uint8_t& WindowFlag() override { return m_windowFlag; }
    int& ListView() override { return m_showRouteList; }
    int& SearchType() override { return m_searchKind; }
    std::string& SearchText() override { return m_searchText; }
    uint8_t& RouteOption(int option) override;
    int& PictureMode() override { return m_viewKind; }
    int GetNaviState() override { return m_windowTab; }
    int GetSearchResultCount() override { return static_cast<int>(m_results.size()); }
    NaviTargetView GetSearchResult(int index) override;
    void Search() override;
    bool SelectSearchResult(int index) override { return SelectResult(index); }
    bool SelectRouteStep(int step) override { return SelectRouteLeg(step); }
    bool PrepareTargetImage() override { return PrepareTargetView(); }
    NaviTargetView GetTargetInfo() override { return ViewOf(m_pendingTarget); }
    NaviTargetView GetNaviTarget() override { return ViewOf(m_naviTarget); }
    int PrepareStart() override;
    int PlanRoute(int x, int y) override { return BuildRoute(x, y); }
    bool SetNaviState(int state) override;
    void ResetNavigation() override { ResetRoute(); }
    bool GetTargetText(std::string& out, size_t size) override;
    bool IsTargetOnMap(const std::string& mapName) override;
    std::pair<int, int> MapToImage(const std::string& mapName, int x, int y, int size) override;
    int GetRouteLength() override { return static_cast<int>(m_route.size()); }
    bool GetRouteNode(int index, NaviNodeInfo& out) override;
    int GetRouteTotal() override { return m_routeCost; }
    int GetRouteStep() override { return m_legIndex; }
    bool IsOnFinalMap() override { return m_watchArrival != 0; }
    bool GetPlayerCell(int& x, int& y) override;
    std::pair<int, int> GetDestCell() override { return {m_goalX, m_goalY}; }
    std::string GetDestMapName() override;
    NaviTargetPicture GetTargetPicture() override;
    // A target as the window reads it.
    static NaviTargetView ViewOf(const NaviTargetInfo& target);

    std::vector<std::unique_ptr<CNavi_Map>> m_maps;  // a map's m_index is its position
    std::vector<std::unique_ptr<CNavi_Link>> m_scrollLinks;
    CNavi_Map* m_goalMap = nullptr;
    int32_t m_goalX = 0;
    int32_t m_goalY = 0;
    int32_t m_bestCost = kIdleCost;
    std::vector<RouteSearchEntry> m_searchEntries;
    std::vector<NaviLinkEntry> m_startLinks;
    std::vector<NaviLinkEntry> m_goalLinks;
    CGridPathFinder m_pathFinder;
    std::vector<NaviTargetInfo> m_results;
    NaviTargetInfo m_pendingTarget;
    NaviTargetInfo m_naviTarget;
    int32_t m_routeCost = 0;
    std::vector<CNavi_Object*> m_route;
    uint8_t m_watchArrival = 0;
    int32_t m_legIndex = -1;
    CPathInfo m_path;
    uint8_t m_showMarks = 0;
    std::array<CTexture*, 8> m_markTextures{};
    C3dGround* m_ground = nullptr;
    CWorld* m_world = nullptr;  // the attached world, not owned
    CNavi_Map* m_currentMap = nullptr;
    uint8_t m_noWindow = 0;
    int32_t m_windowX = -1;  // kept for the navigation window
    int32_t m_windowY = -1;
    uint8_t m_windowFlag = 0;
    int32_t m_windowTab = 0;
    int32_t m_showRouteList = 0;
    int32_t m_searchKind = 0;  // 0 everything, 1 maps, 2 NPCs, 3 monsters
    std::string m_searchText;
    uint8_t m_useZobe = 0;
    uint8_t m_useScroll = 0;
    uint8_t m_usePlane = 0;
    // Which link kind a route may use while the zobe option is on (1 or 2; 0 allows neither).
    int32_t m_transportKind = 0;
    int32_t m_viewKind = 0;
    CTexture* m_viewImage = nullptr;
    int32_t m_viewMarkX = -1;
    int32_t m_viewMarkY = -1;
    std::vector<std::pair<int32_t, int32_t>> m_pathDots;
    // The grid of a cell goal's map, loaded by the goal set and walked until the world's is attached.
    std::unique_ptr<C3dAttr> m_goalAttr;
    CSprRes* m_viewSprite = nullptr;
    CActRes* m_viewAct = nullptr;
    std::vector<NaviLabel> m_viewLabels;

    // The guidance (navi_guidance.cpp): a request resolved, its route or walk found and followed.
    bool StartNavigation(NaviStartInfo info) override;
    // A result code (11 already there, 9 a walk on this map, ...; negative for none).
    int32_t BuildRoute(int32_t x, int32_t y);
    // -99 when the goal is not on the player's map, 9 when a walk there starts.
    int32_t TryCurrentMap(int32_t x, int32_t y);
    int32_t StartGuidance();
    // The route leg the player at (x, y) on the map is on, tried from the last leg down.
    bool GuideOnRoute(CNavi_Map* map, int32_t x, int32_t y);
    // The walk into m_path and, withDots, its minimap dots.
    bool FindLocalPath(int32_t x, int32_t y, int32_t goalX, int32_t goalY, bool withDots);
    void DrawGroundMarks(const Matrix& view) override;
    void CheckArrival(int x, int y) override;
    void EndNavigation();
    // On entering a map and after a restored state: the view again, or the guidance from the route.
    void ResumeNavigation();

    // The chat commands' arguments: a cell "x/y" ((-1, -1) unless both lie in 0..500) and the three
    // route options "scroll/zobe/plane", each 0 or 1 (the flags stay untouched when false).
    static std::pair<int32_t, int32_t> ParseNaviPos(std::string_view text);
    static bool ParseNaviOptions(std::string_view text, bool& first, bool& second, bool& third);
    // A result code as a chat line (mode 0 or 1) and a modal box (mode 0 or 2).
    void ShowNaviMessage(int code, int mode) override;
    // Nodes named by the references the saved navigation state keeps; null for what matches nothing.
    CNavi_Object* ResolveObjectRef(std::span<const uint8_t> ref) const;
    CNavi_Link* ResolveLinkRef(std::span<const uint8_t> ref) const;

    // The search results and the route (navi_targets.cpp).
    int32_t GetResultCount() const { return static_cast<int32_t>(m_results.size()); }
    NaviTargetInfo GetResult(int32_t index) const;
    int32_t GetRouteNodeCount() const { return static_cast<int32_t>(m_route.size()); }
    CNavi_Object* GetRouteNode(int32_t index) const;
    int32_t GetRouteCost() const { return m_routeCost; }
    int32_t GetRouteIndex() const { return m_legIndex; }
    uint8_t GetGuideFlag() const { return m_watchArrival; }
    CNavi_Map* GetGoalMap() const { return m_goalMap; }
    std::pair<int32_t, int32_t> GetGoalPos() const { return {m_goalX, m_goalY}; }
    // The targets: 0 accepted, -92 a route node, -97 nothing usable.
    int32_t AcceptPendingTarget();
    NaviTargetInfo MakeRouteNodeTarget(int32_t index);
    bool IsPendingTargetOnMap(const char* mapName) const;
    // The player stands within one cell of the target cell on its map.
    bool IsAtTarget(int32_t x, int32_t y) const;
    bool SetGoalFromTarget(int32_t x, int32_t y);
    // The target as one line, cut with "..." to fit size bytes with the terminator; false below 4.
    bool GetTargetText(char* buffer, size_t size) const;

    // The window's and the guidance's support (navi_window_support.cpp).
    bool SetTab(int32_t tab);
    void RefreshSearch();
    void SetRouteOptions(uint32_t bits);
    void LoadGridTextures();
    // Follows the loaded world: its ground for the marks, its grid for the walks. False, changing
    // nothing, without a world or its grid.
    bool AttachWorld(CWorld* world);
    // Forgets the world when it goes.
    void DetachWorld();
    bool GetNaviPlayerCell(int32_t& x, int32_t& y) const;
    std::pair<int32_t, int32_t> MapCellToPicture(const std::string& mapName, int32_t x, int32_t y,
                                                 float size) const;
    // (-1, -1) for no map or a map without a size.
    static std::pair<int32_t, int32_t> CellToPicture(const CNavi_Map* map, int32_t x, int32_t y, float size);
    // The node of the player's map, by its name or its attribute-file alias.
    CNavi_Map* FindPlayerMap();
    // 54 while a recording runs, else 0.
    int32_t RecordNaviStart(const std::string& mapName, int32_t kind, uint8_t first, uint8_t second,
                            int32_t v1, int32_t v2, int32_t v3) const;

    // The route search (navi_route_search.cpp).
    bool BuildGoalSet(int32_t x, int32_t y);
    bool BuildStartSet();
    int32_t FindRoute(std::vector<CNavi_Object*>& route, bool goalIsMap, uint8_t zobe, uint8_t scroll,
                      uint8_t plane, int32_t transportKind);
    bool IsGoalEntry(int32_t index, int32_t& best, bool goalIsMap);
    void ClearSearchMarks();
    bool SetGoal(CNavi_Map* map, int32_t x, int32_t y);
    // Steps of the walk between two cells on the path finder's grid; false for none or the same cell.
    bool WalkDistance(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY, int32_t& steps);

    // The target view (navi_target_view.cpp).
    bool PrepareTargetView();
    bool BuildTargetLabels(NaviTargetInfo target, int32_t left, int32_t top, int32_t size);
    // The text in brackets as labels of at most 11 characters, one under the other; the count.
    int32_t AddWrappedLabel(int32_t style, int32_t x, int32_t y, const std::string& text);
    void ClearLabels() { m_viewLabels.clear(); }
    bool SelectRouteLeg(int32_t index);
    bool SelectResult(int32_t index);

    // The saved state, a replay's state chunk (navi_state.cpp).
    std::vector<uint8_t>& WriteState(std::vector<uint8_t>& out) const;
    // -1 for bytes that do not open the state; else the offset past its end.
    int32_t ReadState(std::span<const uint8_t> bytes);
    static std::vector<uint8_t> WriteObjectRef(const CNavi_Object& object);
    static std::vector<uint8_t> WriteLinkRef(const CNavi_Link& link);
    static std::vector<uint8_t> WriteTarget(const NaviTargetInfo& target);
    NaviTargetInfo ReadTarget(std::span<const uint8_t> bytes) const;

    // The navigation window while it is open, else null.
    static UINavigationWnd* NavigationWnd();

private:
    // The pending NPC's or monster's sprite and action, from the NPC or monster folder.
    void LoadViewSprite();
    // The pending target's pixel on its map picture.
    void PlaceViewMarker();
};

inline CStaticObject<CNaviMgr> g_naviMgrObject;
