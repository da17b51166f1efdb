// The sound system: start-up with the setup values, volumes, music, 2D and 3D samples, exit.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "app/bgm_fade_threads.h"
#include "app/mode.h"
#include "context/client_context.h"
#include "context/options.h"
#include "support/sound_fixture.h"
#include "support/test_env.h"

namespace snd = platform::sound;
using sound_test::CountPlaying;
using sound_test::SoundSystemTest;
using sound_test::Tone;
using sound_test::WaitFor;
using testing_support::TempDir;
using testing_support::WriteFile;

// Each row is a full start and shutdown in the same process, so a row also fails if the one before
// left something behind. Mode 1 rows expect one channel and plain samples, mode 2 rows two
// channels and 3D samples. The row with types 5, 7 and 3 expects the lowest format of the table:
// 8000 Hz, 8 bits and 16 handles.
TEST_F(SoundSystemTest, StartsWithTheSetupValues) {
    struct Case {
        uint32_t mode, numSampleType, rateType, bitsType;
        int rate, bits, channels, samples;
        bool positional;
    } cases[] = {
        {1, 0, 0, 0, 22050, 16, 1, 48, false}, {1, 1, 1, 1, 11025, 8, 1, 32, false},
        {1, 5, 7, 3, 8000, 8, 1, 16, false},   {2, 0, 0, 0, 22050, 16, 2, 48, true},
        {2, 2, 1, 0, 11025, 16, 2, 16, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " samples type " << c.numSampleType);
        Start(c.mode, c.numSampleType, c.rateType, c.bitsType);
        int rate = 0, bits = 0, channels = 0;
        ASSERT_TRUE(snd::QueryDriverFormat(rate, bits, channels));
        EXPECT_EQ(rate, c.rate);
        EXPECT_EQ(bits, c.bits);
        EXPECT_EQ(channels, c.channels);
        const auto samples = snd::InspectSamples();
        EXPECT_EQ(samples.size(), static_cast<size_t>(c.samples));
        for (const auto& s : samples) EXPECT_EQ(s.is3d, c.positional);
        if (c.positional) {
            EXPECT_EQ(g_setupOptions.providerName, "Fast 2D Positional Audio");
        }
        // Shutting down inside the loop lets the next row's Start open the driver in its own
        // format; the checks after it show that driver and handles are both gone.
        ShutdownSoundSystem();
        EXPECT_FALSE(snd::IsStarted());
        EXPECT_TRUE(snd::InspectSamples().empty());
    }
}

TEST_F(SoundSystemTest, ModeZeroOpensTheDriverButNoSamples) {
    Start(0);
    EXPECT_TRUE(snd::InspectSamples().empty());
    const auto wave = Tone(50);
    ASSERT_NE(wave, nullptr);
    // The source sits on the listener, well within the far distance of 250, so distance cannot be
    // the reason for the refusal: mode 0 has no handle to give.
    EXPECT_FALSE(PlaySample2d(*wave, 0, 0, 0, 250, 40, 1.0f));
    EXPECT_FALSE(PlaySample3d(*wave, 0, 0, 0, 250, 40, 1.0f));
}

// The values on both sides of each limit are tried: 128 becomes 127 while 127 stays, and -5
// becomes 0. Start is not called here, so the volumes are set and read back without it.
TEST_F(SoundSystemTest, VolumesClampToTheLibraryRange) {
    struct Case {
        int set, stored;
    } cases[] = {{200, 127}, {128, 127}, {127, 127}, {64, 64}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) {
        SetBgmVolume(c.set);
        EXPECT_EQ(GetBgmVolume(), c.stored) << c.set;
        SetEffectVolume(c.set);
        EXPECT_EQ(GetEffectVolume(), c.stored) << c.set;
    }
}

// Expected volume is effect volume * factor * near / distance, cut to a whole number and held at
// 127. Source (60, 0, 80) is 100 away, so 100 * 1.0 * 40 / 100 = 40. Inside the near distance
// nothing is lost: at 30 the volume stays 100, and at 10 with factor 3.0 the 300 is capped to 127.
// A source exactly at the far distance, 250, is already not played.
TEST_F(SoundSystemTest, TwoDimensionalVolumeFallsWithDistance) {
    Start(1);
    const auto wave = Tone(2000);
    struct Case {
        float x, y, z;
        int farDistance, nearDistance, effectVolume;
        float factor;
        int volume;  // -1: not played
    } cases[] = {
        {0, 0, 100, 250, 40, 100, 1.0f, 40}, {0, 100, 0, 250, 40, 100, 1.0f, 40},
        {60, 0, 80, 250, 40, 100, 1.0f, 40}, {0, 0, 100, 250, 40, 100, 0.5f, 20},
        {0, 0, 30, 250, 40, 100, 1.0f, 100}, {0, 0, 40, 250, 40, 100, 1.0f, 100},
        {0, 0, 70, 250, 40, 127, 1.0f, 72},  // 40 * 127 / 70 = 72.57
        {0, 0, 10, 250, 40, 100, 3.0f, 127}, {0, 0, 250, 250, 40, 100, 1.0f, -1},
        {0, 0, 300, 250, 40, 100, 1.0f, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << "," << c.z << " factor " << c.factor);
        // The two-second tone of the row before would still be playing and would spoil both the
        // volume check and the count.
        StopAllSamples();
        SetEffectVolume(c.effectVolume);
        EXPECT_EQ(PlaySample2d(*wave, c.x, c.y, c.z, c.farDistance, c.nearDistance, c.factor), c.volume >= 0);
        for (const auto& s : snd::InspectSamples()) {
            if (s.status == snd::StatusPlaying) {
                EXPECT_EQ(s.volume, c.volume);
            }
        }
        // The loop above checks nothing when no sample plays, so this count is what proves that
        // exactly one sound started, or none for a row with -1.
        EXPECT_EQ(CountPlaying(), c.volume >= 0 ? 1 : 0);
    }
}

TEST_F(SoundSystemTest, SoundsBeyondTheFreeHandlesAreDropped) {
    Start(1, 2);  // 16 handles
    const auto wave = Tone(3000);
    // Three-second tones outlast the loop, so no handle comes free by itself before the
    // seventeenth request.
    for (int i = 0; i < 16; ++i) EXPECT_TRUE(PlaySample2d(*wave, 0, 0, 0, 250, 40, 1.0f)) << i;
    EXPECT_FALSE(PlaySample2d(*wave, 0, 0, 0, 250, 40, 1.0f));
    StopAllSamples();
    EXPECT_EQ(CountPlaying(), 0);
    EXPECT_TRUE(PlaySample2d(*wave, 0, 0, 0, 250, 40, 1.0f));
}

// Fifteen long tones and one of 20 ms fill all 16 handles. Once the count falls to 15 only the
// short one can have ended, and the last request must get its handle without any explicit stop.
TEST_F(SoundSystemTest, AFinishedSoundFreesItsHandle) {
    Start(1, 2);
    const auto shortWave = Tone(20);
    const auto longWave = Tone(3000);
    for (int i = 0; i < 15; ++i) ASSERT_TRUE(PlaySample2d(*longWave, 0, 0, 0, 250, 40, 1.0f));
    ASSERT_TRUE(PlaySample2d(*shortWave, 0, 0, 0, 250, 40, 1.0f));
    ASSERT_TRUE(WaitFor([] { return CountPlaying() == 15; }));
    EXPECT_TRUE(PlaySample2d(*longWave, 0, 0, 0, 250, 40, 1.0f));
}

TEST_F(SoundSystemTest, WithoutProviderThreeDimensionalSoundsPlayAsInterfaceSounds) {
    Start(1);
    const auto wave = Tone(2000);
    // The given distances and factor give way to 250, 40 and 1.0.
    EXPECT_TRUE(PlaySample3d(*wave, 0, 0, 100, 50, 10, 0.1f));
    const auto samples = snd::InspectSamples();
    // With the far distance of 50 that was passed in, a source 100 away would not play at all. The
    // result fits near distance 40 and factor 1.0 at an effect volume of 100: 100 * 40 / 100 = 40.
    EXPECT_EQ(samples[0].volume, 40);
    EXPECT_FALSE(samples[0].is3d);
}

// The heading is a = 180 - longitude with its fraction dropped, so -90.7 gives 270.7 and then 270.
// The expected angle runs from the front towards the listener's right: facing (0, 0, 1), a source
// on +x is at 90, and facing (0, 0, -1) the same source is at 270.
TEST_F(SoundSystemTest, ListenerTurnsWithTheCameraLongitude) {
    Start(2);
    const auto wave = Tone(3000);
    struct Case {
        float longitude;
        snd::Vec3 source;
        int angle;
    } cases[] = {
        {0, {0, 0, 100}, 0},                                 // a = 180: front (0, 0, 1)
        {0, {100, 0, 0}, 90},    {90, {100, 0, 0}, 0},       // a = 90: front (1, 0, 0)
        {180, {0, 0, -100}, 0},                              // a = 0: front (0, 0, -1)
        {180, {100, 0, 0}, 270}, {-90.7f, {0, 0, 100}, 90},  // a = 270: front (-1, 0, 0)
        {540, {0, 0, 100}, 180},                             // a = -360
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "longitude " << c.longitude);
        StopAllSamples();
        SetListenerOrientation(c.longitude);
        ASSERT_TRUE(PlaySample3d(*wave, c.source.x, c.source.y, c.source.z, 250, 40, 1.0f));
        const auto samples = snd::InspectSamples();
        ASSERT_EQ(samples[0].status, snd::StatusPlaying);
        EXPECT_EQ(samples[0].placement.angle, c.angle);
    }
    // A sound already playing follows the listener.
    SetListenerOrientation(0);
    // The last row left a source at (0, 0, 100) playing at angle 180. Turning back to longitude 0
    // puts it straight ahead without playing it again.
    EXPECT_EQ(snd::InspectSamples()[0].placement.angle, 0);
}

TEST_F(SoundSystemTest, ThreeDimensionalSoundsTakeTheirVolumeAndDistances) {
    Start(2);
    const auto wave = Tone(3000);
    // 200 is above the range and counts as 127, so the factor of 0.5 gives 63.5, stored as 63.
    // Distance goes into the gain instead of the volume: 40 / 100 = 0.4 for the first sound, and 0
    // for the one at 300, beyond its far distance of 250.
    Set3dEffectVolume(200);
    SetListenerOrientation(0);
    ASSERT_TRUE(PlaySample3d(*wave, 0, 0, 100, 250, 40, 0.5f));
    ASSERT_TRUE(PlaySample3d(*wave, 0, 0, 300, 250, 40, 1.0f));  // out of hearing, yet it takes a handle
    const auto samples = snd::InspectSamples();
    EXPECT_TRUE(samples[0].is3d);
    EXPECT_EQ(samples[0].volume, 63);
    EXPECT_NEAR(samples[0].placement.gain, 0.4f, 1e-5f);
    EXPECT_EQ(samples[1].placement.gain, 0.0f);
    EXPECT_EQ(CountPlaying(), 2);
    // No result is checked; the call only has to return while 3D sounds are playing.
    SetSoundRoomType(0);
}

// IsBgmDone is false both while a track plays and when there is no stream, so a false result means
// something only together with the steps before it. True needs a stream that has reached its end.
TEST_F(SoundSystemTest, MusicPlaysStopsAndKeepsPlayingTheSameFile) {
    Start(1);
    TempDir dir;
    WriteFile(dir / "short.wav", WriteToneWave({}, 50));
    WriteFile(dir / "long.wav", WriteToneWave({}, 2000));
    EXPECT_FALSE(IsBgmDone());  // no stream
    PlayBgm(dir / "short.wav", 1);
    EXPECT_FALSE(IsBgmDone());
    ASSERT_TRUE(WaitFor(IsBgmDone));
    PlayBgm(dir / "short.wav", 1);  // the same name does not start it again
    EXPECT_TRUE(IsBgmDone());
    PlayBgm(dir.path() + "\\LONG.WAV", 0);  // a client name: backslash, any case
    EXPECT_FALSE(IsBgmDone());
    StopBgm();
    EXPECT_FALSE(IsBgmDone());      // no stream
    PlayBgm(dir / "short.wav", 1);  // forgotten by the stop, so it plays again
    EXPECT_FALSE(IsBgmDone());
    EXPECT_TRUE(WaitFor(IsBgmDone));
}

TEST_F(SoundSystemTest, PausedMusicWaitsForResume) {
    Start(1);
    TempDir dir;
    WriteFile(dir / "short.wav", WriteToneWave({}, 100));
    PlayBgm(dir / "short.wav", 1);
    PauseBgm(1);
    // The wait is three times the length of the track, so without the pause it would have ended by
    // now.
    platform::SleepMs(300);
    EXPECT_FALSE(IsBgmDone());
    PauseBgm(0);
    EXPECT_TRUE(WaitFor(IsBgmDone));
}

TEST_F(SoundSystemTest, MissingMusicIsNotTriedAgainUnderTheSameName) {
    Start(1);
    TempDir dir;
    PlayBgm(dir / "late.wav", 1);
    WriteFile(dir / "late.wav", WriteToneWave({}, 20));
    PlayBgm(dir / "late.wav", 1);
    // Had the second call opened the file, its 20 ms would be long over and IsBgmDone would return
    // true.
    platform::SleepMs(200);
    EXPECT_FALSE(IsBgmDone());  // never opened, so no stream to be done
}

TEST_F(SoundSystemTest, MusicStaysOffWhileSoundIsOff) {
    Start(1);
    g_soundOn = 0;
    TempDir dir;
    WriteFile(dir / "short.wav", WriteToneWave({}, 20));
    PlayBgm(dir / "short.wav", 1);
    // Sound is on again before the check, and the wait is far longer than the track. A stream
    // opened by PlayBgm in spite of the switch would therefore show up as done.
    g_soundOn = 1;
    platform::SleepMs(200);
    EXPECT_FALSE(IsBgmDone());
}

TEST_F(SoundSystemTest, FadeThreadsMaySetTheVolumeWhileTheMusicChanges) {
    Start(1);
    TempDir dir;
    WriteFile(dir / "a.wav", WriteToneWave({}, 200));
    WriteFile(dir / "b.wav", WriteToneWave({}, 200));
    WriteFile(dir / "short.wav", WriteToneWave({}, 20));
    std::atomic<bool> stop{false};
    std::atomic<int> lastVolume{-1};
    std::thread fade([&] {
        // The flag is read only between rounds, so a round that has begun sets the volume, records
        // it and sets the pause. After the join lastVolume is thus the last value given to
        // SetBgmVolume. Odd volumes pause and even ones resume, so the thread may well stop with
        // the music paused.
        for (int v = 0; !stop; v = (v + 1) % 128) {
            SetBgmVolume(v);
            lastVolume = v;
            PauseBgm(v % 2);
        }
    });
    ASSERT_TRUE(WaitFor([&] { return lastVolume >= 0; }));  // the fades run while the music changes
    for (int i = 0; i < 50; ++i) {
        PlayBgm(dir / (i % 2 ? "a.wav" : "b.wav"), 0);
        if (i % 5 == 0) StopBgm();
    }
    stop = true;
    // The join must come before the checks, as the thread could still change volume or pause while
    // they run.
    fade.join();
    // The volume the fades set last holds, and the music still plays to its end: no pause of an
    // earlier stream is left on the next one.
    EXPECT_EQ(GetBgmVolume(), lastVolume.load());
    PlayBgm(dir / "short.wav", 1);
    EXPECT_TRUE(WaitFor(IsBgmDone));
}

TEST_F(SoundSystemTest, ShutdownStopsTheRunningFadesAndWaitsForThem) {
    Start(1);
    TempDir dir;
    WriteFile(dir / "a.wav", WriteToneWave({}, 200));
    PlayBgm(dir / "a.wav", 0);
    g_clientContext.Options().m_bgmVolume = 100;
    SetBgmVolume(0);
    // Fades started together: the newest must step even when the older ones are still waiting.
    for (int i = 0; i < 4; ++i) StartBgmFade(127);  // about 1.3 s of steps
    // A volume above 5 shows that the fades are really stepping, so the shutdown meets running
    // threads and not ones yet to begin.
    ASSERT_TRUE(WaitFor([] { return GetBgmVolume() > 5; }));
    ShutdownSoundSystem();
    EXPECT_EQ(g_bgmFadeThreads.Running(), 0);
    const int stoppedAt = GetBgmVolume();
    // The fades were cut off on their way up. The short sleep below gives a thread that survived
    // the shutdown time for a few more steps, which would change the volume.
    EXPECT_LT(stoppedAt, 100);
    platform::SleepMs(50);
    EXPECT_EQ(GetBgmVolume(), stoppedAt);

    // Fades start again once the sound system is back.
    Start(1);
    SetBgmVolume(0);
    StartBgmFade(3);
    // The fade asked for 3 comes to rest at 2. Both conditions are needed, since volume 2 with a
    // thread still running would not show that the fade has ended.
    EXPECT_TRUE(WaitFor([] { return g_bgmFadeThreads.Running() == 0 && GetBgmVolume() == 2; }));
}

TEST_F(SoundSystemTest, StartsWithoutAnAudioDevice) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    // The capture has to exist before Start, which writes the warning while it opens the device.
    const testing_support::LogCapture log({platform::log::Category::Sound});
    Start(2);
    EXPECT_TRUE(snd::IsSilentDevice());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::log::Level::Warn);
    EXPECT_TRUE(log.Lines()[0].text.starts_with("no audio device (")) << log.Lines()[0].text;
    // All 48 handles are there even without a device, so callers can play sounds as usual.
    EXPECT_EQ(snd::InspectSamples().size(), 48u);
    // The environment belongs to the whole process, so later tests need the old value back. A
    // variable that was not set is removed, because an empty value is not the same as none.
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

// Handlers of atexit run in reverse order, so the one registered first here looks at the library
// after all later ones. Exit code 7 means it was shut down, 3 that it was still started, and 1
// that start-up failed.
TEST(SoundExitHandler, ShutsTheLibraryDownAtProcessExit) {
    // In this style the child process runs the test binary afresh instead of going on from a fork,
    // which matters once earlier tests have started threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // Runs after the handler that InitSoundSystem registers later.
            std::atexit([] { std::_Exit(snd::IsStarted() ? 3 : 7); });
            g_setupOptions = SetupOptions{};
            g_setupOptions.soundMode = 2;
            g_soundOn = 2;
            if (!InitSoundSystem()) std::_Exit(1);
            std::exit(0);
        },
        testing::ExitedWithCode(7), "");
}
