// CMsgEffect's messages, its frame and its drawing.
#include "actor/msg_effect.h"
#include "actor/actor_msgs.h"

#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "math/trig_tables.h"
#include "res/action_res.h"

namespace msg_effect {

// Not an action of the file but a signal to Start, which plays action 10 in its place and marks
// the state as looping.
constexpr int32_t kLoopingEmotionAction = 1000;
constexpr int32_t kLoopMotion = 0, kPlayOnceMotion = 1;
constexpr float kBehindOwner = 5.0f;

bool KindIsOneOf(int32_t kind, std::initializer_list<int32_t> kinds) {
    for (int32_t k : kinds)
        if (k == kind) return true;
    return false;
}

// Kinds that finish their own animation where the owner last was.
bool OutlivesOwner(int32_t kind) { return KindIsOneOf(kind, {6, 13, 14, 15, 16, 17, 21, 22, 25}); }
// The kinds that Attach sets down behind the owner and that then move after it by their own steps:
// cart, bird and the two wolf kinds.
bool IsCompanion(int32_t kind) { return KindIsOneOf(kind, {3, 18, 27, 31}); }

}  // namespace msg_effect

CMsgEffect::CMsgEffect() {
    m_baseAction = 0;
    m_curMotion = 0;
    m_isScreenSpace = 1;
    m_depthOffset = -1;
}

CMsgEffect::~CMsgEffect() {
    if (CGameActor* owner = m_owner) {
        // Cleared before the message goes out, so nothing the owner does in answer can reach it
        // again through this object. If the owner went first, kChildOwnerGone has already emptied
        // the field and no message is sent.
        m_owner = nullptr;
        owner->SendMsg(this, actor_msgs::kChildGone, 0, 0, 0, 0);
    }
}

void CMsgEffect::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                         intptr_t a4) {
    using namespace msg_effect;
    switch (message) {
        case actor_msgs::kPlaceAtPoint:
            return Start(reinterpret_cast<const Vector3d*>(a1), reinterpret_cast<const SpriteFilePair*>(a2),
                         int32_t(a3));
        case actor_msgs::kSetKind: return SetKind(uint32_t(a1), int32_t(a2));
        case actor_msgs::kAimAtPoint:
            // Only kinds 18, 27 and 31 can be aimed. Every other kind, and a null point, falls
            // through to the base class.
            if (!IsCompanion(m_kind) || m_kind == 3 || !a1) break;
            return Aim(*reinterpret_cast<const Vector3d*>(a1));
        case actor_msgs::kChildOwnerGone:
            // The pointer must go now, since Follow and the animations read the owner whenever it
            // is not null. Kinds outside the list only get the flag here; OnProcess ends them on
            // its next ticking frame.
            m_owner = nullptr;
            if (!OutlivesOwner(m_kind)) m_ending = 1;
            return;
        case actor_msgs::kAttach: return Attach(sender);
        case actor_msgs::kRemove: m_ending = 1; return;
        case actor_msgs::kPlaceDigit:
            if (!a1) return;
            return ShowDigit(*reinterpret_cast<const Vector3d*>(a1), int32_t(a2), int32_t(a3));
        default: break;
    }
    CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
}

// Places the object by m_kind, so SetKind has to come before it. Null files keep the sprite
// already set, and a null position keeps the current place.
void CMsgEffect::Start(const Vector3d* position, const SpriteFilePair* files, int32_t action) {
    using namespace msg_effect;
    m_isVisible = 1;
    m_motionStartTime = ActorNow();
    if (files) {
        SetSprite(files->sprite);
        SetAct(files->act);
    }
    if (action == kLoopingEmotionAction) {
        SetAction(10, 4, kLoopMotion);
        m_state = kLoopingEmotionState;
        m_color = 0xFFFF0000;
    } else {
        SetAction(action, 4, kPlayOnceMotion);
    }
    // The cart and the wolves get no place here: Attach sets them behind the owner and Follow puts
    // them on the ground.
    if (KindIsOneOf(m_kind, {3, 27, 31})) return;
    const Vector3d at = position ? *position : m_pos;
    // Smaller y is higher. m_baseY remembers the starting height, from which the animations work
    // out y anew each frame instead of adding up steps. From y 0, raise(12) gives -12, and kind 13
    // stands at -17.4 after 10 ticks.
    auto raise = [&](float lift) {
        m_pos = at;
        m_pos.y -= lift;
        m_baseY = m_pos.y;
        m_depthOffset = -5;
    };
    switch (m_kind) {
        case 6: m_pos = at; break;
        case 11:
        case 12:
            m_curMotion = 1;
            // These two kinds are never drawn; they live on only to nudge their owner from
            // Animate.
            m_isVisible = 0;
            break;
        case 13:
            raise(12);
            m_scale = m_baseScale = 5;
            m_curMotion = 0;
            break;
        case 15:
        case 25:
            raise(12);
            m_curMotion = 1;
            m_color = 0xFFAAAAAA;
            m_scale = m_baseScale = 3;
            break;
        case 19:
            raise(12);
            m_curMotion = 0;
            break;
        case 24:
            raise(2);
            m_scale = m_baseScale = 1;
            m_curMotion = 0;
            break;
        default:
            m_pos = at;
            m_pos.y -= 20;
            break;
    }
}

void CMsgEffect::SetKind(uint32_t ownerId, int32_t kind) {
    m_kind = kind;
    // Compared with the player's id when an emotion ends, to tell whether it was the player's own.
    m_ownerId = ownerId;
    switch (kind) {
        case 3:
        case 27:
        case 31:
            m_shadowFactor = kind == 27 ? 2.0f : 1.0f;
            m_isScreenSpace = 0;
            m_depthOffset = 0;
            m_hasShadow = 1;
            break;
        case 4: SetArgb(127, 255, 0, 0); break;
        case 7: SetArgb(127, -1, -1, -1); [[fallthrough]];
        case 5:
        case 6:
            m_isScreenSpace = 0;
            m_depthOffset = 5;
            break;
        case 18:
            m_isScreenSpace = 0;
            m_depthOffset = 0;
            break;
        default: break;
    }
}

// Stores a tenth of the way to the point as the step for each frame: a point 50 away in x gives 5.
// AnimateBird and AnimateWolf decide how many of these steps are taken.
void CMsgEffect::Aim(const Vector3d& point) {
    m_vector = {(point.x - m_pos.x) / 10, (point.y - m_pos.y) / 10, (point.z - m_pos.z) / 10};
    m_moving = 1;
    if (m_kind == 18)
        m_animate = 0;
    else
        m_counter = 0;
}

void CMsgEffect::Attach(CGameObject* sender) {
    using namespace msg_effect;
    // A sender that is null or no CGameActor leaves the object without an owner and where it is.
    m_owner = dynamic_cast<CGameActor*>(sender);
    if (!m_owner) return;
    if (IsCompanion(m_kind)) {
        const int a = static_cast<int>(m_owner->m_angle);
        // At angle 0 the place is 5 further along z, at angle 90 it is 5 less in x. Height is left
        // to Follow.
        m_pos.x = m_owner->m_pos.x - kBehindOwner * SinDeg(a);
        m_pos.z = m_owner->m_pos.z + kBehindOwner * CosDeg(a);
    } else if (m_kind == 6) {
        // Follow has no case for kind 6, so this one copy fixes its place for good.
        m_pos = m_owner->m_pos;
    }
}

void CMsgEffect::ShowDigit(const Vector3d& position, int32_t digit, int32_t offset) {
    int32_t lift = 0;
    if (m_kind == 22)
        lift = 15;
    else if (m_kind != 14 && m_kind != 16 && m_kind != 21 && m_kind != 114)
        return;
    SetSprite(kDigitSprite);
    SetAct(kDigitAct);
    m_baseAction = m_curAction = 0;
    m_pos = position;
    // Kind 22 starts 27 above the point, the others 12.
    m_pos.y -= float(lift + 12);
    m_baseY = m_pos.y;
    m_curMotion = digit >= 0 && digit <= 9 ? digit : 0;
    m_isVisible = 1;
    m_scale = m_baseScale = 5;
    m_xOffset = offset;
    m_depthOffset = -2;
    m_motionStartTime = ActorNow();
}

bool CMsgEffect::OnProcess() {
    using namespace msg_effect;
    const CModePort* host = GetModePort();
    // The cart, bird and wolf move by a fixed step per call, so a frame without a logic tick must
    // not move them. An object marked as ending also waits for the next ticking frame.
    if (host && host->GetFrameTickCount() == 0) return true;
    // Only a bird still swooping outlives its end, and late in the swoop it stops and stays instead.
    if (m_ending) {
        if (m_kind != 18 || !m_moving) return false;
        if (m_counter > 35) {
            m_moving = 0;
            // With both flags cleared the next frame neither ends the bird nor swoops it, and
            // FollowBird takes over again.
            m_ending = 0;
            return true;
        }
    }
    // Must run before Animate: it refreshes the anchor in m_vector that Bounce adds its drift to,
    // and it picks the action whose motions Animate counts.
    Follow();
    if (!KindIsOneOf(m_kind, {13, 14, 15, 16, 17, 18, 21, 22, 25, 114})) PlayMotionEvents();
    return Animate();
}

void CMsgEffect::Render(const Matrix& view) {
    if (m_shown) CRenderObject::Render(view);
}

// The 1 for a missing action file lets callers divide by the count and take remainders.
int32_t CMsgEffect::MotionCount() const { return m_actRes ? m_actRes->GetMotionCount(m_curAction) : 1; }
