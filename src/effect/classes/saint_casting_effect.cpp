// CSaintCastingEffect: the layers and colours by kind, the rows' delays and the walls' pulse.
#include "effect/classes/saint_casting_effect.h"

#include <algorithm>

#include "actor/actor_seams.h"
#include "effect/framework/effect_math.h"
#include "math/trig_tables.h"

namespace {

// The two layers' textures and alphas of a kind.
struct SaintLayers {
    int32_t kind;
    const char* first;
    int32_t firstAlpha;
    const char* second;
    int32_t secondAlpha;
    // Decides whether Init plays the start sound; it is off for kinds 367 and 826.
    bool sound;
};

constexpr const char* kSaintYellow = "effect\\ring_yellow.tga";
constexpr const char* kSaintWhite = "effect\\ring_white.tga";
constexpr const char* kSaintRed = "effect\\ring_red.tga";
constexpr const char* kSaintBlue = "effect\\ring_blue.tga";
constexpr const char* kSaintBlack = "effect\\ring_black.tga";

constexpr SaintLayers kSaintLayerTable[] = {
    {12, kSaintYellow, 0, kSaintYellow, 0, true}, {58, kSaintWhite, 0, kSaintWhite, 0, true},
    {342, kSaintRed, 45, kSaintRed, 25, true},    {367, kSaintWhite, 0, kSaintYellow, 0, false},
    {441, kSaintBlue, 0, kSaintBlue, 0, true},    {454, kSaintBlack, 0, kSaintBlack, 0, true},
    {564, kSaintRed, 45, kSaintRed, 25, true},    {826, kSaintBlack, 0, kSaintBlack, 0, false},
    {911, kSaintWhite, 0, kSaintWhite, 0, true},
};

constexpr int32_t kSaintFadedKind = 342, kSaintSoftKind = 367;

bool IsSaintBlackKind(int32_t kind) { return kind == 454 || kind == 826; }

}  // namespace

void CSaintCastingEffect::Init() {
    const SaintLayers* layers = nullptr;
    for (const SaintLayers& row : kSaintLayerTable)
        if (row.kind == m_kind) layers = &row;
    if (layers) {
        if (layers->sound) PlayWaveFromPlayer("effect\\EF_BeginSpell.wav", m_pos);
        MakeLayer(layers->first, layers->firstAlpha);
        MakeLayer(layers->second, layers->secondAlpha);
    }
    // Runs even when the table has no row for the kind: such an effect makes no particles but
    // still gets a lifetime.
    SetLifetime();
}

// Adds 4 rows of 21 segments, so the two calls in Init ask for 168 particles in all, kept in one
// list.
void CSaintCastingEffect::MakeLayer(const char* texture, int32_t alpha) {
    for (int32_t r = 0; r < kRows; ++r)
        for (int32_t i = 0; i < kSegments; ++i) {
            CParticle* p = TakeSegment(i, r);
            if (!p) continue;
            p->SetTexture(texture);
            // Must be set before SetupSegment, which adds to it for kind 342.
            p->m_alpha = alpha;
            SetupSegment(*p, m_kind);
            SetSegmentColor(*p, m_kind);
            m_particles.push_back(p);
        }
}

void CSaintCastingEffect::SetupSegment(CParticle& p, int32_t kind) const {
    const int32_t r = p.m_step;
    p.m_data[1] = 360;
    p.m_data[0] = 80;
    // Rows 0 to 3 start at 180, 270, 0 and 90 degrees.
    p.m_angle = float((r + 2) * 90 % 360);
    p.m_scale = 4.1f;
    RibbonHeight(p) = 0;
    // m_speed holds the wall's height here, not a speed: 20 down to 17 by row, or 15 down to 12
    // for kind 367.
    p.m_speed = float((kind == kSaintSoftKind ? 15 : 20) - r);
    if (kind == kSaintFadedKind) {
        // Inner rows start brighter. In the first layer, with 45 from the table, row 0 gets 180
        // and row 3 gets 45. This kind also returns before the row delay below, so its age is left
        // as it is.
        p.m_alpha += (3 - r) * 45;
        return;
    }
    p.m_alpha = 0;
    // UpdateSegment ignores a segment until its age passes 0, so every row begins 5 frames after
    // the one before it and row 3 begins 15 frames after row 0.
    p.m_age = -5 * r;
}

void CSaintCastingEffect::SetSegmentColor(CParticle& p, int32_t kind) {
    switch (kind) {
        case 12: p.SetColor(255, 255, 170); break;
        case 342:
        case 564: p.SetColor(255, 89, 182); break;
        case 441: p.SetColor(100, 100, 255); break;
        case 454:
        case 826: p.SetColor(50, 50, 50); break;
        case 911: p.SetColor(100, 255, 100); break;
        // Kinds 58 and 367 come here and keep the colour the particle already has.
        default: break;
    }
}

void CSaintCastingEffect::SetLifetime() {
    switch (m_kind) {
        case 12:
        case 58: m_lifetime = 56; break;
        case 342: m_lifetime = 1000; break;
        default: m_lifetime = 60; break;
    }
}

void CSaintCastingEffect::UpdateParticles() {
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        UpdateSegment(*p);
        ++p->m_age;
    }
}

void CSaintCastingEffect::UpdateSegment(CParticle& p) {
    const int32_t f = p.m_age;
    if (f <= 0) return;
    const bool soft = m_kind == kSaintSoftKind;
    float radius = p.m_scale + 0.07f;
    int32_t tilt = TruncClamped(p.m_data[0], -360000, 360000) - 1;
    // The tilt drops a degree a frame and stops at 10. Alpha is cleared there, which lets the
    // fading branch below restart the wall.
    if (tilt < 10) {
        tilt = 10;
        p.m_alpha = 0;
    }
    // The radius decides the phase: it grows 0.07 a frame, brightening the wall below 4.0 and
    // fading it from there on. After a restart at 3.37 that is eight or nine brightening frames. A
    // wall set up with alpha 0 at scale 4.1 goes straight into the fading branch, so it restarts
    // on its first active frame.
    if (radius < 4.0f) {
        p.m_alpha += soft ? 5 : 10;
    } else {
        p.m_alpha -= 3;
        if (p.m_alpha <= 0) {
            p.m_alpha = 0;
            // The wall restarts small and steep while the effect has 30 frames or more to go.
            if (f < m_lifetime - 30) {
                tilt = soft ? 64 : 74;
                radius = 3.37f;
            }
        }
    }
    p.m_scale = radius;
    p.m_data[0] = float(tilt);
    const int32_t r = p.m_step;
    // Rows sit a quarter turn apart, and rows 2 and 3 pulse twice as fast. At age 10, row 1 is at
    // 100 degrees and row 2 at 200.
    const int32_t phase = (90 * r + (r < 2 ? f : 2 * f)) % 360;
    const float height = p.m_speed;
    // The height swings by up to 30 percent, so a wall of 20 moves between 14 and 26. Over indices
    // 0 to 20 the first sine runs from 0 to 180 degrees: the middle swings most, and both ends
    // stay at the plain height and so match each other.
    BuildWallSegment(p, height + height * 0.3f * SinDeg(9 * p.m_index) * SinDeg(phase));
}

void CSaintCastingEffect::DrawSegment(CParticle& p) const {
    if (IsSaintBlackKind(m_kind)) p.m_destBlend = 6;
    // Segment 0 is updated like the others but has no predecessor to join, so it is not drawn.
    if (p.m_index >= 1) RenderRingSegment(p, 0);
}

void CSaintCastingEffect::RenderParticles() {
    for (CParticle* p : m_particles) DrawSegment(*p);
}
