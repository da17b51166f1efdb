// The effect kinds shown even while effects are switched off, shared by the actors' launcher and
// the effect manager.
#pragma once
#include <cstdint>

bool IsAlwaysShownKind(int32_t kind);
