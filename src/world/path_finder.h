// The grid path finder and its search nodes; the timed path it fills is the actors' (actor/path_info.h).
//
// The small operations that the search and its users share are defined inline in world/grid_path.h,
// included at the end of this file, so every user can expand them in place.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/path_info.h"
#include "world/path_open_list.h"

class C3dAttr;

// Searches a route between two cells of an altitude grid, best first over the eight neighbours.
class CGridPathFinder {
public:
    // A search in limited mode takes at most kPoolNodes - 1 nodes, all from the pool.
    static constexpr int32_t kPoolNodes = 150;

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

    // Fills path with a route from the start cell (with its offset in sixteenths of a cell) to the
    // goal, timed from startTime at msPerCell a side step. False when there is none, when start
    // and goal are the same cell or when either lies outside the grid; the steps are then kept.
    bool FindPath(uint32_t startTime, int32_t startX, int32_t startY, int32_t subX, int32_t subY,
                  int32_t goalX, int32_t goalY, int32_t msPerCell, CPathInfo& path);
    bool CanMove(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) const;
    void Reset();

    C3dAttr* m_attr = nullptr;
    int32_t m_goalColumn = 0;  // stored by the search first thing on every call
    int32_t m_goalRow = 0;
    int32_t m_nodeCount = 0;  // nodes taken by the current search
    PathNode m_pool[kPoolNodes];
    bool m_unlimited = false;  // set by an owner that plans routes across a whole map
    std::vector<PathNode> m_nodes;
    PathOpenList m_open;

private:
    // The node of a cell by its key x + y * width; a stamp older than the search's means none yet.
    // The node is named by its place in the search's store (the pool or m_nodes), which keeps
    // the table at half the size of a pointer's and so more of it in the cache.
    struct VisitedCell {
        uint32_t generation = 0;
        uint32_t node = 0;
    };

    bool OpenNode(PathNode* parent, int32_t stepCost, int32_t x, int32_t y, int32_t direction);
    PathNode* GetNode(int32_t x, int32_t y);
    PathNode* AllocNode();
    void BuildPath(uint32_t startTime, const PathNode* goal, int32_t msPerCell, CPathInfo& path) const;
    static uint32_t FirstStepTime(uint32_t startTime, const PathStep& first, const CPathInfo& path,
                                  int32_t msPerCell);
    bool IsInGrid(int32_t x, int32_t y) const;

    std::vector<VisitedCell> m_visited;  // one per cell, sized when the grid's size changes
    uint32_t m_generation = 0;
};

#include "world/grid_path.h"
