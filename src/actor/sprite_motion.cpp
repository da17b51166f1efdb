// The motion clock of sprite objects: actions by direction, loop and play-once motions, the two
// motion sequences, the attack-frame check and the frame sounds.
#include <cstring>

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "actor/render_object.h"
#include "actor/replay_port.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/sprite_data_info_mgr.h"
#include "res/action_res.h"
#include "ui/window_mgr.h"

namespace {

// The state that shows a fixed act in place of the object's own.
constexpr int32_t kFixedActState = 45;
constexpr int32_t kAttackState = 2;
// The ErrorMsg answer that lets the attack go on; CheckAttackFrames sends kQuit for any other.
constexpr int kKeepPlayingAnswer = 228;

}  // namespace

// Uses up m_speedFactor and puts m_playCount back to 1, so a caller sets the factor before this
// call and the count after it. m_motionStartTime is left alone, so the clock has to be restarted
// separately. At replay factor 1, a delay of 4 and a speed factor of 0.5 give 2 ticks per motion.
void CRenderObject::SetAction(int32_t action, int32_t, int32_t motionType) {
    // A replay played faster or slower scales the delay, and the scaled speed once more.
    const float replay = ReplayMotionFactor();
    const float delay = (m_actRes ? m_actRes->GetDelay(action) : 4.0f) * replay;
    if (delay > 0) m_motionSpeed = delay;
    if (m_motionSpeed < 1) m_motionSpeed = replay > 0 ? replay : 1.0f;
    const float scaled = m_speedFactor * m_motionSpeed * replay;
    if (scaled > 0) m_motionSpeed = scaled;
    m_baseAction = m_curAction = action;
    m_playCount = 1.0f;
    m_speedFactor = 1.0f;
    m_curMotion = 0;
    m_motionFinished = 0;
    m_seqListMode = m_seqRangeMode = 0;
    m_motionType = motionType;
}

void CRenderObject::ProcessMotion() {
    const int32_t dir = GetDirection(m_angle);
    m_curAction = m_baseAction + dir;
    const uint32_t now = ActorNow();
    // 24 units of ActorNow make one tick, the unit of m_motionSpeed: 240 units are 10 ticks.
    const float ticks = static_cast<float>(now - m_motionStartTime) / 24;
    const CActRes* act = m_actRes;
    if (m_state == kFixedActState) act = FixedAct();
    if (!act) return;
    if (m_seqListMode)
        ProcessListSequence(dir, now);
    else if (m_seqRangeMode)
        ProcessRangeSequence(dir, now);
    else
        ProcessPlainMotion(*act, ticks);
}

// Plays up to five action and motion pairs, with slot 4 doubling as the closing pose. Steps are
// paced by m_seqTick, which counts calls and not time; only the end of a timed sequence is read
// from the clock. An untimed one holds its slot.
void CRenderObject::ProcessListSequence(int32_t dir, uint32_t now) {
    m_seqAction = m_seqActions[m_seqIndex % 5];
    m_seqMotion = m_seqMotions[m_seqIndex % 5];
    int32_t motion = m_seqMotion;
    if (m_seqEnding) {
        m_baseAction = m_seqActions[4];
        motion = m_seqMotions[4];
        if (m_seqEndTime == 0) {
            m_seqListMode = 0;
            m_motionType = 1;
        }
    } else {
        m_baseAction = m_seqAction;
    }
    m_curAction = m_baseAction + dir;
    m_curMotion = motion;
    if (!m_seqTimed) return;
    if (now >= m_seqEndTime) {
        m_seqListMode = 0;
        m_seqEndTime = 0;
        m_motionType = 1;
        m_motionFinished = 1;
    }
    if (!m_seqEnding && m_seqStepTicks != 0 && m_seqTick % m_seqStepTicks == 0) ++m_seqIndex;
    if (m_seqIndex > m_seqLast) {
        if (m_seqLoop) {
            m_seqIndex = 0;
            // The tick must move on with the wrap, or the next call would meet the same multiple
            // and leave slot 0 early. With 3 ticks per step, a wrap at tick 6 shows slot 0 for
            // ticks 7, 8 and 9.
            ++m_seqTick;
            return;
        }
        m_seqIndex = m_seqLast;
        m_seqEnding = 1;
    }
    ++m_seqTick;
}

// Runs one action through the motions m_seqIndex to m_seqLast. In a loop without an end action,
// m_seqEndMotion serves as the flag for a step back: the range 2 to 4 shows 2, 3, 4, 3, 2, 3, 4.
// With an end action the loop restarts at 2 after 4.
void CRenderObject::ProcessRangeSequence(int32_t dir, uint32_t now) {
    if (m_seqEnding) {
        m_baseAction = m_seqEndAction;
        m_curMotion = m_seqEndMotion;
        if (m_seqEndTime == 0) {
            m_seqRangeMode = 0;
            m_motionType = 1;
        }
    } else {
        m_baseAction = m_seqAction;
        m_curMotion = m_seqMotion;
    }
    m_curAction = m_baseAction + dir;
    if (!m_seqTimed) return;
    if (now >= m_seqEndTime) {
        m_seqRangeMode = 0;
        m_seqEndTime = 0;
        m_motionType = 1;
        m_motionFinished = 1;
    }
    if (!m_seqEnding && m_seqStepTicks != 0 && m_seqTick % m_seqStepTicks == 0) {
        if (m_seqLoop && m_seqEndAction == 0 && m_seqEndMotion != 0) {
            --m_seqMotion;
            m_seqEndMotion = 0;
        } else {
            ++m_seqMotion;
        }
    }
    if (m_seqMotion > m_seqLast) {
        if (m_seqLoop) {
            // A loop without an end action swings back and forth over the range.
            m_seqMotion = m_seqEndAction != 0 ? m_seqIndex : static_cast<uint8_t>(m_seqIndex + 1);
            if (m_seqEndAction == 0) m_seqEndMotion = 1;
            ++m_seqTick;
            return;
        }
        m_seqEnding = 1;
        m_seqMotion = m_seqLast;
    }
    ++m_seqTick;
}

void CRenderObject::ProcessPlainMotion(const CActRes& act, float ticks) {
    const int32_t n = act.GetMotionCount(m_curAction);
    if (m_motionFinished || m_motionFrozen) {
        // Turning changes m_curAction even while the motion is held, and the new direction may
        // have fewer motions.
        if (m_curMotion > n - 1) m_curMotion = n - 1;
        return;
    }
    // A speed that is not a positive finite number, or a clock far past the speed, holds frame 0
    // rather than converting a non-finite or huge value to an integer.
    const float steps = m_motionSpeed > 0 ? ticks / m_motionSpeed : 0;
    const bool usable = steps >= 0 && steps < 2e9f;
    const int32_t k = usable ? static_cast<int32_t>(steps) : 0;
    if (m_motionType == 0) {
        m_curMotion = k % n;
    } else if (m_motionType == 1) {
        m_curMotion = k % n;
        const float passes = usable ? steps / static_cast<float>(n) : 0;
        if (m_state == kAttackState) CheckAttackFrames(act, n);
        // Once a pass is complete the last motion stays, so a larger m_playCount lengthens that
        // hold and does not replay the motion. With 8 motions at speed 4, tick 32 gives one pass
        // and shows motion 7, where the modulo alone would go back to 0.
        if (passes >= 1) {
            m_curMotion = n - 1;
            if (passes >= m_playCount) m_motionFinished = 1;
        }
    }
}

void CRenderObject::CheckAttackFrames(const CActRes& act, int32_t motionCount) const {
    CSpriteDataInfoMgr* table = CSpriteDataInfoMgr::GetInstance();
    if (!table || !table->IsMotionCountMismatch(act.m_fileName, m_curAction, motionCount)) return;
    if (m_checkActFrames != 1) return;
    const int answer =
        g_windowMgr.ErrorMsg(GetMsgStr(msg_texts::kActFramesMsg), 0, 1, 1, 0, "메시지", 280, 120);
    if (answer == kKeepPlayingAnswer) return;
    if (CModePort* host = GetModePort()) host->SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
}

// Plays the event of each motion passed since the last call, so a slow frame loses no sounds: from
// 2 to 5 it plays 3, 4 and 5, and from 6 round to 1 of 8 it plays 7, 0 and 1. The action is
// compared without its direction, so turning does not restart the count.
void CRenderObject::PlayMotionEvents() {
    if (m_eventMotion == m_curMotion && m_eventAction == m_baseAction) return;
    if (m_eventAction != m_baseAction) m_eventMotion = 0;
    if (m_curMotion > m_eventMotion) {
        for (int32_t m = m_eventMotion + 1; m <= m_curMotion; ++m) PlayMotionEvent(m);
    } else if (m_curMotion < m_eventMotion) {
        const int32_t n = m_actRes ? m_actRes->GetMotionCount(m_curAction) : 1;
        if (m_eventMotion >= n) m_eventMotion = n - 1;
        for (int32_t m = m_eventMotion + 1; m < n; ++m) PlayMotionEvent(m);
        for (int32_t m = 0; m <= m_curMotion; ++m) PlayMotionEvent(m);
    }
    m_eventMotion = m_curMotion;
    m_eventAction = m_baseAction;
}

void CRenderObject::PlayMotionEvent(int32_t motion) const {
    if (!m_actRes) return;
    const int32_t event = m_actRes->GetMotion(m_curAction, motion).m_eventId;
    if (event == -1) return;
    const std::string& name = m_actRes->GetEventName(event);
    // Events whose name lacks a lower-case ".wav" make no sound.
    if (name.find(".wav") == std::string::npos) return;
    PlayWaveFromPlayer(name.c_str(), m_pos);
}
