// The parent links of model node trees.
#include "res/node_tree.h"

// Walks up from every node once, marking the walk, so a cycle is met as a node of the current walk and
// the whole test stays linear in the node count.
bool ParentsFormTrees(const std::vector<size_t>& parents) {
    enum : uint8_t { kUnseen, kOnWalk, kRooted };
    std::vector<uint8_t> state(parents.size(), kUnseen);
    for (size_t start = 0; start < parents.size(); ++start) {
        size_t node = start;
        while (node != kNoParent && state[node] == kUnseen) {
            state[node] = kOnWalk;
            node = parents[node];
        }
        if (node != kNoParent && state[node] == kOnWalk) return false;
        for (node = start; node != kNoParent && state[node] == kOnWalk; node = parents[node])
            state[node] = kRooted;
    }
    return true;
}
