// The effect code's numeric helpers.
#include "effect/framework/effect_math.h"

#include <cmath>
#include <cstdlib>

#include "effect/framework/effect_values.h"

namespace {

constinit uint32_t& g_randState = g_effectValuesObject.Object().randState;

}  // namespace

int32_t TruncClamped(float x, int32_t lo, int32_t hi) {
    if (!(x >= float(lo))) return lo;
    if (x >= float(hi)) return hi;
    return int32_t(x);
}

float RadToDeg(float x) { return x / kEffectPi * 180; }

float RandomTenths(float a, float b) {
    if (a == b) return a;
    constexpr int32_t kLimit = 1 << 28;
    const int32_t lo = TruncClamped(a * 10, -kLimit, kLimit), hi = TruncClamped(b * 10, -kLimit, kLimit);
    const int32_t r = EffectRand() % (std::abs(hi - lo) + 1);
    return float(lo + r) * 0.1f;
}

float VectorAngleDeg(float x, float y) {
    const float length = std::sqrt(x * x + y * y);
    if (length == 0) return 0;
    // Rounding may put the cosine a hair outside -1..1, where acos gives NaN.
    const float degrees = RadToDeg(std::acos(std::fmin(1.0f, std::fmax(-1.0f, x / length))));
    return y < 0 ? 360 - degrees : degrees;
}

// A linear congruential sequence: cheap, and the same on every platform.
int EffectRand() {
    g_randState = g_randState * 214013u + 2531011u;
    return int((g_randState >> 16) & 0x7FFF);
}

void SeedEffectRand(uint32_t seed) { g_randState = seed; }
