// Seeds of the resource readers: every version each writer knows, kept small.
#include <variant>

#include "seeds.h"
#include "writers/action_writer.h"
#include "writers/altitude_writer.h"
#include "writers/gltf_writer.h"
#include "writers/ground_writer.h"
#include "writers/palette_writer.h"
#include "writers/sprite_writer.h"
#include "writers/wave_writer.h"
#include "writers/world_writer.h"

namespace {

// Makes small resource files, in most cases one for each format version in a builder's loop, and
// files them by reader name. A builder sets up its content once or afresh in each pass, changes
// the version and lets the writer turn it into bytes, so the seeds of one format differ mainly in
// what the writer does with the version. AddResourceSeeds calls the builders and assigns their
// lists whole, replacing earlier seeds under those keys. The builders share no state, so their
// order does not matter.
std::vector<std::string> Sprites() {
    // The data has to match the size: 3 * 2 = 6 indices here and 2 * 2 = 4 pixels below.
    SpriteIndexedImage indexed{3, 2, {0, 0, 5, 7, 0, 1}};
    SpriteRgbaImage rgba{2, 2, {0xFF000000u, 0x80FF0000u, 0xFF00FF00u, 0x000000FFu}};
    std::vector<std::string> out;
    for (uint16_t version : {0x100, 0x101, 0x200, 0x201}) {
        SpriteFile file{version, {indexed, indexed}, {rgba}, SamplePalette()};
        out.push_back(WriteSprite(file));
    }
    return out;
}

std::vector<std::string> Actions() {
    ActLayer layer{.x = -3, .y = 4, .sprIndex = 1, .mirror = 1, .width = 3, .height = 2};
    ActMotion motion{{0, 0, 1, 1}, {0, 0, 2, 2}, {layer, ActLayer{}}, 0, {{1, 2, 3}}};
    std::vector<std::string> out;
    for (uint16_t version : {0x101, 0x200, 0x201, 0x202, 0x203, 0x204, 0x205}) {
        // The first action has two motions and the second has one; the two numbers at the end
        // match the two actions. Each motion pairs a filled layer with a default one.
        ActionFile file{version, {{motion, motion}, {motion}}, {"atk", "step.wav"}, {4.0f, 2.5f}};
        out.push_back(WriteAction(file));
    }
    return out;
}

std::vector<std::string> Altitudes() {
    AltitudeMap map = FlatAltitude(3, 2, -1.5f);
    map.cells[4].type = 1;
    std::vector<std::string> out{WriteAltitude(map)};
    // The same map is written again, so both seeds keep the changed cell and differ only in the
    // minor version.
    map.minor = 1;
    out.push_back(WriteAltitude(map));
    return out;
}

std::vector<std::string> Grounds() {
    std::vector<std::string> out;
    for (uint8_t minor : {7, 8, 9}) {
        // A new map for each version keeps the edits below from carrying over. Two by two gives
        // four cubes, so 0 and 3 are the first and the last.
        GroundMap map = FlatGround(2, 2, "ground.bmp", 1.0f);
        map.minor = minor;
        map.cubes[0].front = 0;
        map.cubes[3].side = 0;
        out.push_back(WriteGround(map));
    }
    return out;
}

std::vector<std::string> Worlds() {
    WorldModel model{"tree", 1, 1.0f, 0, "tree.rsm", "node", {1, 2, 3}, {0, 90, 0}, {1, 1, 1}};
    WorldSound sound{"bird", "bird.wav"};
    WorldEffect effect{"smoke", {0, 0, 0}, 3, 0.5f, {1, 2, 3, 4}};
    // Five different object types in one list, among them a default light and the unknown kind, so
    // each world file takes the reader through all of these.
    std::vector<WorldObject> objects{model, WorldLight{}, sound, effect, WorldUnknown{}};
    std::vector<std::string> out;
    // Naming the pair type on the first element is enough for the list. Its numbers are int, hence
    // the casts below.
    for (auto [major, minor] : {std::pair{1, 2}, {1, 5}, {1, 9}, {2, 0}, {2, 1}}) {
        WorldMap map;
        map.major = static_cast<uint8_t>(major);
        map.minor = static_cast<uint8_t>(minor);
        map.groundFile = "fuzz.gnd";
        map.attrFile = "fuzz.gat";
        map.objects = objects;
        // Only version 2.1 gets quad tree values; the other worlds leave the list as WorldMap
        // makes it.
        if (major == 2 && minor == 1) map.quadTree = BuildQuadTreeValues(-10, 10, -10, 10);
        out.push_back(WriteWorld(map));
    }
    return out;
}

std::vector<std::string> Waves() {
    return {WriteToneWave({1, 22050, 16}, 20), WriteToneWave({2, 11025, 8}, 20),
            WriteWave({1, 8000, 16}, "")};
}

// The demo flag, and the same without its picture and animation.
std::vector<std::string> SkeletalModels() {
    GltfModel flag = FlagModel();
    std::vector<std::string> out{WriteGltfBinary(flag)};
    // The full model is already written, so the same object can be stripped. The materials go
    // along with the images, so none is left that could refer to a removed picture.
    flag.animations.clear();
    flag.images.clear();
    flag.materials.clear();
    out.push_back(WriteGltfBinary(flag));
    return out;
}

}  // namespace

void AddResourceSeeds(SeedSet& seeds) {
    seeds["sprite"] = Sprites();
    seeds["palette"] = {WritePalette(SamplePalette())};
    seeds["action"] = Actions();
    seeds["altitude"] = Altitudes();
    seeds["ground"] = Grounds();
    seeds["world"] = Worlds();
    seeds["wave"] = Waves();
    seeds["skeletal"] = SkeletalModels();
}
