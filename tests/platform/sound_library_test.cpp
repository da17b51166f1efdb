// The platform sound library: placing sources, decoding waves, the silent device, stream loops.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/sound_fixture.h"
#include "support/test_env.h"
#include "writers/byte_writer.h"

namespace snd = platform::sound;
using sound_test::Bytes;
using sound_test::WaitFor;

namespace {

// Opens a driver without the sound system, for the library's own operations.
class DriverTest : public ::testing::Test {
protected:
    // Startup comes before the driver is opened. A failed assertion here keeps the test body from
    // running, so the tests use driver without checking it again.
    void SetUp() override {
        snd::Startup();
        driver = snd::OpenDigitalDriver(22050, 16, 2);
        ASSERT_NE(driver, nullptr);
    }
    // The tests leave their driver, samples and streams open and rely on this Shutdown to end
    // them.
    void TearDown() override { snd::Shutdown(); }
    snd::Driver driver = nullptr;
};

}  // namespace

TEST(PlaceSource, AngleClockwiseFromFrontAndGainByDistance) {
    // The right-hand side follows from up and front together, which is why turning front to +x
    // moves right to -z.
    const snd::Vec3 up{0, 1, 0};
    struct Case {
        snd::Vec3 front, source;
        int angle;
        float gain;
    } cases[] = {
        {{0, 0, 1}, {0, 0, 30}, 0, 1.0f},      // ahead, inside the near distance
        {{0, 0, 1}, {100, 0, 0}, 90, 0.4f},    // right: 40 / 100
        {{0, 0, 1}, {0, 0, -100}, 180, 0.4f},  // behind
        {{0, 0, 1}, {-100, 0, 0}, 270, 0.4f},  // left
        {{0, 0, 1}, {50, 0, 50}, 45, 40 / 70.71068f},
        {{0, 0, 1}, {0, 100, 0}, 0, 0.4f},    // straight above: no side, no front
        {{1, 0, 0}, {0, 0, -100}, 90, 0.4f},  // facing +x, right is -z
        {{0, 0, 1}, {250, 0, 0}, 90, 0.0f},   // at the far distance: silent
        {{0, 0, 1}, {0, 0, 0}, 0, 1.0f},
    };
    for (const auto& c : cases) {
        // 40 is the near distance and 250 the far one. Between them the gain is 40 / distance:
        // (50, 0, 50) lies 70.71 away and gets about 0.566. At 250 the same formula would give
        // 0.16, but the far distance cuts it to 0.
        const auto p = snd::PlaceSource(c.front, up, c.source, 40, 250);
        EXPECT_EQ(p.angle, c.angle) << c.source.x << "," << c.source.y << "," << c.source.z;
        EXPECT_NEAR(p.gain, c.gain, 1e-4f) << c.source.x << "," << c.source.y << "," << c.source.z;
    }
}

TEST_F(DriverTest, DecodesPcmWavesInEveryLayout) {
    for (uint16_t bits : {8, 16}) {
        for (uint16_t channels : {1, 2}) {
            for (uint32_t rate : {8000u, 22050u, 44100u}) {
                const auto wave = snd::DecodeWave(Bytes(WriteToneWave({channels, rate, bits}, 200)));
                ASSERT_NE(wave, nullptr) << bits << " bits " << channels << " channels " << rate;
                // The driver runs at 22050 Hz, 16 bits, stereo whatever the wave's own layout, so
                // a conversion must keep the 200 ms; 2 ms are allowed for rounding.
                EXPECT_NEAR(snd::WaveDurationMs(*wave), 200, 2)
                    << bits << " bits " << channels << " " << rate;
            }
        }
    }
}

TEST_F(DriverTest, MalformedWavesFailCleanly) {
    const std::string good = WriteToneWave({}, 50);
    // Overwrites four bytes of a copy in little-endian order, as RIFF stores its numbers:
    // 0xFFFFFFF0 at 16 becomes F0 FF FF FF.
    auto patched = [&](size_t at, uint32_t value) {
        ByteWriter w;
        w.Bytes(good);
        std::string s = w.Str();
        for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(value >> (8 * i));
        return s;
    };
    // For the two-byte fields: a four-byte write at 22 would change the sample rate at 24 as well
    // as the channel count.
    auto patched16 = [&](size_t at, uint16_t value) {
        std::string s = good;
        s[at] = static_cast<char>(value);
        s[at + 1] = static_cast<char>(value >> 8);
        return s;
    };
    // The offsets are those of a plain 44-byte header: fmt size at 16, format tag at 20, channels
    // at 22, rate at 24, bit depth at 34, data size at 40. The MIDI bytes need their explicit
    // length of 26, since the literal holds zeros.
    struct Case {
        const char* what;
        std::string bytes;
    } rejected[] = {
        {"empty", ""},
        {"RIFF header only", good.substr(0, 12)},
        {"cut inside fmt", good.substr(0, 30)},
        {"fmt chunk size past the end", patched(16, 0xFFFFFFF0u)},
        {"unknown format tag", patched16(20, 0x1234)},
        {"zero channels", patched16(22, 0)},
        {"zero rate", patched(24, 0)},
        {"odd bit depth", patched16(34, 13)},
        {"not a sound", std::string(200, 'x')},
        // One track that only ends: the library would synthesise it, taking seconds.
        {"a MIDI song", std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\4\0\xFF\x2F\0", 26)},
    };
    for (const auto& c : rejected) EXPECT_EQ(snd::DecodeWave(Bytes(c.bytes)), nullptr) << c.what;

    // Data shorter than its chunk says, or a wrong RIFF size, still plays what is there.
    const std::string cut = good.substr(0, good.size() - 100);
    // A wave that does decode is held to the tone's 50 ms, so a data size of 0x7FFFFFF0 must not
    // lengthen it.
    for (const auto& bytes : {cut, patched(4, 0xFFFFFFF0u), patched(40, 0x7FFFFFF0u)}) {
        const auto wave = snd::DecodeWave(Bytes(bytes));
        if (wave) {
            EXPECT_LE(snd::WaveDurationMs(*wave), 50u);
        }
    }
}

// Plain TEST, without the fixture, so no driver is open; the bytes themselves are a well-formed
// wave.
TEST(SoundLibrary, DecodingNeedsAnOpenDriver) {
    EXPECT_EQ(snd::DecodeWave(Bytes(WriteToneWave({}, 50))), nullptr);
}

TEST(SoundLibrary, PlaysSilentlyWithoutAnAudioDevice) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned; afterwards previous only
    // tells whether the variable was set.
    const std::string saved = previous ? previous : "";
    // Set before Startup and the opening of the driver, so SDL finds no usable driver when its
    // audio starts.
    setenv("SDL_AUDIODRIVER", "no-such-device", 1);
    snd::Startup();
    const testing_support::LogCapture log({platform::log::Category::Sound});
    const snd::Driver driver = snd::OpenDigitalDriver(22050, 16, 2);
    EXPECT_NE(driver, nullptr);
    EXPECT_TRUE(snd::IsSilentDevice());
    EXPECT_EQ(log.Count("no audio device"), 1u);
    const auto wave = snd::DecodeWave(Bytes(WriteToneWave({}, 50)));
    ASSERT_NE(wave, nullptr);
    const snd::Sample sample = snd::AllocateSample(driver);
    ASSERT_TRUE(snd::SetSampleWave(sample, *wave));
    snd::StartSample(sample);
    // Time must pass on the silent device too: a sample that never ended would leave its callers
    // waiting.
    EXPECT_TRUE(WaitFor([&] { return snd::SampleStatus(sample) == snd::StatusDone; }));
    // The wave is still held here, so it is released after Shutdown.
    snd::Shutdown();
    // A variable that was unset is removed again, since an empty value is not the same as none.
    if (previous) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

TEST_F(DriverTest, WaveFromAnEarlierDriverIsRefused) {
    const auto wave = snd::DecodeWave(Bytes(WriteToneWave({}, 50)));
    ASSERT_NE(wave, nullptr);
    // The wave was decoded for 22050 Hz, 16 bits, stereo; the new driver has another format, and
    // the wave must not be attached to it.
    snd::CloseDigitalDriver(driver);
    driver = snd::OpenDigitalDriver(11025, 8, 1);
    const snd::Sample sample = snd::AllocateSample(driver);
    EXPECT_FALSE(snd::SetSampleWave(sample, *wave));
}

TEST_F(DriverTest, FreeingAWaveDetachesItFromItsSamples) {
    // Two seconds long, so that StatusDone right after the reset comes from freeing the wave and
    // not from reaching its end.
    auto wave = snd::DecodeWave(Bytes(WriteToneWave({}, 2000)));
    const snd::Sample sample = snd::AllocateSample(driver);
    ASSERT_TRUE(snd::SetSampleWave(sample, *wave));
    snd::StartSample(sample);
    EXPECT_EQ(snd::SampleStatus(sample), snd::StatusPlaying);
    wave.reset();
    EXPECT_EQ(snd::SampleStatus(sample), snd::StatusDone);
    snd::StartSample(sample);  // nothing left to play
    EXPECT_EQ(snd::SampleStatus(sample), snd::StatusDone);
}

TEST_F(DriverTest, VoicesRunOutAtTheLimitAndReleasedOnesReturn) {
    std::vector<snd::Sample> samples;
    while (snd::Sample s = snd::AllocateSample(driver)) samples.push_back(s);
    EXPECT_EQ(samples.size(), static_cast<size_t>(snd::MaxSamples));
    // With all voices taken, the released one is the only one free, so the next allocation must
    // return that same handle. The index 7 is arbitrary.
    snd::ReleaseSample(samples[7]);
    EXPECT_EQ(snd::AllocateSample(driver), samples[7]);
}

TEST_F(DriverTest, StreamPlaysItsLoopCountThenIsDone) {
    testing_support::TempDir dir;
    testing_support::WriteFile(dir / "loop.wav", WriteToneWave({}, 100));
    const snd::Stream stream = snd::OpenStream(driver, dir / "loop.wav");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(snd::StreamStatus(stream), snd::StatusDone);  // not started yet
    snd::SetStreamLoopCount(stream, 3);
    const uint32_t start = platform::NowMs();
    snd::StartStream(stream);
    EXPECT_EQ(snd::StreamStatus(stream), snd::StatusPlaying);
    ASSERT_TRUE(WaitFor([&] { return snd::StreamStatus(stream) == snd::StatusDone; }));
    // Three rounds of 100 ms take about 300 ms; the bound of 250 leaves room for timing, yet two
    // rounds, 200 ms, would fail it.
    EXPECT_GE(platform::NowMs() - start, 250u);
    EXPECT_EQ(snd::OpenStream(driver, dir / "missing.wav"), nullptr);
}
