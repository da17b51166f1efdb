// A zip archive's central directory read field by field, and each entry's data unpacked through zlib.
#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/file_io.h"
#include "platform/zip.h"

namespace platform::zip {

struct Record {
    Entry entry;
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint64_t packedSize = 0;
    uint64_t localOffset = 0;
};

class Directory {
public:
    // False when the file is missing or no single-part zip (zip64 or not) whose directory and records
    // lie inside it.
    bool Open(std::string_view path);
    const std::vector<Record>& Records() const { return m_records; }

    // Stored or deflated and not encrypted: what Unpack can read.
    static bool Supported(const Record& record);
    // Hands the entry's unpacked bytes to sink in pieces. False for a bad local header, packed data
    // reaching into the directory, an unfinished stream, more or fewer bytes than declared, a wrong
    // checksum, or when sink answers false.
    bool Unpack(const Record& record, const std::function<bool(std::span<const uint8_t>)>& sink) const;

private:
    // Reads the directory a zip64 end record names when a zip64 locator stands before the end record at
    // endAt; found says whether one does.
    bool ReadZip64Directory(uint64_t endAt, bool& found);
    bool ReadDirectory(uint64_t offset, uint64_t size, uint64_t count, uint64_t endOffset);

    File m_file;
    uint64_t m_directoryOffset = 0;
    std::vector<Record> m_records;
};

}  // namespace platform::zip
