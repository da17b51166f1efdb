// The opening movie: playback loop, keys, pause and the stored seen mode.
#include "app/opening_movie.h"

#include <algorithm>

#include "app/client_info.h"
#include "app/sound_system.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/movie.h"
#include "platform/registry.h"
#include "platform/window.h"
#include "render/display_device.h"
#include "render/surface.h"

// Plays the opening movie in a message loop of its own and keeps the seen mode in the registry.
// Play blocks until RunLoop ends, then releases sound, picture and video and writes the mode back.
// RunLoop shows a picture once MovieTimeMs reaches its due time; pausing and jumping work by
// shifting m_startMs. OnKey only sets flags, which the loop acts on in its next pass.
CStaticObject<COpeningMovie> g_openingMovieObject;
constinit COpeningMovie& g_openingMovie = g_openingMovieObject.Object();

namespace {

constexpr const char* kMovieFile = "openning.bik";
constexpr const char* kSeenModeValue = "BINKMODE";
constexpr uint32_t kKeyJump = 0x67, kKeyReplay = 0x52;
constexpr int kJumpFrame = 1500;

}  // namespace

COpeningMovie::COpeningMovie() = default;
COpeningMovie::~COpeningMovie() = default;

void COpeningMovie::Play(int respectSeenMode) {
    ReadMode();
    // Only the value 1 on both sides skips the movie.
    if (m_seenMode == 1 && respectSeenMode == 1) return;
    m_video = platform::movie::Movie::Open(kMovieFile);
    if (!m_video) return;
    m_playing = true;
    RunLoop();
    m_playing = false;
    StopSound();
    m_picture.reset();
    m_video.reset();
    WriteMode();
}

// Shows each picture when its time comes, until the last one has had its time, a key ends the
// movie or the program is asked to quit.
void COpeningMovie::RunLoop() {
    std::vector<uint32_t> pixels;
    uint32_t dueMs = 0;
    // The first picture is decoded before the clock starts, so its decoding uses up no movie time.
    bool more = m_video->NextFrame(pixels, dueMs);
    const uint32_t frameMs = static_cast<uint32_t>(1000.0 / m_video->FrameRate());
    m_paused = false;
    m_jumpFrame = -1;
    m_shownFrames = 0;
    m_startMs = platform::NowMs();
    StartSound(0);
    // A movie that yields no picture at all never enters the loop; after the first one shown, the
    // loop goes on without new pictures so that the last can stay up.
    while (m_playing && (more || m_shownFrames > 0)) {
        platform::Message message;
        // Waiting messages go first, and each one leads back to the loop condition, so a key that
        // clears m_playing ends the movie before another picture is shown.
        if (platform::PeekMessage(message)) {
            if (message.message == platform::WM_QUIT) break;
            platform::TranslateMessage(message);
            platform::DispatchMessage(message);
            continue;
        }
        if (m_jumpFrame >= 0) {
            JumpTo(m_jumpFrame);
            more = m_video->NextFrame(pixels, dueMs);
            continue;
        }
        if (m_paused || MovieTimeMs() < dueMs) {
            WaitFrame(500);
            continue;
        }
        if (!more) break;  // the last picture has had its time
        ShowPicture(pixels);
        const uint32_t shownAt = dueMs;
        more = m_video->NextFrame(pixels, dueMs);
        // The last picture has no successor to end it, so it gets one frame's time: at 15 frames
        // per second, 66 ms after its own due time.
        if (!more) dueMs = shownAt + frameMs;
    }
}

uint32_t COpeningMovie::MovieTimeMs() const {
    return (m_paused ? m_pausedAtMs : platform::NowMs()) - m_startMs;
}

void COpeningMovie::JumpTo(int frame) {
    // Cleared first, or the loop would jump again on every pass.
    m_jumpFrame = -1;
    m_video->SeekFrame(frame);
    const uint32_t at = static_cast<uint32_t>(frame * 1000.0 / m_video->FrameRate());
    // Moves movie time 0 into the past so that the clock reads the target's time: frame 1500 at 15
    // frames per second is 100000 ms. While paused, m_pausedAtMs moves along, and the sound waits
    // for Pause(0).
    m_startMs = platform::NowMs() - at;
    if (m_paused) m_pausedAtMs = platform::NowMs();
    StopSound();
    if (!m_paused) StartSound(at);
}

int COpeningMovie::OnKey(uint32_t key) {
    if (!m_playing) return 1;
    if (key == kKeyJump) {
        m_jumpFrame = kJumpFrame;
        // The jump marks the movie as seen but lets it play on; any other key ends it, and only
        // kKeyReplay stores 0, so that the next start shows it again.
        m_seenMode = 1;
    } else {
        m_playing = false;
        m_seenMode = key == kKeyReplay ? 0 : 1;
    }
    return 0;
}

void COpeningMovie::Pause(int flag) {
    // A repeated pause must not get through: it would overwrite m_pausedAtMs and lose the time
    // already spent paused.
    if (!m_video || (flag != 0) == m_paused) return;
    const uint32_t now = platform::NowMs();
    m_paused = flag != 0;
    if (m_paused) {
        m_pausedAtMs = now;
        StopSound();
    } else {
        // The start moves by the length of the pause: started at 1000, paused at 5000 and resumed
        // at 8000, it becomes 4000, and movie time goes on from 4000.
        m_startMs += now - m_pausedAtMs;
        StartSound(MovieTimeMs());
    }
}

void COpeningMovie::ReadMode() {
    using namespace platform::registry;
    // A missing value leaves m_seenMode as it was.
    if (auto value = QueryDword(Root::LocalMachine, g_clientInfoValues.regPath, kSeenModeValue))
        m_seenMode = *value;
}

void COpeningMovie::WriteMode() {
    using namespace platform::registry;
    SetDword(Root::LocalMachine, g_clientInfoValues.regPath, kSeenModeValue, m_seenMode);
}

void COpeningMovie::WaitFrame(int microseconds) {
    m_waitAccumulatedUs += microseconds;
    // Sleeps overrun, so the last overrun is taken off the next wait. Calls of 500 sleep first at
    // 1500, for 1 ms; if that took 2 ms, the overshoot is 500 and 500 stays gathered, so the next
    // sleep comes when the sum reaches 2000.
    if (m_waitAccumulatedUs - m_waitOvershootUs <= 1000) return;
    m_waitAccumulatedUs -= m_waitOvershootUs;
    const uint32_t before = platform::NowMs();
    platform::SleepMs(static_cast<uint32_t>(m_waitAccumulatedUs / 1000));
    const int64_t slept = int64_t(platform::NowMs() - before) * 1000;
    m_waitOvershootUs = slept - m_waitAccumulatedUs;
    m_waitAccumulatedUs %= 1000;
}

// The picture is stretched to fill the screen's height or width, keeping its shape, on black.
void COpeningMovie::ShowPicture(const std::vector<uint32_t>& pixels) {
    // Counted even without a render target, because the loop condition depends on it.
    ++m_shownFrames;
    platform::Surface* target = g_displayDevice.RenderTarget();
    if (!target) return;
    const int w = m_video->Width(), h = m_video->Height();
    if (!m_picture) m_picture = std::make_unique<CSurface>(uint32_t(w), uint32_t(h));
    m_picture->Update(0, 0, w, h, pixels.data(), false, 0);
    const int screenW = g_displayDevice.Width(), screenH = g_displayDevice.Height();
    // The smaller of the two fits wins: 640x480 on 1920x1080 is drawn 1440x1080, from x 240 to
    // 1680.
    const int drawW = std::min(screenW, screenH * w / h), drawH = std::min(screenH, screenW * h / w);
    const platform::Rect dest{(screenW - drawW) / 2, (screenH - drawH) / 2, (screenW + drawW) / 2,
                              (screenH + drawH) / 2};
    const platform::Rect source{0, 0, w, h};
    g_displayDevice.Clear(0);
    if (m_picture->GetSurface())
        target->Blt(&dest, m_picture->GetSurface(), &source, platform::DDBLT_WAIT, nullptr);
    g_displayDevice.ShowFrame(false);
}

void COpeningMovie::StartSound(uint32_t fromMs) {
    const std::vector<uint8_t> file = m_video->SoundTrackWave(fromMs);
    if (file.empty()) return;
    m_sound = platform::sound::DecodeWave(file);
    // At the listener's own place the sound plays at the effect volume.
    if (m_sound) PlaySample2d(*m_sound, 0, 0, 0, 1, 0, 1.0f);
}

void COpeningMovie::StopSound() {
    // StopAllSamples is not limited to the movie's sound, so it is called only when the movie has
    // started one.
    if (!m_sound) return;
    StopAllSamples();
    m_sound.reset();
}
