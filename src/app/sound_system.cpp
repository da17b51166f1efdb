// Least stand-in for the sound system.
#include "app/sound_system.h"

namespace {
int g_bgmVolume = 100;
}

bool InitSoundSystem() { return true; }
void ShutdownSoundSystem() {}
void PauseBgm(int) {}
int GetBgmVolume() { return g_bgmVolume; }
void SetBgmVolume(int volume) { g_bgmVolume = volume < 0 ? 0 : (volume > 127 ? 127 : volume); }
