// The video library of the opening movie: a file's pictures decoded one by one and its sound track.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::movie {

struct MovieState;

class Movie {
public:
    // Null when the file is missing or holds no picture stream that can be decoded, or when the
    // video library is not installed.
    static std::unique_ptr<Movie> Open(const std::string& fileName);
    ~Movie();
    Movie(const Movie&) = delete;
    Movie& operator=(const Movie&) = delete;

    int Width() const;
    int Height() const;
    // Pictures per second as the file states it (25 when it states none).
    double FrameRate() const;

    // Decodes the next picture as 0xAARRGGBB pixels, row by row, with its display time in
    // milliseconds from the start; false at the end of the pictures (or on a broken stream).
    bool NextFrame(std::vector<uint32_t>& pixels, uint32_t& timeMs);
    // Moves to the picture of that number or the last one before it; false when no picture follows.
    bool SeekFrame(int frame);

    // The sound track from fromMs on as a 16-bit PCM wave file in memory; empty when there is
    // no sound or nothing remains.
    std::vector<uint8_t> SoundTrackWave(uint32_t fromMs);

private:
    explicit Movie(std::unique_ptr<MovieState> state);
    std::unique_ptr<MovieState> m_state;
};

}  // namespace platform::movie
