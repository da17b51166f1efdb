// Archive header and table reading, entry lookup and entry reads from mapped views.
#include "core/archive.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/archive_cipher.h"
#include "core/byte_reader.h"
#include "core/des.h"

namespace {

// zlib cannot inflate beyond about 1032 bytes per input byte; a larger claim is a bad header,
// and refusing it bounds what a table length can make us allocate.
constexpr uint64_t kMaxInflateRatio = 1032;
// The smallest record of each layout: a one-byte name field (with the zero) and 17 bytes.
constexpr uint32_t kMinRecord = 1 + 17;
constexpr uint32_t kMinOldRecord = 4 + 1 + 17;

const uint8_t kNoBytes[1] = {0};

uint32_t LoadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

bool InFile(uint64_t offset, uint64_t count, uint32_t fileSize) { return offset + count <= fileSize; }

}  // namespace

// ---- CMemMapFile

CMemMapFile::CMemMapFile(std::string_view fileName) {
    m_offsetMask = 0u - platform::AllocationGranularity();
    if (!m_file.Open(fileName, platform::FileMode::Read)) {
        m_window = 0;
        return;
    }
    // Offsets in the format are 32-bit; anything beyond cannot be addressed anyway.
    m_fileSize =
        static_cast<uint32_t>(std::min<uint64_t>(m_file.Size(), std::numeric_limits<uint32_t>::max()));
    if (!m_mapping.Create(m_file)) m_window = 0;
}

CMemMapFile::~CMemMapFile() = default;

const uint8_t* CMemMapFile::GetBytes(uint32_t offset, uint32_t count) {
    if (!InFile(offset, count, m_fileSize)) return nullptr;
    if (count == 0) return kNoBytes;  // an empty range needs no view (and mmap refuses length 0)
    if (m_window != 0) {
        if (m_view && offset >= m_viewStart &&
            static_cast<uint64_t>(m_viewStart) + m_viewLength >= static_cast<uint64_t>(offset) + count)
            return m_view.Data() + (offset - m_viewStart);
        if (const uint8_t* p = MapAround(offset, count)) return p;
    }
    return ReadIntoBuffer(offset, count);
}

// Maps a view at the granularity boundary below offset, halving the window until one fits;
// gives the mapping up for good when none does.
const uint8_t* CMemMapFile::MapAround(uint32_t offset, uint32_t count) {
    m_view.Unmap();
    const uint32_t start = offset & m_offsetMask;
    const uint64_t end = static_cast<uint64_t>(offset) + count;
    while (m_window != 0 && static_cast<uint64_t>(start) + m_window >= end) {
        const uint32_t length =
            static_cast<uint64_t>(start) + m_window > m_fileSize ? m_fileSize - start : m_window;
        platform::MappedView view = m_mapping.Map(start, length);
        if (view) {
            m_view = std::move(view);
            m_viewStart = start;
            m_viewLength = length;
            return m_view.Data() + (offset - start);
        }
        m_window >>= 1;
    }
    m_mapping.Close();
    m_viewLength = 0;
    m_window = 0;
    return nullptr;
}

const uint8_t* CMemMapFile::ReadIntoBuffer(uint32_t offset, uint32_t count) {
    if (m_ownBuffer.size() < count) m_ownBuffer.resize(count);
    m_viewLength = static_cast<uint32_t>(m_ownBuffer.size());
    const size_t got = m_file.ReadAt(offset, m_ownBuffer.data(), count);
    // A short read leaves no stale bytes of an earlier request behind.
    std::fill(m_ownBuffer.begin() + static_cast<ptrdiff_t>(got), m_ownBuffer.begin() + count, 0);
    return m_ownBuffer.data();
}

// ---- CGPak

bool CGPak::Open(CMemFile* file) {
    if (!file) return false;
    m_file = file;
    const uint8_t* header = file->GetBytes(0, kArchiveHeaderSize);
    bool ok = header && std::memcmp(header, kArchiveMagic, sizeof kArchiveMagic) == 0;
    if (ok) {
        m_version = LoadU32(header + 42);
        m_entryCount = LoadU32(header + 38) - LoadU32(header + 34) - 7;
        const uint64_t tableStart = static_cast<uint64_t>(LoadU32(header + 30)) + kArchiveHeaderSize;
        m_tableStart = static_cast<uint32_t>(tableStart);
        ok = tableStart <= file->GetSize();
    }
    if (ok) {
        const uint32_t layout = m_version & 0xFF00;
        ok = layout == kArchiveLayoutOld ? ReadTableOld() : layout == kArchiveLayoutCurrent && ReadTable();
    }
    if (!ok) Clear();
    return ok;
}

bool CGPak::ReadTable() {
    const uint8_t* sizes = m_file->GetBytes(m_tableStart, 8);
    if (!sizes) return false;
    const uint32_t packed = LoadU32(sizes);
    const uint32_t unpacked = LoadU32(sizes + 4);
    if (unpacked > packed * kMaxInflateRatio + 64) return false;
    const uint8_t* stream = InFile(m_tableStart + 8ull, packed, m_file->GetSize())
                                ? m_file->GetBytes(m_tableStart + 8, packed)
                                : nullptr;
    if (!stream) return false;

    std::vector<uint8_t> table(static_cast<size_t>(unpacked) + 8);
    uLongf length = static_cast<uLongf>(table.size());
    if (uncompress(table.data(), &length, stream, packed) != Z_OK) return false;
    if (m_entryCount > length / kMinRecord) return false;

    m_entries.resize(m_entryCount);
    ByteReader in(table.data(), length);
    for (CArchiveEntry& entry : m_entries) {
        size_t nameLength = 0;
        if (!in.TextLength(CHashedName::kMaxText + 1, nameLength)) return false;
        entry.name.Set(std::string_view(reinterpret_cast<const char*>(in.Take(nameLength + 1)), nameLength));
        entry.packedSize = in.U32();
        entry.storedSize = in.U32();
        entry.realSize = in.U32();
        entry.flags = in.U8();
        entry.offset = in.U32();
    }
    if (!in.Ok()) return false;
    FinishTable();
    return true;
}

bool CGPak::ReadTableOld() {
    const uint32_t length = m_file->GetSize() - m_tableStart;
    const uint8_t* table = m_file->GetBytes(m_tableStart, length);
    if (!table) return false;
    if (m_entryCount > 0 && m_version > kArchiveLastOldVersion) return false;
    if (m_entryCount > length / kMinOldRecord) return false;

    m_entries.resize(m_entryCount);
    ByteReader in(table, length);
    std::vector<uint8_t> field;
    for (uint32_t i = 0; i < m_entryCount; ++i) {
        const uint32_t fieldLength = in.U32();
        const uint8_t* raw = in.Take(fieldLength);
        if (!raw) return false;
        field.assign(raw, raw + fieldLength);
        if (m_version > kArchiveLayoutOld) {
            if (fieldLength % 8 != 0) return false;
            uint8_t key[8];
            MakeOldNameKey(m_version, i, key);
            const DesKeySchedule schedule(key);
            for (uint32_t b = 0; b < fieldLength; b += 8) schedule.DecipherBlock(field.data() + b);
        }
        for (uint8_t& b : field) b = SwapNibbles(b);
        ByteReader name(field.data(), field.size());
        size_t nameLength = 0;
        if (!name.TextLength(CHashedName::kMaxText + 1, nameLength)) return false;

        CArchiveEntry& entry = m_entries[i];
        entry.name.Set(std::string_view(reinterpret_cast<const char*>(field.data()), nameLength));
        entry.packedSize = RestoreOldPacked(in.U32());
        entry.storedSize = RestoreOldStored(in.U32());
        entry.realSize = in.U32();
        entry.flags = in.U8() | (OldEntryUsesModeB(entry.name.GetText()) ? kEntryCipherB : kEntryCipherA);
        entry.offset = in.U32();
    }
    if (!in.Ok()) return false;
    FinishTable();
    return true;
}

// Sorts the table (a name listed twice finds its first record) and sizes the working buffer
// for the largest entry that lies inside the file; the others can never be read.
void CGPak::FinishTable() {
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const CArchiveEntry& a, const CArchiveEntry& b) {
        return CHashedName::Less(a.name, b.name);
    });
    uint32_t slotBits = 4;
    while ((size_t{1} << slotBits) < m_entries.size() * 2) ++slotBits;
    m_slotShift = 32 - slotBits;
    m_slots.assign(size_t{1} << slotBits, Slot{});
    for (uint32_t i = 0; i < m_entries.size(); ++i) {
        const CHashedName& name = m_entries[i].name;
        if (i > 0 && !CHashedName::NotEqual(m_entries[i - 1].name, name)) continue;  // keeps the first
        size_t at = SlotOf(name.GetHash());
        while (m_slots[at].index != 0) at = (at + 1) & (m_slots.size() - 1);
        m_slots[at] = {name.GetHash(), i + 1};
    }
    uint32_t largest = 0;
    for (const CArchiveEntry& e : m_entries)
        if (InFile(static_cast<uint64_t>(e.offset) + kArchiveHeaderSize, e.storedSize, m_file->GetSize()))
            largest = std::max(largest, e.storedSize);
    // Never empty: an enciphered entry of no bytes still needs a buffer to point at.
    m_workBuffer.assign(std::max<uint32_t>(largest, 8), 0);
}

void CGPak::Clear() {
    m_version = 0;
    m_entryCount = 0;
    m_tableStart = 0;
    m_entries.clear();
    m_entries.shrink_to_fit();
    m_slots.clear();
    m_slots.shrink_to_fit();
    m_workBuffer.clear();
    m_workBuffer.shrink_to_fit();
    m_file = nullptr;
}

// Multiplying spreads the name hash's low bits over the top ones, which pick the slot.
size_t CGPak::SlotOf(uint32_t hash) const { return (hash * 0x9E3779B1u) >> m_slotShift; }

const CArchiveEntry* CGPak::Find(const CHashedName& key) const {
    if (m_slots.empty()) return nullptr;
    const uint32_t hash = key.GetHash();
    for (size_t at = SlotOf(hash);; at = (at + 1) & (m_slots.size() - 1)) {
        const Slot slot = m_slots[at];
        if (slot.index == 0) return nullptr;
        // The hash in the slot spares loading the entry of every other name met on the way.
        if (slot.hash == hash && m_entries[slot.index - 1].name == key) return &m_entries[slot.index - 1];
    }
}

bool CGPak::IsReadable(const CArchiveEntry& entry) const {
    if (!m_file || !InFile(static_cast<uint64_t>(entry.offset) + kArchiveHeaderSize, entry.storedSize,
                           m_file->GetSize()))
        return false;
    const bool ciphered = entry.flags & (kEntryCipherA | kEntryCipherB);
    const uint64_t input = ciphered ? entry.storedSize : entry.packedSize;
    const uint64_t most = entry.flags & kEntryZlib ? input * kMaxInflateRatio + 64 : input;
    return entry.realSize <= most && (ciphered || entry.packedSize <= entry.storedSize);
}

bool CGPak::ReadEntry(const CArchiveEntry& entry, uint8_t* dest) {
    std::lock_guard<std::mutex> hold(m_lock);
    const uint64_t start = static_cast<uint64_t>(entry.offset) + kArchiveHeaderSize;
    const uint8_t* src = m_file && start <= std::numeric_limits<uint32_t>::max()
                             ? m_file->GetBytes(static_cast<uint32_t>(start), entry.storedSize)
                             : nullptr;
    const bool ciphered = entry.flags & (kEntryCipherA | kEntryCipherB);
    if (!src || (ciphered && entry.storedSize > m_workBuffer.size())) return false;

    const uint8_t* input = src;
    uint32_t inputLength = entry.packedSize;
    if (ciphered) {
        uint8_t key[8];
        MakeEntryKey(entry.name.GetText(), key);
        const DesKeySchedule schedule(key);
        if (entry.flags & kEntryCipherA) {
            DecipherModeA(src, m_workBuffer.data(), entry.storedSize, entry.packedSize, schedule);
        } else {
            std::memcpy(m_workBuffer.data(), src, entry.storedSize);
            DecipherModeB(m_workBuffer.data(), entry.storedSize, schedule);
        }
        input = m_workBuffer.data();
        inputLength = entry.storedSize;
    } else if (entry.packedSize > entry.storedSize) {
        return false;  // the stream would run past the bytes the entry owns
    }

    if (entry.flags & kEntryZlib) {
        // A damaged stream keeps whatever inflated; the rest of the content stays zero.
        const uint32_t written = m_inflater.Inflate(input, inputLength, dest, entry.realSize);
        std::memset(dest + written, 0, entry.realSize - written);
        return true;
    }
    if (entry.realSize > inputLength) return false;
    std::memcpy(dest, input, entry.realSize);
    return true;
}
