// CNpc::OnProcess: the job's frame, the companion's script hosts, the target cursor and quest marks.
#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_maker_port.h"
#include "actor/mercenary_ai.h"
#include "actor/mode_port.h"
#include "actor/npc.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/small_queries.h"

namespace {

// Quest mark sprites are the sprite effects from this kind on.
constexpr int32_t kMarkSpriteBase = 36;
// Equals the initial m_markValue in the class, so a fresh actor and one whose mark was removed
// look the same.
constexpr int16_t kNoQuestMark = 9999;

// The companion's host made on first use; its script loaded while it has none, else run.
void StepAiHost(CNpc& npc, CMercenaryAI*& host, int32_t kind, const char* userScript, const char* script,
                bool userAi) {
    // Start-up is spread over frames: the first call only creates the host, the next loads the
    // script, and RunAI starts once HasState answers true. Until then each call loads again and
    // sends the gauge message.
    if (!host) {
        host = new CMercenaryAI(kind);
        return;
    }
    if (host->HasState()) {
        host->RunAI(npc.m_gid);
        return;
    }
    host->LoadScript(userAi ? userScript : script);
    npc.SendMsg(&npc, actor_msgs::kNpcGauge, 0, 0, 0, 0);
}

}  // namespace

bool CNpc::OnProcess() {
    // Only an actor that fades out (its end time set) ends by it.
    if (m_fadeOutEnd != 0 && !UpdateFadeOut()) return false;
    const uint32_t now = ActorNow();
    // The override colour is replaced once the actor is more than 100 ticks past m_createTime.
    // Clearing the flag keeps this from repeating every frame.
    if (m_useOverrideColor && Since(now, m_createTime) > 100) {
        m_overrideColor = 0xFFFF0000;
        m_useOverrideColor = 0;
    }
    // The result is held until the end, so the script hosts, gauges, cursor and quest mark are
    // still updated in a frame whose state step answers false.
    const bool result = ProcessByJob(GetEffectiveJob(), now);
    if (m_objectType != kPetObjectType) PlayMotionEvents();
    ProcessAiHosts();
    UpdateGagePositions();
    const CCompanions& companions = g_clientContext.Companions();
    // A target of either companion is enough to show the cursor. One of the two messages goes out
    // each frame, so the cursor drops without a separate event when the target changes.
    const bool targeted = (companions.m_homunTargetOn && companions.m_homunTargetId == m_gid) ||
                          (companions.m_mercTargetOn && companions.m_mercTargetId == m_gid);
    SendMsg(this, targeted ? actor_msgs::kShowCursorSprite : actor_msgs::kDropCursorSprite, 0, 0, 0, 0);
    if (CIdClasses::IsNpcJob(GetEffectiveJob())) ProcessQuestMark();
    return result;
}

bool CNpc::ProcessByJob(int32_t job, uint32_t now) {
    switch (job) {
        case 104:
            // This job reuses two fields: m_areaWidth is the interval in thousands of ticks and
            // m_moveSpeed the effect to launch. A width of 3 makes the next launch due at
            // m_lastEffectTime + 3000.
            if (Since(now, m_lastEffectTime + uint32_t(m_areaWidth) * 1000u) > 0) {
                m_lastEffectTime = now;
                LaunchEffect(m_moveSpeed, {0, 0, 0}, 0);
            }
            return true;
        // These jobs have no state to advance; true keeps the actor alive.
        case 45:
        case 139: return true;
        case 111:
            // Delayed messages run before ProcessState, so a state change they bring takes effect
            // in the same frame. Unlike the default case, this job skips the petrify, ambient
            // effect and colour steps.
            ProcessDelayedMsgs();
            UpdateOverlays();
            return ProcessState();
        default:
            FreezeWhenPetrified();
            ProcessAmbientEffects();
            ProcessDelayedMsgs();
            // A tinted or faded actor is brightened a step per frame; opaque white needs no more
            // work.
            if (m_color != 0xFFFFFFFF) AddColor(8, 8, 8, 8);
            UpdateOverlays();
            return ProcessState();
    }
}

void CNpc::ProcessAiHosts() {
    const CIdClasses& ids = g_clientContext.IdClasses();
    const GameSwitches& switches = g_clientContext.GameOptionFlags().m_switches;
    const int id = int(m_gid);
    if (ids.IsMyHomunId(id))
        StepAiHost(*this, m_homunAI, CMercenaryAI::kHomunculus, "./AI/USER_AI/AI.lua", "./AI/AI.lua",
                   switches.homunUserAi != 0);
    if (ids.IsMyMercenaryId(id))
        StepAiHost(*this, m_mercenaryAI, CMercenaryAI::kMercenary, "./AI/USER_AI/AI_M.lua", "./AI/AI_M.lua",
                   switches.mercUserAi != 0);
    if (g_clientContext.SmallQueries().IsCompanionId3(id)) SendMsg(this, actor_msgs::kNpcGauge, 0, 0, 0, 0);
}

void CNpc::ProcessQuestMark() {
    CModePort* host = GetModePort();
    CEffectMakerPort* makers = GetEffectMakers();
    if (!host) return;
    int16_t kind = kNoQuestMark, icon = 0;
    if (host->FindQuestMark(m_gid, kind, icon) && kind != kNoQuestMark) {
        // This runs every frame, so an unchanged mark must return here or its sprite would be
        // rebuilt each time.
        if (m_markSprite && m_markValue == kind && m_markSubValue == icon) return;
        // A changed mark replaces the shown one.
        if (m_markSprite) m_markSprite->SendMsg(this, actor_msgs::kRemove, 0, 0, 0, 0);
        m_markSprite = makers->MakeSpriteEffect(kind + kMarkSpriteBase, m_pos, m_gid, 1);
        // The kind and icon are stored only after a sprite exists. With the pointer null, the next
        // frame tries again.
        if (!m_markSprite) return;
        m_children.push_back(m_markSprite);
        m_markSprite->SendMsg(this, actor_msgs::kAttach, 0, 0, 0, 0);
        m_markValue = kind;
        m_markSubValue = icon;
        return;
    }
    // No mark is wanted any more: the sprite is told to remove itself and the fields return to
    // their initial values, so the same mark can be shown again later.
    if (!m_markSprite) return;
    m_markSprite->SendMsg(this, actor_msgs::kRemove, 0, 0, 0, 0);
    m_markSprite = nullptr;
    m_markValue = kNoQuestMark;
    m_markSubValue = 0;
}
