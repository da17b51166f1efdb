// The navigation window tests' port: state the window reads, requests it records.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "context/navigation.h"

// Holds what the window reads and records what it asks.
class FakeNavigation final : public CNavigation {
public:
    bool LoadNaviGraph(CLuaHost*) override { return true; }
    // Moves each request into starts, where a test can read its fields after the window has
    // finished with it. The answer is a plain success, so a refused start has to be staged through
    // planResult instead.
    bool StartNavigation(NaviStartInfo info) override {
        starts.push_back(std::move(info));
        return true;
    }
    void DrawGroundMarks(const Matrix&) override {}
    void CheckArrival(int, int) override {}
    // This and the other reference getters hand out the fake's own fields. The window's writes
    // land straight in them, so a test can set a field before a call and read the same field
    // afterwards.
    uint8_t& FoldFlag() override { return folded; }
    uint8_t& WindowFlag() override { return windowFlag; }
    int& ListView() override { return view; }
    int& SearchType() override { return searchType; }
    std::string& SearchText() override { return searchText; }
    // Indexes options without a range check, so option has to be 0, 1 or 2.
    uint8_t& RouteOption(int option) override { return options[option]; }
    int& PictureMode() override { return pictureMode; }
    int GetNaviState() override { return state; }
    int GetSearchResultCount() override { return int(results.size()); }
    // at() throws for an index outside results, so a wrongly mapped list row fails the test
    // instead of reading stray memory.
    NaviTargetView GetSearchResult(int index) override { return results.at(size_t(index)); }
    void Search() override { ++searches; }
    bool SelectSearchResult(int index) override {
        selected.push_back(index);
        return true;
    }
    // Shares selected with the search results but adds 100: step 2 is recorded as 102, result 2 as
    // 2. A test can tell the two apart while result indices stay below 100.
    bool SelectRouteStep(int step) override {
        selected.push_back(100 + step);
        return true;
    }
    bool PrepareTargetImage() override { return true; }
    NaviTargetView GetTargetInfo() override { return shown; }
    NaviTargetView GetNaviTarget() override { return guided; }
    int PrepareStart() override { return 0; }
    int PlanRoute(int, int) override { return planResult; }
    void ShowNaviMessage(int code, int) override { messages.push_back(code); }
    bool SetNaviState(int s) override {
        state = s;
        return true;
    }
    void ResetNavigation() override { ++resets; }
    // Fills out even when the answer is false. The answer follows guided.hasNode, so clearing
    // guided is enough to stage a missing target while targetText stays set.
    bool GetTargetText(std::string& out, size_t) override {
        out = targetText;
        return guided.hasNode;
    }
    bool IsTargetOnMap(const std::string&) override { return false; }
    std::pair<int, int> MapToImage(const std::string&, int, int, int) override { return {-1, -1}; }
    // Counts the nodes in route without the last leg. With two nodes the window lists three legs,
    // the third ending at GetDestCell.
    int GetRouteLength() override { return int(route.size()); }
    bool GetRouteNode(int index, NaviNodeInfo& out) override {
        out = route.at(size_t(index));
        return true;
    }
    int GetRouteTotal() override { return 42; }
    int GetRouteStep() override { return step; }
    bool IsOnFinalMap() override { return finalMap; }
    bool GetPlayerCell(int& x, int& y) override {
        x = 5, y = 6;
        return true;
    }
    std::pair<int, int> GetDestCell() override { return {70, 80}; }
    std::string GetDestMapName() override { return "pinewood"; }
    NaviTargetPicture GetTargetPicture() override { return picture; }

    // windowFlag starts at 1 so that a test can see the window clear it.
    uint8_t folded = 0, windowFlag = 1, options[3] = {};
    // A step of -1 stands for no current step, and a planResult of -99 makes the window treat a
    // start as refused until a test changes it.
    int view = 0, searchType = 0, pictureMode = 1, state = 0, step = -1, planResult = -99;
    std::string searchText, targetText;
    bool finalMap = false;
    std::vector<NaviTargetView> results;
    NaviTargetView shown, guided;
    NaviTargetPicture picture;
    std::vector<NaviNodeInfo> route;
    int searches = 0, resets = 0;
    std::vector<int> selected, messages;
    std::vector<NaviStartInfo> starts;
};

// The exit is one cell further on both axes, so Node("gate", "meadow", 10, 11) leaves at 11, 12. A
// list that mixes up arrival and exit cells then shows different numbers. The second names differ
// from the first ones for the same reason.
inline NaviNodeInfo Node(const char* name, const char* map, int x = 0, int y = 0) {
    NaviNodeInfo node;
    node.name = name;
    node.secondName = std::string(name) + " (far)";
    node.mapName = map;
    node.mapSecondName = std::string(map) + " vale";
    node.x = x, node.y = y, node.exitX = x + 1, node.exitY = y + 1;
    return node;
}

// Sets hasNode, so a target without a node has to be made as a plain NaviTargetView{} instead.
inline NaviTargetView Target(int kind, NaviNodeInfo node) {
    NaviTargetView target;
    target.kind = kind;
    target.hasNode = true;
    target.node = std::move(node);
    return target;
}
