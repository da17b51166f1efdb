// resinfo: a short, stable summary of each kind of file it knows.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/test_env.h"
#include "writers/action_writer.h"
#include "writers/anim_model_writer.h"
#include "writers/bmp_writer.h"
#include "writers/effect_anim_writer.h"
#include "writers/emblem_writer.h"
#include "writers/imf_writer.h"
#include "writers/model_writer.h"
#include "writers/palette_writer.h"
#include "writers/rma_writer.h"
#include "writers/sprite_writer.h"

using testing_support::TempDir;
using testing_support::WriteFile;

namespace {

// The program's standard output, or "<failed>" when it ends with an error.
std::string ResInfo(const std::string& arguments) {
    // Without the variable the program is looked for in the current directory.
    const char* bin = std::getenv("QN_BINARY_DIR");
    const std::string command = std::string(bin ? bin : ".") + "/resinfo " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    // A line longer than the buffer arrives in pieces, which the loop joins again.
    char buffer[256];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    // pclose waits for the program and gives its status. Any end but a clean 0 discards the output
    // read so far, so a partial summary cannot pass for a good one.
    return pipe && pclose(pipe) == 0 ? out : "<failed>";
}

}  // namespace

TEST(ResInfo, SpriteActionAndPalette) {
    TempDir dir;
    SpriteFile sprite;
    // The pictures are 3 x 2 and 5 x 1. In this version a run of zeros is stored as a 0 and its
    // length, so the first becomes 0 1 1 2 3 0 2, seven bytes, and the second keeps its five: the
    // 12 bytes expected below, not the 11 pixels.
    sprite.indexed = {{3, 2, {0, 1, 2, 3, 0, 0}}, {5, 1, {1, 1, 1, 1, 1}}};
    sprite.rgba = {{2, 2, {1, 2, 3, 4}}};
    WriteFile(dir / "x.spr", WriteSprite(sprite));
    ActionFile action;
    // One action with a single motion of two layers, and one action with no motions, which still
    // counts as an action.
    action.actions = {{ActMotion{{}, {}, {ActLayer{}, ActLayer{}}, -1, {}}}, {}};
    action.events = {"atk"};
    // The upper-case extension checks that the kind is found whatever the case.
    WriteFile(dir / "x.ACT", WriteAction(action));
    WriteFile(dir / "x.pal", WritePalette(SamplePalette()));

    // The adjacent literals are joined before the operator / applies, so the whole summary follows
    // the directory's path. The largest size takes width and height separately: no picture here is
    // 5 x 2. The RGBA picture holds 2 * 2 * 4 = 16 bytes.
    EXPECT_EQ(ResInfo(dir / "x.spr"), dir /
                                          "x.spr: sprite, version 0x0201\n"
                                          "  2 palette images, largest 5 x 2, 12 bytes held\n"
                                          "  1 RGBA images, largest 2 x 2, 16 bytes held\n");
    EXPECT_EQ(ResInfo(dir / "x.ACT"),
              dir /
                  "x.ACT: action, version 0x0205\n"
                  "  2 actions, 1 motions, 2 layers (at most 2 in a motion), 1 events\n");
    EXPECT_EQ(ResInfo(dir / "x.pal"), dir / "x.pal: palette, 256 entries, 256 distinct colours as drawn\n");

    std::string damaged = WriteSprite(sprite);
    // Cuts the file off long before its end; the tool must fail rather than summarise the part it
    // could read.
    damaged.resize(20);
    WriteFile(dir / "bad.spr", damaged);
    EXPECT_EQ(ResInfo(dir / "bad.spr"), "<failed>");
}

TEST(ResInfo, ModelsAndModelScripts) {
    TempDir dir;
    ModelFile model;
    model.minor = 4;
    model.animLen = 60;
    model.alpha = 200;
    model.textures = {"a.bmp"};
    model.mainNode = "box";
    // A box has 8 corners and 6 sides of two triangles, hence the 8 vertices and 12 faces below.
    model.nodes = {MakeBoxNode("box", {1, 1, 1}, false)};
    model.nodes[0].textureIndices = {0};
    model.nodes[0].posKeys = {{0, 1, 2, 3}};
    model.mainRotKeys = {{0, {}}};
    WriteFile(dir / "x.rsm", WriteModel(model));
    AnimModelFile anim;
    anim.frameCount = 2;
    anim.mainNode = "n";
    anim.nodes.resize(1);
    anim.nodes[0].name = "n";
    anim.nodes[0].vertexCount = 1;
    // Vertices are kept per frame: 1 vertex over 2 frames makes 2 entries. The normals are marked
    // as shared between frames, so a single one is enough.
    anim.nodes[0].vertices = {{0, 0, 0}, {1, 1, 1}};
    anim.nodes[0].normalCount = 1;
    anim.nodes[0].sharedNormals = 1;
    anim.nodes[0].normals = {{0, 1, 0}};
    WriteFile(dir / "x.rsx", WriteAnimModel(anim));
    RmaScript script;
    // Actions 0 and 2 are defined and 1 is left out. The highest number sets the total, so the
    // summary says 2 defined of 3.
    script.models = {{"x.rsx", {{0, 4, 1, 2, {}}, {2, 4, 1, 2, {}}}}};
    WriteFile(dir / "x.rma", WriteRma(script));

    EXPECT_EQ(ResInfo(dir / "x.rsm"),
              dir /
                  "x.rsm: scene model, version 1.4, 1 nodes under \"box\", 60 frames, alpha 200, 0 boxes\n"
                  "  node \"box\": 8 vertices, 12 faces, 1 textures, 1 position and 1 rotation keys\n");
    EXPECT_EQ(ResInfo(dir / "x.rsx"),
              dir /
                  "x.rsx: animated model, version 1.3, 1 nodes under \"n\", 2 frames\n"
                  "  node \"n\": 1 vertices, 1 normals (shared), 0 faces, 0 textures\n");
    EXPECT_EQ(ResInfo(dir / "x.rma"),
              dir / "x.rma: model action script, 1 model files, 2 actions defined of 3\n");

    std::string damaged = WriteModel(model);
    // One missing byte at the very end is enough to make the model unreadable.
    damaged.resize(damaged.size() - 1);
    WriteFile(dir / "bad.rsm", damaged);
    EXPECT_EQ(ResInfo(dir / "bad.rsm"), "<failed>");
}

TEST(ResInfo, ImageFramesEffectAnimationAndEmblem) {
    TempDir dir;
    ImfFile imf;
    // One layer with two actions: the first has two motions, the second none, so "at most 2
    // motions" is a maximum and not a sum.
    imf.layers = {{{{0, 1, 2}, {0, 1, 2}}, {}}};
    WriteFile(dir / "x.imf", WriteImf(imf));
    EffectAnimFile str;
    str.value8 = 30;
    str.value12 = 60;
    // The first layer has keys at frames 2 and 8, which give the range in its line. The second is
    // empty, so its line has no range and no texture follows.
    str.layers = {{{"ring.bmp"}, {StrKey{2, 0, {}}, StrKey{8, 1, {}}}}, {}};
    WriteFile(dir / "x.str", WriteEffectAnim(str));
    WriteFile(dir / "x.ebm", WriteEmblem(WriteBmp24(24, 24, std::vector<uint32_t>(24 * 24))));
    // Unlike a damaged sprite or model, an emblem that cannot be unpacked is no error for the
    // tool: it ends with success and says so in the summary.
    WriteFile(dir / "bad.ebm", "not zlib");

    EXPECT_EQ(ResInfo(dir / "x.imf"), dir /
                                          "x.imf: image frames, 1 layers\n"
                                          "  layer 0: 2 actions, at most 2 motions\n");
    EXPECT_EQ(ResInfo(dir / "x.str"), dir /
                                          "x.str: effect animation, 2 layers, header values 30 and 60\n"
                                          "  layer 0: 1 textures, 2 keys, frames 2 to 8\n"
                                          "    texture ring.bmp\n"
                                          "  layer 1: 0 textures, 0 keys\n");
    EXPECT_EQ(ResInfo(dir / "x.ebm"), dir / "x.ebm: guild emblem, 24 x 24\n");
    EXPECT_EQ(ResInfo(dir / "bad.ebm"), dir / "bad.ebm: guild emblem, 24 x 24, undecodable (shown white)\n");
}

TEST(ResInfo, OldSpriteVersionsAsTheReaderTakesThem) {
    TempDir dir;
    SpriteFile sprite;
    sprite.version = 0x100;
    sprite.indexed = {{1, 1, {3}}};
    std::string bytes = WriteSprite(sprite);
    // Bytes 2 and 3 hold the version, low byte first. The file is written as 0x0100 and then
    // relabelled 0x0042, a number the reader treats as 0x0100, and that is what the summary must
    // show.
    bytes[2] = 0x42;
    bytes[3] = 0;
    WriteFile(dir / "old.spr", bytes);
    EXPECT_EQ(ResInfo(dir / "old.spr"), dir /
                                            "old.spr: sprite, version 0x0100\n"
                                            "  1 palette images, largest 1 x 1, 1 bytes held\n"
                                            "  0 RGBA images, largest 0 x 0, 0 bytes held\n");
}

// In a game folder names are found as the client finds them: here in the demo archive only.
TEST(ResInfo, NamesInAGameFolder) {
    const char* demo = std::getenv("QN_DEMO_DIR");
    // Must stop the test here: demo is joined to a string below, which a null pointer does not
    // allow.
    ASSERT_NE(demo, nullptr);
    const std::string out =
        ResInfo(std::string("--game ") + demo + " 'data\\sprite\\cursors.spr' 'sprite\\cursors.act'");
    EXPECT_EQ(out.substr(0, out.find('\n')), "sprite\\cursors.spr: sprite, version 0x0201");
    EXPECT_NE(out.find("sprite\\cursors.act: action, version 0x0205\n"), std::string::npos);
    // A name that is not in the folder and a folder that does not exist both end the program with
    // an error.
    EXPECT_EQ(ResInfo(std::string("--game ") + demo + " 'data\\sprite\\missing.spr'"), "<failed>");
    EXPECT_EQ(ResInfo("--game /no/such/folder x.spr"), "<failed>");
}
