// resinfo: tells what a data file holds (so far: resource archives), read by the client's readers.
#include <cstdio>
#include <string>

#include "core/archive.h"
#include "core/file.h"

namespace {

bool DescribeArchive(const char* path) {
    CMemMapFile file(path);
    CGPak pak;
    if (!pak.Open(&file)) return false;
    uint32_t counts[3] = {};
    uint64_t real = 0, stored = 0;
    for (const CArchiveEntry& e : pak.GetEntries()) {
        for (int bit = 0; bit < 3; ++bit) counts[bit] += (e.flags >> bit) & 1;
        real += e.realSize;
        stored += e.storedSize;
    }
    const bool old = (pak.GetVersion() & 0xFF00) == kArchiveLayoutOld;
    std::printf("%s: resource archive, version 0x%04X (%s table), %u entries\n", path, pak.GetVersion(),
                old ? "old" : "compressed", pak.GetEntryCount());
    std::printf("  zlib %u, cipher A %u, cipher B %u; %llu bytes stored, %llu bytes of content\n", counts[0],
                counts[1], counts[2], static_cast<unsigned long long>(stored), static_cast<unsigned long long>(real));
    return true;
}

bool DescribeFile(const char* path) {
    uint32_t size = 0;
    const FileBytes bytes = g_archiveSet.ReadDiskFile(path, size);
    if (!bytes) return false;
    const std::string name = path;
    const size_t dot = name.rfind('.');
    std::printf("%s: %u bytes, kind not known (extension \"%s\")\n", path, size,
                dot == std::string::npos ? "" : name.substr(dot + 1).c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: resinfo FILE...\n");
        return 2;
    }
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        if (DescribeArchive(argv[i]) || DescribeFile(argv[i])) continue;
        std::fprintf(stderr, "resinfo: cannot read %s\n", argv[i]);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
