// Writer of animated model files ("rsx"), for fixtures.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct AnimModelFileFace {
    std::array<uint16_t, 3> vertex{}, normal{};
    std::array<uint8_t, 12> rest{};
};

struct AnimModelFileNode {
    std::string name;
    std::string parent;
    std::vector<int32_t> textureIndices;
    int32_t vertexCount = 0;
    std::vector<std::array<float, 3>> vertices;  // frame after frame, vertexCount each
    int32_t normalCount = 0;
    int32_t sharedNormals = 0;
    std::vector<std::array<float, 3>> normals;  // one set, or one per frame, normalCount each
    std::vector<AnimModelFileFace> faces;
    uint32_t openMarker = 0x12345678;
    uint32_t closeMarker = 0x12345678;
};

struct AnimModelFile {
    uint8_t major = 1;
    uint8_t minor = 3;
    float extraValue1 = 1.0f;               // written for versions 1.2 and later
    std::array<uint32_t, 3> extraValue2{};  // written for versions 1.2 and later
    int32_t extraValue3 = 255;              // written for version 1.3
    int32_t headerValue1 = 0;
    int32_t frameCount = 1;
    int32_t headerValue3 = 0;
    std::vector<std::string> textures;
    std::string mainNode;
    std::vector<AnimModelFileNode> nodes;
};

std::string WriteAnimModel(const AnimModelFile& model);
