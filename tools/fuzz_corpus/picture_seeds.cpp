// Seeds of the picture and model readers: bitmaps, models, scripts, image frames, emblems, effects.
#include "seeds.h"
#include "writers/anim_model_writer.h"
#include "writers/bmp_writer.h"
#include "writers/effect_anim_writer.h"
#include "writers/emblem_writer.h"
#include "writers/imf_writer.h"
#include "writers/jpg_writer.h"
#include "writers/model_writer.h"
#include "writers/rma_writer.h"
#include "writers/tga_writer.h"

namespace {

// Builds small sample files in memory with the writers and files them in the seed map, one key per
// reader. AddPictureSeeds is the entry point; it takes the longer lists from the helpers above it
// and builds the rest in place. It assigns each list whole, so seeds stored earlier under the same
// key are replaced. The six pixels here serve the BMP, TGA and JPG seeds, which are all 3 by 2, so
// their number has to stay 3 * 2 = 6.
const std::vector<uint32_t> kPixels{0xFFFF0000u, 0x8000FF00u, 0xFF0000FFu,
                                    0x00FFFFFFu, 0xFF000000u, 0xFF808080u};

std::vector<std::string> Models() {
    std::vector<std::string> out;
    for (uint8_t minor : {0, 2, 4, 5}) {
        ModelFile model;
        model.minor = minor;
        model.textures = {"wall.bmp"};
        model.mainNode = "box";
        // Only the pass for minor 5 hands true to MakeBoxNode, so the box differs there by more
        // than the version number.
        model.nodes = {MakeBoxNode("box", {1, 2, 3}, minor == 5)};
        ModelFileNode lid = MakeBoxNode("lid", {1, 0.5f, 1}, false);
        // The parent is found by name, so this must match the box node's name; the box also stands
        // first in the list.
        lid.parent = "box";
        lid.posKeys = {PosKey{}};
        model.nodes.push_back(lid);
        model.boxes = {ModelFileBox{}};
        out.push_back(WriteModel(model));
    }
    return out;
}

std::vector<std::string> AnimModels() {
    AnimModelFileNode node;
    node.name = "body";
    node.textureIndices = {0};
    node.vertexCount = 3;
    // Three vertices for each of the two frames set below, 3 * 2 = 6: the first triangle at z 0,
    // then the same one at z 1. Changing vertexCount or frameCount means changing this list.
    node.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    node.normalCount = 1;
    node.sharedNormals = 1;
    node.normals = {{0, 0, 1}};
    node.faces = {AnimModelFileFace{{0, 1, 2}, {0, 0, 0}, {}}};
    std::vector<std::string> out;
    for (uint8_t minor : {1, 2, 3}) {
        AnimModelFile model;
        model.minor = minor;
        model.frameCount = 2;
        model.textures = {"skin.bmp"};
        model.mainNode = "body";
        model.nodes = {node};
        out.push_back(WriteAnimModel(model));
    }
    return out;
}

std::vector<std::string> EffectAnims() {
    EffectAnimFile file;
    // One layer with two pictures and two keys, then an empty layer, so a single file covers both
    // cases.
    file.layers = {{{"spark.bmp", "glow.tga"}, {StrKey{0, 0, {}}, StrKey{5, 1, {}}}}, {}};
    return {WriteEffectAnim(file)};
}

}  // namespace

void AddPictureSeeds(SeedSet& seeds) {
    seeds["bitmap_bmp"] = {WriteBmp24(3, 2, kPixels),
                           WriteBmp8(3, 2, {0, 1, 2, 3, 1, 0}, {0xFF00FF, 0x00FF00, 0x0000FF, 0xFFFFFF})};
    seeds["bitmap_tga"] = {WriteTga(3, 2, kPixels, 24, false), WriteTga(3, 2, kPixels, 32, true)};
    seeds["bitmap_jpg"] = {WriteJpg(3, 2, kPixels, 90)};
    seeds["model"] = Models();
    seeds["anim_model"] = AnimModels();
    seeds["rma"] = {
        WriteRma({{{"door.rsx", {{0, 4, 0, 0, {}}, {1, 8, 2, 0, {5, 6}}}}}, 1.5f, 0.5f, 2, 3, {1, 2}})};
    seeds["imf"] = {WriteImf({1.01f, 0, {{{{1, 2, 3}, {0, -1, 4}}}, {{{2, 0, 0}}}}})};
    // The emblem target's first byte: 0 for a picture it compresses itself, else a stored file.
    const std::string emblemBmp = WriteBmp8(24, 24, std::vector<uint8_t>(576, 1), {0xFF00FF, 0x2040C0});
    // The zero byte is built by count because a "\0" literal would convert to an empty string and
    // the choice byte would be lost; "\x01" has no such problem.
    seeds["emblem"] = {std::string(1, '\0') + emblemBmp,
                       std::string(1, '\0') + WriteBmp24(24, 24, std::vector<uint32_t>(24 * 24, 0x404040)),
                       "\x01" + WriteEmblem(emblemBmp)};
    seeds["effect_anim"] = EffectAnims();
}
