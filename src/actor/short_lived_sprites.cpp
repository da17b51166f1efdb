// CBlowEffect, CCorpse and CNumEffect: placed by message 14, ended by their own clock.
#include "actor/short_lived_sprites.h"
#include "actor/actor_msgs.h"

#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/msg_effect.h"
#include "res/action_res.h"

namespace short_lived_sprites {

// CNumEffect drops this message outright instead of passing it on to CRenderObject.
constexpr int32_t kIgnoredKindMsg = 22;
// The corpse's life in ticks is also its starting alpha, so it loses one alpha step a tick.
constexpr float kCorpseTicks = 255, kDigitTicks = 120;

// Whole steps of a non-negative clock value; a value past any frame count holds 0.
int32_t Whole(float value) { return value >= 0 && value < 2e9f ? int32_t(value) : 0; }

// Callers divide by this count or subtract 1 from it, so an object without an act counts as having
// one motion.
int32_t MotionCountOf(const CRenderObject& object, int32_t action) {
    const CActRes* act = object.GetAct();
    return act ? act->GetMotionCount(action) : 1;
}

}  // namespace short_lived_sprites

CBlowEffect::CBlowEffect() {
    SetSprite("이팩트\\이팩트.spr");
    SetAct("이팩트\\이팩트.act");
    m_baseAction = 0;
}

// Any other message is dropped without reaching the base class. A null a1 keeps the position
// already set, and the clock starts here rather than in the constructor.
void CBlowEffect::SendMsg(CGameObject*, int32_t message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) {
    if (message != actor_msgs::kPlaceAtPoint) return;
    if (a1) m_pos = *reinterpret_cast<const Vector3d*>(a1);
    m_isVisible = 1;
    m_color = a2 ? 0xFFFF0000 : 0xFFFFFFFF;
    m_motionStartTime = ActorNow();
}

bool CBlowEffect::OnProcess() {
    using namespace short_lived_sprites;
    const float passes = GetMotionTicks() / m_motionSpeed;
    m_curAction = m_baseAction;
    const int32_t n = MotionCountOf(*this, m_curAction);
    // With 5 motions at speed 4, tick 19 gives 4.75 passes and shows motion 4. Tick 20 gives 5,
    // which wraps to motion 0 just as the return value ends the flash.
    m_curMotion = Whole(passes) % n;
    PlayMotionEvents();
    return passes / float(n) < 1;
}

// Messages do nothing to a corpse, so its clock and visibility have to be set at construction.
CCorpse::CCorpse() {
    m_isVisible = 1;
    m_slopeDepth = 1;
    m_motionStartTime = ActorNow();
}

bool CCorpse::OnProcess() {
    using namespace short_lived_sprites;
    const float t = GetMotionTicks();
    m_curAction = m_baseAction + GetDirection(m_angle);
    m_curMotion = MotionCountOf(*this, m_curAction) - 1;
    SetArgb(Whole(kCorpseTicks - t), -1, -1, -1);
    return t < kCorpseTicks;
}

CNumEffect::CNumEffect() {
    SetSprite(kDigitSprite);
    SetAct(kDigitAct);
    m_baseAction = 0;
    m_isScreenSpace = 1;
}

void CNumEffect::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) {
    using namespace short_lived_sprites;
    if (message == kIgnoredKindMsg) return;
    if (message != actor_msgs::kPlaceAtPoint) return CRenderObject::SendMsg(sender, message, a1, a2, a3, a4);
    if (a1) m_pos = *reinterpret_cast<const Vector3d*>(a1);
    m_pos.y -= 12;
    m_isVisible = 1;
    // The digit is the motion index; a value outside 0 to 9 shows 0.
    m_curMotion = a2 >= 0 && a2 <= 9 ? int32_t(a2) : 0;
    m_startY = m_pos.y;
    m_scale = m_startScale = 5;
    m_xOffset = int32_t(a3);
    m_motionStartTime = ActorNow();
}

bool CNumEffect::OnProcess() {
    using namespace short_lived_sprites;
    m_curAction = m_baseAction;
    const float t = GetMotionTicks();
    // Height is worked out from the start height, not step by step, so frame rate does not change
    // the climb: 100 ticks lift the digit 18 units.
    m_pos.y = m_startY - 0.18f * t;
    SetArgb(Whole(255 - 2 * t), -1, -1, -1);
    // Scale falls from 5 to 1 in about 17 ticks; once clamped to 1 it fails this test and stays
    // there.
    if (m_scale > 1) m_scale = m_startScale - 0.24f * t;
    if (m_scale < 1) m_scale = 1;
    return t <= kDigitTicks;
}
