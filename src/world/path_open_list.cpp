// The path search's open list: push, pop and moving up an entry whose estimate fell.
#include "world/path_open_list.h"

#include "world/path_finder.h"  // for the ordering, defined with the search's shared operations

void PathOpenList::SiftUp(size_t hole, PathNode* node) {
    while (hole > 0) {
        const size_t parent = (hole - 1) / 2;
        if (!PathNodeGreater()(m_entries[parent], node)) break;
        Place(hole, m_entries[parent]);
        hole = parent;
    }
    Place(hole, node);
}

void PathOpenList::Push(PathNode* node) {
    m_entries.push_back(node);
    SiftUp(m_entries.size() - 1, node);
}

// The hole at the top goes all the way down before the last entry is moved up into it; among
// equal estimates this order picks the next node to expand, so it is kept as it is.
PathNode* PathOpenList::Pop() {
    PathNode* const top = m_entries.front();
    PathNode* const last = m_entries.back();
    m_entries.pop_back();
    const size_t count = m_entries.size();
    if (count == 0) return top;
    size_t hole = 0;
    while (2 * hole + 2 < count) {
        size_t child = 2 * hole + 2;
        if (PathNodeGreater()(m_entries[child], m_entries[child - 1])) --child;
        Place(hole, m_entries[child]);
        hole = child;
    }
    if (2 * hole + 2 == count) {  // a lone left child at the bottom
        Place(hole, m_entries[count - 1]);
        hole = count - 1;
    }
    SiftUp(hole, last);
    return top;
}

// The node's own index finds its entry; a stale index (the node left the list) names another node.
bool PathOpenList::Raise(const PathNode* node) {
    const size_t i = node->listIndex;
    if (i >= m_entries.size() || m_entries[i] != node) return false;
    SiftUp(i, m_entries[i]);
    return true;
}
