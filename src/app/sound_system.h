// The sound system: digital driver, music stream, 2D samples and, in positional mode, 3D samples.
#pragma once
#include <string>

namespace platform::sound {
struct WaveTag;
}

// Opens the driver with the setup settings; false when the driver cannot open.
bool InitSoundSystem();
// processExit: the program ends next, so the output device is silenced and left to the exit rather
// than waited for.
void ShutdownSoundSystem(bool processExit = false);

// Loop count 0 loops for ever. The name of the music already playing changes nothing.
void PlayBgm(const std::string& file, int loopCount);
void StopBgm();
// 1 pauses, 0 resumes. The music fade thread calls this and the two volume operations below.
void PauseBgm(int pause);
bool IsBgmDone();
int GetBgmVolume();
void SetBgmVolume(int volume);  // the three setters clamp to 0..127
int GetEffectVolume();
void SetEffectVolume(int volume);
void Set3dEffectVolume(int volume);

void StopAllSamples();
// x, y, z: the sound's offset from the listener; true when a free sample handle took the sound.
bool PlaySample2d(const platform::sound::WaveTag& wave, float x, float y, float z, int farDistance,
                  int nearDistance, float factor);
bool PlaySample3d(const platform::sound::WaveTag& wave, float x, float y, float z, int farDistance,
                  int nearDistance, float factor);
void SetSoundRoomType(int roomType);
// Turns the 3D listener to 180 - longitude degrees (the camera's longitude).
void SetListenerOrientation(float longitude);
