// The build's demo archive, opened once for the benchmarks whose scenes draw with the game's own
// pictures (effect textures among them), so that they time what a player's frame does.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/file.h"
#include "support/common/temp_dir.h"
#include "writers/bmp_writer.h"
#include "writers/file_output.h"
#include "writers/tga_writer.h"

inline bool OpenDemoData() {
    static const bool open = [] {
        const char* folder = std::getenv("QN_DEMO_DIR");
        return g_archiveSet.AddPak(std::string(folder ? folder : QN_DEMO_DIR) + "/data.dpf");
    }();
    return open;
}

// Effect pictures a scene asks for that the demo does not hold, written as soft 32 x 32 glows into
// a private folder made the working folder (where the file layer looks after the archives), so that
// every lookup finds a picture to load and upload as it would in the game.
inline void UseStandInEffectPictures(std::initializer_list<const char*> names) {
    static const testing_support::TempDir folder("bench-pictures");
    std::vector<uint32_t> glow;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int d = (x - 16) * (x - 16) + (y - 16) * (y - 16);
            const uint32_t level = d >= 256 ? 0 : uint32_t(255 - d);
            glow.push_back(level << 24 | level << 16 | level << 8 | level);
        }
    for (const std::string name : names) {
        const bool tga = name.ends_with(".tga");
        WriteWholeFile(folder / ("data/texture/effect/" + name),
                       tga ? WriteTga(32, 32, glow, 32, false) : WriteBmp24(32, 32, glow));
    }
    std::filesystem::current_path(folder.path());
}
