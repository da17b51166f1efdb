// The fuzz targets the replay driver holds, each under its own entry name: one program for all of
// them, so the normal build compiles and links the targets once instead of once each.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

struct FuzzReplayTarget {
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

// Written by the build (fuzz_targets.cmake) from the files under tests/fuzz/.
extern const std::span<const FuzzReplayTarget> g_fuzzReplayTargets;
