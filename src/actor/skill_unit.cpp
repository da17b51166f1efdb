// CSkill: construction, its messages, the hits it queues on actors and its pick record.
#include "actor/skill_unit.h"
#include "actor/actor_msgs.h"

#include <algorithm>
#include <climits>

#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/mode_port.h"
#include "actor/skill_unit_msgs.h"
#include "render/scene_renderer.h"

namespace {

// The job a unit holds from construction until its record brings the real kind.
constexpr int32_t kUnitJob = 126;
constexpr uint32_t kUnitTextColour = 0xFF8080;
// The program-wide wait between the hits of a series.
constexpr uint32_t kHitIntervalMs = 200;
// Pick records of units sit this far in front of the actors' and are at least this wide and high
// (34 times the renderer's field-of-view scale, fixed at 1).
constexpr float kUnitPickDepth = 350;
constexpr int32_t kMinUnitPick = 34;
constexpr int32_t kSkillUnitPick = 2;

// The listed skills are matched before the default's range test, so 723 gives 51 although it is
// above 493. Other skills give 0 below 493 and -1 from there on.
int32_t HitEffectOf(int32_t skill) {
    switch (skill) {
        case 18: return 49;
        case 79: return 152;
        case 85: return 52;
        case 89:
        case 723: return 51;
        case 428:
        case 429:
        case 430: return 583;
        default: return skill >= 493 ? -1 : 0;
    }
}

}  // namespace

// A new unit is hidden and cannot be clicked: its record or message 119 shows it, and its kind's
// set-up row decides about clicking.
CSkill::CSkill(int32_t unitId) : m_unitId(unitId) {
    // The world finds units by their id.
    m_gid = uint32_t(unitId);
    SetJobId(kUnitJob);
    m_collectPickRect = 0;
    m_showBody = 0;
    m_chatBalloon = nullptr;
}

CSkill::~CSkill() { ReleaseTrapModel(); }

void CSkill::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                     intptr_t a4) {
    switch (message) {
        case MsgNo(SkillUnitMsg::kData):
            if (a1) TakeRecord(*reinterpret_cast<const SkillUnitRecord*>(a1));
            return;
        case MsgNo(SkillUnitMsg::kKind): return ChangeKind(int32_t(a1));
        case MsgNo(SkillUnitMsg::kShown): return BecomeShown();
        // The sender's a2 is replaced, so a unit's text has this colour whatever was asked for.
        case actor_msgs::kSay: return CGameActor::SendMsg(sender, message, a1, kUnitTextColour, a3, a4);
        case actor_msgs::kSkillDamage:
            if (a1) QueueHits(*reinterpret_cast<const SkillDamageRecord*>(a1));
            return;
        case actor_msgs::kEffectEnded:
            // The actor must handle the ending first: the check below then sees whether the
            // sustained effect has left the list. Without it m_effect would keep pointing at an
            // ended effect, and OnProcess would not launch a new one.
            CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
            if (!HasEffect(m_effect)) m_effect = nullptr;
            return;
        default: return CGameActor::SendMsg(sender, message, a1, a2, a3, a4);
    }
}

// Splits one damage record into a series of equal hits and queues them on the target, each 200 ms
// after the one before. An unknown target drops the whole record.
void CSkill::QueueHits(const SkillDamageRecord& record) {
    CGameActor* target = FindActorOrPlayer(uint32_t(record.targetId));
    if (!target) return;
    // A count past the actors' largest series is a broken record: one hit.
    const int32_t n = HitCountOf(record.hitCount);
    // Integer division loses the remainder: 100 in 3 hits gives 33 each, and the last running
    // total is 99.
    const int32_t d = record.damage / n;
    DamageRecord hit;
    hit.targetId = m_targetId;
    hit.messageId = actor_msgs::kDamage;
    hit.damage = d;
    hit.time = ActorNow();
    hit.attackerId = m_unitId;
    hit.sourceCellX = record.valueA;
    hit.sourceCellY = record.valueB;
    hit.hitEffectId = HitEffectOf(record.skillId);
    hit.secondEffectId = -1;
    hit.secondValue = record.level;
    hit.hitMotionSpeed = float(record.hitMotionTime) / 288.0f;
    // The running total sent along with each hit: 90 in 3 hits sends 30, 60 and 90. It is 64 bits
    // wide because it is advanced once more after the last hit, where a large single hit would
    // overflow 32 bits.
    int64_t total = d;
    for (int32_t k = 1; k <= n; ++k) {
        // The same local record is reused for each hit and its time changes right after the call,
        // so the pointer is good only during the call.
        target->SendMsg(this, actor_msgs::kQueueDamage, reinterpret_cast<intptr_t>(&hit),
                        intptr_t(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX)), 0, 0);
        hit.time += kHitIntervalMs;
        total += d;
    }
}

// A hidden unit, or one that cannot be projected, still gets its screen position but leaves no
// pick record.
void CSkill::Render(const Matrix& view) {
    BodyProjection at;
    if (!m_showBody || !ProjectBody(view, at)) return UpdateScreenPos(view);
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    const float s = m_screenScale;
    // The rectangle scales from a 640 by 480 screen: at 1280 by 960 and scale 1 it is 8 pixels
    // wide and 4 high, standing on the projected point, before AddPickInfo widens it.
    const float wx = float(renderer->GetWidth()) / 640, hy = float(renderer->GetHeight()) / 480;
    // Must be set before the call below, which builds the record's priority from it.
    m_pickDepth = at.rhw;
    AddPickInfo({at.ax - 2 * s * wx, at.ay - 2 * s * hy, at.ax + 2 * s * wx, at.ay}, at.ax, at.ay);
}

// The screen position is set even when the unit is not clickable or no mode is running; only the
// pick record depends on those.
void CSkill::AddPickInfo(const PickRect& rect, float screenX, float screenY) {
    CModePort* host = GetModePort();
    if (m_collectPickRect && host) {
        PickInfo record;
        record.left = std::min(rect.left, rect.right);
        record.right = std::max(rect.left, rect.right);
        record.top = rect.top;
        record.bottom = rect.bottom;
        record.priority1 = record.priority2 = m_pickDepth + kUnitPickDepth;
        record.id = uint32_t(m_unitId);
        record.job = GetEffectiveJob();
        record.kind = kSkillUnitPick;
        record.object = this;
        GrowTo(record.left, record.right, kMinUnitPick);
        GrowTo(record.top, record.bottom, kMinUnitPick);
        host->AddPickInfo(record);
    }
    SetScreenPos(screenX, screenY);
}
