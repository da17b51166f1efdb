// The opening movie, shown once before the login and skipped from then on.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/static_object.h"
#include "platform/sound.h"

namespace platform::movie {
class Movie;
}
class CSurface;

class COpeningMovie {
public:
    COpeningMovie();
    ~COpeningMovie();

    // 1 honours the stored seen mode (start-up); 0 shows the movie anyway (the login window's request).
    void Play(int respectSeenMode);
    // 1 when no movie plays, so the key goes on to the program; else 0 (the key is taken).
    int OnKey(uint32_t key);
    // 1 pauses, 0 resumes.
    void Pause(int flag);
    void ReadMode();
    void WriteMode();
    // The paced wait of the playback loop; waits are gathered until they make a whole millisecond.
    void WaitFrame(int microseconds);

    bool IsPlaying() const { return m_playing; }
    uint32_t GetSeenMode() const { return m_seenMode; }
    // Pictures shown by the last Play; for tests and diagnostics.
    int GetShownFrames() const { return m_shownFrames; }

private:
    void RunLoop();
    uint32_t MovieTimeMs() const;
    void JumpTo(int frame);
    void ShowPicture(const std::vector<uint32_t>& pixels);
    void StartSound(uint32_t fromMs);
    void StopSound();

    std::unique_ptr<platform::movie::Movie> m_video;  // open only inside Play
    bool m_playing = false;
    uint32_t m_seenMode = 0;

    bool m_paused = false;
    uint32_t m_startMs = 0;  // NowMs at movie time 0
    uint32_t m_pausedAtMs = 0;
    int m_jumpFrame = -1;  // a jump asked for by a key, done by the loop
    int m_shownFrames = 0;
    std::unique_ptr<CSurface> m_picture;
    platform::sound::Wave m_sound;

    int64_t m_waitAccumulatedUs = 0;
    int64_t m_waitOvershootUs = 0;
};

// Built and destroyed by the static-object list.
extern CStaticObject<COpeningMovie> g_openingMovieObject;
extern COpeningMovie& g_openingMovie;
