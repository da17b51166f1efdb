// The path search's open list: push, pop and moving up an entry whose estimate fell.
#include "world/path_open_list.h"

#include "world/path_finder.h"  // for the ordering, defined with the search's shared operations

void PathOpenList::SiftUp(size_t hole, PathNode* node) {
    while (hole > 0) {
        const size_t parent = (hole - 1) / 2;
        if (!PathNodeGreater()(m_entries[parent], node)) break;
        m_entries[hole] = m_entries[parent];
        hole = parent;
    }
    m_entries[hole] = node;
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
        m_entries[hole] = m_entries[child];
        hole = child;
    }
    if (2 * hole + 2 == count) {  // a lone left child at the bottom
        m_entries[hole] = m_entries[count - 1];
        hole = count - 1;
    }
    SiftUp(hole, last);
    return top;
}

bool PathOpenList::Raise(const PathNode* node) {
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->x == node->x && m_entries[i]->y == node->y) {
            SiftUp(i, m_entries[i]);
            return true;
        }
    }
    return false;
}
