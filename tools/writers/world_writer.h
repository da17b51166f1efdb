// Writer of ".rsw" world files, every version from 0.x to 2.1.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct WorldModel {
    std::string name;  // this and the three values below only from 1.3
    int32_t animType = 0;
    float animSpeed = 1.0f;
    int32_t blockType = 0;
    std::string fileName;
    std::string nodeName;
    float position[3] = {0, 0, 0};
    float rotation[3] = {0, 0, 0};
    float scale[3] = {1, 1, 1};
};

// 108 bytes that the reader skips.
struct WorldLight {
    uint8_t fill = 0;
};

struct WorldSound {
    std::string name;
    std::string waveName;
    float position[3] = {0, 0, 0};
    float volume = 1.0f;
    int32_t width = 0;
    int32_t height = 0;
    float range = 100.0f;
    float cycle = 4.0f;  // only from major version 2
};

struct WorldEffect {
    std::string name;
    float position[3] = {0, 0, 0};
    int32_t effectId = 0;
    float interval = 0;
    float params[4] = {0, 0, 0, 0};
};

// An object type the reader does not know: its type alone is written.
struct WorldUnknown {
    int32_t type = 5;
};

using WorldObject = std::variant<WorldModel, WorldLight, WorldSound, WorldEffect, WorldUnknown>;
// One stored quadtree node: box maximum, box minimum, half extents, centre.
using QuadTreeNodeValues = std::array<float, 12>;

struct WorldMap {
    uint8_t major = 2;
    uint8_t minor = 1;
    std::string name;
    std::string groundFile;
    std::string attrFile;  // from 1.4
    std::string sourceFile;
    float waterLevel = 0;   // from 1.3
    int32_t waterType = 0;  // this and the wave values from 1.8
    float waveHeight = 1.0f;
    float waveSpeed = 2.0f;
    float wavePitch = 50.0f;
    int32_t waterTextureCycle = 3;  // from 1.9
    int32_t lightLongitude = 45;    // the light from 1.5
    int32_t lightLatitude = 45;
    float diffuse[3] = {1, 1, 1};
    float ambient[3] = {0.3f, 0.3f, 0.3f};
    int32_t bounds[4] = {-500, 500, -500, 500};  // from 1.6
    std::vector<WorldObject> objects;
    std::vector<QuadTreeNodeValues> quadTree;  // written as given, in version 2.1 only
};

std::string WriteWorld(const WorldMap& map);
// The full depth-5 tree over a rectangle, depth first as the file stores it, each node's box
// halved in x and z for its children and its y range from minY to maxY.
std::vector<QuadTreeNodeValues> BuildQuadTreeValues(float minX, float maxX, float minZ, float maxZ,
                                                    float minY = 0, float maxY = 0);
