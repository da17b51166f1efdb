// Zip archives of stored or deflated entries, with fields a test may set to what the data is not.
#include "writers/zip_writer.h"

#include <zlib.h>

#include "writers/byte_writer.h"

namespace {

constexpr uint16_t kZipVersion = 20;
constexpr uint16_t kZipMadeOnUnix = 3 << 8 | kZipVersion;
constexpr uint16_t kZipDosDate = (2026 - 1980) << 9 | 1 << 5 | 1;
constexpr uint32_t kZip64Marker = 0xFFFFFFFF;

std::string RawDeflate(const std::string& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The fields the local header and the central record share, from "version needed" to the name length.
void WriteZipCommonFields(ByteWriter& out, const ZipWriterEntry& entry, uint32_t crc, uint32_t packedSize,
                          bool zip64) {
    out.U16(kZipVersion);
    out.U16(0);  // flags
    out.U16(entry.deflate ? 8 : 0);
    out.U16(0);  // time
    out.U16(kZipDosDate);
    out.U32(crc);
    out.U32(zip64 ? kZip64Marker : packedSize);
    out.U32(zip64 ? kZip64Marker : entry.declaredSize.value_or(static_cast<uint32_t>(entry.data.size())));
    out.U16(static_cast<uint16_t>(entry.name.size()));
}

// The zip64 extra field: the unpacked and packed sizes, and the local header's offset where it is known.
void WriteZip64Extra(ByteWriter& out, const ZipWriterEntry& entry, uint64_t packedSize,
                     std::optional<uint64_t> offset) {
    out.U16(1);
    out.U16(offset ? 24 : 16);
    out.U64(entry.declaredSize.value_or(entry.data.size()));
    out.U64(packedSize);
    if (offset) out.U64(*offset);
}

}  // namespace

std::string WriteZip(const std::vector<ZipWriterEntry>& entries, bool zip64) {
    ByteWriter out, central;
    for (const ZipWriterEntry& entry : entries) {
        const std::string packed = entry.deflate ? RawDeflate(entry.data) : entry.data;
        const uint32_t crc = static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.data.data()),
                                                         static_cast<uInt>(entry.data.size())));
        const uint64_t offset = out.Size();
        out.U32(0x04034b50);
        WriteZipCommonFields(out, entry, crc, static_cast<uint32_t>(packed.size()), zip64);
        out.U16(zip64 ? 20 : 0);  // extra field length
        out.Bytes(entry.name);
        if (zip64) WriteZip64Extra(out, entry, packed.size(), std::nullopt);
        out.Bytes(packed);

        central.U32(0x02014b50);
        central.U16(kZipMadeOnUnix);
        WriteZipCommonFields(central, entry, crc, static_cast<uint32_t>(packed.size()), zip64);
        central.U16(zip64 ? 28 : 0);  // extra field length
        central.U16(0);               // comment length
        central.U16(0);               // disk
        central.U16(0);               // internal attributes
        central.U32(entry.unixMode << 16);
        central.U32(zip64 ? kZip64Marker : static_cast<uint32_t>(offset));
        central.Bytes(entry.name);
        if (zip64) WriteZip64Extra(central, entry, packed.size(), offset);
    }
    const uint64_t centralOffset = out.Size();
    out.Bytes(central.Data());
    if (zip64) {
        const uint64_t recordOffset = out.Size();
        out.U32(0x06064b50);
        out.U64(44);  // the record's size after this field
        out.U16(45);  // made by
        out.U16(45);  // needed
        out.U32(0);   // this disk
        out.U32(0);   // the directory's disk
        out.U64(entries.size());
        out.U64(entries.size());
        out.U64(central.Size());
        out.U64(centralOffset);
        out.U32(0x07064b50);
        out.U32(0);  // the zip64 end record's disk
        out.U64(recordOffset);
        out.U32(1);  // disks
    }
    out.U32(0x06054b50);
    out.U16(0);
    out.U16(0);
    out.U16(zip64 ? 0xFFFF : static_cast<uint16_t>(entries.size()));
    out.U16(zip64 ? 0xFFFF : static_cast<uint16_t>(entries.size()));
    out.U32(zip64 ? kZip64Marker : static_cast<uint32_t>(central.Size()));
    out.U32(zip64 ? kZip64Marker : static_cast<uint32_t>(centralOffset));
    out.U16(0);  // comment length
    return out.Str();
}
