// The demo data's scene model: a pillar that stands on the login map.
#include "demo_models.h"

#include "writers/model_writer.h"

namespace {

// A 10 x 30 x 10 pillar with hard edges, its base at the node's origin, turning slowly about y.
std::string Pillar() {
    ModelFile model;
    model.animLen = 3600;
    model.textures = {"demo\\pillar.bmp"};
    model.mainNode = "pillar";
    ModelFileNode node = MakeBoxNode("pillar", {5, 15, 5}, true);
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
    return {{std::string("data\\model\\") + kDemoPillarModel, Pillar()}};
}
