// CHealEffect: the schedule of each kind, the two ring lists' builders and the sparks.
#include "effect/classes/heal_effect.h"
#include "core/mode_msgs.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "core/mode_bridge.h"
#include "effect/classes/casting_rings.h"
#include "effect/classes/effect_particles.h"
#include "effect/classes/facing_square.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/particle.h"
#include "math/trig_tables.h"
#include "render/texture_cache.h"

namespace {

// What a kind builds: ring variants at steps 0 and 1 (-1: none), sparks of one variant at steps
// up to a limit that are multiples of 6, and of another at steps up to 50 with step mod 9 = 2.
struct HealSchedule {
    int32_t kind;
    int32_t firstAt0, secondAt0, firstAt1, secondAt1;
    // A negative variant switches its sparks off, and the limit is then not read.
    int32_t sparks, sparksUntil, lateSparks;
};

// Kind 325, for example, makes rings of variant 1 at step 0 and of variant 2 at step 1. Its sparks
// of variant 1 come at steps 0, 6 and so on to 48, nine batches, and those of variant 2 at 2, 11,
// 20, 29, 38 and 47, six batches: 60 sparks in all.
constexpr HealSchedule kHealSchedules[] = {
    {253, 5, 5, -1, -1, -1, 0, -1},  {312, 4, -1, -1, -1, 4, 50, -1}, {313, 0, 0, -1, -1, 0, 50, -1},
    {320, 3, -1, -1, -1, 3, 25, -1}, {325, 1, 1, 2, 2, 1, 50, 2},
};

// The look of one pair of rings. The second ring of the pair gets radiusPerHalf added once to its
// radius, and fade is the age from which the alpha falls.
struct HealRingLook {
    const char* texture;
    int32_t red, green, blue;
    float width, radius, radiusPerHalf;
    int32_t fade;
};

constexpr const char* kRingWhite = "effect\\ring_white.tga";
constexpr const char* kAlphaDown = "effect\\alpha_down.tga";
constexpr const char* kRingBlue = "effect\\ring_blue.tga";

// By variant; the width and radius of variants 3 and 4 take random parts added in MakeFirstRings.
constexpr HealRingLook kFirstRingLooks[] = {
    {kRingWhite, 140, 210, 140, 60, 4.6f, 0.4f, 60}, {kRingWhite, 140, 210, 140, 60, 4.6f, 0.4f, 40},
    {kAlphaDown, 140, 210, 140, 90, 4.2f, 0.1f, 40}, {kAlphaDown, 255, 255, 255, 0, 4.5f, 0.2f, 30},
    {kAlphaDown, 140, 210, 140, 40, 4.6f, 0.2f, 60}, {kRingBlue, 100, 100, 255, 60, 4.6f, 0.4f, 40},
};
// Variants 3 and 4 have no second rings.
constexpr HealRingLook kSecondRingLooks[] = {
    {kRingWhite, 140, 210, 140, 12, 5.0f, 0.2f, 60},
    {kRingWhite, 140, 210, 140, 18, 5.0f, 0.2f, 40},
    {kAlphaDown, 140, 210, 140, 10, 5.3f, 0.1f, 30},
    {nullptr, 0, 0, 0, 0, 0, 0, 0},
    {nullptr, 0, 0, 0, 0, 0, 0, 0},
    {kRingBlue, 100, 100, 255, 18, 5.0f, 0.2f, 40},
};

struct SparkLook {
    float size;
    int32_t sizeSpread;
    float rise;
};
constexpr SparkLook kSparkLooks[] = {
    {2.0f, 10, 0.4f}, {2.0f, 10, 0.6f}, {0.4f, 40, 0.4f}, {2.0f, 10, 0.4f}, {2.0f, 10, 0.3f}};

const HealSchedule* HealScheduleOf(int32_t kind) {
    for (const HealSchedule& row : kHealSchedules)
        if (row.kind == kind) return &row;
    return nullptr;
}

// Ages 0 to 15 add 5 each, so a ring peaks at 80, and the fall of 2 a frame then takes 40 frames.
// A fade age of 60 brings it to 0 at age 99, just inside the lifetime of 100. The fall is tested
// first, so a fade age below 16 would cut the rise short; a negative one means no fall.
void FadeHealRing(CParticle& p, int32_t fade) {
    if (fade >= 0 && p.m_age >= fade)
        p.m_alpha = std::max(0, p.m_alpha - 2);
    else if (p.m_age < 16)
        p.m_alpha = std::min(180, p.m_alpha + 5);
}

// Sets what both ring lists share and leaves tilt, angle, width and radius to the caller. The half
// is stored as the particle's step, which later sets the ripple speed of the first rings. Returns
// null when no particle is to be had, and callers skip that segment.
CParticle* TakeHealRingSegment(CEffect& effect, int32_t index, int32_t half, const HealRingLook& look) {
    CParticle* p = TakeEffectParticle(effect, index, half);
    if (!p) return nullptr;
    p->m_data[1] = 360;
    p->m_alpha = 0;
    p->m_data[2] = 0;
    p->SetTexture(look.texture);
    p->SetColor(look.red, look.green, look.blue);
    return p;
}

bool OnDimmedHealMap() {
    // The mode's numeric answer is used as a pointer to the map name; null counts as a map without
    // dimming.
    const auto* name = reinterpret_cast<const char*>(SendMsgToCurrentMode(mode_msgs::kMapName, 0, 0, 0, 0));
    return name && std::strcmp(name, "lum_vale01.rsw") == 0;
}

}  // namespace

CHealEffect::~CHealEffect() = default;

// Only the textures are fetched here, so that sparks can switch between them by pointer. Rings and
// sparks come later, from RunSchedule during the updates.
void CHealEffect::Init() {
    m_lifetime = 100;
    m_sparkTexture = g_textureCache.GetTexture("effect\\pok1.tga");
    m_twinkleTexture = g_textureCache.GetTexture("effect\\pok3.tga");
}

// Runs before m_step is advanced, so each step is handled once and step 0 belongs to the first
// update. A kind without a row builds nothing, and the effect lives out its time empty.
void CHealEffect::RunSchedule() {
    const HealSchedule* row = HealScheduleOf(m_kind);
    if (!row) return;
    const int32_t first = m_step == 0 ? row->firstAt0 : m_step == 1 ? row->firstAt1 : -1;
    const int32_t second = m_step == 0 ? row->secondAt0 : m_step == 1 ? row->secondAt1 : -1;
    if (first >= 0) MakeFirstRings(first);
    if (second >= 0) MakeSecondRings(second);
    // The limit is included but must also be a multiple of 6: a limit of 25 gives batches at 0, 6,
    // 12, 18 and 24.
    if (row->sparks >= 0 && m_step <= row->sparksUntil && m_step % 6 == 0) MakeSparks(row->sparks);
    if (row->lateSparks >= 0 && m_step <= 50 && m_step % 9 == 2) MakeSparks(row->lateSparks);
}

void CHealEffect::MakeFirstRings(int32_t variant) {
    if (variant < 0 || variant >= int32_t(std::size(kFirstRingLooks))) return;
    const HealRingLook& look = kFirstRingLooks[variant];
    m_firstFade = look.fade;
    // Drawn once, so in variant 3 both rings share one width between 40 and 59; the other variants
    // do not use it.
    const int32_t spread = 40 + EffectRand() % 20;
    for (int32_t half = 0; half < 2; ++half) {
        const int32_t start = EffectRand() % 360;
        for (int32_t i = 0; i < kRingSegments; ++i) {
            CParticle* p = TakeHealRingSegment(*this, i, half, look);
            if (!p) continue;
            p->m_data[0] = 90;
            p->m_speed = variant == 3 ? float(spread) : look.width;
            // The first ring is multiplied by 0 and keeps its width of 40. In the second, each
            // segment draws its own 40 to 59, which makes the edge uneven.
            if (variant == 4) p->m_speed += float(half * (EffectRand() % 20));
            // Variants 3 and 4 start each ring at a random angle; the others set the two rings
            // exactly half a turn apart.
            p->m_angle = float(variant == 3 || variant == 4 ? start : 180 * half);
            p->m_scale = look.radius + look.radiusPerHalf * float(half);
            if (variant == 3) p->m_scale += 0.005f * float(EffectRand() % 100);
            p->ResetCorners();
            m_firstRings.push_back(p);
        }
    }
}

void CHealEffect::MakeSecondRings(int32_t variant) {
    // Variants without second rings have a null texture and leave here, before m_secondFade is
    // touched.
    if (variant < 0 || variant >= int32_t(std::size(kSecondRingLooks)) || !kSecondRingLooks[variant].texture)
        return;
    const HealRingLook& look = kSecondRingLooks[variant];
    // One fade age serves the whole list. Kind 325 sets 40 at step 0 and 30 at step 1, so both of
    // its sets fade from age 30.
    m_secondFade = look.fade;
    for (int32_t pass = 0; pass < 2; ++pass) {
        const int32_t start = EffectRand() % 360;
        for (int32_t i = 0; i < kRingSegments; ++i) {
            CParticle* p = TakeHealRingSegment(*this, i, pass, look);
            if (!p) continue;
            p->m_angle = float(start);
            p->m_speed = look.width;
            p->m_scale = look.radius + look.radiusPerHalf * float(pass);
            // The tilts are 50 and 48, or 46 and 44 for variant 2, so the two rings do not lie on
            // each other.
            p->m_data[0] = float((pass == 0 ? 50 : 48) - (variant == 2 ? 4 : 0));
            p->ResetCorners();
            m_secondRings.push_back(p);
        }
    }
}

void CHealEffect::MakeSparks(int32_t variant) {
    if (variant < 0 || variant >= int32_t(std::size(kSparkLooks))) return;
    const SparkLook& look = kSparkLooks[variant];
    for (int32_t i = 0; i < kSparksPerCall; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0);
        if (!p) continue;
        p->m_texture = m_sparkTexture;
        p->m_alpha = 0;
        p->m_angle = 0;
        p->m_data[1] = 0;
        const float moveX = float(EffectRand() % 13 - 6);
        // Both offsets are whole units from -6 to 6, so the sparks start scattered over a square
        // around the effect.
        p->m_move = {moveX, 0, float(EffectRand() % 13 - 6)};
        p->SetColor(220, 250, 220);
        p->ResetCorners();
        m_sparks.push_back(p);
        p->m_scale = look.size + 0.1f * float(EffectRand() % look.sizeSpread);
        p->m_data[2] = look.rise + 0.01f * float(EffectRand() % 40);
    }
}

void CHealEffect::MoveSpark(CParticle& p, bool dimmed) {
    const int32_t a = p.m_age;
    // The second modulo keeps the angle within 0 to 359 when it passes zero: 0 - 5 gives -5, which
    // becomes 355.
    p.m_data[1] = float(((TruncClamped(p.m_data[1], -360000, 360000) - 5) % 360 + 360) % 360);
    int32_t alpha = p.m_alpha;
    if (a <= 10) {
        // With the 3 taken off below, ages 0 to 10 gain 12 each and reach 132. The spark then
        // loses 3 a frame and is gone at age 54.
        alpha += 15;
    } else if (m_kind != 312) {
        // The four sparks of a batch twinkle in turn, for two frames each: index 3 at ages 14 and
        // 15, index 0 at 35 and 36. Kind 312 keeps the plain texture.
        const int32_t twinkle = 35 - 7 * p.m_index;
        p.m_texture = a == twinkle || a == twinkle + 1 ? m_twinkleTexture : m_sparkTexture;
    }
    p.m_alpha = std::max(0, alpha - 3);
    p.m_move.y -= p.m_data[2];
    // The cap is written back to the particle, so on the dimmed map the fall starts from 100 and
    // not from 132.
    if (dimmed && p.m_alpha > 100) p.m_alpha = 100;

    const FacingSquare square = TurnFacingSquare(CameraFacingTurn(), TruncClamped(p.m_data[1], 0, 359));
    PlaceFacingSquare(p, square, p.m_move, p.m_scale);
}

void CHealEffect::UpdateParticles() {
    RunSchedule();
    ++m_step;
    // The width moves between half of m_speed and all of it: 60 gives 30 to 60.
    const auto widthOf = [](const CParticle& p, int32_t turn) {
        const float s = p.m_speed;
        return SinDeg(turn % 360) * s * 0.25f + s * 0.75f;
    };
    for (CParticle* p : m_firstRings) {
        p->m_pos = m_pos;
        FadeHealRing(*p, m_firstFade);
        // The step makes the ripple run at 4 degrees a frame in the first ring and 3 in the
        // second, so they drift apart. At 34 degrees a segment, the 20 steps of a ring hold nearly
        // two waves.
        BuildRisingRingSegment(*p, m_firstChain, widthOf(*p, (4 - p->m_step) * p->m_age + 34 * p->m_index));
        ++p->m_age;
    }
    for (CParticle* p : m_secondRings) {
        p->m_pos = m_pos;
        FadeHealRing(*p, m_secondFade);
        BuildRisingRingSegment(*p, m_secondChain, widthOf(*p, 2 * (p->m_age + 17 * p->m_index)));
        ++p->m_age;
    }
    // The map is asked for once per update, and only while there are sparks to dim.
    const bool dimmed = !m_sparks.empty() && OnDimmedHealMap();
    for (CParticle* p : m_sparks) {
        p->m_pos = m_pos;
        MoveSpark(*p, dimmed);
        ++p->m_age;
    }
}

void CHealEffect::RenderParticles() {
    // Each ring starts again at index 0, which is not drawn, so 21 segments show 20 pieces.
    for (CParticle* p : m_firstRings)
        if (p->m_index > 0) RenderRingSegment(*p, 0);
    for (CParticle* p : m_secondRings)
        if (p->m_index > 0) RenderRingSegment(*p, 0);
    for (CParticle* p : m_sparks) p->Render(false, 0, 1, 0, 1, 0, true);
}

void CHealEffect::FreeParticles() {
    GiveBackParticles(m_firstRings);
    GiveBackParticles(m_secondRings);
    GiveBackParticles(m_sparks);
}
