// The opening movie.
#pragma once
#include <cstdint>

// Least stand-in until the opening movie is built: nothing plays.
class COpeningMovie {
public:
    void Play(int) {}
    bool IsPlaying() const { return false; }
    void Pause(int) {}
    // 0 while a movie plays (the key is taken), else 1.
    int OnKey(uint32_t) { return 1; }
};

extern COpeningMovie g_openingMovie;
