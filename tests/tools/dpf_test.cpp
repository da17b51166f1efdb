// The archive packer: pack then extract returns every file byte for byte, in every layout and cipher.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "core/archive_test_util.h"
#include "support/test_env.h"

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// Standard error goes to the file errors.
int Dpf(const std::string& arguments, const std::string& errors = "/dev/null") {
    const char* bin = std::getenv("QN_BINARY_DIR");
    const std::string command =
        std::string(bin ? bin : ".") + "/dpf " + arguments + " >/dev/null 2>" + errors;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Dpf, PackThenExtractIsExact) {
    TempDir dir;
    const std::map<std::string, std::string> files = {
        {"data/sprite/x.spr", archive_test::Content(5000, 1)},
        {"data/empty.txt", ""},
        {"data/Texture/ground.gnd", archive_test::Content(300, 2)},
        {"data/big.bin", archive_test::Content(200000, 3)},
    };
    for (const auto& [name, content] : files) WriteFile(dir / ("in/" + name), content);

    // Old layouts encipher every entry by its extension (.gnd in mode B, the others in mode A).
    const std::pair<const char*, const char*> runs[] = {
        {"0x200", "none"}, {"0x200", "a"}, {"0x200", "b"}, {"0x100", "none"}, {"0x103", "none"}};
    for (const auto& [layout, cipher] : runs) {
        SCOPED_TRACE(std::string(layout) + " " + cipher);
        const std::string archive = dir / "out.dpf";
        ASSERT_EQ(Dpf("pack " + archive + " " + (dir / "in") + " --layout " + layout + " --cipher " + cipher),
                  0);
        EXPECT_EQ(Dpf("list " + archive), 0);
        for (const auto& [name, content] : files) {
            const std::string out = dir / "extracted";
            ASSERT_EQ(Dpf("extract " + archive + " " + name + " " + out), 0) << name;
            EXPECT_EQ(ReadFile(out), content) << name;
        }
    }
    EXPECT_NE(Dpf("extract " + (dir / "out.dpf") + " data/none.txt " + (dir / "x")), 0);
    EXPECT_NE(Dpf("pack " + (dir / "o.dpf") + " " + (dir / "in") + " --layout 0x300"), 0);
    EXPECT_NE(Dpf("list " + (dir / "in/data/empty.txt")), 0);
}

// A tool starts no game data: run where no game folder is, it has nothing to say about one.
TEST(Dpf, OutsideAGameFolderExtractsWithoutAWord) {
    TempDir dir;
    WriteFile(dir / "in/data/a.txt", "a");
    const std::string archive = dir / "a.dpf", errors = dir / "errors";
    ASSERT_EQ(Dpf("pack " + archive + " " + (dir / "in")), 0);
    ASSERT_EQ(Dpf("extract " + archive + " data/a.txt " + (dir / "a.txt"), errors), 0);
    EXPECT_EQ(ReadFile(dir / "a.txt"), "a");
    EXPECT_EQ(ReadFile(errors), "");
}
