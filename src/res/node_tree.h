// The parent links of model node trees, which the files give by name.
#pragma once
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

inline constexpr size_t kNoParent = static_cast<size_t>(-1);

// True when following the parent indices from every node ends at a node without parent.
bool ParentsFormTrees(const std::vector<size_t>& parents);

// Sets each node's parent to the first node named by its parent name and appends it to that node's
// children. A name that matches no node leaves the node without parent. False, linking nothing, when
// the parents would form a cycle.
template <typename Node>
bool LinkParents(const std::vector<std::unique_ptr<Node>>& nodes) {
    std::unordered_map<std::string_view, size_t> firstByName;
    for (size_t i = 0; i < nodes.size(); ++i) firstByName.emplace(nodes[i]->m_name, i);
    std::vector<size_t> parents(nodes.size(), kNoParent);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i]->m_parentName.empty()) continue;
        const auto found = firstByName.find(nodes[i]->m_parentName);
        if (found != firstByName.end()) parents[i] = found->second;
    }
    if (!ParentsFormTrees(parents)) return false;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (parents[i] == kNoParent) continue;
        nodes[i]->m_parent = nodes[parents[i]].get();
        nodes[parents[i]]->m_children.push_back(nodes[i].get());
    }
    return true;
}
