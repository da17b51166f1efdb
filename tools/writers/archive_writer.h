// Writer of resource archives: both table layouts, zlib entries, ciphers A and B.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "writers/byte_writer.h"

enum class ArchiveCipher { None, A, B };

// One table record as the reader will see it (offset counts from the end of the header).
struct ArchiveRecord {
    std::string name;
    uint32_t packedSize = 0;
    uint32_t storedSize = 0;
    uint32_t realSize = 0;
    uint8_t flags = 0;
    uint32_t offset = 0;
};

class ArchiveWriter {
public:
    // 0x02xx: the compressed table; 0x0100-0x0103: the old table, every entry enciphered in the
    // mode its extension picks.
    explicit ArchiveWriter(uint32_t version = 0x0200) : m_version(version) {}

    // name as the table holds it ("data\\sprite\\x.spr"). cipher is ignored by the old layouts.
    void Add(std::string_view name, std::string_view content, bool compress = true,
             ArchiveCipher cipher = ArchiveCipher::None);

    // For fixtures of damaged archives: the records may be edited before Finish, the header's
    // counts replaced, and the current layout's table bytes (before compression) replaced.
    std::vector<ArchiveRecord>& Records() { return m_records; }
    void SetCounts(uint32_t base, uint32_t total) { m_counts = {base, total}; }
    void SetRawTable(std::string table) { m_rawTable = std::move(table); }

    std::string Finish() const;

private:
    bool IsOld() const { return (m_version & 0xFF00) == 0x0100; }
    std::string CurrentTable() const;
    std::string OldTable() const;

    uint32_t m_version;
    ByteWriter m_contents;
    std::vector<ArchiveRecord> m_records;
    std::optional<std::pair<uint32_t, uint32_t>> m_counts;
    std::optional<std::string> m_rawTable;
};

// Adds every file under folder, named by its path relative to folder with backslashes, in
// name order; false (with a reason) when the folder cannot be read.
bool PackFolder(const std::string& folder, ArchiveWriter& writer, ArchiveCipher cipher, std::string& error);
