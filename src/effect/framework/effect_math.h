// The numeric helpers of the effect code: angles, packed colours, clamped truncation and the
// effects' own reseedable random numbers.
#pragma once
#include <cstdint>

inline constexpr float kEffectPi = 3.141592f;
inline constexpr float kEffectDegToRad = kEffectPi / 180;

constexpr uint32_t PackArgb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a & 0xFF) << 24 | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

// x truncated toward zero, limited to lo..hi first, so a file's wild value never overflows; NaN
// gives lo.
int32_t TruncClamped(float x, int32_t lo, int32_t hi);

float RadToDeg(float x);
// a when a equals b, otherwise a tenth-step value from a to b drawn with EffectRand.
float RandomTenths(float a, float b);
// The angle of (x, y) from the x axis in degrees, 0 to 360; 0 for the zero vector.
float VectorAngleDeg(float x, float y);

// 0 to 32767, from one sequence that tests reseed.
int EffectRand();
void SeedEffectRand(uint32_t seed);
