// The cloud ribbons' turn, spread, growth and fade.
#include "effect/classes/cloud_ribbon.h"

#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"

// Chains a ribbon's segments through shared state: segment 0 loads its own stored values, and each
// segment adds its increments and writes the result to its particle.
bool AdvanceCloudRibbon(CParticle& p, CloudRibbonState& state) {
    if (p.m_index == 0) {
        state.angle = TruncClamped(p.m_angle, -3600000, 3600000);
        state.span = TruncClamped(p.m_data[1], -360000, 360000);
        state.alpha = p.m_alpha;
        state.radius = p.m_scale;
        state.latched = true;
    }
    if (!state.latched) return false;
    state.angle += 5;
    // Only the particle's copy is wrapped; the state runs on until the next segment 0.
    p.m_angle = float(state.angle % 360);
    state.span = std::min(180, state.span + 3);
    p.m_data[1] = float(state.span);
    const int32_t f = p.m_age;
    if (f <= 12) {
        ++state.alpha;
        p.m_alpha = state.alpha;
        return true;
    }
    state.radius += 0.1f;
    p.m_scale = state.radius;
    if (f > 50) {
        state.alpha = std::max(0, state.alpha - 1);
        p.m_alpha = state.alpha;
    }
    return true;
}
