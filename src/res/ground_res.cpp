// Reading ".gnd" ground files and unpacking their light maps.
#include "res/ground_res.h"

#include <algorithm>
#include <cstring>

#include "core/byte_reader.h"
#include "core/span_reader.h"

namespace {

// Decodes a ground file in one forward pass, then answers lookups from the result. Both loaders
// open m_file and run Parse, which checks a section's count against the bytes left before taking
// or sizing it, and empties the object through Fail when it does not fit. Names and light map data
// stay as pointers into m_file's buffer, while surfaces, cubes and light map indices are copied
// into vectors. Block numbers are checked during Parse, so GetLightmap follows them without a test
// of its own.
constexpr uint32_t kIndexBytes = 16;
constexpr uint32_t kSurfaceBytes = 40;
constexpr uint32_t kCubeBytes = 28;

// True when the reads so far succeeded and count records of size bytes fit in what is left;
// negative counts never do.
bool Fits(const ByteReader& in, int64_t count, uint64_t size) {
    // The sign is tested before the cast, since a negative count would turn into a huge unsigned
    // one.
    return in.Ok() && count >= 0 && static_cast<uint64_t>(count) * size <= in.Remaining();
}

// Lambdas, so each is inlined into the loop over the records; built whole, so no copy of a
// half-written element goes through the stack.
constexpr auto ReadSurface = [](const uint8_t* record) {
    return GndSurface{
        {LoadF32(record), LoadF32(record + 4), LoadF32(record + 8), LoadF32(record + 12)},
        {LoadF32(record + 16), LoadF32(record + 20), LoadF32(record + 24), LoadF32(record + 28)},
        LoadI16(record + 32),
        LoadU16(record + 34),
        {record[36], record[37], record[38], record[39]}};
};

constexpr auto ReadCube = [](const uint8_t* record) {
    return GndCube{{LoadF32(record), LoadF32(record + 4), LoadF32(record + 8), LoadF32(record + 12)},
                   LoadI32(record + 16),
                   LoadI32(record + 20),
                   LoadI32(record + 24)};
};

}  // namespace

void UnpackLightmapBlock(const uint8_t* block, uint8_t values[64]) {
    for (int i = 0; i < 64; ++i) {
        const int bit = 5 * i, byte = bit / 8;
        // A value can straddle two bytes, so both are joined into 16 bits and the wanted five
        // shifted to the bottom. Value 1 starts at bit 5: the shift is 11 - 5 = 6, taking the low
        // three bits of byte 0 and the top two of byte 1. Value 63 starts at bit 315, which is bit
        // 3 of byte 39, and ends with that byte, so 0 stands in for a neighbour past the block.
        const int pair =
            block[byte] << 8 | (byte + 1 < static_cast<int>(CGndRes::kBlockBytes) ? block[byte + 1] : 0);
        // Shifting up by 3 turns 0 .. 31 into 0 .. 248 in steps of 8.
        values[i] = static_cast<uint8_t>(((pair >> (11 - bit % 8)) & 0x1F) << 3);
    }
}

bool CGndRes::Load(const char* path) { return m_file.Open(path) && Parse(); }

bool CGndRes::LoadDiskFile(const std::string& path) {
    return m_file.Open(path, CFile::kRead, false, true) && Parse();
}

bool CGndRes::Parse() {
    Reset();
    ByteReader in(m_file.GetBuffer(), m_file.GetLength());
    const uint8_t* signature = in.Take(4);
    if (!signature || std::memcmp(signature, "DPGN", 4) != 0) return false;
    m_loaded = 1;
    m_major = in.U8();
    m_minor = in.U8();
    if (!in.Ok() || m_major != 1 || m_minor < 7) return false;

    m_width = in.I32();
    m_height = in.I32();
    m_zoom = in.F32();
    m_textureCount = in.I32();
    const int32_t nameLength = in.I32();
    // Names are counted as a byte at least, so a length of 0 cannot make the count unbounded.
    if (nameLength < 0 || !Fits(in, m_textureCount, std::max<uint64_t>(static_cast<uint64_t>(nameLength), 1)))
        return Fail();
    m_textureNames.resize(static_cast<size_t>(m_textureCount));
    for (std::string_view& name : m_textureNames) {
        const char* text = reinterpret_cast<const char*>(in.Take(static_cast<size_t>(nameLength)));
        // A reader that has failed gives no bytes to measure.
        name = text ? std::string_view(text, strnlen(text, static_cast<size_t>(nameLength)))
                    : std::string_view();
    }

    m_lightmapCount = in.I32();
    in.Take(12);  // light map width, height and grid: the layout is fixed at 8 by 8
    if (m_minor == 7) {
        if (!Fits(in, m_lightmapCount, kLightmapBytes)) return Fail();
        // Minor version 7 stores each light map whole, already in the layout GetLightmap returns.
        m_rawLightmaps = in.Take(static_cast<size_t>(m_lightmapCount) * kLightmapBytes);
    } else {
        if (!Fits(in, m_lightmapCount, kIndexBytes)) return Fail();
        const size_t count = static_cast<size_t>(m_lightmapCount);
        const std::optional<RecordSpan> records = TakeRecords(in, count, kIndexBytes);
        if (!records) return Fail();
        records->ReadInto(m_lightmapIndex, [](const uint8_t* record) {
            return std::array<int32_t, 4>{LoadI32(record), LoadI32(record + 4), LoadI32(record + 8),
                                          LoadI32(record + 12)};
        });
        m_blockCount = in.I32();
        if (!Fits(in, m_blockCount, kBlockBytes)) return Fail();
        m_blocks = in.Take(static_cast<size_t>(m_blockCount) * kBlockBytes);
        // GetLightmap turns these numbers straight into block addresses, so a single bad one
        // refuses the whole file.
        for (const auto& record : m_lightmapIndex)
            for (int32_t block : record)
                if (block < 0 || block >= m_blockCount) return Fail();
    }

    m_surfaceCount = in.I32();
    if (!Fits(in, m_surfaceCount, kSurfaceBytes)) return Fail();
    const std::optional<RecordSpan> surfaces =
        TakeRecords(in, static_cast<size_t>(m_surfaceCount), kSurfaceBytes);
    if (!surfaces) return Fail();
    surfaces->ReadInto(m_surfaces, ReadSurface);
    // The ground builder looks the name up by this index.
    const int32_t textureCount = m_textureCount;
    if (std::any_of(m_surfaces.begin(), m_surfaces.end(), [textureCount](const GndSurface& s) {
            return s.texture < 0 || s.texture >= textureCount;
        }))
        return Fail();

    // Each side is tested for its sign, not just the product: -2 by -3 would give a believable 6.
    if (m_width < 0 || m_height < 0 || !Fits(in, static_cast<int64_t>(m_width) * m_height, kCubeBytes))
        return Fail();
    const size_t cubeCount = static_cast<size_t>(m_width) * static_cast<size_t>(m_height);
    const std::optional<RecordSpan> cubes = TakeRecords(in, cubeCount, kCubeBytes);
    if (!cubes) return Fail();
    cubes->ReadInto(m_cubes, ReadCube);
    return in.Ok() || Fail();
}

bool CGndRes::Fail() {
    Reset();
    return false;
}

void CGndRes::Reset() {
    m_width = m_height = 0;
    m_textureCount = m_surfaceCount = m_lightmapCount = m_blockCount = 0;
    m_textureNames.clear();
    // Must go back to null: GetLightmap takes the raw form whenever this is set, even if the next
    // file parsed uses blocks.
    m_rawLightmaps = nullptr;
    m_lightmapIndex.clear();
    m_blocks = nullptr;
    m_surfaces.clear();
    m_cubes.clear();
}

bool CGndRes::GetLightmap(int32_t index, uint8_t out[kLightmapBytes]) const {
    // Zeroed first, so a refusal below leaves zeros and not the caller's old bytes.
    std::memset(out, 0, kLightmapBytes);
    if (index < 0 || index >= m_lightmapCount) return false;
    if (m_rawLightmaps) {
        std::memcpy(out, m_rawLightmaps + static_cast<size_t>(index) * kLightmapBytes, kLightmapBytes);
        return true;
    }
    if (static_cast<size_t>(index) >= m_lightmapIndex.size()) return false;
    uint8_t planes[4][64];
    for (int plane = 0; plane < 4; ++plane)
        UnpackLightmapBlock(m_blocks + static_cast<size_t>(m_lightmapIndex[index][plane]) * kBlockBytes,
                            planes[plane]);
    // Blocks are stored column by column.
    for (int i = 0; i < 64; ++i) {
        // Stored value 10 is column 1, row 2, so it goes to p = 1 + 2 * 8 = 17, and its colour
        // triple starts at 64 + 3 * 17 = 115.
        const int p = i / 8 + (i % 8) * 8;
        out[p] = planes[0][i];
        for (int c = 0; c < 3; ++c) out[64 + 3 * p + c] = planes[1 + c][i];
    }
    return true;
}

const GndSurface* CGndRes::GetSurface(int32_t index) const {
    // A cube's -1 for "no face" can be passed in directly and comes back as null.
    return index >= 0 && index < static_cast<int32_t>(m_surfaces.size()) ? &m_surfaces[index] : nullptr;
}

const GndCube* CGndRes::GetCube(int32_t column, int32_t row) const {
    // Column and row are checked apart, since a column equal to m_width would otherwise land on
    // the first cube of the next row.
    if (column < 0 || column >= m_width || row < 0 || row >= m_height) return nullptr;
    return &m_cubes[static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column)];
}
