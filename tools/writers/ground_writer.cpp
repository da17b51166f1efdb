// Writer of ".gnd" ground files.
#include "writers/ground_writer.h"

#include <map>

#include "writers/byte_writer.h"

namespace {

using Block = std::array<uint8_t, 40>;

// Splits a raw light map into its intensity, red, green and blue planes, column by column as the
// blocks store them, and answers each plane's block number, adding new blocks as needed.
std::array<int32_t, 4> AddBlocks(const GroundLightmap& raw, std::vector<Block>& blocks,
                                 std::map<Block, int32_t>& known) {
    uint8_t planes[4][64];
    for (int i = 0; i < 64; ++i) {
        // Swaps rows and columns: i = 1 reads p = 8, the start of the second row, and i = 8 reads
        // p = 1.
        const int p = i / 8 + (i % 8) * 8;
        planes[0][i] = raw[p];
        for (int c = 0; c < 3; ++c) planes[1 + c][i] = raw[64 + 3 * p + c];
    }
    std::array<int32_t, 4> numbers{};
    for (int plane = 0; plane < 4; ++plane) {
        const Block block = PackLightmapBlock(planes[plane]);
        // The size before the push is the number a new block will get. If the block is known,
        // emplace changes nothing and answers the old entry.
        auto [it, added] = known.emplace(block, static_cast<int32_t>(blocks.size()));
        if (added) blocks.push_back(block);
        numbers[plane] = it->second;
    }
    return numbers;
}

void WriteLightmaps(const GroundMap& map, ByteWriter& out) {
    out.I32(static_cast<int32_t>(map.lightmaps.size()));
    out.I32(8);
    out.I32(8);
    out.I32(1);
    // Raw maps go out whole. Only the minor version is looked at here.
    if (map.minor == 7) {
        for (const GroundLightmap& raw : map.lightmaps) out.Bytes(std::string(raw.begin(), raw.end()));
        return;
    }
    std::vector<Block> blocks;
    std::map<Block, int32_t> known;
    // The numbers of all light maps come before the blocks, so blocks are gathered while the
    // numbers are written and follow afterwards. One shared table lets different maps and planes
    // use the same block.
    for (const GroundLightmap& raw : map.lightmaps)
        for (int32_t number : AddBlocks(raw, blocks, known)) out.I32(number);
    out.I32(static_cast<int32_t>(blocks.size()));
    for (const Block& block : blocks) out.Bytes(std::string(block.begin(), block.end()));
}

}  // namespace

std::array<uint8_t, 40> PackLightmapBlock(const uint8_t values[64]) {
    std::array<uint8_t, 40> block{};
    for (int i = 0; i < 64; ++i) {
        const int value = values[i] >> 3;
        for (int b = 0; b < 5; ++b) {
            // Values run across byte borders: value 1 takes bits 5 to 9, three in byte 0 and two
            // in byte 1. In all, 64 times 5 bits fill the 40 bytes exactly.
            const int bit = 5 * i + b;
            if (value & (0x10 >> b)) block[bit / 8] |= static_cast<uint8_t>(0x80 >> (bit % 8));
        }
    }
    return block;
}

std::string WriteGround(const GroundMap& map) {
    ByteWriter out;
    out.Bytes("DPGN");
    out.U8(map.major);
    out.U8(map.minor);
    out.I32(map.width);
    out.I32(map.height);
    out.F32(map.zoom);
    out.I32(static_cast<int32_t>(map.textures.size()));
    out.I32(map.nameLength);
    for (const std::string& name : map.textures) out.FixedText(name, static_cast<size_t>(map.nameLength));
    WriteLightmaps(map, out);
    out.I32(static_cast<int32_t>(map.surfaces.size()));
    for (const GroundFileSurface& s : map.surfaces) {
        for (float u : s.u) out.F32(u);
        for (float v : s.v) out.F32(v);
        out.U16(static_cast<uint16_t>(s.texture));
        out.U16(s.lightmap);
        for (uint8_t c : s.colour) out.U8(c);
    }
    // No count is written for the cubes, so there must be width times height of them to match the
    // header.
    for (const GroundCube& c : map.cubes) {
        for (float h : c.h) out.F32(h);
        out.I32(c.top);
        out.I32(c.front);
        out.I32(c.side);
    }
    return out.Str();
}

GroundMap FlatGround(int32_t width, int32_t height, const std::string& texture, float h) {
    GroundMap map;
    map.width = width;
    map.height = height;
    map.textures = {texture};
    GroundLightmap white;
    // 0xF8 has its low three bits clear, so packing loses nothing, and the four equal planes share
    // one block.
    white.fill(0xF8);
    map.lightmaps = {white};
    map.surfaces.resize(1);
    // Widened before multiplying, so a large ground does not overflow 32 bits. Each top uses
    // surface 0, and -1 means no wall.
    map.cubes.assign(static_cast<size_t>(width) * static_cast<size_t>(height),
                     GroundCube{{h, h, h, h}, 0, -1, -1});
    return map;
}
