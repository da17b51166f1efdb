// The digital driver, its mixer voices as 2D samples, decoded waves and the library's start and end.
#include <SDL2/SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/log.h"
#include "platform/sound_internal.h"

namespace platform::sound {

SoundState& State() {
    // Never destroyed: the exit-time Shutdown may run after the static destructors.
    static SoundState& state = *new SoundState;
    return state;
}

namespace {

bool OpenMixer(int rate, int bits, int channels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    const Uint16 format = bits == 8 ? AUDIO_U8 : AUDIO_S16SYS;
    // About 45 ms of buffer at any rate keeps effects close to what causes them.
    const int chunkSize = rate >= 22050 ? 1024 : 512;
    if (Mix_OpenAudio(rate, format, channels, chunkSize) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

bool OpenSilentMixer(int rate, int bits, int channels) {
    log::Printf(log::Category::Sound, log::Level::Warn, "no audio device (%s); playing silently",
                SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenMixer(rate, bits, channels);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

bool IsLive(Sample sample) { return sample && sample->allocated; }

// The library sizes its buffers by the lengths a wave file's chunks claim, so a short file
// claiming gigabytes is refused here. It also takes a wave without its "RIFF" header, starting at
// "WAVE". Files of other kinds go to the library as they are.
bool WaveChunksFit(std::span<const uint8_t> file) {
    auto startsWith = [&](const char* tag) {
        return file.size() >= 4 && std::memcmp(file.data(), tag, 4) == 0;
    };
    size_t at = startsWith("RIFF") ? 12 : startsWith("WAVE") ? 4 : 0;
    if (at == 0) return true;
    while (at + 8 <= file.size()) {
        const uint8_t* p = file.data() + at + 4;
        const uint32_t length = p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
        at += 8;
        if (length > file.size() - at) return false;
        at += length + (length & 1);
    }
    return true;
}

// The library decodes a MIDI song into a sample by synthesising it whole, loading its instruments
// each time: seconds for a few bytes. Samples are recorded sound; a song is no sample.
bool IsMidiSong(std::span<const uint8_t> file) {
    return file.size() >= 4 && std::memcmp(file.data(), "MThd", 4) == 0;
}

}  // namespace

void Startup() { State().started = true; }

void Shutdown() {
    SoundState& s = State();
    if (!s.started) return;
    CloseDigitalDriver(s.driver.get());
    Mix_Quit();  // unloads the decoders that music files pulled in
    s.started = false;
}

bool IsStarted() { return State().started; }

Driver OpenDigitalDriver(int rate, int bits, int channels) {
    SoundState& s = State();
    if (!s.started || s.driver) return nullptr;
    if (!OpenMixer(rate, bits, channels) && !OpenSilentMixer(rate, bits, channels)) return nullptr;
    s.driver = std::make_unique<DriverTag>();
    s.driver->serial = ++s.driverSerial;
    return s.driver.get();
}

void CloseDigitalDriver(Driver driver, DeviceClose close) {
    SoundState& s = State();
    if (!driver || driver != s.driver.get()) return;
    CloseAll3d();
    CloseAllStreams();
    Mix_HaltChannel(-1);
    s.voices.clear();
    // Left open, the mixer goes on feeding the device silence until the process ends.
    if (close == DeviceClose::WaitForDevice) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.driver.reset();
}

bool QueryDriverFormat(int& rate, int& bits, int& channels) {
    Uint16 format = 0;
    if (!State().driver || Mix_QuerySpec(&rate, &format, &channels) == 0) return false;
    bits = SDL_AUDIO_BITSIZE(format);
    return true;
}

bool IsSilentDevice() {
    const char* name = State().driver ? SDL_GetCurrentAudioDriver() : nullptr;
    return name && SDL_strcmp(name, "dummy") == 0;
}

void WaveDeleter::operator()(WaveTag* wave) const {
    // A sample left pointing at a freed wave would play freed memory on its next start.
    for (auto& voice : State().voices) {
        if (voice->chunk == wave->chunk) voice->chunk = nullptr;
    }
    Mix_FreeChunk(wave->chunk);
    delete wave;
}

Wave DecodeWave(std::span<const uint8_t> file) {
    SoundState& s = State();
    if (!s.driver || file.empty() || file.size() > INT_MAX || !WaveChunksFit(file) || IsMidiSong(file))
        return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!rw) return nullptr;
    // Closed here: the library, asked to close it itself, leaves it open after a wave file.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
    SDL_RWclose(rw);
    if (!chunk) return nullptr;
    return Wave(new WaveTag{chunk, s.driver->serial});
}

uint32_t WaveDurationMs(const WaveTag& wave) {
    int rate = 0, bits = 0, channels = 0;
    if (!QueryDriverFormat(rate, bits, channels)) return 0;
    const uint64_t frames = wave.chunk->alen / (static_cast<uint32_t>(bits / 8) * channels);
    return static_cast<uint32_t>(frames * 1000 / rate);
}

int MixerVolume(float volume) {
    const float clamped = std::clamp(volume, 0.0f, static_cast<float>(MaxVolume));
    return static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME / MaxVolume));
}

void ApplyVoice(SampleTag& sample) {
    float gain = 1;
    if (sample.is3d) {
        const ListenerTag& l = State().listener;
        sample.placement =
            PlaceSource(l.front, l.up, sample.position, sample.minDistance, sample.maxDistance);
        gain = sample.placement.gain;
        Mix_SetPosition(sample.channel, static_cast<Sint16>(sample.placement.angle), 0);
    }
    Mix_Volume(sample.channel, MixerVolume(sample.volume * gain));
}

SampleTag* TakeVoice(bool is3d) {
    SoundState& s = State();
    if (!s.driver) return nullptr;
    auto free = std::find_if(s.voices.begin(), s.voices.end(), [](auto& v) { return !v->allocated; });
    SampleTag* voice = nullptr;
    if (free != s.voices.end()) {
        voice = free->get();
    } else {
        if (s.voices.size() >= MaxSamples) return nullptr;
        s.voices.push_back(std::make_unique<SampleTag>());
        voice = s.voices.back().get();
        voice->channel = static_cast<int>(s.voices.size()) - 1;
        Mix_AllocateChannels(static_cast<int>(s.voices.size()));
    }
    voice->allocated = true;
    voice->is3d = is3d;
    InitSample(voice);
    return voice;
}

Sample AllocateSample(Driver driver) { return driver == State().driver.get() ? TakeVoice(false) : nullptr; }

void ReleaseSample(Sample sample) {
    if (!IsLive(sample)) return;
    InitSample(sample);
    sample->allocated = false;
}

void InitSample(Sample sample) {
    if (!IsLive(sample)) return;
    Mix_HaltChannel(sample->channel);
    Mix_UnregisterAllEffects(sample->channel);
    const int channel = sample->channel;
    const bool is3d = sample->is3d;
    *sample = SampleTag{};
    sample->channel = channel;
    sample->allocated = true;
    sample->is3d = is3d;
    ApplyVoice(*sample);
}

bool SetSampleWave(Sample sample, const WaveTag& wave) {
    const Driver driver = State().driver.get();
    if (!IsLive(sample) || !driver || wave.serial != driver->serial) return false;
    sample->chunk = wave.chunk;
    return true;
}

void SetSampleVolume(Sample sample, int volume) {
    if (!IsLive(sample)) return;
    sample->volume = std::clamp(volume, 0, MaxVolume);
    ApplyVoice(*sample);
}

void StartSample(Sample sample) {
    if (!IsLive(sample) || !sample->chunk) return;
    ApplyVoice(*sample);
    Mix_PlayChannel(sample->channel, sample->chunk, 0);
}

void EndSample(Sample sample) {
    if (IsLive(sample)) Mix_HaltChannel(sample->channel);
}

int SampleStatus(Sample sample) {
    return IsLive(sample) && Mix_Playing(sample->channel) ? StatusPlaying : StatusDone;
}

std::vector<SampleView> InspectSamples() {
    std::vector<SampleView> views;
    for (auto& voice : State().voices) {
        if (!voice->allocated) continue;
        views.push_back({voice->is3d, SampleStatus(voice.get()), voice->volume, voice->placement});
    }
    return views;
}

}  // namespace platform::sound
