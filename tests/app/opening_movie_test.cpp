// The opening movie on a generated clip: played to the end, skipped by keys, the seen mode kept.
#include "app/opening_movie.h"

#include <gtest/gtest.h>

#include "app/client_info.h"
#include "app/setup_options.h"
#include "app/sound_system.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/movie.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/window.h"
#include "render/display_device.h"
#include "support/fresh_state.h"
#include "support/game_folder.h"
#include "support/test_env.h"
#include "writers/movie_writer.h"

using namespace platform;
using platform::registry::Root;

namespace {

constexpr int kWidth = 160, kHeight = 120;
constexpr uint32_t kLastColor = 0x0000FF;

bool g_soundSeenPlaying = false;

LResult MovieWndProc(WindowHandle window, uint32_t message, WParam wParam, LParam lParam) {
    // A posted paint message looks at the mixer while the movie plays.
    if (message == WM_PAINT)
        for (const auto& sample : sound::InspectSamples())
            g_soundSeenPlaying |= sample.status == sound::StatusPlaying;
    if (message == WM_KEYDOWN && g_openingMovie.OnKey(static_cast<uint32_t>(wParam)) == 0) return 0;
    return DefWindowProc(window, message, wParam, lParam);
}

MovieClip TenFrameClip() {
    MovieClip clip;
    clip.frameColors = {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00,   0xFFFFFF,
                        0xFFFFFF, 0x808080, 0x808080, kLastColor, kLastColor};
    return clip;
}

class OpeningMovieTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        WindowCreateParams params;
        params.title = "movie";
        params.clientWidth = kWidth;
        params.clientHeight = kHeight;
        params.proc = MovieWndProc;
        ASSERT_NE(CreateMainWindow(params), nullptr);
    }
    static void TearDownTestSuite() { DestroyMainWindow(MainWindow()); }

protected:
    // The movie object, the device and the sound system start afresh for each test. The movie is
    // paced by a manual clock, so its timing is exact and no machine's load can stretch it.
    void SetUp() override {
        testing_support::RebuildProgramState();
        UseManualClock(true, 5000);
        ASSERT_EQ(g_displayDevice.Init(MainWindow(), nullptr, &IID_IDirect3DHALDevice, nullptr, 6), 0);
        g_setupOptions.soundMode = 1;
        ASSERT_TRUE(InitSoundSystem());
        registry::DeleteValue(Root::LocalMachine, g_clientInfoValues.regPath, "BINKMODE");
        Message drop;
        while (PeekMessage(drop)) {
        }
    }
    void TearDown() override {
        ShutdownSoundSystem();
        testing_support::RebuildProgramState();
        UseManualClock(false);
    }

    static std::optional<uint32_t> StoredMode() {
        return registry::QueryDword(Root::LocalMachine, g_clientInfoValues.regPath, "BINKMODE");
    }
    // The colour in the middle of the screen as 0x00RRGGBB.
    static uint32_t CentreColor() {
        SurfaceDesc locked;
        Surface* target = g_displayDevice.RenderTarget();
        if (target->Lock(nullptr, &locked, DDLOCK_WAIT | DDLOCK_READONLY) < 0) return 0xDEADBEEF;
        const auto* p =
            static_cast<const uint8_t*>(locked.surface) + (kHeight / 2) * locked.pitch + (kWidth / 2) * 4;
        const uint32_t v = uint32_t(p[0] | p[1] << 8 | p[2] << 16);
        target->Unlock(nullptr);
        return g_displayDevice.RedOf(v) << 16 | g_displayDevice.GreenOf(v) << 8 | g_displayDevice.BlueOf(v);
    }
    static bool Near(uint32_t a, uint32_t b) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
        return true;
    }

    testing_support::GameFolder m_folder;
};

TEST_F(OpeningMovieTest, DecoderReadsPicturesTimesAndSound) {
    ASSERT_TRUE(WriteMovie("openning.bik", TenFrameClip()));
    auto movie = movie::Movie::Open("openning.bik");
    ASSERT_NE(movie, nullptr);
    EXPECT_EQ(movie->Width(), 64);
    EXPECT_EQ(movie->Height(), 48);
    std::vector<uint32_t> pixels;
    uint32_t time = 0;
    std::vector<uint32_t> times, centres;
    while (movie->NextFrame(pixels, time)) {
        times.push_back(time);
        centres.push_back(pixels[24 * 64 + 32] & 0xFFFFFF);
    }
    ASSERT_EQ(times.size(), 10u);
    for (size_t i = 0; i < times.size(); ++i) EXPECT_EQ(times[i], i * 40) << i;
    EXPECT_TRUE(Near(centres.front(), 0xFF0000)) << std::hex << centres.front();
    EXPECT_TRUE(Near(centres.back(), kLastColor)) << std::hex << centres.back();
    // 0.4 s of 22050 Hz stereo 16-bit after a 44-byte header; half of it from 200 ms on.
    EXPECT_NEAR(double(movie->SoundTrackWave(0).size()), 44 + 0.4 * 22050 * 4, 4096);
    EXPECT_NEAR(double(movie->SoundTrackWave(200).size()), 44 + 0.2 * 22050 * 4, 4096);
    EXPECT_TRUE(movie->SoundTrackWave(5000).empty());
}

TEST_F(OpeningMovieTest, MissingOrUndecodableMovieIsSkippedSilently) {
    for (const char* bytes : {"", "not a movie at all, just text"}) {
        if (*bytes) testing_support::WriteFile("openning.bik", bytes);
        testing_support::BoxRecorder boxes;
        g_openingMovie.Play(0);
        EXPECT_TRUE(boxes.boxes.empty());
        EXPECT_EQ(g_openingMovie.GetShownFrames(), 0);
        EXPECT_FALSE(StoredMode().has_value()) << "seen mode written for '" << bytes << "'";
    }
}

TEST_F(OpeningMovieTest, PlaysToTheEndOnScreen) {
    ASSERT_TRUE(WriteMovie("openning.bik", TenFrameClip()));
    g_soundSeenPlaying = false;
    PostMessage(MainWindow(), WM_PAINT, 0, 0);
    const uint32_t start = NowMs();
    g_openingMovie.Play(1);
    const uint32_t took = NowMs() - start;
    EXPECT_EQ(g_openingMovie.GetShownFrames(), 10);
    // Ten pictures of 40 ms each, the last one given its time too; the waits gather whole
    // milliseconds, so the last may overrun by one.
    EXPECT_GE(took, 400u);
    EXPECT_LE(took, 401u);
    EXPECT_TRUE(Near(CentreColor(), kLastColor)) << std::hex << CentreColor();
    EXPECT_FALSE(g_openingMovie.IsPlaying());
    EXPECT_TRUE(g_soundSeenPlaying);
    EXPECT_EQ(StoredMode(), 0u);
}

TEST_F(OpeningMovieTest, KeysSkipAndSetTheSeenMode) {
    ASSERT_TRUE(WriteMovie("openning.bik", TenFrameClip()));
    struct Case {
        uint32_t key;
        uint32_t stored;
    } cases[] = {{VK_ESCAPE, 1}, {'A', 1}, {0x52, 0}, {0x67, 1}};
    for (const auto& c : cases) {
        PostMessage(MainWindow(), WM_KEYDOWN, c.key, 0);
        g_openingMovie.Play(0);
        // The jump key goes past the end of this short clip, which ends it as well.
        EXPECT_EQ(g_openingMovie.GetShownFrames(), 0) << c.key;
        EXPECT_EQ(StoredMode(), c.stored) << c.key;
    }
}

TEST_F(OpeningMovieTest, SeenModeSkipsOnlyAtStartUp) {
    ASSERT_TRUE(WriteMovie("openning.bik", TenFrameClip()));
    registry::SetDword(Root::LocalMachine, g_clientInfoValues.regPath, "BINKMODE", 1);
    g_openingMovie.Play(1);
    EXPECT_EQ(g_openingMovie.GetShownFrames(), 0);
    g_openingMovie.Play(0);
    EXPECT_EQ(g_openingMovie.GetShownFrames(), 10);
    EXPECT_EQ(StoredMode(), 1u);
}

TEST_F(OpeningMovieTest, KeysPassWhenNothingPlays) { EXPECT_EQ(g_openingMovie.OnKey('A'), 1); }

}  // namespace
