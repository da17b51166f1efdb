// Shared set-up of the sound tests: setup settings, wave fixtures and waiting on the mixer.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/setup_options.h"
#include "app/sound_system.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "support/kept_values.h"
#include "writers/wave_writer.h"

namespace sound_test {

inline std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

inline platform::sound::Wave Tone(uint32_t ms) {
    return platform::sound::DecodeWave(Bytes(WriteToneWave({}, ms)));
}

// Polls until the condition holds; the dummy device plays in real time, so waits are real.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs = 5000) {
    const uint32_t start = platform::NowMs();
    while (!condition()) {
        if (platform::NowMs() - start > static_cast<uint32_t>(timeoutMs)) return false;
        platform::SleepMs(5);
    }
    return true;
}

inline int CountPlaying() {
    int playing = 0;
    for (const auto& v : platform::sound::InspectSamples())
        playing += v.status == platform::sound::StatusPlaying;
    return playing;
}

// Starts the sound system with the given setup values and takes it down after the test.
class SoundSystemTest : public ::testing::Test {
protected:
    void Start(uint32_t soundMode, uint32_t numSampleType = 0, uint32_t rateType = 0, uint32_t bitsType = 0) {
        BuildTrigTables();
        SetupOptions& options = m_kept.Keep(g_setupOptions) = SetupOptions{};
        options.soundMode = soundMode;
        options.numSampleType = numSampleType;
        options.digitalRateType = rateType;
        options.digitalBitsType = bitsType;
        m_kept.Keep(g_soundOn) = soundMode;
        ASSERT_TRUE(InitSoundSystem());
    }
    void TearDown() override {
        ShutdownSoundSystem();
        SetBgmVolume(100);
        SetEffectVolume(100);
        Set3dEffectVolume(100);
    }
    testing_support::KeptValues m_kept;  // the setup values and the sound switch
};

}  // namespace sound_test
