// The grid path search: best first over the eight neighbours of a cell, written out as a timed path.
#include "world/path_finder.h"

#include <cmath>

#include "res/altitude_res.h"

namespace {

struct Neighbour {
    int32_t dx, dy, cost, direction;
};

// The order in which a cell's neighbours are tried; with equal estimates it decides the route.
// clang-format off
constexpr Neighbour kNeighbours[8] = {
    {+1, -1, 14, 5},
    {+1,  0, 10, 6},
    {+1, +1, 14, 7},
    { 0, +1, 10, 0},
    {-1, +1, 14, 1},
    {-1,  0, 10, 2},
    {-1, -1, 14, 3},
    { 0, -1, 10, 4},
};
// clang-format on

// The neighbours a cell's search may step to, one bit per entry of kNeighbours: each cell around
// it is looked up once, where a diagonal would look up the two beside it again. Inside the border
// the rows are read directly, with no bounds check per cell.
uint32_t OpenMoves(const C3dAttr& attr, int32_t x, int32_t y) {
    const bool inside = x > 0 && y > 0 && x < attr.m_width - 1 && y < attr.m_height - 1;
    const size_t width = static_cast<size_t>(attr.m_width);
    uint32_t open = 0;
    for (uint32_t i = 0; i < 8; ++i) {
        const int32_t nx = x + kNeighbours[i].dx, ny = y + kNeighbours[i].dy;
        const bool passable =
            inside ? attr.m_cells[static_cast<size_t>(ny) * width + static_cast<size_t>(nx)].IsPassable()
                   : attr.IsPassable(nx, ny);
        open |= static_cast<uint32_t>(passable) << i;
    }
    uint32_t moves = 0;
    for (uint32_t i = 0; i < 8; ++i) {
        // The diagonals are the even entries; the side steps beside one are the entries around it.
        const uint32_t needed = i % 2 ? 1u << i : 1u << i | 1u << (i + 7) % 8 | 1u << (i + 1) % 8;
        if ((open & needed) == needed) moves |= 1u << i;
    }
    return moves;
}

// Truncation toward zero; a distance inside a grid times a 32-bit speed stays well inside int64.
uint32_t TruncatedMs(float ms) { return static_cast<uint32_t>(static_cast<int64_t>(ms)); }

}  // namespace

bool CGridPathFinder::IsInGrid(int32_t x, int32_t y) const {
    return x >= 0 && y >= 0 && x < GetGridWidth() && y < GetGridHeight();
}

bool CGridPathFinder::CanMove(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) const {
    if (!m_attr->IsPassable(toX, toY)) return false;
    if (fromX == toX || fromY == toY) return true;
    // A diagonal may not cut a corner: both cells beside it must be open too.
    return m_attr->IsPassable(fromX, toY) && m_attr->IsPassable(toX, fromY);
}

void CGridPathFinder::Reset() {
    m_open.Clear();
    const size_t cells = static_cast<size_t>(GetGridWidth()) * static_cast<size_t>(GetGridHeight());
    if (m_visited.size() != cells) {
        m_visited.assign(cells, VisitedCell{});
        m_generation = 0;
    }
    if (++m_generation == 0) {  // the stamps wrapped: forget them all
        m_visited.assign(cells, VisitedCell{});
        m_generation = 1;
    }
}

PathNode* CGridPathFinder::AllocNode() {
    if (!m_unlimited) {
        if (m_nodeCount >= kPoolNodes - 1) return nullptr;
        return &m_pool[m_nodeCount++];
    }
    // One node per cell at most, so sized at a search's first node the array never moves under the
    // node pointers; kept between searches, since GetNode sets every node it hands out afresh.
    const size_t cells = static_cast<size_t>(GetGridWidth()) * static_cast<size_t>(GetGridHeight()) + 1;
    if (m_nodeCount == 0 && m_nodes.size() != cells) m_nodes.resize(cells);
    return &m_nodes[static_cast<size_t>(m_nodeCount++)];
}

PathNode* CGridPathFinder::GetNode(int32_t x, int32_t y) {
    VisitedCell& cell =
        m_visited[static_cast<size_t>(y) * static_cast<size_t>(GetGridWidth()) + static_cast<size_t>(x)];
    if (cell.generation == m_generation) return m_unlimited ? &m_nodes[cell.node] : &m_pool[cell.node];
    const uint32_t index = static_cast<uint32_t>(m_nodeCount);
    PathNode* node = AllocNode();
    if (!node) return nullptr;
    *node = PathNode{};
    node->x = x;
    node->y = y;
    cell = {m_generation, index};
    return node;
}

bool CGridPathFinder::OpenNode(PathNode* parent, int32_t stepCost, int32_t x, int32_t y, int32_t direction) {
    const int32_t g = parent->g + stepCost;
    PathNode* node = GetNode(x, y);
    if (!node) return false;
    if (node->state != PathNode::kNew && node->g <= g) return true;
    const bool known = node->state != PathNode::kNew;
    node->parent = parent;
    node->g = g;
    node->f = g + EstimateCost(x, y);
    node->direction = direction;
    if (known && node->state == PathNode::kOpen) {
        m_open.Raise(node);
    } else {
        // A closed node that got cheaper goes back on the list, or its successors would keep
        // the old cost.
        node->state = PathNode::kOpen;
        m_open.Push(node);
    }
    return true;
}

bool CGridPathFinder::FindPath(uint32_t startTime, int32_t startX, int32_t startY, int32_t subX, int32_t subY,
                               int32_t goalX, int32_t goalY, int32_t msPerCell, CPathInfo& path) {
    m_goalColumn = goalX;
    m_goalRow = goalY;
    if (startX == goalX && startY == goalY) return false;
    // Cells come from the server; outside the grid their keys would name other cells.
    if (!m_attr || !IsInGrid(startX, startY) || !IsInGrid(goalX, goalY)) return false;
    path.ResetStepIndex();
    Reset();
    m_nodeCount = 0;

    PathNode* start = GetNode(startX, startY);
    if (!start) return false;
    start->state = PathNode::kOpen;
    start->f = EstimateCost(startX, startY);
    m_open.Push(start);
    while (!m_open.Empty()) {
        PathNode* node = m_open.Pop();
        if (node->x == goalX && node->y == goalY) {
            float x, y;
            CellToPathCoord(x, startX, subX);
            CellToPathCoord(y, startY, subY);
            path.SetStartX(x);
            path.SetStartY(y);
            BuildPath(startTime, node, msPerCell, path);
            return true;
        }
        const uint32_t moves = OpenMoves(*m_attr, node->x, node->y);
        for (uint32_t i = 0; i < 8; ++i) {
            const Neighbour& n = kNeighbours[i];
            if (moves >> i & 1 && !OpenNode(node, n.cost, node->x + n.dx, node->y + n.dy, n.direction))
                return false;
        }
        node->state = PathNode::kClosed;
    }
    return false;
}

uint32_t CGridPathFinder::FirstStepTime(uint32_t startTime, const PathStep& first, const CPathInfo& path,
                                        int32_t msPerCell) {
    const float dx = static_cast<float>(first.column) - path.GetStartX();
    const float dy = static_cast<float>(first.row) - path.GetStartY();
    return startTime + TruncatedMs(std::sqrt(dx * dx + dy * dy) * static_cast<float>(msPerCell));
}

void CGridPathFinder::BuildPath(uint32_t startTime, const PathNode* goal, int32_t msPerCell,
                                CPathInfo& path) const {
    size_t count = 0;
    for (const PathNode* n = goal; n; n = n->parent) ++count;
    path.m_steps.assign(count, PathStep{});
    if (count <= 1) return;
    size_t i = count;
    for (const PathNode* n = goal; n; n = n->parent) path.m_steps[--i] = {n->x, n->y, n->direction, 0};
    path.m_steps[0].direction = 0;

    path.m_steps[0].time = startTime;
    path.m_steps[1].time = FirstStepTime(startTime, path.m_steps[1], path, msPerCell);
    const uint32_t diagonal = TruncatedMs(static_cast<float>(msPerCell) * 1.414f);
    for (size_t s = 2; s < count; ++s) {
        const bool straight = path.m_steps[s].direction % 2 == 0;
        path.m_steps[s].time =
            path.m_steps[s - 1].time + (straight ? static_cast<uint32_t>(msPerCell) : diagonal);
    }
}
