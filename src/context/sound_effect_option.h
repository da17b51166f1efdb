// The sound-effect switches, read by PlayWave.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct SoundEffectOption {
    // 0 silences every sound effect; on until the options say otherwise.
    int32_t isSoundOn = 1;
    // Mutes every sound effect but the interface click. Toggled by a chat command of the game mode;
    // cleared when sound effects are switched on.
    int32_t buttonSoundOnly = 0;
};

// Built and destroyed by the static-object list.
extern CStaticObject<SoundEffectOption> g_soundEffectOptionObject;
extern SoundEffectOption& g_soundEffectOption;
