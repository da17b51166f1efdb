// The alpha envelopes.
#include "effect/classes/alpha_envelope.h"

#include <algorithm>

#include "effect/framework/effect.h"
#include "effect/framework/effect_math.h"

int32_t StepWholeAlpha(const CEffect& effect, int32_t fadeFrame, int32_t maximum, float& step,
                       int32_t alpha) {
    const int32_t left = effect.m_lifetime - effect.m_frame;
    // A fade frame at or past the end empties the alpha at once instead of dividing by zero.
    if (effect.m_frame == fadeFrame) step = float(left > 0 ? -(alpha / left) : -alpha);
    const int32_t next = TruncClamped(float(alpha) + step, -1000000, 1000000);
    return std::clamp(next, 0, std::max(maximum, 0));
}

float StepFloatAlpha(int32_t frame, int32_t end, int32_t fadeFrame, float maximum, float& step, float alpha) {
    const int32_t left = end - frame;
    if (frame == fadeFrame) step = left > 0 ? -(alpha / float(left)) : -alpha;
    return std::clamp(alpha + step, 0.0f, std::max(maximum, 0.0f));
}
