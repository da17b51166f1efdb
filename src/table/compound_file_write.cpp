// Writing a compound document that holds one stream: the stream's sectors (or the mini stream and
// its table), one directory sector, the allocation table and, for large streams, DIFAT sectors.
#include <algorithm>

#include "platform/le_bytes.h"
#include "table/compound_file.h"
#include "table/compound_file_layout.h"

namespace {

using namespace compound;

// Works out the complete sector layout first and then appends the parts in exactly that order:
// header, stream data, mini table, directory, allocation table, DIFAT sectors. Sector numbers are
// computed from the counts and not from the output, so changing the order of the appends means
// changing the start numbers too. Each part fills whole sectors, which keeps the next one at its
// computed place.
constexpr uint32_t kSectorSize = 512;
constexpr uint32_t kIdsPerSector = kSectorSize / 4;

// Rounds up: 513 bytes need 2 sectors of 512, and 0 bytes need none.
uint32_t UnitsFor(size_t bytes, size_t unit) { return uint32_t((bytes + unit - 1) / unit); }

// Entries first .. first + count - 1 of the table as one chain.
void LinkChain(std::vector<uint32_t>& table, uint32_t first, uint32_t count) {
    // With first 4 and count 3, entry 4 holds 5, entry 5 holds 6 and entry 6 ends the chain. A
    // count of 0 changes nothing.
    for (uint32_t i = 0; i < count; ++i) table[first + i] = i + 1 < count ? first + i + 1 : kEndOfChain;
}

void AppendIds(std::vector<uint8_t>& out, const std::vector<uint32_t>& ids) {
    for (uint32_t id : ids) AppendU32(out, id);
}

void PadTo(std::vector<uint8_t>& out, size_t size) { out.resize(size, 0); }

// The entry must be zeroed beforehand, which also supplies the name's terminator. A name may have
// at most 31 units, as the length field follows at byte 64.
void PutEntry(uint8_t* at, std::u16string_view name, uint8_t type, uint32_t child, uint32_t start,
              uint32_t size) {
    for (size_t i = 0; i < name.size(); ++i) PutU16At(at + 2 * i, name[i]);
    PutU16At(at + kNameLengthAt, uint16_t((name.size() + 1) * 2));
    at[kTypeAt] = type;
    at[kColourAt] = 1;  // black
    PutU32At(at + kLeftAt, kNoStream);
    PutU32At(at + kRightAt, kNoStream);
    PutU32At(at + kChildAt, child);
    PutU32At(at + kStartSectorAt, start);
    PutU32At(at + kStreamSizeAt, size);
}

}  // namespace

std::vector<uint8_t> WriteCompoundFile(std::u16string_view name, std::span<const uint8_t> stream) {
    const bool mini = stream.size() < kMiniStreamCutoff;
    const uint32_t miniSectors = mini ? UnitsFor(stream.size(), kMiniSectorSize) : 0;
    // A stream of 100 bytes takes 2 mini sectors, 128 bytes, and so 1 regular sector plus 1 for
    // the mini table.
    const uint32_t streamSectors =
        UnitsFor(mini ? size_t(miniSectors) * kMiniSectorSize : stream.size(), kSectorSize);
    const uint32_t miniFatSectors = UnitsFor(size_t(miniSectors) * 4, kSectorSize);
    // The table must also cover its own sectors and the DIFAT sectors that list them.
    uint32_t fatSectors = 0, difatSectors = 0;
    // Repeats until the counts settle, since adding table sectors can call for another. With 127
    // stream sectors and the directory, 128 entries fit one table sector; counting that sector
    // makes 129, which needs 2, and 130 still needs 2.
    for (;;) {
        const uint32_t total = streamSectors + miniFatSectors + 1 + fatSectors + difatSectors;
        const uint32_t fat = UnitsFor(size_t(total) * 4, kSectorSize);
        const uint32_t difat =
            fat > kHeaderDifatEntries ? UnitsFor(fat - kHeaderDifatEntries, kIdsPerSector - 1) : 0;
        if (fat == fatSectors && difat == difatSectors) break;
        fatSectors = fat;
        difatSectors = difat;
    }
    const uint32_t miniFatStart = streamSectors, directory = miniFatStart + miniFatSectors;
    const uint32_t fatStart = directory + 1, difatStart = fatStart + fatSectors;

    std::vector<uint32_t> fat(size_t(fatSectors) * kIdsPerSector, kFreeSector);
    LinkChain(fat, 0, streamSectors);
    LinkChain(fat, miniFatStart, miniFatSectors);
    LinkChain(fat, directory, 1);
    // The table's own sectors and the DIFAT sectors are marked by kind and not linked as chains;
    // their numbers are found through the header and the DIFAT.
    std::fill_n(fat.begin() + fatStart, fatSectors, kFatSector);
    std::fill_n(fat.begin() + difatStart, difatSectors, kDifatSector);
    std::vector<uint32_t> miniFat(size_t(miniFatSectors) * kIdsPerSector, kFreeSector);
    LinkChain(miniFat, 0, miniSectors);
    std::vector<uint32_t> fatIds(fatSectors);
    for (uint32_t i = 0; i < fatSectors; ++i) fatIds[i] = fatStart + i;

    std::vector<uint8_t> out(kHeaderSize, 0);
    std::copy(std::begin(kSignature), std::end(kSignature), out.begin());
    PutU16At(&out[kMinorVersionAt], 0x3E);
    PutU16At(&out[kMajorVersionAt], 3);
    PutU16At(&out[kByteOrderAt], 0xFFFE);
    PutU16At(&out[kSectorShiftAt], 9);
    PutU16At(&out[kMiniSectorShiftAt], 6);
    PutU32At(&out[kFatSectorCountAt], fatSectors);
    PutU32At(&out[kFirstDirectorySectorAt], directory);
    PutU32At(&out[kCutoffAt], kMiniStreamCutoff);
    PutU32At(&out[kFirstMiniFatSectorAt], miniFatSectors ? miniFatStart : kEndOfChain);
    PutU32At(&out[kMiniFatSectorCountAt], miniFatSectors);
    PutU32At(&out[kFirstDifatSectorAt], difatSectors ? difatStart : kEndOfChain);
    PutU32At(&out[kDifatSectorCountAt], difatSectors);
    for (uint32_t i = 0; i < kHeaderDifatEntries; ++i)
        PutU32At(&out[kHeaderDifatAt + 4 * i], i < fatSectors ? fatIds[i] : kFreeSector);

    out.insert(out.end(), stream.begin(), stream.end());
    // The fill also completes the last mini sector. For larger streams the mini table appended
    // next is empty and adds nothing.
    PadTo(out, kHeaderSize + size_t(streamSectors) * kSectorSize);
    AppendIds(out, miniFat);

    std::vector<uint8_t> entries(kSectorSize, 0);
    const uint32_t streamStart = streamSectors ? 0 : kEndOfChain;
    // Child 1 is the stream's entry, the second in the directory. The root's start and size
    // describe the mini stream as a whole, so its size is a multiple of 64.
    PutEntry(&entries[0], u"Root Entry", kRootEntry, 1, mini ? streamStart : kEndOfChain,
             miniSectors * kMiniSectorSize);
    // The start is 0 in both cases, as the first mini sector or the first regular one; an empty
    // stream has no chain at all.
    PutEntry(&entries[kDirectoryEntrySize], name, kStreamEntry, kNoStream,
             mini && !miniSectors ? kEndOfChain : 0, uint32_t(stream.size()));
    // The directory sector holds four entries. The two spare ones keep type 0 and need their links
    // set to none, because 0 would name the root.
    for (uint32_t at = 2 * kDirectoryEntrySize; at < kSectorSize; at += kDirectoryEntrySize)
        for (uint32_t field : {kLeftAt, kRightAt, kChildAt}) PutU32At(&entries[at + field], kNoStream);
    out.insert(out.end(), entries.begin(), entries.end());
    AppendIds(out, fat);

    // DIFAT sectors: the FAT sectors past the header's, 127 to a sector, then the next DIFAT sector.
    for (uint32_t d = 0; d < difatSectors; ++d) {
        std::vector<uint32_t> ids(kIdsPerSector, kFreeSector);
        for (uint32_t i = 0; i + 1 < kIdsPerSector; ++i) {
            // The header lists the first 109 table sectors, so the second DIFAT sector (d = 1)
            // begins with number 109 + 127 = 236.
            const size_t k = kHeaderDifatEntries + size_t(d) * (kIdsPerSector - 1) + i;
            if (k < fatIds.size()) ids[i] = fatIds[k];
        }
        ids.back() = d + 1 < difatSectors ? difatStart + d + 1 : kEndOfChain;
        AppendIds(out, ids);
    }
    return out;
}
