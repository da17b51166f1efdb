// Zip archives: listing their entries and unpacking them into a folder, refusing what could escape it.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::zip {

struct Entry {
    std::string name;   // as stored: the maker's bytes, '/' or '\' between folders
    uint64_t size = 0;  // the declared unpacked size
    bool isDirectory = false;
    bool isLink = false;  // a symbolic link or another entry that is no plain file or folder
};
// The archive's entries in stored order; false when the file is no readable zip.
bool List(std::string_view archive, std::vector<Entry>& entries);

// What one unpack may write at most, so a damaged or hostile archive cannot fill the disk.
struct Limits {
    uint64_t entryBytes = 64ull << 20;
    uint64_t totalBytes = 256ull << 20;
    uint32_t entries = 8192;
};

struct ExtractReport {
    int written = 0;  // files made
    int kept = 0;     // files that existed already and were left as they were
    int refused = 0;  // entries that would leave the folder, links, entries over the limits, unreadable ones
};

// Unpacks the archive into an existing folder without overwriting any file. Names with "..", absolute
// names, drive names, links and entries over the limits are refused; nothing is written through a link.
// False when the archive cannot be opened or an entry's data is damaged (its partial file is removed);
// refused entries alone do not make it fail.
bool Extract(std::string_view archive, std::string_view folder, ExtractReport* report = nullptr,
             const Limits& limits = {});

}  // namespace platform::zip
