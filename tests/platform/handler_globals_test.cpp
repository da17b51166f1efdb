// The packet handlers reach the window manager and the client context through their HandlerContext,
// never through the program-wide objects, so a handler runs on whatever context it is handed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Handler files by their path under src/, with their text.
using HandlerFiles = std::map<std::string, std::string>;

// Each line of a handler file that names a global outside a comment.
std::vector<std::string> FindGlobals(const HandlerFiles& files) {
    static const std::regex global(R"(\b(g_clientContext|g_windowMgr)\b)");
    std::vector<std::string> out;
    for (const auto& [path, text] : files) {
        std::istringstream lines(text);
        std::string line;
        for (int n = 1; std::getline(lines, line); ++n) {
            const std::string code = line.substr(0, line.find("//"));
            std::smatch m;
            if (std::regex_search(code, m, global))
                out.push_back(path + ":" + std::to_string(n) + ": names " + m[1].str());
        }
    }
    return out;
}

std::string ReadHandlerFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HandlerGlobals, TheHandlersReachThemThroughTheirContext) {
    const char* source = std::getenv("QN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::filesystem::path src = std::filesystem::path(source) / "src";
    HandlerFiles files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(src / "game" / "handlers"))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), src).generic_string()] =
                ReadHandlerFile(entry.path());
    EXPECT_GT(files.size(), 50u);
    for (const std::string& found : FindGlobals(files)) ADD_FAILURE() << found;
}

TEST(HandlerGlobals, CatchesAGlobalInAHandler) {
    struct Case {
        const char* what;
        HandlerFiles files;
        const char* expected;  // a piece of the one finding; null for none
    };
    const std::string handler = "game/handlers/a_packets.cpp";
    // clang-format off
    const Case cases[] = {
        {"through the context", {{handler, "void On(HandlerContext& ctx) { ctx.windows.MakeWindow(3); }\n"}}, nullptr},
        {"in a comment",        {{handler, "int a;  // not g_windowMgr, the context's\n"}},                    nullptr},
        {"a longer name",       {{handler, "int b = g_windowMgrCount;\n"}},                                    nullptr},
        {"the window manager",  {{handler, "int a;\nvoid On() { g_windowMgr.MakeWindow(3); }\n"}},             "a_packets.cpp:2: names g_windowMgr"},
        {"the client context",  {{handler, "auto& s = g_clientContext.PlayerStatus();\n"}},                    "names g_clientContext"},
    };
    // clang-format on
    for (const Case& c : cases) {
        const std::vector<std::string> found = FindGlobals(c.files);
        if (!c.expected) {
            EXPECT_TRUE(found.empty()) << c.what << ": " << (found.empty() ? "" : found[0]);
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_NE(found[0].find(c.expected), std::string::npos) << c.what << ": " << found[0];
    }
}

}  // namespace
