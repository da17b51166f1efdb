// The sound-effects option, read with the client options.
#pragma once
#include <cstdint>

// 0 silences every sound effect.
extern int32_t isSoundOn;
