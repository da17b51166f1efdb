// The sound system over the platform's sound library.
#include "app/sound_system.h"

#include "math/trig_tables.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "app/bgm_fade_threads.h"
#include "app/setup_options.h"
#include "platform/sound.h"

namespace snd = platform::sound;

namespace {

// Size of both handle arrays. InitSoundSystem uses 48, 32 or 16 entries, so a larger count there
// needs a larger value here.
constexpr int kSlotCount = 48;
constexpr size_t kProviderListSize = 64;
constexpr const char* kPositionalProvider = "Fast 2D Positional Audio";
using Slots = std::array<snd::Sample, kSlotCount>;

// The stream and bgmFile change only under g_bgmMutex, since the fade threads reach the stream
// too. bgmVolume is atomic because GetBgmVolume reads it without that lock. The effect volumes and
// the handle arrays have no lock.
struct SoundState {
    snd::Driver driver = nullptr;
    snd::Stream stream = nullptr;
    Slots samples{};
    std::atomic<int> bgmVolume{100};
    int effectVolume = 100;
    int volume3d = 100;
    std::string bgmFile;
    int rate = 22050;
    int bits = 16;
    int channels = 2;
    int sampleCount = kSlotCount;
    snd::Provider provider = nullptr;
    Slots samples3d{};
    snd::Listener listener = nullptr;
    bool roomTypeSupported = false;
    int sampleCount3d = kSlotCount;
};

SoundState g_sound;
// The music fade threads set the volume and pause while the main thread may close the stream.
std::mutex g_bgmMutex;

int ClampVolume(int volume) { return volume < 0 ? 0 : (volume > snd::MaxVolume ? snd::MaxVolume : volume); }

// Truncates toward zero like the integer conversion it stands for, without overflowing on
// out-of-range or not-a-number inputs.
int TruncateVolume(float volume) {
    // Written as a negation so that not-a-number, which fails every comparison, gives 0 here
    // instead of reaching the cast.
    if (!(volume > 0)) return 0;
    return volume >= snd::MaxVolume ? snd::MaxVolume : static_cast<int>(volume);
}

template <typename Allocate>
void FillSlots(Slots& slots, int count, Allocate allocate) {
    for (int i = 0; i < count; ++i) {
        slots[i] = allocate();
        // The first failed allocation ends the filling. Later entries stay as they were, normally
        // null, and FreeSlot skips those.
        if (!slots[i]) break;
    }
}

// Covers the whole array whatever count is in use. Setting each entry to null keeps FreeSlot from
// handing out a released handle.
void ReleaseSlots(Slots& slots) {
    for (auto& sample : slots) {
        snd::ReleaseSample(sample);
        sample = nullptr;
    }
}

// Returns the first allocated handle whose sound has finished. Null means all are busy or none was
// allocated, and the play functions then drop the new sound rather than cut off one still playing.
snd::Sample FreeSlot(const Slots& slots, int count) {
    for (int i = 0; i < count; ++i) {
        if (slots[i] && snd::SampleStatus(slots[i]) == snd::StatusDone) return slots[i];
    }
    return nullptr;
}

void CloseBgmStream() {
    snd::CloseStream(g_sound.stream);
    g_sound.stream = nullptr;
}

// Fails only when the listed provider cannot be opened or gives no listener. When the first 64
// entries do not contain the provider, the result is still true and g_sound.provider is left
// unset, which the other functions test before any 3D work.
bool OpenPositionalSound() {
    g_setupOptions.providerName = kPositionalProvider;
    const auto providers = snd::ListProviders();
    for (size_t i = 0; i < providers.size() && i < kProviderListSize; ++i) {
        if (providers[i].name != kPositionalProvider) continue;
        if (snd::OpenProvider(providers[i].provider) != 0) return false;
        // Stored before the listener is opened, so that ShutdownSoundSystem closes the provider
        // even if OpenListener fails.
        g_sound.provider = providers[i].provider;
        // The provider has no speaker model, so "SPEAKERTYPE" has nothing to select.
        g_sound.listener = snd::OpenListener(g_sound.provider);
        if (!g_sound.listener) return false;
        FillSlots(g_sound.samples3d, g_sound.sampleCount3d,
                  [] { return snd::Allocate3dSample(g_sound.provider); });
        return true;
    }
    return true;
}

}  // namespace

bool InitSoundSystem() {
    const SetupOptions& options = g_setupOptions;
    const int count = options.numSampleType == 0 ? 48 : (options.numSampleType == 1 ? 32 : 16);
    g_sound.sampleCount = g_sound.sampleCount3d = count;

    // The library needs neither a plug-in folder nor an output-method preference here.
    static const bool exitHandlerSet = std::atexit(snd::Shutdown) == 0;
    (void)exitHandlerSet;
    snd::Startup();

    // Only mode 1 opens one channel. Mode 0 still opens the driver, with two channels, but gets no
    // sample handles below.
    g_sound.channels = options.soundMode == 1 ? 1 : 2;
    g_sound.rate = options.digitalRateType == 0 ? 22050 : (options.digitalRateType == 1 ? 11025 : 8000);
    g_sound.bits = options.digitalBitsType == 0 ? 16 : 8;
    g_sound.driver = snd::OpenDigitalDriver(g_sound.rate, g_sound.bits, g_sound.channels);
    if (!g_sound.driver) return false;
    {
        std::lock_guard lock(g_bgmMutex);
        CloseBgmStream();
    }
    // Each mode allocates one kind of handle: mode 1 the plain ones, mode 2 the 3D ones once the
    // provider and listener are open.
    if (options.soundMode == 1) {
        FillSlots(g_sound.samples, g_sound.sampleCount, [] { return snd::AllocateSample(g_sound.driver); });
    } else if (options.soundMode == 2) {
        return OpenPositionalSound();
    }
    return true;
}

void ShutdownSoundSystem(bool processExit) {
    // The fades go first, while the stream they act on still exists. g_bgmMutex is not held here
    // because SetBgmVolume and PauseBgm take it on the fade threads, and waiting for those threads
    // with it locked could deadlock.
    g_bgmFadeThreads.StopAll();
    if (g_sound.provider) {
        // Taken down in the reverse order of OpenPositionalSound: handles, listener, then the
        // provider they came from.
        ReleaseSlots(g_sound.samples3d);
        snd::CloseListener(g_sound.listener);
        snd::CloseProvider(g_sound.provider);
        g_sound.listener = nullptr;
        g_sound.provider = nullptr;
    }
    {
        std::lock_guard lock(g_bgmMutex);
        g_sound.bgmFile.clear();
        CloseBgmStream();
    }
    // The handles were allocated from the driver, so they are released before it closes.
    ReleaseSlots(g_sound.samples);
    snd::CloseDigitalDriver(g_sound.driver,
                            processExit ? snd::DeviceClose::LeaveToExit : snd::DeviceClose::WaitForDevice);
    g_sound.driver = nullptr;
    snd::Shutdown();
}

void PlayBgm(const std::string& file, int loopCount) {
    if (g_soundOn == 0) return;
    std::lock_guard lock(g_bgmMutex);
    if (file == g_sound.bgmFile) return;
    g_sound.bgmFile.clear();
    CloseBgmStream();
    // The name is kept even if OpenStream fails below. Further calls with the same name then
    // return early instead of trying the file again, until StopBgm or another name replaces it.
    g_sound.bgmFile = file;
    g_sound.stream = snd::OpenStream(g_sound.driver, file);
    if (!g_sound.stream) return;
    // Applied before the start, so a volume set while no stream was open holds from the first
    // sound.
    snd::SetStreamVolume(g_sound.stream, g_sound.bgmVolume);
    snd::SetStreamLoopCount(g_sound.stream, loopCount);
    snd::StartStream(g_sound.stream);
}

void StopBgm() {
    std::lock_guard lock(g_bgmMutex);
    g_sound.bgmFile.clear();
    CloseBgmStream();
}

void PauseBgm(int pause) {
    std::lock_guard lock(g_bgmMutex);
    if (g_sound.stream) snd::PauseStream(g_sound.stream, pause != 0);
}

// False without an open stream, so music that was stopped or failed to open does not count as
// finished.
bool IsBgmDone() {
    std::lock_guard lock(g_bgmMutex);
    return g_soundOn != 0 && g_sound.stream && snd::StreamStatus(g_sound.stream) == snd::StatusDone;
}

int GetBgmVolume() { return g_sound.bgmVolume; }

void SetBgmVolume(int volume) {
    std::lock_guard lock(g_bgmMutex);
    g_sound.bgmVolume = ClampVolume(volume);
    if (g_sound.stream) snd::SetStreamVolume(g_sound.stream, g_sound.bgmVolume);
}

int GetEffectVolume() { return g_sound.effectVolume; }
void SetEffectVolume(int volume) { g_sound.effectVolume = ClampVolume(volume); }
void Set3dEffectVolume(int volume) { g_sound.volume3d = ClampVolume(volume); }

void StopAllSamples() {
    for (int i = 0; i < g_sound.sampleCount; ++i) snd::EndSample(g_sound.samples[i]);
    // 3D handles are allocated only after a provider has opened, so without one there are none to
    // end.
    if (!g_sound.provider) return;
    for (int i = 0; i < g_sound.sampleCount3d; ++i) snd::EndSample(g_sound.samples3d[i]);
}

bool PlaySample2d(const snd::WaveTag& wave, float x, float y, float z, int farDistance, int nearDistance,
                  float factor) {
    const float horizontal = std::sqrt(x * x + z * z);
    const float distance = std::sqrt(horizontal * horizontal + y * y);
    // A sound exactly at the far distance is already out of range, and no handle is looked up for
    // it.
    if (static_cast<float>(farDistance) <= distance) return false;
    // Full volume up to the near distance, then falling as near / distance. With effect volume 100
    // and near 40, a distance of 80 gives 4000 / 80 = 50, and a factor of 0.5 makes that 25. The
    // first branch also takes distance 0, for a near distance of 0 or more, so nothing is divided
    // by zero.
    const float byDistance =
        distance <= static_cast<float>(nearDistance)
            ? static_cast<float>(g_sound.effectVolume)
            : std::trunc(static_cast<float>(nearDistance * g_sound.effectVolume) / distance);
    const snd::Sample sample = FreeSlot(g_sound.samples, g_sound.sampleCount);
    if (!sample) return false;
    snd::InitSample(sample);
    if (!snd::SetSampleWave(sample, wave)) return false;
    snd::SetSampleVolume(sample, TruncateVolume(factor * byDistance));
    snd::StartSample(sample);
    return true;
}

bool PlaySample3d(const snd::WaveTag& wave, float x, float y, float z, int farDistance, int nearDistance,
                  float factor) {
    // Without a provider the offset is kept, but the caller's distances and factor give way to far
    // 250, near 40 and factor 1.
    if (!g_sound.provider) return PlaySample2d(wave, x, y, z, 250, 40, 1.0f);
    const snd::Sample sample = FreeSlot(g_sound.samples3d, g_sound.sampleCount3d);
    if (!sample || !snd::SetSampleWave(sample, wave)) return false;
    // Sources here sound alike in every direction and without reverb, so neither a cone
    // orientation nor an effects level applies.
    snd::Set3dSamplePosition(sample, {x, y, z});
    // No falloff is worked out here, unlike in PlaySample2d: the position and the two distances,
    // far first, go to the sample instead.
    snd::SetSampleVolume(sample, TruncateVolume(static_cast<float>(g_sound.volume3d) * factor));
    snd::Set3dSampleDistances(sample, static_cast<float>(farDistance), static_cast<float>(nearDistance));
    snd::StartSample(sample);
    return true;
}

// The requested type is not used; the call only records whether the open provider has a room
// model.
void SetSoundRoomType(int) {
    // A provider without a room model (-1) takes no room type.
    if (g_sound.provider) g_sound.roomTypeSupported = snd::ProviderRoomType(g_sound.provider) != -1;
}

void SetListenerOrientation(float longitude) {
    // The cast drops the fraction toward zero: longitude 90.5 gives 89. Longitude 0 gives 180 and
    // a front vector of (0, 0, 1); longitude 90 gives (1, 0, 0). Above 180 the angle turns
    // negative, 270 giving -90, and is passed on that way.
    const int angle = static_cast<int>(180.0f - longitude);
    if (!g_sound.listener) return;
    snd::SetListenerOrientation(g_sound.listener, {SinDeg(angle), 0, -CosDeg(angle)}, {0, 1, 0});
}
