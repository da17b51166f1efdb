// CLevel150Effect: the bubble columns' fade-and-restart cycle and the flat rings' pulse.
#include "effect/classes/level150_effect.h"

#include <cstdio>

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"
#include "render/texture_cache.h"

namespace {

// Draws an aura of bubble-textured upright rings, which fade and start again, around flat rings
// that pulse on the ground. Init must load the bubble images before MakeColumns, which hands them
// out. The columns' corners are built once, through one shared chain, and from then on only their
// matrices change. Each update advances the tilt, scale and alpha cycle, and drawing picks the
// bubble image from the particle's age.
constexpr float kAuraQuarterTurn = 1.570796f, kAuraRingOffset = 2.7925262f;

// A column's far length: the radius swelling by 15 % along sin(9 i).
float ColumnReach(float radius, int32_t index) { return radius + radius * 0.15f * SinDeg(9 * index); }

}  // namespace

CLevel150Effect::~CLevel150Effect() = default;

int32_t CLevel150Effect::BubbleImage(int32_t age) {
    // The second modulo keeps the result at 1 or more for negative ages too: age 0 gives image 1
    // and age -1 gives the last one.
    return (age % kBubbleImages + kBubbleImages) % kBubbleImages + 1;
}

void CLevel150Effect::Init() {
    for (int32_t image = 1; image <= kBubbleImages; ++image) {
        char name[32];
        std::snprintf(name, sizeof name, "effect\\W_bubble%02d.tga", image);
        m_bubbles[size_t(image - 1)] = g_textureCache.GetTexture(name);
    }
    MakeColumns(45);
    MakeColumns(25);
    MakeRings(2);
    MakeRings(3);
}

void CLevel150Effect::MakeColumns(int32_t a) {
    const bool yellow = m_kind == kYellowKind;
    for (int32_t row = 0; row < kColumnRows; ++row)
        for (int32_t i = 0; i < kColumnSegments; ++i) {
            CParticle* p = TakeEffectParticle(*this, i, row);
            if (!p) continue;
            p->m_texture = m_bubbles[size_t(i) % kBubbleImages];
            p->m_state = 4;
            // Each row starts 45 fainter than the one before: with a = 45 the first is 180 and the
            // second 135, with a = 25 they are 160 and 115.
            p->m_alpha = a + 135 - 45 * row;
            p->m_angle = float((180 + 90 * row) % 360);
            p->m_data[1] = 360;
            p->m_speed = float(30 - row);
            p->m_scale = 3.5f;
            p->m_data[0] = 80;
            p->m_data[2] = 0;
            p->m_age = 0;
            UprightRingForm form;
            form.y0 = 5;
            // The length includes the swell along the ring, and MoveColumn divides by this same
            // value, so the two must stay in step.
            form.length = ColumnReach(p->m_speed, i);
            BuildUprightSegment(*p, m_chain, form);
            p->SetColor(yellow ? 255 : 100, yellow ? 255 : 100, yellow ? 100 : 255);
            m_columns.push_back(p);
        }
}

void CLevel150Effect::MakeRings(int32_t a) {
    const bool yellow = m_kind == kYellowKind;
    // The strength of the weaker colour channels: the ring made with 3 is (35, 35, 255), or (255,
    // 255, 35) for the yellow kind.
    const int32_t c = a == 3 ? 35 : 105;
    for (int32_t i = 0; i < 2; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0);
        if (!p) continue;
        // The two rings of a pair start half a turn apart, so one is widest when the other is
        // narrowest.
        p->m_data[0] = float(180 * i);
        p->m_alpha = 200;
        p->m_age = 0;
        p->SetTexture(a == 3 ? "effect\\cir0002.tga" : "effect\\emp shock.tga");
        p->m_data[3] = a == 3 ? 18.0f : 11.0f;
        p->SetColor(yellow ? 255 : c, yellow ? 255 : c, yellow ? c : 255);
        m_rings.push_back(p);
    }
}

void CLevel150Effect::MoveColumn(CParticle& p) {
    int32_t tilt = TruncClamped(p.m_data[0], -360000, 360000) - 1;
    int32_t alpha = p.m_alpha;
    // At the lowest tilt the alpha is dropped to 0, which makes the fading branch below start the
    // cycle again.
    if (tilt < 10) {
        tilt = 10;
        alpha = 0;
    }
    float scale = p.m_scale + 0.07f;
    // A restarted column grows from 2.87 by 0.07 a frame, gaining 10 alpha for about nine frames
    // until it reaches 3.5. After that it loses 3 a frame, and at 0 it goes back to tilt 74 and
    // scale 2.87. Columns fresh from Init are already at 3.5 and so begin by fading.
    if (scale < 3.5f) {
        alpha += 10;
    } else if ((alpha -= 3) <= 0) {
        alpha = 0;
        tilt = 74;
        scale = 2.87f;
    }
    p.m_scale = scale;
    p.m_alpha = alpha;
    p.m_data[0] = float(tilt);
    const float radius = p.m_speed;
    // Dividing by the built length cancels the swell, so all segments of a row come to the same
    // length, sin(tilt) times the radius: 15 for a tilt of 30 and a radius of 30.
    p.m_matrix.MakeScale(scale * 0.5f, SinDeg(tilt) * radius / ColumnReach(radius, p.m_index), scale * 0.5f);
}

void CLevel150Effect::UpdateParticles() {
    for (CParticle* p : m_columns) {
        p->m_pos = m_pos;
        MoveColumn(*p);
        ++p->m_age;
    }
    const CEffectHost* host = GetEffectHost();
    const int32_t longitude = host ? TruncClamped(host->GetCameraLongitude(), -360000, 360000) : 0;
    for (CParticle* p : m_rings) {
        p->m_pos = m_pos;
        int32_t w = TruncClamped(p->m_data[0], -360000, 360000) + 3;
        if (w >= 360) w -= 360;
        p->m_data[0] = float(w);
        const float pulse = p->m_data[3];
        // A pulse of 18 moves the scale between 13.6 and 17.2, and 11 between 8.7 and 10.9. At 3
        // degrees a frame one pulse takes 120 frames.
        const float f = SinDeg(w) * pulse * 0.1f + 1.0f + pulse * 0.8f;
        p->m_matrix.MakeScale(f, f, 1);
        p->m_matrix.AppendXRotation(kAuraQuarterTurn);
        // Taking off the camera's longitude turns the rings along with the view; without a host it
        // counts as 0.
        p->m_matrix.AppendYRotation(float(23 * p->m_index) * kEffectDegToRad - kAuraRingOffset -
                                    float(longitude) * kEffectDegToRad);
        ++p->m_age;
    }
}

void CLevel150Effect::RenderParticles() {
    for (CParticle* p : m_columns) {
        if (p->m_index < 1) continue;
        p->m_texture = m_bubbles[size_t(BubbleImage(p->m_age) - 1)];
        // Each segment shows its own strip of the image, a twenty-first wide: index 1 runs from
        // 1/21 to 2/21, and index 20 ends at 1.
        p->Render(false, 0, 1, float(p->m_index) / 21, float(p->m_index + 1) / 21, 0, true);
    }
    for (CParticle* p : m_rings) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CLevel150Effect::FreeParticles() {
    GiveBackParticles(m_columns);
    GiveBackParticles(m_rings);
}

// Recolours the particles already taken, replacing the tint chosen by kind, so it has an effect
// only after Init.
void CLevel150Effect::SetColor(int red, int green, int blue) {
    SetParticlesColor(m_columns, red, green, blue);
    SetParticlesColor(m_rings, red, green, blue);
}

void CLevel150Effect::SetDestBlend(int value) {
    SetParticlesDestBlend(m_columns, value);
    SetParticlesDestBlend(m_rings, value);
}
