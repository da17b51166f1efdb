// The sources of src/ as the tests that hold the tree to its rules read them.
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace source_tree {

// Source files by their path under src/, with their text.
using SourceTree = std::map<std::string, std::string>;

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every .h and .cpp below src, by its path under it.
inline SourceTree Read(const std::filesystem::path& src) {
    SourceTree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            tree[std::filesystem::relative(entry.path(), src).generic_string()] = ReadAll(entry.path());
    }
    return tree;
}

}  // namespace source_tree
