// CMsgEffect's follow step: where each kind stands relative to its owner, and how the cart, the bird
// and the wolf walk or fly after it.
#include <cmath>

#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/msg_effect.h"

namespace msg_effect_follow {

// kWolfRest lies just under kWolfGap, so a wolf that has caught up passes the distance test on the
// next frame and stops walking.
constexpr float kCartGap = 5.0f, kBirdHeight = 25.0f, kWolfGap = 15.0f, kWolfStep = 0.7f, kWolfRest = 14.9f;

float FollowGroundHeight(float x, float z) {
    const CGroundPort* host = GetGroundPort();
    return host ? host->GetGroundHeight(x, z) : 0;
}

}  // namespace msg_effect_follow

void CMsgEffect::MoveBy(float dx, float dz) {
    m_pos.x += dx;
    m_pos.z += dz;
    // Sums the path itself, not the distance from a start, because FollowCart turns it into wheel
    // motion.
    m_travelled += std::sqrt(dx * dx + dz * dz);
}

void CMsgEffect::Follow() {
    using namespace msg_effect_follow;
    // Without an owner nothing is moved, which is how the kinds that outlive it finish at its last
    // place.
    if (!m_owner) return;
    const Vector3d& at = m_owner->m_pos;
    const float emotionLift = m_state == kLoopingEmotionState ? 10.0f : 20.0f;
    auto place = [&](float dx, float lift) { m_pos = {at.x + dx, at.y - lift, at.z}; };
    switch (m_kind) {
        case 1:
        case 2:
        case 8:
        case 9:
        case 10: return place(0, emotionLift);
        case 4:
        case 11: return place(0, 15);
        case 5: return place(0, 0);
        case 7: {
            place(0, 15);
            m_angle = m_owner->m_angle;
            const int32_t d = GetDirection(m_angle);
            m_curAction = m_baseAction + d;
            // The overlay switches its depth with the owner's facing: directions 2 to 5 get 3, the
            // others -3. This replaces the offset SetKind gave.
            m_depthOffset = d >= 2 && d <= 5 ? 3 : -3;
            return;
        }
        case 12:
        case 26: return place(0, 20);
        case 28:
        case 29:
        case 30: return place(-3, emotionLift);
        case 32: return place(0, 25);
        // The lift comes from a field of the owner: 20 there puts the sprite 30 above it.
        case 33: return place(0, float(m_owner->m_jobOverrideMax) + 10);
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
        case 21:
        case 22:
        case 24:
        case 25:
            // m_vector holds the undrifted place, since Bounce overwrites m_pos.x and m_pos.z
            // every frame. Height is left alone because the animation derives it from m_baseY.
            m_vector.x = m_pos.x = at.x;
            m_vector.z = m_pos.z = at.z;
            return;
        case 114:
            m_pos.x = at.x;
            m_pos.z = at.z;
            return;
        case 3: return FollowCart(DistanceTo(at.x, at.z));
        case 18:
            // During a swoop AnimateBird moves the bird, and following as well would pull it back
            // to the owner.
            if (!m_moving) FollowBird(DistanceTo(at.x, at.z));
            return;
        case 27:
        case 31: return FollowWolf(DistanceTo(at.x, at.z));
        default: return;
    }
}

void CMsgEffect::FollowCart(float distance) {
    using namespace msg_effect_follow;
    const Vector3d& at = m_owner->m_pos;
    m_curAction = m_baseAction + GetDirectionRounded(m_angle, true);
    if (distance > kCartGap) {
        // Pulls the cart along the line to its owner until it is exactly 5 away, like a tow bar.
        // At distance 8, k is 0.625 and the cart moves 3. The test above also keeps the division
        // away from zero.
        const float k = kCartGap / distance;
        MoveBy(at.x + (m_pos.x - at.x) * k - m_pos.x, at.z + (m_pos.z - at.z) * k - m_pos.z);
        // The wheels turn with distance, not time, so a cart at rest stands still. 100 travelled
        // at speed 4 gives 23 frames.
        const float frames = m_travelled * 0.23f * 4 / m_motionSpeed;
        m_curMotion = frames >= 0 && frames < 2e9f ? int32_t(frames) % MotionCount() : 0;
    }
    // Set after the move, so the picture chosen at the top uses this angle on the next frame.
    SetAngleTowards(at.x, at.z);
    m_pos.y = FollowGroundHeight(m_pos.x, m_pos.z);
}

void CMsgEffect::FollowBird(float distance) {
    using namespace msg_effect_follow;
    const Vector3d& at = m_owner->m_pos;
    m_curAction = m_baseAction + GetDirectionRounded(m_angle, true);
    const float gapX = at.x - m_pos.x, gapZ = at.z - m_pos.z;
    if (!m_animate) {
        // Coming back from a swoop, the bird covers a twenty-fifth of the gap per frame with
        // motion 8 held, and beats its wings again once within 25.
        if (distance <= kBirdHeight) m_animate = 1;
        MoveBy(gapX / 25, gapZ / 25);
        m_curMotion = 8;
    } else if (distance > 12) {
        // Beyond 12 it flies one unit per frame. From 12 down to 3 it slows, taking 0.6 at
        // distance 12 and 0.2 at 4, and closer than that it hovers.
        MoveBy(gapX / distance, gapZ / distance);
    } else if (distance > 3) {
        MoveBy(gapX / 20, gapZ / 20);
    }
    SetAngleTowards(at.x, at.z);
    m_pos.y = FollowGroundHeight(m_pos.x, m_pos.z) - kBirdHeight;
}

void CMsgEffect::FollowWolf(float distance) {
    using namespace msg_effect_follow;
    const Vector3d& at = m_owner->m_pos;
    const int32_t k = GetDirectionRounded(m_angle, true);
    const int32_t ownerState = m_owner->m_state;
    if (m_moving) {
        // Actions come in blocks of eight directions. The angle set below faces the owner, while a
        // leap leads away, so the opposite direction is shown: k 6 becomes 2.
        m_curAction = m_baseAction + 16 + (k + 4) % 8;
    } else if (distance > kWolfGap) {
        m_curAction = m_baseAction + 8 + k;
        // Takes at most 0.7 per frame without ending on the gap itself: from 20 it goes to 19.3,
        // from 15.5 straight to 14.9.
        const float reach = distance - kWolfStep > kWolfGap ? distance - kWolfStep : kWolfRest;
        const float f = reach / distance;
        MoveBy(at.x + (m_pos.x - at.x) * f - m_pos.x, at.z + (m_pos.z - at.z) * f - m_pos.z);
        if (ownerState == 0 && distance < kWolfGap + 1) m_curAction = m_baseAction + k;
    } else if (ownerState == 4) {
        m_curAction = m_baseAction + 24 + k;
    } else if (ownerState == 3) {
        m_curAction = m_baseAction + 32 + k;
    } else if (ownerState == 0 || distance <= 14) {
        m_curAction = m_baseAction + k;
    }
    SetAngleTowards(at.x, at.z);
    m_pos.y = FollowGroundHeight(m_pos.x, m_pos.z);
}
