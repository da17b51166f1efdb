// Writer of scene model files (".rsm", "DPSM" versions 1.0 to 1.5), for fixtures and the demo data.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "math/key_tracks.h"
#include "math/mesh_normals.h"

struct ModelFileNode {
    std::string name;
    std::string parent;
    std::vector<int32_t> textureIndices;
    std::array<float, 12> offset = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    std::array<float, 3> position{};
    float rotAngle = 0;
    std::array<float, 3> rotAxis = {0, 1, 0};
    std::array<float, 3> scale = {1, 1, 1};
    std::vector<std::array<float, 3>> vertices;
    std::vector<MeshTexCoord> texCoords;
    std::vector<MeshFace> faces;
    std::vector<PosKey> posKeys;
    std::vector<RotKey> rotKeys;  // written for minor version 5 only
};

struct ModelFileBox {
    std::array<float, 3> size{}, position{}, rotation{};
    int32_t flag = 0;  // written for minor versions 3 to 5
};

struct ModelFile {
    uint8_t major = 1;
    uint8_t minor = 5;
    int32_t animLen = 0;
    int32_t shadeType = 0;
    uint8_t alpha = 255;  // written for minor versions 4 and 5
    std::vector<std::string> textures;
    std::string mainNode;
    std::vector<ModelFileNode> nodes;
    std::vector<RotKey> mainRotKeys;  // the model-wide rotation track of minor versions below 5
    std::vector<ModelFileBox> boxes;  // written for minor versions 2 to 5; the count always
};

std::string WriteModel(const ModelFile& model);

// A box of corners (+-half) with vertex index x + 2y + 4z (a bit set for the positive side), twelve
// faces wound so their normals point outwards, texture index 0. Each side's diagonal runs through the
// corner of all-positive or all-negative coordinates. Smoothing group 0 throughout, or one group a side.
ModelFileNode MakeBoxNode(const std::string& name, const std::array<float, 3>& half, bool groupPerSide);

// A flat grid of (cells + 1)^2 vertices and 2 * cells^2 faces in one node, one texture, smoothing
// group 0: a large model for benchmarks. cells at most 255, so vertex indices fit 16 bits.
ModelFile MakeGridModel(int cells);
