// The sound-effects option, read with the client options.
#pragma once
#include <cstdint>

#include "core/static_object.h"

struct SoundEffectOption {
    int32_t isSoundOn = 1;  // on until the options say otherwise
};

// Built and destroyed by the static-object list.
extern CStaticObject<SoundEffectOption> g_soundEffectOptionObject;
// 0 silences every sound effect.
extern int32_t& isSoundOn;
