// Music streams on the mixer's one music slot.
#include <algorithm>

#include "platform/fs.h"
#include "platform/sound_internal.h"

namespace platform::sound {

namespace {

// Plays music through SDL_mixer, whose one music slot belongs to the stream in
// State().playingStream. OpenStream loads a file into a tag owned by s.streams, and callers hold
// its bare pointer until CloseStream. Volume and loop count are kept in the tag and handed to the
// mixer by StartStream, while pausing and status concern only the stream that holds the slot.
bool Holds(Stream stream) { return stream && stream == State().playingStream; }

}  // namespace

Stream OpenStream(Driver driver, const std::string& fileName) {
    SoundState& s = State();
    if (!driver || driver != s.driver.get()) return nullptr;
    Mix_Music* music = Mix_LoadMUS(fs::Resolve(fileName).c_str());
    if (!music) return nullptr;
    s.streams.push_back(std::make_unique<StreamTag>());
    s.streams.back()->music = music;
    return s.streams.back().get();
}

void CloseStream(Stream stream) {
    SoundState& s = State();
    auto it = std::find_if(s.streams.begin(), s.streams.end(), [&](auto& p) { return p.get() == stream; });
    if (it == s.streams.end()) return;
    if (Holds(stream)) {
        Mix_HaltMusic();
        s.playingStream = nullptr;
    }
    // The slot is already given up here, and the music is freed first because erasing the entry
    // destroys the tag that stream points to.
    Mix_FreeMusic(stream->music);
    s.streams.erase(it);
}

void CloseAllStreams() {
    SoundState& s = State();
    while (!s.streams.empty()) CloseStream(s.streams.back().get());
}

void SetStreamVolume(Stream stream, int volume) {
    if (!stream) return;
    stream->volume = std::clamp(volume, 0, MaxVolume);
    if (Holds(stream)) Mix_VolumeMusic(MixerVolume(static_cast<float>(stream->volume)));
}

void SetStreamLoopCount(Stream stream, int loopCount) {
    if (stream) stream->loopCount = loopCount;
}

void StartStream(Stream stream) {
    if (!stream) return;
    stream->paused = false;
    Mix_VolumeMusic(MixerVolume(static_cast<float>(stream->volume)));
    // SDL_mixer repeats endlessly on -1, so 0 or less means forever; 3 plays the music three
    // times.
    const int loops = stream->loopCount <= 0 ? -1 : stream->loopCount;
    State().playingStream = Mix_PlayMusic(stream->music, loops) == 0 ? stream : nullptr;
}

void PauseStream(Stream stream, bool pause) {
    if (!Holds(stream)) return;
    stream->paused = pause;
    if (pause) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

int StreamStatus(Stream stream) {
    if (!Holds(stream)) return StatusDone;
    // Checked first because Mix_PlayingMusic still reports paused music as playing.
    if (stream->paused) return StatusStopped;
    return Mix_PlayingMusic() ? StatusPlaying : StatusDone;
}

}  // namespace platform::sound
