// Embedded OpenType (".eot") files: the header is checked field by field and the font data after it is
// installed for the process.
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "platform/gdi_internal.h"

namespace platform::gdi {
namespace {

constexpr uint32_t kVersion1 = 0x00010000, kVersion21 = 0x00020001, kVersion22 = 0x00020002;
constexpr uint32_t kFlagCompressed = 0x4, kFlagXor = 0x10000000;
constexpr uint16_t kMagic = 0x504C;
constexpr size_t kFixedHeader = 80;  // up to and including the fourth reserved field
constexpr uint8_t kXorKey = 0x50;
constexpr uint64_t kLargestEotFile = uint64_t(1) << 30;

class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
    bool U16(uint16_t& v) {
        if (m_at + 2 > m_bytes.size()) return false;
        v = uint16_t(m_bytes[m_at] | m_bytes[m_at + 1] << 8);
        return m_at += 2, true;
    }
    bool U32(uint32_t& v) {
        uint16_t lo, hi;
        if (!U16(lo) || !U16(hi)) return false;
        return v = lo | uint32_t(hi) << 16, true;
    }
    bool Skip(size_t n) {
        if (n > m_bytes.size() - m_at) return false;
        return m_at += n, true;
    }
    // A padding word followed by a sized block.
    bool SizedBlock() {
        uint16_t padding, size;
        return U16(padding) && U16(size) && Skip(size);
    }
    size_t At() const { return m_at; }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_at = 0;
};

// The offset just past the header's variable part, or 0 when it does not fit the file.
size_t HeaderEnd(std::span<const uint8_t> file, uint32_t version) {
    Reader r(file);
    if (!r.Skip(kFixedHeader)) return 0;
    for (int name = 0; name < 4; ++name)  // family, style, version and full names
        if (!r.SizedBlock()) return 0;
    if (version >= kVersion21 && !r.SizedBlock()) return 0;  // root string
    if (version == kVersion22) {
        uint32_t checksum, eudcCodePage, eudcFlags, eudcSize;
        if (!r.U32(checksum) || !r.U32(eudcCodePage) || !r.SizedBlock() || !r.U32(eudcFlags) ||
            !r.U32(eudcSize) || !r.Skip(eudcSize))
            return 0;
    }
    return r.At();
}

}  // namespace

int ReadEotFile(const std::string& path, std::vector<uint8_t>& font) {
    File file;
    if (!file.Open(path, FileMode::Read) || file.Size() > kLargestEotFile) return kEmbedReadFailed;
    const uint64_t fileSize = file.Size();
    uint8_t fixed[36];
    if (file.ReadAt(0, fixed, sizeof fixed) != sizeof fixed) return kEmbedNotEmbeddedFont;
    Reader r(fixed);
    uint32_t eotSize = 0, dataSize = 0, version = 0, flags = 0;
    uint16_t magic = 0;
    r.U32(eotSize), r.U32(dataSize), r.U32(version), r.U32(flags), r.Skip(18), r.U16(magic);
    if (magic != kMagic || (version != kVersion1 && version != kVersion21 && version != kVersion22) ||
        eotSize > fileSize || dataSize > eotSize)
        return kEmbedNotEmbeddedFont;
    // Only the header and the font data are read: a header that runs into the data does not fit.
    const size_t dataAt = eotSize - dataSize;
    std::vector<uint8_t> header(dataAt);
    if (file.ReadAt(0, header.data(), dataAt) != dataAt) return kEmbedReadFailed;
    if (HeaderEnd(header, version) == 0 || dataSize == 0) return kEmbedNotEmbeddedFont;
    if (flags & kFlagCompressed) return kEmbedUnsupported;
    font.resize(dataSize);
    if (file.ReadAt(dataAt, font.data(), dataSize) != dataSize) return kEmbedReadFailed;
    if (flags & kFlagXor)
        for (uint8_t& b : font) b ^= kXorKey;
    return kEmbedOk;
}

int LoadEmbeddedFontFile(const std::string& path, std::string_view familyName) {
    std::vector<uint8_t> font;
    if (const int result = ReadEotFile(path, font); result != kEmbedOk) return result;
    return InstallPrivateFont(std::move(font), familyName, path);
}

}  // namespace platform::gdi
