// The demo data's pictures and model of ground skill units and markers: the graffiti alphabet, the
// ground target circle, one trap and the cell markers of a unit's range.
#include "demo_skill_units.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "writers/bmp_writer.h"
#include "writers/model_writer.h"
#include "writers/tga_writer.h"

namespace {

constexpr uint32_t kAlphabetKey = 0xFF00FF;

// A blocky 3 x 5 font, rows top first, bit 2 the left column.
struct Glyph {
    int cell;
    uint8_t rows[5];
};

constexpr Glyph kLetters[] = {
    {0, {2, 5, 7, 5, 5}},  {1, {6, 5, 6, 5, 6}},  {2, {3, 4, 4, 4, 3}},  {3, {6, 5, 5, 5, 6}},
    {4, {7, 4, 6, 4, 7}},  {5, {7, 4, 6, 4, 4}},  {6, {3, 4, 5, 5, 3}},  {7, {5, 5, 7, 5, 5}},
    {8, {7, 2, 2, 2, 7}},  {9, {1, 1, 1, 5, 2}},  {10, {5, 5, 6, 5, 5}}, {11, {4, 4, 4, 4, 7}},
    {12, {5, 7, 7, 5, 5}}, {13, {6, 5, 5, 5, 5}}, {14, {2, 5, 5, 5, 2}}, {15, {6, 5, 6, 4, 4}},
    {16, {2, 5, 5, 6, 3}}, {17, {6, 5, 6, 5, 5}}, {18, {3, 4, 2, 1, 6}}, {19, {7, 2, 2, 2, 2}},
    {20, {5, 5, 5, 5, 7}}, {21, {5, 5, 5, 5, 2}}, {22, {5, 5, 7, 7, 5}}, {23, {5, 5, 2, 5, 5}},
    {24, {5, 5, 2, 2, 2}}, {25, {7, 1, 2, 4, 7}},
};
constexpr Glyph kSigns[] = {
    {53, {6, 1, 2, 0, 2}},  // ?
    {54, {7, 5, 5, 5, 7}},  // 0 (the exclamation mark shares its cell)
    {55, {2, 6, 2, 2, 7}}, {56, {6, 1, 2, 4, 7}}, {57, {6, 1, 2, 1, 6}},
    {58, {5, 5, 7, 1, 1}}, {59, {7, 4, 6, 1, 6}}, {60, {3, 4, 7, 5, 7}},
    {61, {7, 1, 2, 2, 2}}, {62, {7, 5, 7, 5, 7}}, {63, {7, 5, 7, 1, 6}},
};

// 8 x 8 cells of 32: capitals, then the same shapes for the small letters, then signs and digits;
// white strokes of 6 x 6 on the key colour.
std::string Alphabet() {
    std::vector<uint32_t> pixels(256 * 256, kAlphabetKey);
    auto draw = [&pixels](int cell, const uint8_t(&rows)[5]) {
        const int left = cell % 8 * 32 + 7, top = cell / 8 * 32 + 1;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (rows[row] >> (2 - column) & 1)
                    for (int y = 0; y < 6; ++y)
                        for (int x = 0; x < 6; ++x)
                            pixels[size_t(top + row * 6 + y) * 256 + size_t(left + column * 6 + x)] =
                                0xFFFFFF;
    };
    for (const Glyph& g : kLetters) {
        draw(g.cell, g.rows);
        draw(g.cell + 26, g.rows);
    }
    for (const Glyph& g : kSigns) draw(g.cell, g.rows);
    return WriteBmp24(256, 256, pixels);
}

// A ring with four inward ticks, brighter at its rim, clear elsewhere.
std::string TargetCircle() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const float dx = float(x) - 31.5f, dy = float(y) - 31.5f, r = std::hypot(dx, dy);
            const bool ring =
                r > 26 && r<31, tick = r> 18 && r <= 26 && (std::fabs(dx) < 2 || std::fabs(dy) < 2);
            pixels.push_back(ring || tick ? 0xFFFFE060u : 0x00000000u);
        }
    return WriteTga(64, 64, pixels, 32, false);
}

// A low 6 x 2 x 6 box of dark iron.
std::string Trap() {
    ModelFile model;
    model.animLen = 100;
    model.textures = {"demo\\trap.bmp"};
    model.mainNode = "trap";
    ModelFileNode node = MakeBoxNode("trap", {3, 1, 3}, true);
    // As the pillar's: no base to fight the ground for depth, lifted to stand on y = 0.
    std::erase_if(node.faces, [](const MeshFace& face) { return face.smoothGroup == 3; });
    node.textureIndices = {0};
    node.offset[10] = 1;
    node.posKeys = {{0, 0, 0, 0}};
    model.nodes = {node};
    return WriteModel(model);
}

std::string TrapTexture() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) pixels.push_back((x + y) % 4 == 0 ? 0x807060u : 0x403830u);
    return WriteBmp24(16, 16, pixels);
}

// A violet diamond on the see-through key colour: one cell marker of a unit's range, drawn over the ground.
std::string CellMarker() {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(std::abs(2 * x - 15) + std::abs(2 * y - 15) < 14 ? 0xB070E0u : 0xFF00FFu);
    return WriteBmp24(16, 16, pixels);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoSkillUnitFiles() {
    return {{"data\\texture\\effect\\alpabet.bmp", Alphabet()},
            {"data\\texture\\effect\\magic_target.tga", TargetCircle()},
            {"data\\model\\외부소품\\트랩01.rsm", Trap()},
            {"data\\texture\\demo\\trap.bmp", TrapTexture()},
            {"data\\texture\\effect\\spikeseed.bmp", CellMarker()},
            {"data\\texture\\torch_violet08.bmp", CellMarker()}};
}
