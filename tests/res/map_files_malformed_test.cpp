// Damaged map files: each is refused cleanly (under ASan: without reading past the file), with
// the box the format gives, and leaves nothing half loaded.
#include <gtest/gtest.h>

#include "res/altitude_res.h"
#include "res/ground_res.h"
#include "res/world_res.h"
#include "support/game_folder.h"
#include "support/malformed_files.h"
#include "writers/altitude_writer.h"
#include "writers/byte_writer.h"
#include "writers/ground_writer.h"
#include "writers/world_writer.h"

using testing_support::BoxRecorder;
using testing_support::Cut;
using testing_support::Patched;

namespace {

// The box text expected when a gat's signature is wrong or too short. The other gat cases, damaged
// after a good signature, carry nullptr in its place.
const char* kOldGat =
    "Block Attr 이 지원되지 않는 옛버젼의 GAT 파일입니다. 새 버젼의 MAPWRIGHT 에서 교정하세요";

// The cell count is given apart from the size, so a header can promise more than the file holds: 4
// x 4 with 15 cells is one short.
std::string Gat(int32_t width, int32_t height, size_t cells) {
    AltitudeMap map;
    map.width = width;
    map.height = height;
    map.cells.resize(cells);
    return WriteAltitude(map);
}

// A 2 x 2 flat ground of version 1.9 with one 80-byte texture name: the light map count sits at
// 106, the index record at 122, the block count at 138, the surface count at 182, cubes from 226.
std::string Gnd(int16_t texture = 0, uint8_t minor = 9) {
    // The offsets add up as follows: the name length at 22 is followed by 80 bytes of name, 26 +
    // 80 = 106. After that count and twelve more bytes comes the 16-byte index record at 122,
    // ending at 138. The block count and one 40-byte block end at 182, and the surface count and
    // one 40-byte surface at 226. A change to the flat ground's contents moves them all.
    GroundMap map = FlatGround(2, 2, "t.bmp");
    map.minor = minor;
    map.surfaces[0].texture = texture;
    return WriteGround(map);
}

std::string Rsw(WorldObject object, uint8_t major = 1, uint8_t minor = 9) {
    WorldMap map;
    map.major = major;
    map.minor = minor;
    map.objects = {object};
    // The tree is filled in for every version, but a 1.9 file ends with its objects. Cases that
    // damage the tree ask for version 2.1.
    map.quadTree = BuildQuadTreeValues(-10, 10, -10, 10);
    return WriteWorld(map);
}

using MapCase = testing_support::MalformedFile;

// Among the gat sizes, -4 x -4 gives 16, which matches the cells present, so the signs must be
// checked before multiplying. 65536 x 65536 is 2 to the power 32, which would wrap to 0 in 32 bits
// and make the file look long enough.
std::vector<MapCase> MapFileCases() {
    // The gnd cases patch one field of this good file. A width of 3 asks for six cubes where four
    // are stored, while -2 x -2 gives exactly four. Index 1 names a second block where only block
    // 0 exists.
    const std::string gnd = Gnd();
    // In a 1.9 rsw holding one unknown object, the last 8 bytes are the object count and the
    // object's type. Cutting them lets a case append its own count, such as 1000000 followed by a
    // single object. A quadtree has 1 + 4 + 16 + 64 + 256 + 1024 = 1365 nodes of 48 bytes, so
    // those cases drop one node or the whole tree.
    return {
        {"gat: wrong signature", "x.gat", "DPAX" + Gat(1, 1, 1).substr(4), kOldGat},
        {"gat: shorter than its signature", "x.gat", "DP", kOldGat},
        {"gat: no version", "x.gat", "DPAT\x01", nullptr},
        {"gat: no size", "x.gat", Gat(1, 1, 1).substr(0, 10), nullptr},
        {"gat: one cell short", "x.gat", Gat(4, 4, 15), nullptr},
        {"gat: last cell cut", "x.gat", Cut(Gat(4, 4, 16), 1), nullptr},
        {"gat: negative width", "x.gat", Gat(-1, 0, 0), nullptr},
        {"gat: two negatives make a small count", "x.gat", Gat(-4, -4, 16), nullptr},
        {"gat: count beyond 32 bits", "x.gat", Gat(65536, 65536, 1), nullptr},
        {"gnd: wrong signature", "x.gnd", "DPGX" + gnd.substr(4), nullptr},
        {"gnd: header cut", "x.gnd", gnd.substr(0, 20), nullptr},
        {"gnd: texture count past the file", "x.gnd", Patched(gnd, 18, 0x7FFFFFFF), nullptr},
        {"gnd: negative texture count", "x.gnd", Patched(gnd, 18, -1), nullptr},
        {"gnd: negative name length", "x.gnd", Patched(gnd, 22, -1), nullptr},
        {"gnd: name length past the file", "x.gnd", Patched(gnd, 22, 100000), nullptr},
        {"gnd: light map count past the file", "x.gnd", Patched(gnd, 106, 1000), nullptr},
        {"gnd: negative light map count", "x.gnd", Patched(gnd, 106, -1), nullptr},
        {"gnd: raw light maps past the file", "x.gnd", Patched(Gnd(0, 7), 106, 1000), nullptr},
        {"gnd: index names a missing block", "x.gnd", Patched(gnd, 122, 1), nullptr},
        {"gnd: index names block -1", "x.gnd", Patched(gnd, 122, -1), nullptr},
        {"gnd: block count past the file", "x.gnd", Patched(gnd, 138, 1000), nullptr},
        {"gnd: surface count past the file", "x.gnd", Patched(gnd, 182, 1000), nullptr},
        {"gnd: texture index past the names", "x.gnd", Gnd(1), nullptr},
        {"gnd: negative texture index", "x.gnd", Gnd(-1), nullptr},
        {"gnd: cubes past the file", "x.gnd", Patched(gnd, 6, 3), nullptr},
        {"gnd: negative width and height", "x.gnd", Patched(Patched(gnd, 6, -2), 10, -2), nullptr},
        {"gnd: last cube cut", "x.gnd", Cut(gnd, 1), nullptr},
        {"rsw: wrong signature", "x.rsw", "DPSX" + Rsw(WorldUnknown{}).substr(4), "Invalid Format"},
        {"rsw: header cut", "x.rsw", Rsw(WorldUnknown{}).substr(0, 100), nullptr},
        {"rsw: object count past the file", "x.rsw",
         Cut(Rsw(WorldUnknown{}), 8) + "\x40\x42\x0F\x00"
                                       "\x05\0\0\0",
         nullptr},
        {"rsw: negative object count", "x.rsw", Cut(Rsw(WorldUnknown{}), 8) + "\xFF\xFF\xFF\xFF", nullptr},
        {"rsw: model cut", "x.rsw", Cut(Rsw(WorldModel{}), 1), nullptr},
        {"rsw: light cut", "x.rsw", Cut(Rsw(WorldLight{}), 1), nullptr},
        {"rsw: sound cut", "x.rsw", Cut(Rsw(WorldSound{}, 2, 0), 1), nullptr},
        {"rsw: old sound cut", "x.rsw", Cut(Rsw(WorldSound{}), 1), nullptr},
        {"rsw: effect cut", "x.rsw", Cut(Rsw(WorldEffect{}), 1), nullptr},
        {"rsw: quadtree one node short", "x.rsw", Cut(Rsw(WorldUnknown{}, 2, 1), 48), nullptr},
        {"rsw: quadtree missing", "x.rsw", Cut(Rsw(WorldUnknown{}, 2, 1), 1365 * 48), nullptr},
    };
}

// Loads name with the reader of its extension; true when it loaded. A refused file must leave
// the resource empty.
bool LoadMapFile(const std::string& name) {
    // The extension picks the reader, and a name that ends in neither gat nor gnd goes to the
    // world reader.
    const std::string ext = name.substr(name.rfind('.') + 1);
    if (ext == "gat") {
        C3dAttr attr;
        const bool ok = attr.Load(name.c_str());
        // A refused file must leave both sizes at zero, so that no caller walks a grid without
        // cells.
        EXPECT_TRUE(ok || (attr.m_width == 0 && attr.m_height == 0));
        return ok;
    }
    if (ext == "gnd") {
        CGndRes gnd;
        const bool ok = gnd.Load(name.c_str());
        // Refusal can come late, for instance at the last cube, when names and surfaces have
        // already been read. They must be gone again as well.
        EXPECT_TRUE(ok || (gnd.m_cubes.empty() && gnd.m_surfaces.empty() && gnd.m_textureNames.empty() &&
                           gnd.GetCube(0, 0) == nullptr));
        return ok;
    }
    C3dWorldRes world;
    const bool ok = world.Load(name.c_str());
    // The same holds for objects read before the damage was met: a file that fails in its quadtree
    // must not keep its models, sounds or effects.
    EXPECT_TRUE(ok || (world.m_models.empty() && world.m_sounds.empty() && world.m_effects.empty() &&
                       !world.m_quadTree));
    return ok;
}

class MalformedMapFile : public testing_support::GameFolderTest {};

}  // namespace

TEST_F(MalformedMapFile, EveryDamagedFileIsRefused) {
    // The first function writes a case's bytes into the game folder and the second loads them, so
    // the shared helper needs no knowledge of the map formats.
    testing_support::ExpectEveryFileRefused(
        MapFileCases(), [this](const char* name, const std::string& bytes) { PutData(name, bytes); },
        [](const char* name) { return LoadMapFile(name); });
}

// The same builders without damage must load. Otherwise the cases above could be refused for a
// fault in the fixture and not for the damage they name.
TEST_F(MalformedMapFile, TheUndamagedFixturesLoad) {
    PutData("x.gat", Gat(4, 4, 16));
    PutData("x.rsw", Rsw(WorldUnknown{}, 2, 1));
    for (const char* name : {"x.gat", "x.rsw"}) EXPECT_TRUE(LoadMapFile(name)) << name;
    // Writing each patched field's own value back proves the offsets the cases patch.
    const std::string gnd = Gnd();
    // The value at 0 is the signature, whose little-endian bytes spell DPGN. The others are the
    // width, texture count, name length, light map count, first index entry, block count and
    // surface count. A wrong offset would overwrite some other field.
    for (auto [at, value] :
         {std::pair{0, 0x4E475044}, {6, 2}, {18, 1}, {22, 80}, {106, 1}, {122, 0}, {138, 1}, {182, 1}}) {
        PutData("x.gnd", Patched(gnd, static_cast<size_t>(at), value));
        EXPECT_TRUE(LoadMapFile("x.gnd")) << at;
    }
}

TEST_F(MalformedMapFile, MissingFilesFailSilently) {
    // The recorder has to exist before the loads to catch their boxes. A missing file shows none,
    // unlike one with a wrong gat signature.
    BoxRecorder boxes;
    for (const char* name : {"none.gat", "none.gnd", "none.rsw"}) EXPECT_FALSE(LoadMapFile(name)) << name;
    EXPECT_TRUE(boxes.boxes.empty());
}
