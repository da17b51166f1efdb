// resinfo: tells what a data file holds (resource archives and map files), read by the client's readers.
#include <cstdio>
#include <string>

#include "core/archive.h"
#include "core/file.h"
#include "res/altitude_res.h"
#include "res/ground_res.h"
#include "res/world_res.h"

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
                counts[1], counts[2], static_cast<unsigned long long>(stored),
                static_cast<unsigned long long>(real));
    return true;
}

std::string Extension(const std::string& path) {
    const size_t dot = path.rfind('.');
    std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    return ext;
}

bool DescribeAltitude(const char* path) {
    C3dAttr attr;
    if (!attr.LoadDiskFile(path)) return false;
    int32_t blocked = 0;
    for (int32_t row = 0; row < attr.m_height; ++row)
        for (int32_t column = 0; column < attr.m_width; ++column) blocked += !attr.IsPassable(column, row);
    std::printf("%s: altitude grid, %d x %d cells of %d, %d blocked\n", path, attr.m_width, attr.m_height,
                attr.m_cellSize, blocked);
    return true;
}

bool DescribeGround(const char* path) {
    CGndRes gnd;
    if (!gnd.LoadDiskFile(path)) return false;
    std::printf("%s: ground, version %d.%d, %d x %d cubes of %g, %d textures, %d light maps, %d surfaces\n",
                path, gnd.m_major, gnd.m_minor, gnd.m_width, gnd.m_height, gnd.m_zoom, gnd.m_textureCount,
                gnd.m_lightmapCount, gnd.m_surfaceCount);
    for (std::string_view name : gnd.m_textureNames)
        std::printf("  texture %.*s\n", static_cast<int>(name.size()), name.data());
    return true;
}

bool DescribeWorld(const char* path) {
    C3dWorldRes world;
    if (!world.LoadDiskFile(path)) return false;
    std::printf("%s: world, version %d.%d, ground \"%s\", altitude \"%s\"\n", path, world.m_major,
                world.m_minor, world.m_groundFile.c_str(), world.m_attrFile.c_str());
    std::printf("  %zu models, %zu sounds, %zu effects, bounds %d %d %d %d, %s\n", world.m_models.size(),
                world.m_sounds.size(), world.m_effects.size(), world.m_bounds[0], world.m_bounds[1],
                world.m_bounds[2], world.m_bounds[3], world.m_quadTree ? "stored quadtree" : "no quadtree");
    return true;
}

// Map files by their reader (a refused one is not read); other files by their size.
bool DescribeFile(const char* path) {
    const std::string ext = Extension(path);
    if (ext == "gat") return DescribeAltitude(path);
    if (ext == "gnd") return DescribeGround(path);
    if (ext == "rsw") return DescribeWorld(path);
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
