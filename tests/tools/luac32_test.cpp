// The chunk converter tool: a compiler chunk comes out in the 32-bit layout; bad input fails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/test_env.h"

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

int Shell(const std::string& command) {
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Luac32(const std::string& arguments) {
    const char* bin = std::getenv("QN_BINARY_DIR");
    return std::string(bin ? bin : ".") + "/luac32 " + arguments;
}

}  // namespace

TEST(Luac32, WritesThe32BitLayout) {
    TempDir dir;
    WriteFile(dir / "a.lua", "x = 'text'\n");
    ASSERT_EQ(Shell("luac5.1 -o " + (dir / "a64.luac") + " " + (dir / "a.lua")), 0);
    ASSERT_EQ(Shell(Luac32((dir / "a64.luac") + " " + (dir / "a32.luac"))), 0);
    const std::string wide = ReadFile(dir / "a64.luac"), narrow = ReadFile(dir / "a32.luac");
    ASSERT_GT(narrow.size(), 12u);
    EXPECT_EQ(narrow[8], 4);
    EXPECT_EQ(wide.size() - narrow.size(), 3u * 4);  // the source name and the constants "x" and "text"

    WriteFile(dir / "bad.luac", wide.substr(0, wide.size() - 1));
    EXPECT_EQ(Shell(Luac32((dir / "bad.luac") + " " + (dir / "out.luac"))), 1);
    EXPECT_EQ(Shell(Luac32("only-one-argument")), 2);
}
