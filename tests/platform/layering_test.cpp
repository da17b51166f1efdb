// The folders of src/ are floors, as src/floors.txt orders them: every include goes down, every member
// function is defined in its class's folder and no folders include each other round a circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "source_tree.h"

namespace {

// Table entries (folders) with their floor, bottom floor 0.
using FloorTable = std::map<std::string, int>;
// The "a not b" lines: folder a includes none of folder b's files, whatever their floors.
using Exceptions = std::set<std::pair<std::string, std::string>>;
using source_tree::ReadAll;
using source_tree::SourceTree;
using Violations = std::vector<std::string>;

FloorTable ParseFloors(const std::string& text, Exceptions* exceptions = nullptr) {
    FloorTable table;
    std::istringstream lines(text);
    std::string line;
    int floor = 0;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream entries(line);
        std::vector<std::string> words;
        for (std::string entry; entries >> entry;) words.push_back(entry);
        if (words.size() == 3 && words[1] == "not") {
            if (exceptions) exceptions->emplace(words[0], words[2]);
            continue;
        }
        for (const std::string& entry : words) table[entry] = floor;
        ++floor;
    }
    return table;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// Only folders stand on floors: a single file placed on another folder's floor hides an upward
// include, and an entry that names no folder hides a typing mistake.
void CheckEntries(const FloorTable& table, const SourceTree& tree, Violations& out) {
    std::set<std::string> folders;
    for (const auto& entry : tree) folders.insert(FolderOf(entry.first));
    for (const auto& [entry, floor] : table) {
        if (entry.find_first_of("/.") != std::string::npos)
            out.push_back(entry + ": a single file on floor " + std::to_string(floor));
        else if (!folders.count(entry))
            out.push_back(entry + ": names no folder of src/");
    }
}

// The folder an include names, or empty for one beside the includer. An include in angle brackets
// counts when it names a source of the tree: <net/if.h> is the system's, <game/game_mode.h> ours.
std::string IncludedFolder(const std::string& line, const SourceTree& tree) {
    static const std::regex include(R"re(^\s*#\s*include\s*(["<])([^">]+)[">])re");
    // The regex is slow in a sanitizer build; most lines are no include at all.
    std::smatch m;
    if (line.find("include") == std::string::npos || !std::regex_search(line, m, include)) return {};
    const std::string target = m[2];
    if (target.find('/') == std::string::npos || (m[1] == "<" && !tree.count(target))) return {};
    return FolderOf(target);
}

// Each include that does not go strictly down or stay in its folder; the folder graph it draws.
void CheckIncludes(const FloorTable& table, const Exceptions& exceptions, const SourceTree& tree,
                   Violations& out, std::map<std::string, std::set<std::string>>& graph) {
    for (const auto& [path, text] : tree) {
        const std::string from = FolderOf(path);
        if (!table.count(from)) {
            out.push_back(path + ": on no floor");
            continue;
        }
        std::istringstream lines(text);
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            const std::string to = IncludedFolder(line, tree);
            if (to.empty() || to == from) continue;
            graph[from].insert(to);
            if (exceptions.count({from, to})) {
                out.push_back(path + ":" + std::to_string(n) + ": includes " + to + "/, which " + from +
                              "/ does not");
                continue;
            }
            if (table.count(to) && table.at(to) < table.at(from)) continue;
            out.push_back(path + ":" + std::to_string(n) + ": includes " + to + "/ " +
                          (table.count(to) ? "on floor " + std::to_string(table.at(to)) : "on no floor") +
                          " from floor " + std::to_string(table.at(from)));
        }
    }
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string TrimRight(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}

// The class a line declares ("class CFoo : public CBar {", "struct Rec {};"); empty for none or a
// forward declaration.
std::string DeclaredClass(const std::string& line) {
    const size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) return {};
    size_t at;
    if (line.compare(start, 6, "class ") == 0)
        at = start + 6;
    else if (line.compare(start, 7, "struct ") == 0)
        at = start + 7;
    else
        return {};
    size_t end = at;
    while (end < line.size() && IsNameChar(line[end])) ++end;
    const size_t next = line.find_first_not_of(" \t", end);
    if (end == at || next == std::string::npos || line[next] == ';') return {};
    return line.substr(at, end - at);
}

// The class whose member a file-scope line defines ("int CFoo::Bar(int x) {"); empty for none.
std::string DefinedMemberClass(const std::string& raw) {
    const std::string line = TrimRight(raw);
    if (line.empty() || !(std::isalpha(static_cast<unsigned char>(line[0])) || line[0] == '_')) return {};
    if (line.back() == ';' || line.compare(0, 7, "return ") == 0) return {};
    const std::string head = line.substr(0, line.find('('));
    if (head.size() == line.size() || head.find('=') != std::string::npos) return {};
    size_t end = head.rfind("::");
    if (end == std::string::npos) return {};
    if (end > 0 && head[end - 1] == '>') end = head.rfind('<', end);  // CFoo<T>::Bar
    if (end == std::string::npos) return {};
    size_t begin = end;
    while (begin > 0 && IsNameChar(head[begin - 1])) --begin;
    return head.substr(begin, end - begin);
}

// A member function is defined where its class is declared: one defined in another folder (an
// upper floor filling in a lower floor's class) is an upward dependency that no include shows.
void CheckMemberDefinitions(const SourceTree& tree, Violations& out) {
    std::map<std::string, std::set<std::string>> declaredIn;
    for (const auto& [path, text] : tree) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (const std::string name = DeclaredClass(line); !name.empty())
                declaredIn[name].insert(FolderOf(path));
    }
    for (const auto& [path, text] : tree) {
        std::istringstream lines(text);
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            const std::string name = DefinedMemberClass(line);
            const auto declared = declaredIn.find(name);
            if (name.empty() || declared == declaredIn.end() || declared->second.count(FolderOf(path)))
                continue;
            out.push_back(path + ":" + std::to_string(n) + ": defines a member of " + name +
                          ", declared in " + *declared->second.begin() + "/");
        }
    }
}

// One line per circle of folders that include each other, however the floors are ordered.
void CheckCycles(const std::map<std::string, std::set<std::string>>& graph, Violations& out) {
    std::map<std::string, int> state;  // 1 on the current walk, 2 done
    std::vector<std::string> walk;
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        walk.push_back(folder);
        if (const auto edges = graph.find(folder); edges != graph.end()) {
            for (const std::string& next : edges->second) {
                if (state[next] == 1) {
                    std::string circle;
                    for (auto it = std::find(walk.begin(), walk.end(), next); it != walk.end(); ++it)
                        circle += *it + " -> ";
                    out.push_back("cycle: " + circle + next);
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        }
        walk.pop_back();
        state[folder] = 2;
    };
    for (const auto& entry : graph)
        if (state[entry.first] == 0) visit(entry.first);
}

Violations FindViolations(const std::string& floors, const SourceTree& tree) {
    Exceptions exceptions;
    const FloorTable table = ParseFloors(floors, &exceptions);
    Violations out;
    std::map<std::string, std::set<std::string>> graph;
    CheckEntries(table, tree, out);
    CheckIncludes(table, exceptions, tree, out, graph);
    CheckMemberDefinitions(tree, out);
    CheckCycles(graph, out);
    return out;
}

std::filesystem::path SourceDir() {
    const char* source = std::getenv("QN_SOURCE_DIR");
    return source ? std::filesystem::path(source) / "src" : std::filesystem::path();
}

TEST(Layering, TheSourceStandsOnItsFloors) {
    const std::filesystem::path src = SourceDir();
    ASSERT_FALSE(src.empty());
    const std::string floors = ReadAll(src / "floors.txt");
    ASSERT_FALSE(ParseFloors(floors).empty());
    const SourceTree tree = source_tree::Read(src);
    EXPECT_GT(tree.size(), 100u);
    for (const std::string& violation : FindViolations(floors, tree)) ADD_FAILURE() << violation;
}

// A window that included the connection would send outside the request rows and their guards.
TEST(Layering, NoWindowReachesTheConnection) {
    const std::filesystem::path src = SourceDir();
    ASSERT_FALSE(src.empty());
    const SourceTree planted = {{"ui/w.cpp", "#include \"net/connection.h\"\n"}, {"net/connection.h", ""}};
    Violations found = FindViolations(ReadAll(src / "floors.txt"), planted);
    std::erase_if(found, [](const std::string& v) { return v.find("names no folder") != std::string::npos; });
    EXPECT_EQ(found, Violations{"ui/w.cpp:1: includes net/, which ui/ does not"});
}

TEST(Layering, CatchesWhatBreaksTheFloors) {
    const std::string floors =
        "# bottom first\n"
        "core\n"
        "res render\n"
        "app\n";
    const SourceTree base = {
        {"core/b.h", ""}, {"res/r.h", ""}, {"render/t.h", "class CRenderer {\n};\n"}, {"app/a.h", ""}};
    struct Case {
        const char* what;
        std::string floors;
        SourceTree files;
        const char* expected;  // a piece of every violation; null for none
        size_t count;
    };
    // clang-format off
    const Case cases[] = {
        {"downward and beside",  floors, {{"render/a.cpp", "#include \"core/b.h\"\n#include \"c.h\"\n#include <app/x.h>\n"}}, nullptr, 0},
        {"a member at home",     floors, {{"render/t.cpp", "void CRenderer::Draw() {\n}\n"}},                               nullptr, 0},
        {"forward declarations", floors, {{"render/a.h", "class CApp;\nstruct CGame;\n"}},                                  nullptr, 0},
        {"upward",               floors, {{"core/a.cpp", "#include \"app/a.h\"\n"}},                                         "includes app/", 1},
        {"upward in brackets",   floors, {{"core/a.cpp", "#include <app/a.h>\n#include <vector>\n"}},                    "includes app/", 1},
        {"sideways",             floors, {{"res/a.h", "  #  include \"render/t.h\"\n"}},                                     "includes render/", 1},
        {"folder on no floor",   floors, {{"ui/a.h", "#include \"core/b.h\"\n"}},                                            "on no floor", 1},
        {"include of no floor",  floors, {{"app/a.cpp", "#include \"ui/w.h\"\n"}},                                           "on no floor", 1},
        {"single-file line",     floors + "core/b.h\n", {},                                                                   "a single file", 1},
        {"entry of no folder",   floors + "table\n", {},                                                                      "names no folder", 1},
        {"member defined above", floors, {{"app/draw.cpp", "void CRenderer::DrawOverlays() {\n}\n"}},                       "defines a member of CRenderer", 1},
        {"templated member",     floors, {{"app/draw.cpp", "template <>\nint CRenderer<int>::Get(int a) const {\n"}},         "defines a member of CRenderer", 1},
        {"a lower floor refused", floors + "app not core\n", {{"app/a.cpp", "#include \"res/r.h\"\n#include \"core/b.h\"\n"}},    "includes core/, which app/ does not", 1},
        {"circle of folders",    "core\nres render\napp\n",
                                 {{"res/a.h", "#include \"render/t.h\"\n"}, {"render/u.h", "#include \"res/r.h\"\n"}},       "cycle: render -> res -> render", 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SourceTree tree = base;
        tree.insert(c.files.begin(), c.files.end());
        Violations found = FindViolations(c.floors, tree);
        // The circle's two includes also go sideways; only the circle is this case's point.
        if (c.expected && std::string(c.expected).rfind("cycle", 0) == 0)
            std::erase_if(found, [](const std::string& v) { return v.rfind("cycle", 0) != 0; });
        EXPECT_EQ(found.size(), c.count) << c.what;
        for (const std::string& violation : found)
            EXPECT_NE(violation.find(c.expected ? c.expected : "\x01"), std::string::npos)
                << c.what << ": " << violation;
    }
}

}  // namespace
