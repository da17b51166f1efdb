// CNavigation: what the client context, the text viewer and the camera ask of the navigation system,
// which sits on the quest floor above them.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CActRes;
class CLuaHost;
class CSprRes;
class CTexture;
struct Matrix;

// A graph node as the navigation window lists it: its names, its map's names and, for a link, where
// it leads and where it leaves its map.
struct NaviNodeInfo {
    int type = 0;
    std::string name, secondName, mapName, mapSecondName, linkedName;
    int x = 0, y = 0, exitX = 0, exitY = 0;
};

// A search result, the shown target or the guidance target (kind 0 position, 1 map, 2 NPC,
// 3 monster, 6 other).
struct NaviTargetView {
    int kind = -1;
    bool hasNode = false;
    NaviNodeInfo node;
    int x = -1, y = -1;
    std::string text;
};

// What the navigation window draws of the shown target.
struct NaviTargetPicture {
    CTexture* mapPicture = nullptr;
    const CSprRes* sprite = nullptr;
    const CActRes* action = nullptr;
    int pointX = -1, pointY = -1;
    std::vector<std::pair<int, int>> dots;
    struct Label {
        int mode = 1, x = 0, y = 0;
        std::string text;
    };
    std::vector<Label> labels;
};

// A navigation request: what to guide to and how.
struct NaviStartInfo {
    std::string m_mapName;   // as the graph knows it, or an alias of it
    int32_t m_kind = 0;      // 0 cell, 1 map, 2 NPC on the cell, 3 monster of sub-type m_id
    int32_t m_options = 0;   // bit 0 zobe, bit 1 scroll, bit 2 plane
    int32_t m_noWindow = 0;  // not 0: leave a closed navigation window closed
    int32_t m_x = 0, m_y = 0;
    int32_t m_id = 0;
};

// The navigation manager implements it; the composition root registers it.
class CNavigation {
public:
    // Rebuilds the route graph from the navigation scripts loaded into the host.
    virtual bool LoadNaviGraph(CLuaHost* host) = 0;
    // Starts guiding the player; false for a request that leads nowhere.
    virtual bool StartNavigation(NaviStartInfo info) = 0;
    // Draws the walking path's marks on the ground with the view matrix, once a frame.
    virtual void DrawGroundMarks(const Matrix& view) = 0;
    // The player's actor took the cell.
    virtual void CheckArrival(int cellX, int cellY) = 0;

    // The navigation window's state, kept between openings.
    virtual uint8_t& FoldFlag() = 0;
    virtual uint8_t& WindowFlag() = 0;
    virtual int& ListView() = 0;  // 0 results, 1 route
    virtual int& SearchType() = 0;
    virtual std::string& SearchText() = 0;
    virtual uint8_t& RouteOption(int option) = 0;  // 0 zobe, 1 scroll, 2 airship
    virtual int& PictureMode() = 0;                // 1 or 2
    virtual int GetNaviState() = 0;                // 2 guiding
    // The window's requests.
    virtual int GetSearchResultCount() = 0;
    virtual NaviTargetView GetSearchResult(int index) = 0;
    virtual void Search() = 0;
    virtual bool SelectSearchResult(int index) = 0;
    virtual bool SelectRouteStep(int step) = 0;
    virtual bool PrepareTargetImage() = 0;
    virtual NaviTargetView GetTargetInfo() = 0;
    virtual NaviTargetView GetNaviTarget() = 0;
    virtual int PrepareStart() = 0;
    virtual int PlanRoute(int x, int y) = 0;
    virtual void ShowNaviMessage(int code, int flag) = 0;
    virtual bool SetNaviState(int state) = 0;
    virtual void ResetNavigation() = 0;
    // False without a guidance target.
    virtual bool GetTargetText(std::string& out, size_t size) = 0;
    virtual bool IsTargetOnMap(const std::string& mapName) = 0;
    virtual std::pair<int, int> MapToImage(const std::string& mapName, int x, int y, int size) = 0;
    virtual int GetRouteLength() = 0;
    virtual bool GetRouteNode(int index, NaviNodeInfo& out) = 0;
    virtual int GetRouteTotal() = 0;
    virtual int GetRouteStep() = 0;  // -1 none
    virtual bool IsOnFinalMap() = 0;
    virtual bool GetPlayerCell(int& x, int& y) = 0;
    virtual std::pair<int, int> GetDestCell() = 0;
    virtual std::string GetDestMapName() = 0;
    virtual NaviTargetPicture GetTargetPicture() = 0;

protected:
    ~CNavigation() = default;
};

// The registered navigation; null before registration.
CNavigation* GetNavigation();
void SetNavigation(CNavigation* navigation);
