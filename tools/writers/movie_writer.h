// Writer of short movies (MPEG-4 pictures, 16-bit PCM sound, Matroska container) for the opening movie.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct MovieClip {
    int width = 64, height = 48;
    int framesPerSecond = 25;
    std::vector<uint32_t> frameColors;  // one solid 0xRRGGBB picture per entry
    int soundRate = 22050;              // 0: no sound track; else a tone as long as the pictures
};

// False when the encoders or the file are unavailable.
bool WriteMovie(const std::string& path, const MovieClip& clip);
