// CStarEffect: each star's picture cycle, brightening and fading life, drift and pulse.
#include "effect/classes/star_effect.h"

#include <algorithm>
#include <cstdio>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"
#include "render/texture_cache.h"

namespace {

// The star's data words: two wander pairs (angle, target), life, picture, base size, pulse phase.
constexpr size_t kStarLife = 6, kStarPicture = 7, kStarBase = 8, kStarPhase = 9;
constexpr float kStarDrift = 0.05f;

// Gives 25 to 224. SetupStar picks the sign separately, so on both ground axes a new star starts
// at least 25 away from the effect.
float StarSpread() { return float(25 + EffectRand() % 200); }

// One wander pair: the angle walks a degree a frame toward its target and, on reaching it, picks
// a new target on the far side.
void WanderPair(float& angleWord, float& targetWord) {
    // The clamp keeps both words within 0 to 359, whatever the floats hold.
    int32_t n = TruncClamped(angleWord, 0, 359), t = TruncClamped(targetWord, 0, 359);
    if (t > n) {
        n = std::min(n + 1, 359);
        // Arriving at 100 from below draws a new target from 0 to 99, so the angle turns back. The
        // test for 0 avoids a modulo by zero.
        if (n >= t) t = n == 0 ? 0 : EffectRand() % n;
    } else {
        n = std::max(n - 1, 0);
        // Arriving at 50 from above draws a target from 310 to 359.
        if (n <= t) t = n == 0 ? 359 : 359 - EffectRand() % n;
    }
    angleWord = float(n);
    targetWord = float(t);
}

}  // namespace

CStarEffect::~CStarEffect() = default;

void CStarEffect::Init() {
    for (int32_t k = 0; k < kPictures; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "effect\\star%02d.bmp", k + 1);
        // Fetched once here; stars later just switch between these pointers.
        m_pictures[size_t(k)] = g_textureCache.GetTexture(name);
    }
    m_particles.reserve(size_t(kRows * kPerRow));
    for (int32_t row = 0; row < kRows; ++row)
        for (int32_t i = 0; i < kPerRow; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, row);
            if (!p) continue;
            SetupStar(*p);
            m_particles.push_back(p);
        }
}

// Used by Init and again by Twinkle when a star has faded out, so it has to reset everything the
// update steps carry from frame to frame.
void CStarEffect::SetupStar(CParticle& p) {
    p.m_age = 0;
    p.m_alpha = 0;
    for (size_t k = 2; k <= 5; ++k) p.m_data[k] = float(EffectRand() % 360);
    p.m_data[kStarLife] = float(300 + EffectRand() % 200);
    p.m_data[kStarPicture] = 1.0f;
    p.m_data[kStarBase] = float(20 + EffectRand() % 20);
    p.m_data[kStarPhase] = float(EffectRand() % 360);
    p.m_texture = m_pictures[0];
    const float z = StarSpread();
    const float y = float(80 + EffectRand() % 10);
    const float x = StarSpread();
    const bool westward = EffectRand() % 2 == 0, northward = EffectRand() % 2 == 0;
    // The two signs are drawn independently, which spreads the stars over all four quadrants.
    p.m_move = {westward ? -x : x, y, northward ? -z : z};
}

void CStarEffect::CyclePicture(CParticle& p) {
    if (p.m_age % kPictureFrames != 0) return;
    // The clamp and the wrap below keep the picture between 1 and kPictures, so picture - 1 is a
    // valid index.
    int32_t picture = TruncClamped(p.m_data[kStarPicture], 0, kPictures) + 1;
    if (picture > kPictures) picture = 1;
    p.m_data[kStarPicture] = float(picture);
    p.m_texture = m_pictures[size_t(picture - 1)];
}

void CStarEffect::Twinkle(CParticle& p) {
    int32_t a = p.m_alpha;
    // Eighty steps of 3 bring a new star from 0 to 240.
    if (p.m_age < 80) a += 3;
    // Once past its life of 300 to 499 frames the star loses 1 a frame, so fading from 240 takes
    // about 240 frames more.
    if (p.m_age > TruncClamped(p.m_data[kStarLife], 0, 1000000)) {
        // The local alpha is still 1 or less after the reset, so the write at the end stores 0, as
        // SetupStar did.
        if (a <= 1) SetupStar(p);
        --a;
    }
    // Never below 0: a negative alpha would pack into a fully bright colour for a frame.
    p.m_alpha = std::max(a, 0);
}

void CStarEffect::Wander(CParticle& p) {
    WanderPair(p.m_data[2], p.m_data[3]);
    WanderPair(p.m_data[4], p.m_data[5]);
    p.m_move.x += SinDeg(int32_t(p.m_data[2])) * kStarDrift;
    p.m_move.z += SinDeg(int32_t(p.m_data[4])) * kStarDrift;
    // Adds to the effect position that UpdateParticles has just put into m_pos; without that reset
    // the offset would pile up every frame. The height comes from m_move alone and ignores the
    // effect's own y.
    p.m_pos = {p.m_pos.x + p.m_move.x, p.m_move.y, p.m_pos.z + p.m_move.z};
}

void CStarEffect::Pulse(CParticle& p) {
    int32_t phase = TruncClamped(p.m_data[kStarPhase] + 1, 0, 720);
    if (phase > 359) phase -= 360;
    p.m_data[kStarPhase] = float(phase);
    const float base = p.m_data[kStarBase];
    // The size swings 5 percent either way, so a base of 20 runs between 19 and 21 over 360
    // frames.
    p.m_scale = base + base * SinDeg(phase) * 0.05f;
}

void CStarEffect::Orient(CParticle& p, float latitude) {
    p.m_matrix.MakeScale(p.m_scale, p.m_scale, 1);
    p.m_matrix.AppendXRotation(latitude * kEffectDegToRad);
}

void CStarEffect::UpdateParticles() {
    const CEffectHost* host = GetEffectHost();
    const float latitude = host ? host->GetCameraLatitude() : 0;
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        CyclePicture(*p);
        Twinkle(*p);
        Wander(*p);
        Pulse(*p);
        // Has to come after Pulse, since the matrix is built from the scale that Pulse sets.
        Orient(*p, latitude);
        ++p->m_age;
    }
}

void CStarEffect::RenderParticles() {
    for (CParticle* p : m_particles) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CStarEffect::FreeParticles() { GiveBackParticles(m_particles); }
