// CGlassWall: the panels facing the owner's turn, their slow wobble and fade, and the child clip.
#include "effect/classes/glass_wall_effect.h"

#include "actor/game_actor.h"
#include "effect/classes/alpha_envelope.h"
#include "effect/classes/effect_particles.h"
#include "effect/classes/ez2str_effect.h"
#include "effect/framework/effect_math.h"
#include "effect/framework/effect_mgr.h"
#include "effect/framework/particle.h"

namespace {

// Stands four upright quads around a position, turned by the owner's angle, and runs a second
// effect beside them. Init takes the panels and starts the child, and updates and drawing are
// passed on to it. FreeParticles covers the panels alone; the child's particles stay out until the
// destructor.
constexpr int32_t kWallBlended = 1;

struct WallPanel {
    int32_t turn;  // added to the wall's facing
    float halfWidth;
    Vector3d offset;
};
constexpr WallPanel kWallPanels[CGlassWall::kPanels] = {
    {90, 3.0f, {0, 0, 2.6f}}, {90, 3.0f, {0, 0, -2.6f}}, {0, 2.6f, {3.0f, 0, 0}}, {0, 2.6f, {-3.0f, 0, 0}}};

}  // namespace

CGlassWall::CGlassWall() : CEffect(kKind) { m_lifetime = 9999; }

CGlassWall::~CGlassWall() {
    if (m_child) m_child->FreeParticles();
}

void CGlassWall::Init() {
    int32_t facing = 180;
    if (const CGameActor* owner = CEffectMgr::FindOwner(uint32_t(m_ownerId))) {
        // An owner angle of 270 gives -90, which becomes 270. One correction is enough for angles
        // up to 540. Without an owner the facing stays 180.
        facing = 180 - TruncClamped(owner->m_angle, -3600000, 3600000);
        if (facing < 0) facing += 360;
    }
    for (int32_t i = 0; i < kPanels; ++i) {
        const WallPanel& panel = kWallPanels[i];
        CParticle* p = TakeEffectParticle(*this, i, 0, kWallBlended);
        if (!p) continue;
        p->m_angle = float(facing + panel.turn);
        p->m_scale = panel.halfWidth;
        p->m_move = panel.offset;
        p->m_speed = 0.25f;
        p->m_alpha = 0;
        p->m_data[2] = 40.0f;
        p->m_data[3] = 30.0f;
        // The lifetime is read here, so a change to it after Init does not move this fade frame,
        // 9993 by default.
        p->m_data[4] = float(m_lifetime - 6);
        p->m_data[5] = 180.0f;
        p->m_data[6] = 50.0f;
        p->SetTexture("effect\\ring_blue.tga");
        m_panels.push_back(p);
    }
    m_child = std::make_unique<CEZ2STREffect>();
    // The child gets its owner, target, position and kind before its Init runs, and the kind is
    // the wall's own.
    m_child->m_ownerId = m_ownerId;
    m_child->SetTarget(uint32_t(m_targetId));
    m_child->m_pos = m_pos;
    m_child->m_kind = m_kind;
    m_child->Init();
}

void CGlassWall::UpdateParticles() {
    for (CParticle* p : m_panels) {
        const float height = p->m_data[2] + p->m_speed;
        // The lower bound of 1 keeps the modulo below from dividing by zero.
        const int32_t period = TruncClamped(p->m_data[6], 1, 1000000);
        // The height was already stepped with the old speed, so the turn shows from the next
        // update. Fifty updates at 0.25 move the edge by 12.5.
        if (m_frame % period == 0) p->m_speed = -p->m_speed;
        p->m_alpha =
            StepWholeAlpha(*this, int32_t(p->m_data[4]), int32_t(p->m_data[5]), p->m_data[3], p->m_alpha);
        p->m_matrix.MakeYRotation(float(TruncClamped(p->m_angle, -3600000, 3600000)) * kEffectDegToRad);
        // The offset is added after the rotation, so it stays along the world axes whatever the
        // facing is.
        p->m_matrix.AppendTranslation(Plus(p->m_pos, p->m_move));
        p->m_data[2] = height;
        ++p->m_age;
    }
    if (m_child) m_child->UpdateParticles();
}

void CGlassWall::RenderParticles() {
    for (CParticle* p : m_panels) {
        const float h = p->m_data[2], w = p->m_scale;
        // The foot lies at y 0 and the other edge at -h, since up is negative y; m_scale is half
        // the width.
        const Vector3d corners[4] = {{0, -h, w}, {0, -h, -w}, {0, 0, w}, {0, 0, -w}};
        for (int i = 0; i < 4; ++i) SetParticleCorner(*p, i, corners[i]);
        p->Render(true, 0, 1, 0, 1, 0, true);
    }
    if (m_child) m_child->RenderParticles();
}

void CGlassWall::FreeParticles() { GiveBackParticles(m_panels); }
