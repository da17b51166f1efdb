// The sound library the client plays through: digital driver, 2D samples, a positional provider with
// its listener and 3D samples, music streams and decoded waves.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::sound {

// Sample and stream status. A sample whose status is StatusDone is free for a new sound.
constexpr int StatusDone = 2;
constexpr int StatusPlaying = 4;
constexpr int StatusStopped = 8;  // paused
constexpr int MaxVolume = 127;
// Mixer voices that 2D and 3D samples together may take.
constexpr int MaxSamples = 256;

struct DriverTag;
struct SampleTag;
struct StreamTag;
struct ProviderTag;
struct ListenerTag;
struct WaveTag;
using Driver = DriverTag*;
using Sample = SampleTag*;  // a 2D sample or, from a provider, a 3D sample
using Stream = StreamTag*;
using Provider = ProviderTag*;
using Listener = ListenerTag*;

// Starting twice is harmless; Shutdown closes whatever is still open and may run more than once
// (it is also the exit-time handler).
void Startup();
void Shutdown();
bool IsStarted();

// Opens the output device. When no device can open, a silent device takes its place so the client
// runs the same without sound hardware. Null only when even that fails or a driver is already open.
Driver OpenDigitalDriver(int rate, int bits, int channels);
// Closing waits for the device to play out what it holds, a few buffers (over a tenth of a second).
// A process on its way out may silence the driver and leave the device to the exit instead.
enum class DeviceClose { WaitForDevice, LeaveToExit };
void CloseDigitalDriver(Driver driver, DeviceClose close = DeviceClose::WaitForDevice);
// The output format actually in use; false without an open driver.
bool QueryDriverFormat(int& rate, int& bits, int& channels);
// True when the silent stand-in device plays instead of a real one.
bool IsSilentDevice();

// A sound effect decoded from a wave file held in memory, converted to the open driver's format.
struct WaveDeleter {
    void operator()(WaveTag* wave) const;
};
using Wave = std::unique_ptr<WaveTag, WaveDeleter>;
// Null for data no decoder accepts (bad chunk sizes, unknown formats) and without an open driver.
Wave DecodeWave(std::span<const uint8_t> file);
uint32_t WaveDurationMs(const WaveTag& wave);

// 2D samples. Null when every voice is taken.
Sample AllocateSample(Driver driver);
void ReleaseSample(Sample sample);
// Stops the sample and puts back full volume, the centre and no wave.
void InitSample(Sample sample);
// False when the wave was decoded for another driver than the open one.
bool SetSampleWave(Sample sample, const WaveTag& wave);
void SetSampleVolume(Sample sample, int volume);  // 0..127, clamped
void StartSample(Sample sample);
void EndSample(Sample sample);
int SampleStatus(Sample sample);

// Music streams: one plays at a time.
Stream OpenStream(Driver driver, const std::string& fileName);  // a client file name, resolved on disk
void CloseStream(Stream stream);
void SetStreamVolume(Stream stream, int volume);        // 0..127, clamped
void SetStreamLoopCount(Stream stream, int loopCount);  // 0 loops for ever
void StartStream(Stream stream);
void PauseStream(Stream stream, bool pause);
int StreamStatus(Stream stream);

// Positional providers by name. There is one, which places a sound by angle and distance from the listener.
struct ProviderEntry {
    Provider provider;
    std::string name;
};
std::vector<ProviderEntry> ListProviders();
int OpenProvider(Provider provider);  // 0 on success, as the library answers
void CloseProvider(Provider provider);
// -1: the provider has no room model (nor a speaker model) to set.
int ProviderRoomType(Provider provider);

struct Vec3 {
    float x = 0, y = 0, z = 0;
};
Listener OpenListener(Provider provider);
void CloseListener(Listener listener);
// The listener stands at the origin; playing 3D samples follow a new orientation at once.
void SetListenerOrientation(Listener listener, const Vec3& front, const Vec3& up);

Sample Allocate3dSample(Provider provider);
// 3D samples share the 2D operations (wave, volume, start, end, status, release) and add these:
void Set3dSamplePosition(Sample sample, const Vec3& position);
// Full volume up to minDistance, falling as minDistance / distance beyond it, silent from maxDistance.
void Set3dSampleDistances(Sample sample, float maxDistance, float minDistance);

// Where a source sounds for a listener at the origin: angle clockwise from the front in whole
// degrees (0..359, 90 to the right in the left-handed world) and the volume gain (0..1).
struct Placement {
    int angle = 0;
    float gain = 1;
};
Placement PlaceSource(const Vec3& front, const Vec3& up, const Vec3& source, float minDistance,
                      float maxDistance);

// What every allocated sample is doing, in voice order; for tests and diagnostics.
struct SampleView {
    bool is3d = false;
    int status = StatusDone;
    int volume = MaxVolume;
    Placement placement;  // 3D samples only
};
std::vector<SampleView> InspectSamples();

}  // namespace platform::sound
