// The sound mode that every sound obeys.
#pragma once
#include <cstdint>

#include "core/static_object.h"

// Built and destroyed by the static-object list.
extern CStaticObject<uint32_t> g_soundModeObject;
// A copy of the setup's "SOUNDMODE" (0 none, 1 plain, 2 positional); cleared when the sound
// system cannot start.
extern uint32_t& g_soundOn;
