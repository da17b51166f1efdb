// The folders of src/ include only floors below them, as src/floors.txt orders them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Table entries (a folder or one file) with their floor, bottom floor 0.
using FloorTable = std::map<std::string, int>;
// Source files by their path under src/, with their text.
using SourceTree = std::map<std::string, std::string>;

FloorTable ParseFloors(const std::string& text) {
    FloorTable table;
    std::istringstream lines(text);
    std::string line;
    int floor = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream entries(line);
        for (std::string entry; entries >> entry;) table[entry] = floor;
        ++floor;
    }
    return table;
}

// The entry that places path: the file itself when listed, else its top folder.
std::optional<std::string> EntryOf(const FloorTable& table, const std::string& path) {
    if (table.count(path)) return path;
    const std::string folder = path.substr(0, path.find('/'));
    if (folder != path && table.count(folder)) return folder;
    return std::nullopt;
}

// One line per file without a floor and per include that does not go strictly down.
std::vector<std::string> FindViolations(const FloorTable& table, const SourceTree& tree) {
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> violations;
    for (const auto& [path, text] : tree) {
        const auto from = EntryOf(table, path);
        if (!from) {
            violations.push_back(path + ": on no floor");
            continue;
        }
        std::istringstream lines(text);
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            // The regex is slow in a sanitizer build; most lines are no include at all.
            std::smatch m;
            if (line.find("include") == std::string::npos || !std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            if (target.find('/') == std::string::npos) continue;  // beside the includer
            const auto to = EntryOf(table, target);
            if (to == from || (to && table.at(*to) < table.at(*from))) continue;
            violations.push_back(path + ":" + std::to_string(n) + ": includes " + target +
                                 (to ? " on floor " + std::to_string(table.at(*to)) : " on no floor") +
                                 " from floor " + std::to_string(table.at(*from)));
        }
    }
    return violations;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path SourceDir() {
    const char* source = std::getenv("QN_SOURCE_DIR");
    return source ? std::filesystem::path(source) / "src" : std::filesystem::path();
}

TEST(Layering, EveryIncludeOfTheSourceGoesDown) {
    const std::filesystem::path src = SourceDir();
    ASSERT_FALSE(src.empty());
    const FloorTable table = ParseFloors(ReadAll(src / "floors.txt"));
    ASSERT_FALSE(table.empty());
    SourceTree tree;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
        const auto extension = entry.path().extension();
        if (entry.is_regular_file() && (extension == ".h" || extension == ".cpp"))
            tree[std::filesystem::relative(entry.path(), src).generic_string()] = ReadAll(entry.path());
    }
    EXPECT_GT(tree.size(), 100u);
    for (const std::string& violation : FindViolations(table, tree)) ADD_FAILURE() << violation;
}

TEST(Layering, CatchesUpwardSidewaysAndUnplacedIncludes) {
    const FloorTable table = ParseFloors(
        "# bottom first\n"
        "core\n"
        "res render\n"
        "app\n"
        "app/entry.cpp\n");
    struct Case {
        const char* path;
        const char* text;
        size_t violations;
    };
    // clang-format off
    const Case cases[] = {
        {"core/a.cpp",      "#include \"core/b.h\"\n#include \"c.h\"\n",          0},
        {"render/a.cpp",    "#include \"core/b.h\"\n#include <app/x.h>\n",        0},
        {"ui/controls/a.h", "#include \"core/b.h\"\n",                            1},  // folder on no floor
        {"core/a.cpp",      "#include \"app/error_box.h\"\n",                     1},  // upward
        {"res/a.h",         "  #  include \"render/texture.h\"\n",                1},  // same floor, other folder
        {"app/a.cpp",       "#include \"app/entry.cpp\"\n#include \"ui/w.h\"\n",  2},  // root file; unknown folder
        {"app/entry.cpp",   "#include \"app/a.h\"\n#include \"render/t.h\"\n",    0},  // the root sees every floor
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(FindViolations(table, {{c.path, c.text}}).size(), c.violations) << c.path << "\n" << c.text;
}

}  // namespace
