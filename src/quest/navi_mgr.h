// The navigation object: routes across maps and their guide marks.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "context/navigation.h"
#include "core/static_object.h"
#include "ui/replay_block.h"

class C3dAttr;

// Least stand-in until navigation is built: empty lists and maps.
class CNaviMgr final : public CNavigation {
public:
    bool LoadFromLua(CLuaHost*) override { return true; }

    // Least stand-in until navigation is built: keeps the last request.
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
    // Least stand-ins until the targets are loaded: no text names a map and target, nor the route
    // flags; the messages asked for are kept.
    bool ParseTarget(const std::string&, int& map, int& target) const {
        map = target = -1;
        return false;
    }
    bool ParseFlags(const std::string&, bool& f1, bool& f2, bool& f3) const {
        f1 = f2 = f3 = false;
        return false;
    }
    void ShowNaviMessage(int message, int kind) { m_shownMessages.emplace_back(message, kind); }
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
    // Least stand-in until routes run: counts the resets asked for when the game is left.
    void ResetRoute() { ++m_resetCount; }
    const C3dAttr* m_attr = nullptr;
    // The fourth route option: which link kind a route may use while the first option is on (1 or
    // 2; 0 allows neither).
    int32_t m_linkOption = 0;
    int m_resumeCount = 0;
    int m_resetCount = 0;
};

inline CStaticObject<CNaviMgr> g_naviMgrObject;
