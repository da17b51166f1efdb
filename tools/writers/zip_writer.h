// Zip archives of stored or deflated entries, with fields a test may set to what the data is not.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct ZipWriterEntry {
    ZipWriterEntry(std::string entryName, std::string entryData, bool deflated = false,
                   uint32_t mode = 0100644)
        : name(std::move(entryName)), data(std::move(entryData)), deflate(deflated), unixMode(mode) {}

    std::string name;
    std::string data;
    bool deflate = false;
    uint32_t unixMode = 0100644;           // the type and permission bits a Unix zip tool records
    std::optional<uint32_t> declaredSize;  // the unpacked size written in the headers, when not the data's
};

// The whole archive: local headers with their data, the central directory and its end record. In the
// zip64 form every size and offset stands in zip64 fields, as tools that write a stream do.
std::string WriteZip(const std::vector<ZipWriterEntry>& entries, bool zip64 = false);
