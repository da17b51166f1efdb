// The ground markers: their particles, turns, placement on the ground and drawing.
#include "effect/classes/ground_marker_effects.h"

#include <algorithm>

#include "actor/ground_port.h"
#include "actor/skill_unit.h"
#include "effect/classes/effect_particles.h"
#include "effect/classes/floor_decals.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/particle.h"
#include "render/texture_cache.h"

namespace {

// Marks the ground in three ways: a pair of turning decals, one scaled square, and a grid with a
// quad for every cell in range. Each effect takes its particles in Init, then recomputes their
// places from its own position on every update, so the marks follow when it moves. All three share
// the same drawing and give-back calls. Where Init takes no particle, the list stays empty and the
// later steps do nothing.
constexpr float kMarkerQuarterTurn = 1.570796f;
constexpr float kMarkerHalfTurn = 3.141592f;
// Cell markers stand this far above the ground of their own cell.
constexpr float kCellMarkerLift = 1.2f;
// Drawn on every list the renderer keeps.
constexpr int32_t kEveryList = -1;

void DrawMarkers(const std::vector<CParticle*>& particles) {
    for (CParticle* p : particles) p->Render(false, 0, 1, 0, 1, 0, true);
}

}  // namespace

CCommonFloorEffect::CCommonFloorEffect() : CEffect(kKind) {
    // One bit for each script word from the first to the last, both included: a span of four words
    // gives (1 << 4) - 1 = 15.
    m_scriptWordMask = (1u << (kLastScriptWord - kFirstScriptWord + 1)) - 1;
}

CCommonFloorEffect::~CCommonFloorEffect() = default;

void CCommonFloorEffect::Init() {
    for (int32_t i = 0; i < 2; ++i) {
        CParticle* p = TakeEffectParticle(*this, i, 0);
        if (!p) continue;
        p->SetTexture("effect\\sk_boundless.tga");
        p->m_alpha = 90;
        // The two decals start half a turn apart and turn at the same speed, so they keep that
        // distance.
        p->m_angle = float(180 * i);
        p->m_speed = 6.0f;
        p->m_scale = 5.0f;
        p->ResetCorners();
        m_particles.push_back(p);
    }
}

void CCommonFloorEffect::UpdateParticles() {
    for (CParticle* p : m_particles) {
        // The position is copied before the turn, so the decal is turned at this frame's place.
        p->m_pos = m_pos;
        TurnFloorDecal(*p, p->m_speed);
        ++p->m_age;
    }
}

void CCommonFloorEffect::RenderParticles() { DrawMarkers(m_particles); }

void CCommonFloorEffect::FreeParticles() { GiveBackParticles(m_particles); }

void CCommonFloorEffect::SetupParticles() { SetupDecalsFromScript(*this, m_particles); }

void CCommonFloorEffect::SetColor(int red, int green, int blue) {
    SetParticlesColor(m_particles, red, green, blue);
}

void CCommonFloorEffect::SetTexture(const char* name) {
    for (CParticle* p : m_particles) p->SetTexture(name);
}

CSquareRangeEffect::~CSquareRangeEffect() = default;

void CSquareRangeEffect::Init() {
    // The constructor leaves the kind at -1, so the creator must set it before Init for the timed
    // form to be chosen.
    const bool timed = m_kind == kTimedKind;
    if (timed) m_range = 7.0f;
    CParticle* p = TakeEffectParticle(*this, 0, 0);
    if (!p) return;
    p->m_alpha = 255;
    p->SetColor(255, 255, 255);
    p->SetTexture("effect\\SquareRange.tga");
    // A range of 7 gives 17.5 and the default of 1 gives 2.5. The range is read only here, so it
    // must be set before Init.
    p->m_scale = m_range * 2.5f;
    if (timed) {
        p->SetColor(92, 92, 92);
        m_lifetime = 300;
        p->m_destBlend = 6;
    }
    m_particles.push_back(p);
}

void CSquareRangeEffect::UpdateParticles() {
    for (CParticle* p : m_particles) {
        p->m_pos = m_pos;
        p->m_matrix.MakeScale(p->m_scale, p->m_scale, 1);
        // The quarter turn lays the upright square flat; the scaling comes first so that it acts
        // on the square's own x and y.
        p->m_matrix.AppendXRotation(kMarkerQuarterTurn);
        ++p->m_age;
    }
}

void CSquareRangeEffect::RenderParticles() { DrawMarkers(m_particles); }

void CSquareRangeEffect::FreeParticles() { GiveBackParticles(m_particles); }

CCellRangeEffect::~CCellRangeEffect() = default;

void CCellRangeEffect::Init() {
    const CGameActor* owner = CEffectMgr::FindOwner(uint32_t(m_ownerId));
    // No owner means no markers, while an owner that is not a ground skill unit still gets one, on
    // the centre cell.
    if (!owner) return;
    // Only a ground skill unit has a range; it comes from a server record, so it is held to the
    // widest square a unit can cover.
    const auto* unit = dynamic_cast<const CSkill*>(owner);
    // The clamp also bounds the particle count: a range of 2 takes 25 and the largest, 18, takes
    // 37 * 37 = 1369. A negative range would make the reserve size below wrong.
    const int32_t r = unit ? std::clamp(unit->m_range, 0, kLargestRange) : 0;
    m_markerTexture = g_textureCache.GetTexture("effect\\spikeseed.bmp");
    m_particles.reserve(size_t(2 * r + 1) * size_t(2 * r + 1));
    for (int32_t z = -r; z <= r; ++z)
        for (int32_t x = -r; x <= r; ++x) {
            // The cell offsets travel as the particle's index and step, from which UpdateParticles
            // works out the place.
            CParticle* p = TakeEffectParticle(*this, x, z, kEveryList);
            if (!p) continue;
            p->m_alpha = 255;
            p->SetColor(255, 255, 255);
            p->SetTexture("torch_violet08.bmp");
            p->m_scale = 8.0f;
            m_particles.push_back(p);
        }
}

void CCellRangeEffect::UpdateParticles() {
    const CGroundPort* world = GetGroundPort();
    const CEffectHost* camera = GetEffectHost();
    const float latitude = camera ? camera->GetCameraLatitude() * kEffectDegToRad : 0;
    for (CParticle* p : m_particles) {
        const float x = m_pos.x + float(p->m_index) * m_cellSize;
        const float z = m_pos.z + float(p->m_step) * m_cellSize;
        // The height is asked for at each cell, so the markers follow a slope. With no ground port
        // it counts as 0.
        const float ground = world ? world->GetGroundHeight(x, z) : 0;
        // Up is negative y, so subtracting the lift raises the marker.
        p->m_pos = {x, ground - kCellMarkerLift, z};
        p->m_matrix.MakeScale(p->m_scale, p->m_scale, 1);
        // The tilt follows the camera's latitude, read anew on each update; the half turn after it
        // is about the same axis, so the two angles simply add up.
        p->m_matrix.AppendXRotation(latitude);
        p->m_matrix.AppendXRotation(kMarkerHalfTurn);
        ++p->m_age;
    }
}

void CCellRangeEffect::RenderParticles() {
    for (CParticle* p : m_particles) {
        // These replace the texture and size given in Init. The scale enters the matrix only in
        // UpdateParticles, so a matrix built before the first drawing still uses 8.0.
        p->m_texture = m_markerTexture;
        p->m_scale = 2.5f;
        p->m_destBlend = 6;
    }
    DrawMarkers(m_particles);
}

void CCellRangeEffect::FreeParticles() { GiveBackParticles(m_particles); }
