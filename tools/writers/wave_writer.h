// Writer of plain PCM wave files, for sound fixtures and the demo data.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct WaveFormat {
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;  // 8 (unsigned samples) or 16 (signed)
};

// A "RIFF"/"WAVE" file with a "fmt " chunk and a "data" chunk holding pcm as given.
std::string WriteWave(const WaveFormat& format, std::string_view pcm);
// A wave of the given length: a quiet square tone, so a player can hear that it plays.
std::string WriteToneWave(const WaveFormat& format, uint32_t milliseconds);
