// State shared by the sound library's parts (platform-internal).
#pragma once
#include <SDL2/SDL_mixer.h>

#include <memory>
#include <vector>

#include "platform/sound.h"

namespace platform::sound {

struct DriverTag {
    uint32_t serial = 0;  // tells waves decoded for an earlier driver apart
};

// One mixer channel.
struct SampleTag {
    int channel = 0;
    bool allocated = false;
    bool is3d = false;
    Mix_Chunk* chunk = nullptr;  // owned by its wave
    int volume = MaxVolume;
    Vec3 position;
    float minDistance = 1;
    float maxDistance = 1000000;
    Placement placement;
};

struct WaveTag {
    Mix_Chunk* chunk = nullptr;
    uint32_t serial = 0;
};

struct StreamTag {
    Mix_Music* music = nullptr;
    int volume = MaxVolume;
    int loopCount = 1;
    bool paused = false;
};

struct ProviderTag {
    bool open = false;
};

struct ListenerTag {
    bool open = false;
    Vec3 front{0, 0, 1};
    Vec3 up{0, 1, 0};
};

struct SoundState {
    bool started = false;
    std::unique_ptr<DriverTag> driver;
    uint32_t driverSerial = 0;
    std::vector<std::unique_ptr<SampleTag>> voices;
    std::vector<std::unique_ptr<StreamTag>> streams;
    StreamTag* playingStream = nullptr;  // the stream that holds the mixer's music slot
    ProviderTag provider;
    ListenerTag listener;
};

SoundState& State();
// Library volume (0..127) to the mixer's scale (0..128).
int MixerVolume(float volume);
// Hands the sample's volume (and, for a 3D sample, its place) to its channel.
void ApplyVoice(SampleTag& sample);
SampleTag* TakeVoice(bool is3d);
void CloseAllStreams();
void CloseAll3d();

}  // namespace platform::sound
