// Zip archives read field by field: the end record, the central directory, and each entry's local
// header and data, stored or raw-deflated.
#include "platform/zip_directory.h"

#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <array>

namespace platform::zip {
namespace {

// Reads a zip from its end backwards. Open finds the end record in the file's tail, follows a
// zip64 locator if one precedes it, and has ReadDirectory turn the central directory into records.
// Unpack later takes such a record, checks its local header and streams the data, through
// RawInflater when deflated, to the caller's sink. It relies on the file and the directory offset
// that a successful Open left behind. Lengths and offsets from the archive are compared with the
// space left before they are used.
constexpr uint32_t kZipEndSignature = 0x06054b50;
constexpr uint32_t kZipCentralSignature = 0x02014b50;
constexpr uint32_t kZipLocalSignature = 0x04034b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr size_t kZip64EndSize = 56;
constexpr size_t kZip64LocatorSize = 20;
constexpr uint16_t kZip64ExtraId = 1;
// A 32-bit field with this value says that the real one stands in the zip64 extra field.
constexpr uint32_t kZip64Marker = 0xFFFFFFFF;
constexpr size_t kZipEndSize = 22;
constexpr size_t kZipCentralSize = 46;
constexpr size_t kZipLocalSize = 30;
constexpr size_t kZipMaxComment = 0xFFFF;
constexpr uint16_t kZipStored = 0;
constexpr uint16_t kZipDeflated = 8;
constexpr uint16_t kZipEncryptedFlag = 1;
constexpr uint8_t kZipSystemUnix = 3;
constexpr uint32_t kZipReparsePoint = 0x400;  // the attribute a DOS-made zip gives links
// Serves both as the size of one read of packed data and as the inflater's output buffer.
constexpr size_t kZipChunk = 16384;

// Zip fields are little-endian and may be unaligned, so they are put together byte by byte.
uint16_t ZipU16(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }

uint32_t ZipU32(const uint8_t* at) {
    // Widened before shifting: a top byte of 0x80 or more would otherwise shift into the sign bit
    // of an int.
    return static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
           static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
}

uint64_t ZipU64(const uint8_t* at) { return ZipU32(at) | uint64_t{ZipU32(at + 4)} << 32; }

// The zip64 extra field of a central record carries, in this order, the unpacked size, the packed size
// and the local header's offset, each only where the record's own field holds the marker.
bool ReadZip64Extra(std::span<const uint8_t> extra, uint64_t& size, uint64_t& packedSize, uint64_t& offset) {
    uint64_t* const wanted[] = {&size, &packedSize, &offset};
    while (extra.size() >= 4) {
        const uint16_t id = ZipU16(extra.data()), length = ZipU16(extra.data() + 2);
        // The loop condition guarantees 4 bytes for id and length, so this subtraction cannot
        // wrap.
        if (length > extra.size() - 4) return false;
        if (id == kZip64ExtraId) {
            size_t at = 4;
            for (uint64_t* field : wanted) {
                // An unmarked field takes no room in the extra. With size and offset marked but
                // packedSize not, size is read at 4 and offset at 12, which needs a length of at
                // least 16.
                if (*field != kZip64Marker) continue;
                if (at + 8 > 4u + length) return false;
                *field = ZipU64(extra.data() + at);
                at += 8;
            }
            return true;
        }
        extra = extra.subspan(4u + length);
    }
    // Without a zip64 field a marker has no real value to replace it, so the record is rejected.
    return size != kZip64Marker && packedSize != kZip64Marker && offset != kZip64Marker;
}

bool ReadExactly(const File& file, uint64_t offset, std::span<uint8_t> into) {
    return file.ReadAt(offset, into.data(), into.size()) == into.size();
}

// A symbolic link or another entry that is no plain file or folder, by the attributes of the system
// that made it.
bool IsLinkEntry(uint8_t system, uint32_t attributes) {
    if (system != kZipSystemUnix) return (attributes & kZipReparsePoint) != 0;
    // Unix makers keep the file mode in the upper 16 bits. A type of 0 means none was recorded and
    // passes as plain; mode 0120777 is a symbolic link and answers true.
    const uint32_t type = (attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

// Inflates raw deflate data piece by piece; ends the zlib stream however the reading stops.
class RawInflater {
public:
    // Negative window bits tell zlib to expect raw deflate without its own header and trailer,
    // which is how zip stores it.
    RawInflater() { m_ready = inflateInit2(&m_stream, -MAX_WBITS) == Z_OK; }
    ~RawInflater() {
        if (m_ready) inflateEnd(&m_stream);
    }
    // A copy would share zlib's internal state and end it twice.
    RawInflater(const RawInflater&) = delete;
    RawInflater& operator=(const RawInflater&) = delete;

    bool Ready() const { return m_ready; }
    bool Ended() const { return m_ended; }
    // Inflates all of packed, handing each filled piece of output to deliver; false on bad data.
    template <typename Deliver>
    bool Feed(std::span<uint8_t> packed, Deliver&& deliver) {
        m_stream.next_in = packed.data();
        m_stream.avail_in = static_cast<uInt>(packed.size());
        while (!m_ended) {
            m_stream.next_out = m_out.data();
            m_stream.avail_out = static_cast<uInt>(m_out.size());
            const int status = inflate(&m_stream, Z_NO_FLUSH);
            // Comes up when the pass before filled the output exactly as the input ran out,
            // leaving nothing to do.
            if (status == Z_BUF_ERROR) return true;  // it needs the next piece
            if (status != Z_OK && status != Z_STREAM_END) return false;
            if (!deliver(std::span<const uint8_t>(m_out.data(), m_out.size() - m_stream.avail_out)))
                return false;
            // Set after delivery, so the stream's last bytes reach the sink before the loop stops.
            m_ended = status == Z_STREAM_END;
            // A full output buffer may mean that more is pending, so the loop goes round again: a
            // piece inflating to 40000 bytes is delivered as 16384, 16384 and 7232.
            if (m_stream.avail_in == 0 && m_stream.avail_out != 0) return true;
        }
        return true;
    }

private:
    z_stream m_stream{};
    std::array<uint8_t, kZipChunk> m_out{};
    bool m_ready = false;
    bool m_ended = false;
};

}  // namespace

bool Directory::Open(std::string_view path) {
    m_records.clear();
    if (!m_file.Open(path, FileMode::Read)) return false;
    const uint64_t size = m_file.Size();
    if (size < kZipEndSize) return false;
    // The comment after the end record has at most 65535 bytes, so the record must start within
    // the last 65557.
    const size_t tailSize = static_cast<size_t>(std::min<uint64_t>(size, kZipEndSize + kZipMaxComment));
    const uint64_t tailStart = size - tailSize;
    std::vector<uint8_t> tail(tailSize);
    if (!ReadExactly(m_file, tailStart, tail)) return false;
    // The end record is the last signature whose record and comment fit in the file: a comment may
    // itself hold the signature's bytes.
    for (size_t at = tailSize - kZipEndSize + 1; at-- > 0;) {
        const uint8_t* end = tail.data() + at;
        if (ZipU32(end) != kZipEndSignature || at + kZipEndSize + ZipU16(end + 20) > tailSize) continue;
        bool zip64 = false;
        const bool read64 = ReadZip64Directory(tailStart + at, zip64);
        // Once a locator is found its result is final; the 32-bit fields are no fallback, since
        // they may hold markers.
        if (zip64) return read64;
        // Both part numbers must be 0, and the entries on this part must equal the total.
        const bool onePart =
            ZipU16(end + 4) == 0 && ZipU16(end + 6) == 0 && ZipU16(end + 8) == ZipU16(end + 10);
        return onePart && ReadDirectory(ZipU32(end + 16), ZipU32(end + 12), ZipU16(end + 10), tailStart + at);
    }
    return false;
}

bool Directory::ReadZip64Directory(uint64_t endAt, bool& found) {
    std::array<uint8_t, kZip64LocatorSize> locator{};
    // The locator sits directly before the end record; testing endAt first keeps the subtraction
    // from wrapping.
    found = endAt >= kZip64LocatorSize && ReadExactly(m_file, endAt - kZip64LocatorSize, locator) &&
            ZipU32(locator.data()) == kZip64LocatorSignature;
    if (!found) return false;
    const uint64_t recordAt = ZipU64(&locator[8]);
    std::array<uint8_t, kZip64EndSize> end{};
    // Record and locator together take 56 + 20 = 76 bytes, so endAt must be at least that before
    // the subtraction, and the record must end no later than the locator begins.
    if (ZipU32(&locator[4]) != 0 || ZipU32(&locator[16]) != 1 || endAt < kZip64LocatorSize + kZip64EndSize ||
        recordAt > endAt - kZip64LocatorSize - kZip64EndSize || !ReadExactly(m_file, recordAt, end) ||
        ZipU32(end.data()) != kZip64EndSignature)
        return false;
    const bool onePart =
        ZipU32(&end[16]) == 0 && ZipU32(&end[20]) == 0 && ZipU64(&end[24]) == ZipU64(&end[32]);
    // The zip64 record's own position is the limit here, so the directory must end before it.
    return onePart && ReadDirectory(ZipU64(&end[48]), ZipU64(&end[40]), ZipU64(&end[32]), recordAt);
}

bool Directory::ReadDirectory(uint64_t offset, uint64_t size, uint64_t count, uint64_t endOffset) {
    // Compared in two steps because offset + size could overflow. This also keeps the allocation
    // below within the file's size.
    if (offset > endOffset || size > endOffset - offset) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!ReadExactly(m_file, offset, bytes)) return false;
    m_directoryOffset = offset;
    size_t at = 0;
    for (uint64_t i = 0; i < count; ++i) {
        // at never exceeds the buffer, and a record uses at least 46 bytes, so an inflated count
        // runs out of data and fails instead of looping on.
        if (bytes.size() - at < kZipCentralSize) return false;
        const uint8_t* fields = bytes.data() + at;
        const size_t nameLength = ZipU16(fields + 28);
        // Name, extra field and comment follow the fixed part in that order, each with its own
        // length.
        const size_t recordSize = kZipCentralSize + nameLength + ZipU16(fields + 30) + ZipU16(fields + 32);
        if (ZipU32(fields) != kZipCentralSignature || bytes.size() - at < recordSize) return false;
        Record record;
        record.flags = ZipU16(fields + 8);
        record.method = ZipU16(fields + 10);
        record.crc = ZipU32(fields + 16);
        record.packedSize = ZipU32(fields + 20);
        record.entry.size = ZipU32(fields + 24);
        record.localOffset = ZipU32(fields + 42);
        const std::span<const uint8_t> extra(fields + kZipCentralSize + nameLength, ZipU16(fields + 30));
        // Runs before the offset test, since it may replace a marked offset. A local header must
        // start before the directory.
        if (!ReadZip64Extra(extra, record.entry.size, record.packedSize, record.localOffset) ||
            record.localOffset >= offset)
            return false;
        record.entry.name.assign(reinterpret_cast<const char*>(fields + kZipCentralSize), nameLength);
        record.entry.isDirectory = record.entry.name.ends_with('/') || record.entry.name.ends_with('\\');
        record.entry.isLink = IsLinkEntry(fields[5], ZipU32(fields + 38));
        m_records.push_back(std::move(record));
        at += recordSize;
    }
    return true;
}

bool Directory::Supported(const Record& record) {
    return !(record.flags & kZipEncryptedFlag) &&
           (record.method == kZipStored || record.method == kZipDeflated);
}

bool Directory::Unpack(const Record& record,
                       const std::function<bool(std::span<const uint8_t>)>& sink) const {
    std::array<uint8_t, kZipLocalSize> local{};
    if (!Supported(record) || !ReadExactly(m_file, record.localOffset, local) ||
        ZipU32(local.data()) != kZipLocalSignature)
        return false;
    // The local header's own name and extra lengths count here, as they may differ from the
    // central record's.
    uint64_t offset = record.localOffset + kZipLocalSize + ZipU16(&local[26]) + ZipU16(&local[28]);
    if (offset > m_directoryOffset || record.packedSize > m_directoryOffset - offset) return false;

    uint64_t total = 0;
    uLong crc = crc32(0, nullptr, 0);
    const auto deliver = [&](std::span<const uint8_t> piece) {
        total += piece.size();
        // Tested before the sink sees the piece, so no more than the declared size gets out;
        // Extract's limits, which go by that size, depend on this.
        if (total > record.entry.size) return false;
        crc = crc32(crc, piece.data(), static_cast<uInt>(piece.size()));
        return sink(piece);
    };
    const bool deflated = record.method == kZipDeflated;
    RawInflater inflater;
    if (deflated && !inflater.Ready()) return false;
    std::vector<uint8_t> packed(kZipChunk);
    // A stored entry never sets Ended and runs until left is 0; a deflated one stops at the
    // stream's end even if packed bytes remain.
    for (uint64_t left = record.packedSize; left > 0 && !inflater.Ended();) {
        const std::span<uint8_t> piece(packed.data(),
                                       static_cast<size_t>(std::min<uint64_t>(left, kZipChunk)));
        if (!ReadExactly(m_file, offset, piece)) return false;
        offset += piece.size();
        left -= piece.size();
        if (!(deflated ? inflater.Feed(piece, deliver) : deliver(piece))) return false;
    }
    // Too many bytes were stopped in deliver; this catches too few, a stream cut short and a wrong
    // checksum.
    return (!deflated || inflater.Ended()) && total == record.entry.size && crc == record.crc;
}

}  // namespace platform::zip
