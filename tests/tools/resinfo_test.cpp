// resinfo: a short, stable summary of each kind of file it knows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/test_env.h"
#include "writers/action_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"

using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// The program's standard output, or "<failed>" when it ends with an error.
std::string ResInfo(const std::string& arguments) {
    const char* bin = std::getenv("QN_BINARY_DIR");
    const std::string command = std::string(bin ? bin : ".") + "/resinfo " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    return pipe && pclose(pipe) == 0 ? out : "<failed>";
}

}  // namespace

TEST(ResInfo, SpriteActionAndPalette) {
    TempDir dir;
    SpriteFile sprite;
    sprite.indexed = {{3, 2, {0, 1, 2, 3, 0, 0}}, {5, 1, {1, 1, 1, 1, 1}}};
    sprite.rgba = {{2, 2, {1, 2, 3, 4}}};
    WriteFile(dir / "x.spr", WriteSprite(sprite));
    ActionFile action;
    action.actions = {{ActMotion{{}, {}, {ActLayer{}, ActLayer{}}, -1, {}}}, {}};
    action.events = {"atk"};
    WriteFile(dir / "x.ACT", WriteAction(action));
    WriteFile(dir / "x.pal", WritePalette(SamplePalette()));

    EXPECT_EQ(ResInfo(dir / "x.spr"), dir / "x.spr: sprite, version 0x0201\n"
                                           "  2 palette images, largest 5 x 2, 12 bytes held\n"
                                           "  1 RGBA images, largest 2 x 2, 16 bytes held\n");
    EXPECT_EQ(ResInfo(dir / "x.ACT"), dir / "x.ACT: action, version 0x0205\n"
                                           "  2 actions, 1 motions, 2 layers (at most 2 in a motion), 1 events\n");
    EXPECT_EQ(ResInfo(dir / "x.pal"), dir / "x.pal: palette, 256 entries, 256 distinct colours as drawn\n");

    std::string damaged = WriteSprite(sprite);
    damaged.resize(20);
    WriteFile(dir / "bad.spr", damaged);
    EXPECT_EQ(ResInfo(dir / "bad.spr"), "<failed>");
}
