// The build's demo archive, opened once for the benchmarks whose scenes draw with the game's own
// pictures (effect textures among them), so that they time what a player's frame does.
#pragma once
#include <cstdlib>
#include <string>

#include "core/file.h"

inline bool OpenDemoData() {
    static const bool open = [] {
        const char* folder = std::getenv("QN_DEMO_DIR");
        return g_archiveSet.AddPak(std::string(folder ? folder : QN_DEMO_DIR) + "/data.dpf");
    }();
    return open;
}
