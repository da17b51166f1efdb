// The sound system: digital driver, music stream, 2D and 3D samples.
#pragma once

// Least stand-in until the sound system is built: no driver opens and music never plays.
bool InitSoundSystem();
void ShutdownSoundSystem();
void PauseBgm(int pause);
int GetBgmVolume();
void SetBgmVolume(int volume);
