// The navigation manager: the graph of maps, NPCs, monsters and links, its lookups and text search,
// and the state of the route search, guidance and target view that later work fills in.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "context/navigation.h"
#include "core/static_object.h"
#include "core/tagged_records.h"
#include "quest/navigation/navi_map.h"
#include "quest/navigation/navi_node.h"
#include "quest/navigation/navi_records.h"
#include "world/path_finder.h"

class C3dAttr;
class C3dGround;
class CTexture;
class CSprRes;
class CActRes;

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
    bool SelectSearchResult(int index) override;
    bool SelectRouteStep(int step) override;
    bool PrepareTargetImage() override;
    NaviTargetView GetTargetInfo() override { return ViewOf(m_pendingTarget); }
    NaviTargetView GetNaviTarget() override { return ViewOf(m_naviTarget); }
    int PrepareStart() override;
    int PlanRoute(int x, int y) override;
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
    CSprRes* m_viewSprite = nullptr;
    CActRes* m_viewAct = nullptr;
    std::vector<NaviLabel> m_viewLabels;

    // Least stand-in until guidance is built: keeps the last request.
    struct Request {
        std::string target;
        int values[6] = {};
    };
    void StartNavigation(const std::string& target, int v1, int v2, int v3, int v4, int v5, int v6) override {
        m_lastRequest = Request{target, {v1, v2, v3, v4, v5, v6}};
        ++m_requestCount;
    }
    Request m_lastRequest;
    int m_requestCount = 0;
    // Least stand-ins until the targets are resolved: no text names a map and target, nor the route
    // flags; the messages asked for are kept.
    bool ParseTarget(const std::string&, int& map, int& target) const {
        map = target = -1;
        return false;
    }
    bool ParseFlags(const std::string&, bool& f1, bool& f2, bool& f3) const {
        f1 = f2 = f3 = false;
        return false;
    }
    void ShowNaviMessage(int message, int kind) override { m_shownMessages.emplace_back(message, kind); }
    std::vector<std::pair<int, int>> m_shownMessages;
    // Draws the current route with the view matrix; there is none yet.
    void RenderRoute(const Matrix&) override {}
    // Least stand-in until routes follow the player: keeps the cell it set out for.
    void OnPlayerMove(int cellX, int cellY) override { m_playerCell = {cellX, cellY}; }
    std::pair<int, int> m_playerCell{-1, -1};
    // The map's altitude grid the routes are found on; not owned.
    void SetAttr(const C3dAttr* attr) { m_attr = attr; }
    // Least stand-in until routes run: counts the resumptions asked for after a map change.
    void ResumeRoute() { ++m_resumeCount; }
    // Least stand-ins until the navigation state is recorded: an empty block is written, nothing
    // is read (-1).
    std::vector<uint8_t> WriteReplayState() const {
        std::vector<uint8_t> out;
        AppendTagged(out, 8000);
        AppendTagged(out, 8001);
        return out;
    }
    int32_t ReadReplayState(std::span<const uint8_t>) { return -1; }
    const C3dAttr* m_attr = nullptr;
    int m_resumeCount = 0;
};

inline CStaticObject<CNaviMgr> g_naviMgrObject;
