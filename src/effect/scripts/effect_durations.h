// The frames each effect id lasts, read from its row.
#pragma once
#include <cstdint>

#include "effect/scripts/effect_rows.h"

// The row's value; 0 (one frame) for an id without a row, which the launcher may still accept.
int32_t EffectDuration(int32_t effectId);
