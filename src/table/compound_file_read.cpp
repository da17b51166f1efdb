// Reading one stream out of a compound document, every sector number checked against the file.
#include <algorithm>

#include "core/span_reader.h"
#include "table/compound_file.h"
#include "table/compound_file_layout.h"

namespace {

using namespace compound;

// Extracts a named stream by following chains of sector numbers through the allocation table.
// OpenHeader must succeed first, since it proves the header is there and sets the sector size and
// count that the rest computes with; ReadFat then loads the table that ReadChain follows.
// ReadCompoundStream scans the directory for the name and, by the stream's size, takes the bytes
// from regular sectors or through ReadMini. Chain bounds both kinds of walk.
class Document {
public:
    explicit Document(std::span<const uint8_t> file) : m_file(file) {}

    bool OpenHeader() {
        if (m_file.size() < kHeaderSize ||
            !std::equal(std::begin(kSignature), std::end(kSignature), m_file.begin()))
            return false;
        const uint16_t shift = U16(kSectorShiftAt);
        // Sectors are 512 or 4,096 bytes (shift 9 or 12) and mini sectors 64 bytes (shift 6).
        if ((shift != 9 && shift != 12) || U16(kMiniSectorShiftAt) != 6) return false;
        m_sectorSize = 1u << shift;
        // The header takes up one sector's space, and a partly present last sector counts. A file
        // of 1,600 bytes with 512-byte sectors has (1600 - 1) / 512 = 3, the third holding 64
        // bytes.
        m_sectorCount = m_file.size() > m_sectorSize ? (m_file.size() - 1) / m_sectorSize : 0;
        return true;
    }

    // The allocation table, its sectors listed by the header and the chain of DIFAT sectors.
    bool ReadFat() {
        const uint32_t fatSectors = U32(kFatSectorCountAt);
        if (fatSectors > m_sectorCount) return false;
        std::vector<uint32_t> ids;
        for (uint32_t i = 0; i < std::min(fatSectors, kHeaderDifatEntries); ++i)
            ids.push_back(U32(kHeaderDifatAt + 4 * i));
        uint32_t difat = U32(kFirstDifatSectorAt);
        // The visit count ends a DIFAT chain that runs in circles.
        for (uint32_t visited = 0; ids.size() < fatSectors; ++visited) {
            if (difat >= m_sectorCount || visited >= m_sectorCount) return false;
            const std::vector<uint32_t> entries = Entries(Sector(difat));
            // The last entry of a DIFAT sector is not a table sector but the number of the next
            // DIFAT sector, hence i + 1.
            for (size_t i = 0; i + 1 < entries.size() && ids.size() < fatSectors; ++i)
                ids.push_back(entries[i]);
            difat = entries.back();
        }
        std::vector<uint8_t> bytes;
        for (uint32_t id : ids) {
            if (id >= m_sectorCount) return false;
            Append(bytes, Sector(id));
        }
        m_fat = Entries(bytes);
        return true;
    }

    // The sectors of a chain, in order; false when it leaves the table or runs longer than limit.
    static bool Chain(uint32_t start, const std::vector<uint32_t>& table, size_t limit,
                      std::vector<uint32_t>& ids) {
        for (uint32_t id = start; id != kEndOfChain; id = table[id]) {
            // A chain without repeats has at most limit members, so reaching the limit exposes a
            // circle: table {1, 0} with limit 2 collects 0 and 1, then fails on returning to 0. A
            // start of kEndOfChain is a valid empty chain.
            if (id >= table.size() || id >= limit || ids.size() >= limit) return false;
            ids.push_back(id);
        }
        return true;
    }

    bool ReadChain(uint32_t start, std::vector<uint8_t>& bytes) const {
        std::vector<uint32_t> ids;
        if (!Chain(start, m_fat, m_sectorCount, ids)) return false;
        for (uint32_t id : ids) Append(bytes, Sector(id));
        return true;
    }

    uint16_t U16(size_t at) const { return LoadField<uint16_t>(m_file.data() + at); }
    uint32_t U32(size_t at) const { return LoadField<uint32_t>(m_file.data() + at); }

    static std::vector<uint32_t> Entries(std::span<const uint8_t> bytes) {
        std::vector<uint32_t> out(bytes.size() / 4);
        for (size_t i = 0; i < out.size(); ++i) out[i] = LoadField<uint32_t>(bytes.data() + 4 * i);
        return out;
    }

    // A sector as a whole; the last one of a cut file is filled up with zeros.
    std::vector<uint8_t> Sector(uint32_t id) const {
        std::vector<uint8_t> out(m_sectorSize, 0);
        // Sector 0 follows the header, hence the + 1. The id must be below m_sectorCount, which
        // keeps the position inside the file and the subtraction below from wrapping.
        const size_t at = (size_t(id) + 1) * m_sectorSize;
        std::copy_n(m_file.begin() + at, std::min<size_t>(m_sectorSize, m_file.size() - at), out.begin());
        return out;
    }

    static void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
        to.insert(to.end(), bytes.begin(), bytes.end());
    }

    size_t SectorCount() const { return m_sectorCount; }

private:
    std::span<const uint8_t> m_file;
    uint32_t m_sectorSize = 512;
    size_t m_sectorCount = 0;
    std::vector<uint32_t> m_fat;
};

bool NameMatches(const uint8_t* entry, std::u16string_view name) {
    const uint16_t bytes = LoadField<uint16_t>(entry + kNameLengthAt);
    // The stored length is in bytes and includes the terminator: a name of 8 characters has 18.
    if (bytes != (name.size() + 1) * 2) return false;
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    for (size_t i = 0; i < name.size(); ++i)
        if (lower(LoadField<char16_t>(entry + 2 * i)) != lower(name[i])) return false;
    return true;
}

// The stream's bytes from the mini stream, which the root entry's chain holds.
bool ReadMini(const Document& doc, const uint8_t* root, uint32_t start, std::vector<uint8_t>& out) {
    std::vector<uint8_t> container, miniFatBytes;
    if (!doc.ReadChain(LoadField<uint32_t>(root + kStartSectorAt), container) ||
        !doc.ReadChain(doc.U32(kFirstMiniFatSectorAt), miniFatBytes))
        return false;
    // Drops the padding of the container's last sector, so that only the mini stream proper can be
    // addressed.
    container.resize(std::min<size_t>(container.size(), LoadField<uint32_t>(root + kStreamSizeAt)));
    std::vector<uint32_t> ids;
    // The limit counts whole mini sectors only, 3 for a container of 200 bytes, so each copy below
    // stays within the container.
    if (!Document::Chain(start, Document::Entries(miniFatBytes), container.size() / kMiniSectorSize, ids))
        return false;
    for (uint32_t id : ids) {
        const auto at = container.begin() + ptrdiff_t(id) * kMiniSectorSize;
        out.insert(out.end(), at, at + kMiniSectorSize);
    }
    return true;
}

}  // namespace

bool ReadCompoundStream(std::span<const uint8_t> file, std::u16string_view name,
                        std::vector<uint8_t>& stream) {
    Document doc(file);
    std::vector<uint8_t> directory;
    if (!doc.OpenHeader() || !doc.ReadFat() || !doc.ReadChain(doc.U32(kFirstDirectorySectorAt), directory))
        return false;
    // The first entry must be the root, because ReadMini takes the mini stream's start and size
    // from it.
    if (directory.size() < kDirectoryEntrySize || directory[kTypeAt] != kRootEntry) return false;
    // Entries are scanned in stored order; the tree links between them are not used.
    for (size_t at = 0; at + kDirectoryEntrySize <= directory.size(); at += kDirectoryEntrySize) {
        const uint8_t* entry = directory.data() + at;
        if (entry[kTypeAt] != kStreamEntry || !NameMatches(entry, name)) continue;
        // A version 4 document keeps a 64-bit size; no stream of ours is larger than the file.
        const uint64_t size = LoadField<uint64_t>(entry + kStreamSizeAt);
        const uint32_t start = LoadField<uint32_t>(entry + kStartSectorAt);
        // In version 3 only the low 32 bits of the size are considered.
        if (doc.U16(kMajorVersionAt) == 3) {
            if (uint32_t(size) > file.size()) return false;
        } else if (size > file.size()) {
            return false;
        }
        const uint32_t bytes = uint32_t(size);
        stream.clear();
        const bool ok = bytes < kMiniStreamCutoff ? ReadMini(doc, directory.data(), start, stream)
                                                  : doc.ReadChain(start, stream);
        // Chains deliver whole sectors, so surplus bytes are cut off, while a chain too short for
        // the stated size is a failure. Such a failure can leave partial bytes in stream.
        if (!ok || stream.size() < bytes) return false;
        stream.resize(bytes);
        return true;
    }
    return false;
}
