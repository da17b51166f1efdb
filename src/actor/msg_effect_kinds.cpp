// CMsgEffect's animations by kind: play once, loop, the rising and bouncing numbers and balloons, the
// bird's swoop and rest, the wolf's leap.
#include <cmath>

#include "actor/actor_directory_port.h"
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "actor/msg_effect.h"
#include "core/mode_msgs.h"
#include "res/action_res.h"

namespace msg_effect_kinds {

constexpr int32_t kHeldEmotionMotion = 15;
constexpr int32_t kNudgeTicks = 34;

// Whole steps of a non-negative clock value; a value past any frame count holds 0.
int32_t Whole(float value) { return value >= 0 && value < 2e9f ? int32_t(value) : 0; }

// How a bouncing number moves and fades: drift per axis, the scale it shrinks to, the shrink per
// tick, the starting alpha and its loss per tick. Kind 16 starts at scale 5 and reaches 1.3 after
// about 15 ticks.
struct BounceStyle {
    float drift, leastScale, shrink, alpha, fade;
};

BounceStyle BounceOf(int32_t kind) {
    switch (kind) {
        case 15: return {0.5f, 1.0f, 0.144f, 255, 3.45f};
        case 16: return {0.5f, 1.3f, 0.24f, 250, 3.4f};
        // Serves kinds 14 and 21, the other two that Animate sends to Bounce.
        default: return {0.8f, 1.2f, 0.24f, 250, 3.4f};
    }
}

// The drift of the first frame, away from the side the owner faces.
void FirstDrift(float angle, float s, float& x, float& z) {
    // The angle is cut to whole degrees and sorted by quarter. At 45 the drift is -s in x and s in
    // z, the same side on which Attach places a companion.
    const int q = angle >= -2e9f && angle <= 2e9f ? int(angle) : 0;
    if (q >= 0 && q < 90)
        x = -s, z = s;
    else if (q >= 90 && q < 180)
        x = -s, z = -s;
    else if (q >= 180 && q < 270)
        x = s, z = -s;
    else
        x = s, z = s;
}

// The looping emotion shows its held frame unmirrored; only a frame that is there is changed, since
// the action's fallback records are shared by every sprite.
void UnmirrorHeldFrame(CActRes* act, int32_t action) {
    if (!act || action < 0 || size_t(action) >= act->m_actions.size()) return;
    std::vector<CMotion>& motions = act->m_actions[size_t(action)];
    if (motions.size() <= size_t(kHeldEmotionMotion)) return;
    std::vector<CSprClip>& clips = motions[size_t(kHeldEmotionMotion)].m_sprClips;
    // Writes into the loaded action itself, so whatever else draws from the same CActRes sees this
    // frame unmirrored too.
    if (!clips.empty()) clips[0].mirror = 0;
}

}  // namespace msg_effect_kinds

bool CMsgEffect::PlayOnce(float ticks) {
    const float passes = ticks / m_motionSpeed;
    m_curMotion = msg_effect_kinds::Whole(passes) % MotionCount();
    // With speed 4 and 5 motions, tick 18 gives 4.5 passes and motion 4. At tick 20 the motion
    // wraps to 0, but the result is already false and the object ends.
    return passes / float(MotionCount()) < 1;
}

void CMsgEffect::Loop(float ticks) {
    m_curMotion = msg_effect_kinds::Whole(ticks / m_motionSpeed) % MotionCount();
}

// Runs after Follow has set place and action. Nearly all kinds work from the elapsed ticks, so a
// skipped frame does not slow them; the bird, the wolf and the guard sprite advance by calls
// instead.
bool CMsgEffect::Animate() {
    using namespace msg_effect_kinds;
    const float t = GetMotionTicks();
    switch (m_kind) {
        case 0:
        case 2:
        case 17: return PlayOnce(t);
        case 1: return AnimateEmotion(t);
        case 4:
        case 5:
        case 7:
        case 8:
        case 9:
        case 10:
        case 26:
        case 28:
        case 29:
        case 30:
        case 32:
        case 33: Loop(t); return true;
        case 6: {
            // Ignores m_motionSpeed: at 1.2 motions per tick, 12 motions last 10 ticks.
            const float frames = t * 1.2f;
            m_curMotion = Whole(frames) % MotionCount();
            return frames / float(MotionCount()) < 1;
        }
        case 11:
        case 12:
            // Holds on each tick that is a multiple of 34, the first one included. The owner may
            // be gone, hence the test.
            if (m_owner && Whole(t) % kNudgeTicks == 0)
                m_owner->SendMsg(nullptr, actor_msgs::kNudge, 0, 0, 0, 0);
            return true;
        case 13:
            m_curAction = m_baseAction;
            m_pos.y = m_baseY - 0.54f * t;
            // Alpha falls from 250 to 10 at tick 80, the last tick allowed, by when the sprite has
            // risen 43.2.
            SetArgb(Whole(250 - 3 * t), -1, -1, -1);
            m_scale = 1;
            return t <= 80;
        case 14:
        case 15:
        case 16:
        case 21: return Bounce(t);
        case 18: return AnimateBird();
        case 22: return Rise(t);
        case 24: return Guard(t);
        case 25: return BlueMessage(t);
        case 27:
        case 31: return AnimateWolf();
        case 114: return RiseAndShrink(t);
        default: return true;
    }
}

bool CMsgEffect::AnimateEmotion(float ticks) {
    using namespace msg_effect_kinds;
    // The looping emotion does not end itself; it stays until message 53 or the loss of its owner
    // sets m_ending.
    if (m_state == kLoopingEmotionState) {
        m_curMotion = kHeldEmotionMotion;
        UnmirrorHeldFrame(m_actRes, m_curAction);
        SetArgb(255, 250, 80, 80);
        return true;
    }
    if (PlayOnce(ticks)) return true;
    CActorDirectoryPort* host = GetActorDirectory();
    CModePort* mode = GetModePort();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    // Reached once, as the false below ends the object. Only an emotion shown over the player's
    // own actor releases the lock.
    if (player && m_ownerId == player->m_gid) mode->SendMsg(mode_msgs::kEmotionUnlock, 0, 0, 0, 0);
    return false;
}

bool CMsgEffect::Bounce(float t) {
    using namespace msg_effect_kinds;
    const BounceStyle style = BounceOf(m_kind);
    m_curAction = m_baseAction;
    // The drift is chosen once: afterwards x is not 0, so an owner that turns does not bend the
    // path.
    if (m_drift.x == 0 && m_owner) FirstDrift(m_owner->m_angle, style.drift, m_drift.x, m_drift.z);
    m_pos.x = m_vector.x + m_drift.x * (t / 3 + 3);
    m_pos.z = m_vector.z + m_drift.z * (t / 3 + 3);
    // A parabola: the number climbs 30 by tick 30, is back at its start at tick 60 and then falls
    // below it until the end at tick 70.
    m_pos.y = m_baseY + 8 - t * (2 - t / 30) + m_drift.y;
    // Assigned and not added, so it shifts later frames by a constant amount.
    m_drift.y = 4.0f / 3;
    // Computed from m_baseScale and the ticks, so the shrinking is even however often this runs.
    // The next line catches the step that goes below the least scale.
    if (m_scale > style.leastScale) m_scale = m_baseScale - style.shrink * t;
    if (m_scale < style.leastScale) m_scale = style.leastScale;
    const int32_t n = MotionCount();
    // Kind 15 changes picture every second tick and freezes on its last motion.
    if (m_kind == 15 && m_curMotion < n - 1) m_curMotion = Whole(t * 0.5f) % n;
    SetArgb(Whole(style.alpha - style.fade * t), -1, -1, -1);
    return t <= 70;
}

bool CMsgEffect::AnimateBird() {
    const int32_t n = MotionCount();
    if (m_moving && m_owner) {
        SetAngleTowards(m_owner->m_pos.x, m_owner->m_pos.z);
        // The bird leaves its owner, so the angle towards the owner is turned half round and kept
        // below 360.
        m_angle = std::fmod(m_angle + 180, 360.0f);
        m_curAction = GetDirectionRounded(m_angle, true) + 8;
        m_pos.x += m_vector.x;
        m_pos.z += m_vector.z;
        // Height changes only in the first and last part of the swoop; between counts 11 and 24
        // the bird flies level.
        if (m_counter <= 10 || m_counter >= 25) m_pos.y += m_vector.y;
        if (m_counter >= 25) {
            // Not a removal: OnProcess lets the swoop run on until the count passes 35 and then
            // returns the bird to following.
            m_ending = 1;
            m_vector.y *= -1.9f;
        }
        ++m_counter;
        m_curMotion = 0;
        return true;
    }
    // At least 1, since it divides the counter below.
    const int32_t period = m_motionSpeed >= 1 && m_motionSpeed < 2e9f ? int32_t(m_motionSpeed) : 1;
    if (m_counter % period == 0) {
        // While m_animate is 0 the motion FollowBird holds is left as it is.
        if (m_animate) ++m_curMotion;
        m_counter = 0;
    }
    if (m_curMotion >= n) m_curMotion = 0;
    ++m_counter;
    return true;
}

bool CMsgEffect::AnimateWolf() {
    using namespace msg_effect_kinds;
    const int32_t n = MotionCount();
    const int32_t m = Whole(float(m_counter) / m_motionSpeed) % n;
    m_curMotion = m;
    if (m_moving) {
        // The leap is over at the last motion, after which FollowWolf walks the wolf back.
        if (m >= n - 1) m_moving = 0;
        // Eight steps of a tenth cover at most four fifths of the way. FollowWolf resets y to the
        // ground each frame, so only x and z add up.
        if (m_counter < 8) m_pos = {m_pos.x + m_vector.x, m_pos.y + m_vector.y, m_pos.z + m_vector.z};
    }
    ++m_counter;
    return true;
}

bool CMsgEffect::Rise(float t) {
    using namespace msg_effect_kinds;
    m_curAction = m_baseAction;
    m_pos.y = m_baseY - 0.1f * t;
    // Full until tick 90, then 8 less per tick, down to 10 at tick 120.
    SetArgb(250 - (t > 90 ? Whole((t - 90) * 8) : 0), -1, -1, -1);
    if (m_scale < 3) m_scale += 0.18f * t;
    // A digit starts at scale 5, so this brings it to 3 on its first frame.
    if (m_scale > 3) m_scale = 3;
    return t <= 120;
}

bool CMsgEffect::Guard(float t) {
    m_curAction = m_baseAction;
    // Start leaves motion 0, and the next line moves on, so an action with several motions sounds
    // once. The motion then holds on the last picture.
    if (m_curMotion == 0) PlayWaveFromPlayer("effect\\bulwa_guard.wav", m_pos);
    m_curMotion = std::min(m_curMotion + 1, MotionCount() - 1);
    SetArgb(250, -1, -1, -1);
    m_scale = m_baseScale = 1.2f;
    return t <= 10;
}

bool CMsgEffect::BlueMessage(float t) {
    using namespace msg_effect_kinds;
    m_curAction = m_baseAction;
    m_curMotion = 0;
    m_pos.y = m_baseY - 0.1f * t - 15;
    // At tick 100 the loss is 80 and alpha 130. Past 210 the alpha would turn negative, so the
    // last few ticks are drawn with 0.
    const int32_t v = t > 90 ? Whole((t - 90) * 8) : 0;
    if (v <= 210)
        SetArgb(210 - v, 150, 150, 255);
    else
        SetArgb(0, -1, -1, -1);
    if (m_scale < 2) m_scale += 0.15f * t;
    // Start gives this kind scale 3, so it drops to 2 at once.
    if (m_scale > 2) m_scale = 2;
    return t <= 120;
}

bool CMsgEffect::RiseAndShrink(float t) {
    using namespace msg_effect_kinds;
    m_curAction = m_baseAction;
    m_pos.y = m_baseY - 0.18f * t;
    SetArgb(Whole(250 - 2 * t), -1, -1, -1);
    // Shrinks from 5 to 1 in about 17 ticks, then keeps that size while it goes on rising and
    // fading.
    if (m_scale > 1) m_scale = m_baseScale - 0.24f * t;
    if (m_scale < 1) m_scale = 1;
    return t <= 120;
}
