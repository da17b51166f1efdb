// Writer of small skinned models as glTF 2.0 binaries (the client's ".gr2" model files), with
// PNG textures, linear or step animations and the bind matrices worked out from the rest pose.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct GltfBone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    float translation[3] = {0, 0, 0};
    float rotation[4] = {0, 0, 0, 1};  // quaternion x, y, z, w
};

struct GltfVertex {
    float position[3] = {0, 0, 0};
    float normal[3] = {0, 0, 1};
    float uv[2] = {0, 0};
    uint8_t joints[4] = {0, 0, 0, 0};  // bone numbers (skinned meshes)
    float weights[4] = {1, 0, 0, 0};
};

struct GltfMesh {
    std::string name;
    int rigidBone = -1;  // >= 0: the bone the mesh hangs on (vertices in its space); else skinned
    std::vector<GltfVertex> vertices;
    std::vector<uint16_t> indices;
    int material = -1;
};

struct GltfImage {
    std::string name;
    int width = 1, height = 1;
    std::vector<uint32_t> argb;  // 0xAARRGGBB, rows top to bottom
};

struct GltfChannel {
    int bone = 0;
    std::string path = "rotation";  // "translation", "rotation" or "scale"
    bool step = false;
    std::vector<float> times;
    std::vector<float> values;  // 3 or 4 per time
};

struct GltfAnimation {
    std::string name;
    std::vector<GltfChannel> channels;
};

struct GltfModel {
    std::vector<GltfBone> bones;
    std::vector<GltfMesh> meshes;  // at most one rigid mesh per bone
    std::vector<GltfImage> images;
    std::vector<int> materials;  // the image of each material's base colour
    std::vector<GltfAnimation> animations;
};

// The binary container around a JSON text and a binary chunk (which may be empty).
std::string WriteGlb(std::string_view json, std::string_view bin);
std::string WriteGltfBinary(const GltfModel& model);
// An RGBA PNG (colour type 6, 8 bits) of the pixels.
std::string WritePng(int width, int height, const std::vector<uint32_t>& argb);

// Appends a chain of bones to the model, named prefix and number, each spacing above its parent,
// and to the animation a channel per bone that turns it about the axis (0 x, 1 y, 2 z) by twice
// halfRadians at half a second and back at one: a column bending along its length.
void AddBendingChain(GltfModel& model, GltfAnimation& animation, int bones, const char* prefix, float spacing,
                     int axis, float halfRadians);

// A flag on a pole, built along z: bone "pole" at the origin, bone "cloth" 10 up, a skinned cloth,
// the emblem's square on it (mesh 1, without material), a rigid pole, one textured material and a
// looping "wave" animation of one second.
GltfModel FlagModel();
