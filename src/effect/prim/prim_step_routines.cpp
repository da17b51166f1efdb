// The step routines the families share: alpha and its key tracks, the sprite frame, the trail.
#include <algorithm>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "res/action_res.h"

namespace {

// Advances a primitive's alpha, sprite frame and trail by one step. AlphaStep applies due keys,
// then oscillation, then the fades, and last moves, clamps and packs the alpha. The trail routines
// read m_alpha as it stands, so AlphaStep has to run before them for the elements to show this
// step's value. FrameStep reports through its result whether the animation goes on.
constexpr uint32_t kAlphaOscillates = 0x80, kLastFrameHolds = 0x800;

// A fade over stepsLeft steps; with none left (or a count gone negative) the alpha drops at once,
// where a division would give an infinity or, from alpha 0, a NaN that no clamp catches.
void StartFade(float& alpha, float& speed, float alphaMin, float stepsLeft, float rate) {
    if (stepsLeft <= 0) {
        alpha = alphaMin;
        speed = 0;
        return;
    }
    speed = -(alpha / stepsLeft) * rate;
}

}  // namespace

uint32_t CEffectPrim::PackedArgb(float alpha) const {
    // A fade that overshoots (or a script's negative alpha) packs as none or full, never wrapped.
    const float shown = alpha > 0 ? std::min(alpha, 255.0f) : 0.0f;
    return uint32_t(shown) << 24 | (uint32_t(m_red) & 0xFF) << 16 | (uint32_t(m_green) & 0xFF) << 8 |
           (uint32_t(m_blue) & 0xFF);
}

void CEffectPrim::AlphaStep() {
    // The shorter list sets the count, so tracks of uneven length are not read past their end.
    const auto keys = int32_t(std::min({m_keyFrames.size(), m_keyValues.size()}));
    // A key fires only on its exact frame, and the index moves on only then: a key whose frame has
    // passed, or is fractional, holds back those behind it.
    const auto keyAt = [this](int32_t k) { return m_keyFrames[size_t(k)] == float(m_frame); };
    if (m_useAlphaKeys) {
        const auto maxKeys = int32_t(std::min(size_t(keys), m_keyMaxAlpha.size()));
        if (m_keyIndex < 0 || m_keyIndex >= maxKeys) m_keyIndex = 0;
        if (maxKeys > 0 && keyAt(m_keyIndex)) {
            m_alpha = m_keyValues[size_t(m_keyIndex)];
            m_alphaMax = m_keyMaxAlpha[size_t(m_keyIndex)];
            ++m_keyIndex;
        }
    } else if (m_useSpeedKeys && m_keyIndex >= 0 && m_keyIndex < keys && keyAt(m_keyIndex)) {
        m_alphaSpeed = m_keyValues[size_t(m_keyIndex)];
        ++m_keyIndex;
    }

    // Testing the direction as well as the limit turns the speed only while it heads outward;
    // otherwise an alpha resting on a limit could flip again on the next step.
    if (m_flags & kAlphaOscillates) {
        if ((m_alphaSpeed >= 0 && m_alpha >= m_alphaMax) || (m_alphaSpeed < 0 && m_alpha <= m_alphaMin))
            m_alphaSpeed = -m_alphaSpeed;
    }

    if (m_owner && !m_ownerFadeStarted) {
        const int64_t ownerLeft = int64_t{m_owner->m_duration} - m_owner->m_frame;
        // Starts once, when the effect will end well before the primitive. With 10 effect frames
        // and 20 primitive frames left, 11 < 20, so an alpha of 200 begins to fall by 20 a step.
        if (ownerLeft + 1 < int64_t{m_duration} - m_frame) {
            m_ownerFadeStarted = 1;
            m_flags &= ~kAlphaOscillates;
            StartFade(m_alpha, m_alphaSpeed, m_alphaMin, float(ownerLeft), 1.0f);
        }
    }

    // Comes after the owner's fade, so on a shared frame this speed wins.
    if (m_frame == m_fadeOutFrame) {
        m_flags &= ~kAlphaOscillates;
        StartFade(m_alpha, m_alphaSpeed, m_alphaMin, float(int64_t{m_duration} - m_frame), m_fadeOutRate);
    }

    m_alpha += m_alphaSpeed;
    if (m_alpha < m_alphaMin) m_alpha = m_alphaMin;
    if (m_alpha > m_alphaMax) m_alpha = m_alphaMax;
    m_argb = PackedArgb(m_alpha);
}

bool CEffectPrim::FrameStep() {
    // Frame 0 divides evenly too, so the motion already advances on the first step.
    if (m_frame % Divisor(m_frameDelay) == 0) ++m_curMotion;
    const CActRes* act = GetAct();
    const int motions = act ? act->GetMotionCount(m_curAction) : 1;
    if (m_loop) {
        m_curMotion %= motions;
        return true;
    }
    if (m_curMotion < motions) return true;
    // Without the hold flag, running past the last motion reports the end; with it, an 8-motion
    // action stays on index 7.
    if (!(m_flags & kLastFrameHolds)) return false;
    m_curMotion = motions - 1;
    return true;
}

void CEffectPrim::TakeCurrentValues(PrimElement& e) const {
    e.pos = m_pos;
    std::copy(std::begin(m_corners), std::end(m_corners), e.corners);
    e.matrix = m_matrix;
    e.radius = m_radius;
    e.scale = m_scale;
    e.angleY = m_angleY;
    e.alpha = m_alpha;
    e.argb = PackedArgb(m_alpha);
}

void CEffectPrim::ShiftTrail() {
    const int n = ElementCount();
    // Runs from the tail so each element copies its neighbour before that one is overwritten.
    for (int i = n - 1; i >= 1; --i) {
        PrimElement& e = m_elements[i];
        const PrimElement& ahead = m_elements[i - 1];
        e.pos = ahead.pos;
        std::copy(std::begin(ahead.corners), std::end(ahead.corners), e.corners);
        e.radius = ahead.radius;
        e.matrix = ahead.matrix;
        e.angleY = ahead.angleY;
        // Alpha and scale are worked out afresh from the current values. With 4 elements, alpha
        // 200 gives 150, 100, 50 behind the head, and scale 8 shrinks at half that rate to 7, 6,
        // 5.
        e.alpha = m_alpha - float(i) * (m_alpha / float(n));
        e.argb = PackedArgb(e.alpha);
        e.scale = m_scale - (m_scale / float(n)) * float(i) * 0.5f;
    }
    TakeCurrentValues(m_elements[0]);
}

// Unlike ShiftTrail, gives every element the same current state and also sets its separate red,
// green and blue.
void CEffectPrim::CopyParamsToElements() {
    if (m_elementCount < 1) return;
    for (int i = 0; i < ElementCount(); ++i) {
        PrimElement& e = m_elements[i];
        TakeCurrentValues(e);
        e.red = m_red;
        e.green = m_green;
        e.blue = m_blue;
    }
}
