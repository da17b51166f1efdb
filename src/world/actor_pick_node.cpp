// The actor pick tree: building the screen quarters, filing pick records and picking.
#include "world/actor_pick_node.h"

#include "core/truncate_to_int.h"

// Finds the actor under a screen point through a tree of nested rectangles. Build splits the
// screen to a given depth, AddObject files each record in one leaf by its top left corner, and
// Pick searches the leaves. Build must run before records are added, since it clears the tree.
// Each node owns its children, so clearing one frees everything below it.
CActorPickNode::~CActorPickNode() { ClearObjects(); }

// The node's own midpoint, so quarters below the root split their own rectangle.
int32_t CActorPickNode::MidX() const { return static_cast<int32_t>((int64_t{m_left} + m_right) / 2); }
int32_t CActorPickNode::MidY() const { return static_cast<int32_t>((int64_t{m_top} + m_bottom) / 2); }

int32_t CActorPickNode::QuarterOf(int32_t x, int32_t y) const {
    // A point exactly on the midpoint counts as left or above, matching Build's rectangles. Over 0
    // to 639 the midpoint is 319, so x 319 goes left and 320 right.
    const bool right = MidX() < x, below = MidY() < y;
    if (right && below) return 2;
    if (right) return 1;
    if (below) return 3;
    return 0;
}

void CActorPickNode::Build(int32_t depth, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    ClearObjects();
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    // Depth 0 stays a leaf without children; depth 2 gives 16 leaves.
    if (depth <= 0) return;
    const int32_t mx = MidX(), my = MidY();
    // The order must match QuarterOf's numbers: clockwise from the top left.
    const int32_t rects[4][4] = {{left, top, mx, my},
                                 {mx + 1, top, right, my},
                                 {mx + 1, my + 1, right, bottom},
                                 {left, my + 1, mx, bottom}};
    for (int32_t q = 0; q < 4; ++q) {
        m_children[q] = std::make_unique<CActorPickNode>();
        m_children[q]->Build(depth - 1, rects[q][0], rects[q][1], rects[q][2], rects[q][3]);
    }
}

void CActorPickNode::ClearObjects() {
    m_records.clear();
    for (std::unique_ptr<CActorPickNode>& child : m_children) child.reset();
}

void CActorPickNode::AddObject(const PickInfo& record) {
    const int32_t x = TruncateToInt(record.left), y = TruncateToInt(record.top);
    CActorPickNode* node = this;
    while (node->m_children[0]) node = node->m_children[node->QuarterOf(x, y)].get();
    node->m_records.push_back(record);
}

const PickInfo* CActorPickNode::Pick(float x, float y) const {
    if (m_children[0]) {
        const int32_t first = QuarterOf(TruncateToInt(x), TruncateToInt(y));
        if (const PickInfo* found = m_children[first]->Pick(x, y)) return found;
        // A record may reach beyond the quarter holding its corner, so the others are searched
        // when the point's own quarter has no hit. The first quarter with a hit wins; scores are
        // compared only within a leaf.
        for (int32_t q = 0; q < 4; ++q) {
            if (q == first) continue;
            if (const PickInfo* found = m_children[q]->Pick(x, y)) return found;
        }
        return nullptr;
    }
    const PickInfo* best = nullptr;
    float bestScore = 0;
    for (const PickInfo& record : m_records) {
        // Borders are excluded: a record from 10 to 20 is hit at 11 but not at 10 or 20.
        if (!(record.left < x && x < record.right && record.top < y && y < record.bottom)) continue;
        const float score = record.priority2 + record.priority1;
        // Only a score above 0 can win, and on a tie the record filed earlier stays.
        if (score > bestScore) {
            best = &record;
            bestScore = score;
        }
    }
    return best;
}
