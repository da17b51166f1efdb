// The grid path finder's records: the search state, its nodes and a found path.
//
// The small operations that the search and its users share are defined inline in world/grid_path.h,
// included at the end of this file, so every user can expand them in place.
#pragma once
#include <cstdint>
#include <queue>
#include <unordered_map>
#include <vector>

class C3dAttr;

// A node of the search.
struct PathNode {
    int32_t totalCost = 0;  // cost so far (10 a side step, 14 a diagonal) plus the estimate of its cell
};

// Orders the open list so that its top is a node of least total cost.
struct PathNodeGreater {
    inline bool operator()(const PathNode* a, const PathNode* b) const;
};

// One step of a path: a whole cell and the time at which it is reached.
struct PathStep {
    int32_t column = 0;
    int32_t row = 0;
    uint32_t time = 0;
};

// A found path and the state of the position queries along it.
class CPathInfo {
public:
    inline void ResetStepIndex();
    inline int32_t GetStepIndex() const;
    inline void SetStepIndex(int32_t index);
    inline float GetStartX() const;
    inline void SetStartX(float x);
    inline float GetStartY() const;
    inline void SetStartY(float y);

    std::vector<PathStep> m_steps;
    int32_t m_stepIndex = 0;  // where the last position query stopped; 0 for a fresh path
    float m_startX = 0;       // the exact start position, in path coordinates
    float m_startY = 0;
};

// Searches a route between two cells of an altitude grid.
// Least stand-in until the path search is built: its records and the shared operations only.
class CGridPathFinder {
public:
    CGridPathFinder() = default;
    ~CGridPathFinder() = default;
    CGridPathFinder(const CGridPathFinder&) = delete;
    CGridPathFinder& operator=(const CGridPathFinder&) = delete;

    // Manhattan distance to the goal in side steps, times 10.
    inline int32_t EstimateCost(int32_t column, int32_t row) const;
    // Not owned; whoever sets it keeps that grid alive while the path finder uses it.
    inline void SetAttr(C3dAttr* attr);
    // Read through the pointer at each call, so they follow a reload of the same grid.
    inline int32_t GetGridWidth() const;
    inline int32_t GetGridHeight() const;

    C3dAttr* m_attr = nullptr;
    int32_t m_goalColumn = 0;  // stored by the search first thing on every call
    int32_t m_goalRow = 0;
    std::vector<PathNode> m_nodes;
    std::unordered_map<int32_t, int32_t> m_visited;  // cell index -> node index
    std::priority_queue<PathNode*, std::vector<PathNode*>, PathNodeGreater> m_open;
};

#include "world/grid_path.h"
