// g_effectDurations: the frames each effect id lasts.
#pragma once
#include <array>
#include <cstdint>

inline constexpr int32_t kEffectIdCount = 1061;

extern const std::array<int32_t, kEffectIdCount> g_effectDurations;

// The table's value; 0 (one frame) for an id outside it, which the launcher may still accept.
int32_t EffectDuration(int32_t effectId);
