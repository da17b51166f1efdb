// The demo data's scene model: a pillar that stands on the login map.
#include "demo_models.h"

#include <cstdint>
#include <vector>

#include "writers/bmp_writer.h"
#include "writers/model_writer.h"

namespace {

constexpr int32_t kBaseSide = 3;

// Grey stone courses with darker joints, 32 x 32.
std::string PillarTexture() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool joint = y % 8 == 0 || (x + (y / 8) * 8) % 16 == 0;
            const uint32_t grey = joint ? 0x50 : 0x90 + static_cast<uint32_t>((x * 5 + y * 3) % 16);
            pixels.push_back(grey << 16 | grey << 8 | grey);
        }
    }
    return WriteBmp24(32, 32, pixels);
}

// A 10 x 30 x 10 pillar with hard edges, its base at the node's origin, turning slowly about y.
std::string Pillar() {
    ModelFile model;
    model.animLen = 3600;
    model.textures = {"demo\\pillar.bmp"};
    model.mainNode = "pillar";
    ModelFileNode node = MakeBoxNode("pillar", {5, 15, 5}, true);
    // No base: it would lie in the ground's plane and fight it for depth wherever perspective leaves
    // the footprint uncovered (heights grow downward, so the base is the +y side, group 3).
    std::erase_if(node.faces, [](const MeshFace& face) { return face.smoothGroup == kBaseSide; });
    node.textureIndices = {0};
    node.offset[10] = 15;  // lifts the box so it stands on y = 0
    node.posKeys = {{0, 0, 0, 0}};
    RotKey start{0, {}}, half{1800, {}}, full{3600, {}};
    half.q.SetRotation(0, 1, 0, 3.1415926f);
    full.q.SetRotation(0, 1, 0, 6.2831853f);
    node.rotKeys = {start, half, full};
    model.nodes = {node};
    model.boxes = {{{10, 30, 10}, {0, 15, 0}, {0, 0, 0}, 1}};
    return WriteModel(model);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoModelFiles() {
    return {{std::string("data\\model\\") + kDemoPillarModel, Pillar()},
            {"data\\texture\\demo\\pillar.bmp", PillarTexture()}};
}
