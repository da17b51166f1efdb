// The path search's nodes and its open list: a min-heap on the estimate, in an array.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// A searched cell.
struct PathNode {
    enum State : int32_t { kNew = 0, kOpen = 1, kClosed = 2 };

    int32_t x = 0;
    int32_t y = 0;
    PathNode* parent = nullptr;  // null for the start
    int32_t g = 0;               // cost so far: 10 a side step, 14 a diagonal
    int32_t f = 0;               // g plus the estimate of the cell
    int32_t state = kNew;
    int32_t direction = 0;  // the step by which the node was last reached
    size_t listIndex = 0;   // its entry in the open list while it is there
};

// Orders the open list so that its top is a node of least estimate; defined in app/grid_path.h.
struct PathNodeGreater {
    inline bool operator()(const PathNode* a, const PathNode* b) const;
};

// Written out rather than taken from the standard heap, which can neither move up an entry found
// inside it nor promise the order among equal estimates that decides which route is taken.
class PathOpenList {
public:
    bool Empty() const { return m_entries.empty(); }
    size_t Size() const { return m_entries.size(); }
    void Clear() { m_entries.clear(); }
    void Push(PathNode* node);
    // Takes the top (least f). The list must not be empty.
    PathNode* Pop();
    // After the node's f fell: moves its entry up; false when the node is not in the list.
    bool Raise(const PathNode* node);

    std::vector<PathNode*> m_entries;  // children of entry i at 2i + 1 and 2i + 2

private:
    void SiftUp(size_t hole, PathNode* node);
    void Place(size_t index, PathNode* node) {
        m_entries[index] = node;
        node->listIndex = index;
    }
};
