// CNpc::SetState: the portal and invisible jobs, then the actions of monsters, companions and NPCs.
#include <cstdlib>

#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/mode_port.h"
#include "actor/npc.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/talk_tables.h"
#include "core/mode_msgs.h"

namespace {

constexpr int32_t kNpcLoop = 0, kNpcOnce = 1;
constexpr int32_t kNpcFrozenBody = 2;

// In these two body states a walk or an attack must leave m_motionFrozen as it is;
// EnterMonsterState asks before it clears the flag.
bool InPose(int32_t bodyState) { return bodyState == 1 || bodyState == 2; }

}  // namespace

// The state is stored last, so while EnterMonsterState and EnterStand run, m_state still holds the
// state being left, and both depend on that. A state of -1 changes nothing, and the force argument
// is not read.
void CNpc::SetState(int32_t state, uint8_t) {
    if (state == -1) return;
    const int32_t job = GetEffectiveJob();
    switch (job) {
        case 45:
            // The flag keeps repeated state changes from stacking portal effects. With the body
            // hidden it stays clear, so a later call can still launch the effect.
            if (!m_portalEffectOn && m_showBody) {
                LaunchEffect(effect_ids::kPortal, {0, 0, 0}, 0);
                m_portalEffectOn = 1;
            }
            break;
        // The height field is used as an offset: a height of 4 takes 20 from m_pos.y.
        case 104: m_pos.y -= 5.0f * float(m_areaHeight); break;
        case 111:
            m_areaWidth *= 2;
            m_areaHeight *= 2;
            break;
        case 139: break;
        default:
            // Job 565 takes the monster path whatever IsNpcJob says of it. Other NPC jobs stand in
            // action 0 for every state.
            if (!CIdClasses::IsNpcJob(job) || job == 565) {
                // A refusal leaves the state, the shown action and the motion start time
                // untouched, so the running motion goes on.
                if (!EnterMonsterState(state, job)) return;
            } else {
                SetAction(0, 0, kNpcLoop);
                RegisterPosition();
            }
    }
    // Actions come in blocks of eight, one entry per direction: base 16 facing direction 3 shows
    // action 19.
    m_curAction = m_baseAction + GetDirection(m_angle);
    m_state = state;
    m_motionStartTime = ActorNow();
}

void CNpc::EnterStand() {
    m_slopeDepth = 0;
    m_collectPickRect = 1;
    SetAction(0, 0, kNpcLoop);
    // A performance of 1 to 4 replaces the stand just set: 1 plays action 40 with talk situation
    // 7, and 4 plays action 64 with situation 5.
    const int32_t performance = m_stateValue;
    if (performance >= 1 && performance <= 4) {
        static constexpr int32_t kSituations[4] = {7, 8, 9, 5};
        static constexpr int32_t kActions[4] = {40, 48, 56, 64};
        const CTalkTables& talk = g_clientContext.TalkTables();
        const int32_t hunger =
            CTalkTables::GetPetHungerLevel(unsigned(g_clientContext.Companions().m_petHunger));
        const int32_t talkId = talk.MakePetTalkId(GetEffectiveJob(), kSituations[performance - 1], hunger);
        SetAction(kActions[performance - 1], 0, kNpcOnce);
        // Every pet plays the action, but only the player's own pet speaks.
        if (g_clientContext.IdClasses().IsMyPetId(int(m_gid)))
            if (CModePort* host = GetModePort()) host->SendMsg(mode_msgs::kPetTalk, talkId, 0, 0, 0);
        // The request is used up here, so the next stand is a plain one.
        m_stateValue = 0;
        m_motionFinished = 0;
    } else {
        // The talk timer restarts only on arrival from another state; repeated stands let it run
        // on.
        if (m_state != kStateStand) m_petTalkTime = ActorNow();
        CCompanions& companions = g_clientContext.Companions();
        companions.m_homunPerformance = companions.m_mercPerformance = 0;
    }
    RegisterPosition();
}

bool CNpc::EnterMonsterState(int32_t state, int32_t job) {
    // Leaving a hit slide puts the actor at the slide's end even if it was still on the way, so
    // the new state starts from the right place. The height is not touched.
    if (m_state == kStateHitSlide) {
        m_pos.x = m_slideToX;
        m_pos.z = m_slideToZ;
    }
    const bool mercenary = IsMercenaryJob(job);
    switch (state) {
        case kStateStand: EnterStand(); return true;
        case kStateWalk:
            if (!InPose(m_bodyState)) m_motionFrozen = 0;
            SetAction(8, 0, kNpcLoop);
            UnregisterPosition();
            return true;
        case kStateAttack: {
            if (!InPose(m_bodyState)) m_motionFrozen = 0;
            int32_t action = 16;
            // Mercenaries have their own attack block at 80. Kind 8, except job 6052, picks
            // between 48 and 16 at random; the rest use 16.
            if (mercenary)
                action = 80;
            else if (m_actorKind == 8 && job != 6052)
                action = g_actorSeams.rand() % 2 == 0 ? 48 : 16;
            SetAction(action, 0, kNpcOnce);
            // Read after SetAction, as the frame belongs to the attack just chosen. Motion speed
            // times frame goes to the ranged effect: speed 4 and frame 6 give 24.
            m_attackFrame = GetAttackFrame();
            RegisterPosition();
            LaunchRangedAttackEffect(uint32_t(m_targetId), m_motionSpeed * m_attackFrame);
            return true;
        }
        case kStateDead:
            m_seqListMode = m_seqRangeMode = 0;
            m_motionFrozen = 0;
            if (m_bodyState == kNpcFrozenBody) {
                SendMsg(this, actor_msgs::kDropFreezeSprite, 0, 0, 0, 0);
                SendMsg(this, actor_msgs::kFreezeOverSprite, 0, 0, 0, 0);
            }
            m_slopeDepth = 1;
            m_motionFrozen = 0;
            // RenderMercenary then hands no pick rectangle to its layers. EnterStand turns
            // collecting on again.
            m_collectPickRect = 0;
            SetAction(mercenary ? 64 : 32, 0, kNpcOnce);
            // A dead actor gives its cell back, as a walking one does.
            UnregisterPosition();
            return true;
        case kStateHitSlide:
            // A running sequence is not interrupted by a hit; false keeps SetState from storing
            // the slide.
            if (m_seqListMode || m_seqRangeMode) return false;
            if (mercenary) {
                SetAction(48, 0, kNpcOnce);
            } else if (m_curAction < 40) {
                SetAction(24, 0, kNpcOnce);
                RegisterPosition();
            } else {
                // A companion's own performance plays on: the hit only moves its frame.
                ProcessMotion();
                return false;
            }
            return true;
        case 7:
            // Kinds other than 8, 9 and 10 keep their present action, though the state is still
            // stored. The mercenary test comes last so that its action wins over the kind's.
            if (m_actorKind == 8 || m_actorKind == 10)
                SetAction(40, 0, kNpcOnce);
            else if (m_actorKind == 9)
                SetAction(16, 0, kNpcOnce);
            if (mercenary) SetAction(96, 0, kNpcOnce);
            return true;
        case 10:
            if (m_bodyState == kNpcFrozenBody) {
                SendMsg(this, actor_msgs::kDropFreezeSprite, 0, 0, 0, 0);
                SendMsg(this, actor_msgs::kFreezeOverSprite, 0, 0, 0, 0);
            }
            // The actor is held in action 0 with its motion marked both finished and frozen.
            m_slopeDepth = 0;
            m_motionFinished = 1;
            m_motionFrozen = 1;
            SetAction(0, 0, kNpcOnce);
            return true;
        // Other states change no action but are still stored by SetState.
        default: return true;
    }
}
