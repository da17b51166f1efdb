// CGameActor's hit operations: the attack speed, an attack's records timed to its attack frame, the
// floating number and the monster gauge's place.
#include <algorithm>
#include <cmath>

#include "actor/actor_directory_port.h"
#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/msg_effect.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/id_classes.h"
#include "context/job_rules.h"
#include "ui/controls/gauge.h"
#include "ui/screen_scale.h"

namespace {

// Turns attack and skill records into damage messages timed to the attack frame, and draws damage
// as floating digits. OnAttack sets the speed and pose, lets FindHitTarget store and resolve the
// target, then queues the hits on it; SendSkillNumber queues a single record of zero damage with
// the same frame delay. ShowNumber and RemoveNumbers keep the digits listed both in m_children and
// with the world, so both lists must change together. UpdateGagePos works apart from these and
// only moves or hides the monster gauge.
constexpr int32_t kHalfNumberKind = 22;
constexpr uint32_t kHitInterval = 200;

// The wait an effective job adds to its attack frame.
uint32_t AttackFrameExtra(int32_t job) {
    switch (job) {
        case 1016:
        case 1420: return 192;
        case 1285:
        case 1830: return 912;
        case 1286:
        case 1287:
        case 1829: return 408;
        default: return 0;
    }
}

// Types 0 and 8 take the default 26, while the multiple-hit type 9 shares 39 with type 4.
int32_t AttackMessageId(int32_t attackType) {
    switch (attackType) {
        case 4:
        case 9: return 39;
        case 10: return 93;
        case 11: return 94;
        default: return 26;
    }
}

bool IsTwoHandedAttacker(int32_t job) {
    return CIdClasses::IsNpcJob(job) || job > 4000 || job == 12 || job == 4013 || job == 4035;
}

// A running total that stays within 32 bits however the server's damages add up.
int32_t AddSaturated(int32_t total, int32_t value) {
    // The sum is made in 64 bits before clamping, so 2147483647 plus 1 stays 2147483647 instead of
    // overflowing.
    return int32_t(std::clamp<int64_t>(int64_t{total} + value, INT32_MIN, INT32_MAX));
}

}  // namespace

// A count outside 1 to 36 becomes 1 rather than the nearest bound: 37 gives 1, not 36. The result
// is never 0, which the division in OnAttack relies on.
int32_t CGameActor::HitCountOf(int32_t count) { return count < 1 || count > 36 ? 1 : count; }

// Frame 5 at motion speed 2 gives 5 * 2 * 24 = 240. The range is tested before the cast because
// converting a double that does not fit the integer type is undefined.
uint32_t CGameActor::AttackFrameDelay() const {
    const double delay = double(m_attackFrame) * m_motionSpeed * 24;
    // A frame before the first, or one no clock can reach, lands at once.
    return std::isfinite(delay) && delay > 0 && delay < 1e9 ? uint32_t(int64_t(delay)) : 0;
}

// Looks among the actors and the player first, then among the ground skill units; skillObject,
// when given, tells whether the second search found it. The id is stored in m_targetId even when
// nothing is found.
CGameActor* CGameActor::FindHitTarget(int32_t targetId, Vector3d& aim, bool* skillObject) {
    m_targetId = targetId;
    const CActorDirectoryPort* host = GetActorDirectory();
    CGameActor* target = FindActorOrPlayer(uint32_t(targetId));
    bool unit = false;
    if (!target && host) {
        target = host->FindSkillObject(uint32_t(targetId));
        unit = target != nullptr;
    }
    if (skillObject) *skillObject = unit;
    if (target) {
        aim = target->m_pos;
        return target;
    }
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    const Vector3d from = player ? player->m_pos : m_pos;
    // With no target the aim is the player's position mirrored through this actor: at x 10 with
    // the player at x 4, it is 16, so the actor faces away from the player. For the player itself,
    // or with no player, the aim is the actor's own position.
    aim = {2 * m_pos.x - from.x, m_pos.y, 2 * m_pos.z - from.z};
    return nullptr;
}

// Speeds at or above the cap give 1, and half the cap gives 0.5. Both members must hold the same
// factor.
void CGameActor::SetAttackMotion(int32_t attackSpeed) {
    const float v = float(std::min(attackSpeed, kAttackSpeedCap)) / float(kAttackSpeedCap);
    m_speedFactor = v;
    m_attackSpeed = v;
}

void CGameActor::OnAttack(CGameObject*, const AttackRecord& record) {
    const int32_t type = record.attackType;
    const int32_t n = type == 8 || type == 9 ? HitCountOf(record.hitCount) : 1;
    // Integer division drops the remainder: 100 over 3 hits gives 33 each, and the running total
    // ends at 99.
    const int32_t d = record.damage / n;
    switch (type) {
        // Types 1 to 3 are only changes of pose and return before the latch, the speed or the
        // target is touched.
        case 1: return SetState(5, 1);
        case 2: return SetState(6, 1);
        case 3: return SetState(kStateStand, 1);
        case 0:
        case 4:
        case 8:
        case 9:
        case 10:
        case 11: break;
        default: return;
    }
    // The latch is cleared even when no effect could be launched, so it is spent by the first
    // attack that gets here.
    if (m_stateLatch) {
        if (CGameObject* effect = LaunchEffectObject(effect_ids::kLatch))
            effect->SendMsg(this, actor_msgs::kAttach, 0, 0, 0, 0);
        m_stateLatch = 0;
    }
    SetAttackMotion(record.attackSpeed);
    if (uint32_t(record.targetId) != m_gid) SetState(kStateAttack, 1);
    Vector3d aim;
    CGameActor* target = FindHitTarget(record.targetId, aim);
    SetAngleTowards(aim.x, aim.z);
    const int32_t job = GetEffectiveJob();
    // The landing time of the first hit, from which the later ones are counted. At time 1000, with
    // a frame delay of 240 and job 1016, it is 1000 + 240 + 192 = 1432.
    const uint32_t t = ActorNow() + AttackFrameDelay() + AttackFrameExtra(job);
    // By now the attacker has already turned and taken its pose, so an attack on an unknown id
    // still plays.
    if (!target) return;
    DamageRecord hit;
    hit.targetId = m_targetId;
    hit.messageId = AttackMessageId(type);
    hit.damage = d;
    hit.time = t;
    hit.attackerId = int32_t(m_gid);
    hit.sourceCellX = record.valueA;
    hit.sourceCellY = record.valueB;
    hit.hitEffectId = type == 10 ? 1 : -1;
    // An attack on oneself is tested first and gives -2 whatever the job.
    hit.secondEffectId = uint32_t(record.targetId) == m_gid ? -2 : job >= 4046 && job <= 4048 ? 434 : 0;
    hit.secondValue = 1;
    hit.hitMotionSpeed = float(record.hitMotionTime) / 288.0f;
    hit.critical = record.critical;
    // The second value is the running total, or 0 for a single hit. Three hits of 33 send 33, 66
    // and 99.
    target->SendMsg(this, actor_msgs::kQueueDamage, reinterpret_cast<intptr_t>(&hit), n == 1 ? 0 : d, 0, 0);
    int32_t total = d;
    const bool twoHanded = record.secondDamage != 0 && IsTwoHandedAttacker(job);
    for (int32_t k = 2; k <= n; ++k) {
        // Ordinary hits follow at 200, 400 and so on after the first; for a two-handed attack
        // every repeat lands at 100, ahead of the second hand at 350.
        hit.time = t + (twoHanded ? kHitInterval / 2 : kHitInterval * uint32_t(k - 1));
        total = AddSaturated(total, d);
        target->SendMsg(this, actor_msgs::kQueueDamage, reinterpret_cast<intptr_t>(&hit), total, 0, 0);
    }
    if (!twoHanded) return;
    // The second hand lands a hit interval and a half and a quarter after the first.
    hit.time = t + kHitInterval + kHitInterval / 2 + kHitInterval / 4;
    hit.damage = record.secondDamage;
    total = AddSaturated(total, record.secondDamage);
    target->SendMsg(this, actor_msgs::kQueueDamage, reinterpret_cast<intptr_t>(&hit), n == 1 ? 0 : total, 0,
                    0);
}

bool CGameActor::IsSkillWithoutNumber(int32_t skillId) {
    switch (skillId) {
        case 11:
        case 47:
        case 273:
        case 413:
        case 2258:
        case 2284:
        case 2328:
        case 2329:
        case 2332:
        case 2337:
        case 2476:
        case 3006:
        case 3007: return true;
        default: return false;
    }
}

bool CGameActor::IsSkillWithoutTurn(int32_t skillId) {
    switch (skillId) {
        case 143:
        case 263:
        case 271:
        case 272:
        case 273:
        case 371:
        case 2326:
        case 2328:
        case 2329: return true;
        default: return false;
    }
}

// Uses m_targetId as it stands, so the caller must have set it, as FindHitTarget does. The result
// is true when a record was queued, and also for skill 2450 without a target; a skill on the
// no-number list gives false.
bool CGameActor::SendSkillNumber(CGameActor* target, int32_t skillId, int32_t hitMotionTime, int32_t valueA,
                                 int32_t valueB, int32_t level) {
    if (!target) return skillId == 2450;
    if (IsSkillWithoutNumber(skillId)) return false;
    DamageRecord hit;
    hit.targetId = m_targetId;
    hit.messageId = 96;
    hit.damage = 0;
    hit.time = ActorNow() + AttackFrameDelay();
    hit.attackerId = int32_t(m_gid);
    hit.sourceCellX = valueA;
    hit.sourceCellY = valueB;
    hit.hitEffectId = -1;
    hit.secondEffectId = -1;
    hit.secondValue = level;
    hit.hitMotionSpeed = float(hitMotionTime) / 288.0f;
    target->SendMsg(this, actor_msgs::kQueueDamage, reinterpret_cast<intptr_t>(&hit), 0, 0, 0);
    return true;
}

void CGameActor::ShowNumber(CGameObject*, int32_t value, uint32_t colour, int32_t kind) {
    CActorDirectoryPort* host = GetActorDirectory();
    if (!host) return;
    // The clamp keeps the value within the six slots of digits: negative values show as 0.
    value = std::clamp(value, 0, 999999);
    int32_t digits[6] = {};
    int32_t count = 0;
    // Digits come out lowest first, so 123 is stored as 3, 2, 1. The test at the end lets 0 still
    // yield one digit.
    do {
        digits[count++] = value % 10;
        value /= 10;
    } while (value > 0);
    // A new number of this kind replaces the one before it; numbers of other kinds may stand side
    // by side.
    if (kind == kHalfNumberKind) RemoveNumbers(kHalfNumberKind);
    for (int32_t i = 0; i < count; ++i) {
        auto* number = new CMsgEffect;
        number->m_color = colour;
        number->SendMsg(this, actor_msgs::kSetKind, intptr_t(m_gid), kind, 0, 0);
        // Digits sit 8 apart, centred on 0: for three digits the offsets are 8, 0 and -8, the
        // units first.
        number->SendMsg(this, actor_msgs::kPlaceDigit, reinterpret_cast<intptr_t>(&m_pos), digits[i],
                        4 * count - 4 - 8 * i, 0);
        number->SendMsg(this, actor_msgs::kAttach, 0, 0, 0, 0);
        if (kind == kHalfNumberKind) number->m_scale = 0.5f;
        // Listed first: a world that cannot take it deletes it, and its farewell unlists it.
        m_children.push_back(number);
        host->AddOwnedObject(number);
    }
}

void CGameActor::RemoveNumbers(int32_t kind) {
    CActorDirectoryPort* host = GetActorDirectory();
    // Matches are gathered first because the removal below changes m_children, which would break a
    // loop still running over it.
    std::vector<CGameObject*> numbers;
    for (CGameObject* child : m_children)
        if (const auto* effect = dynamic_cast<const CMsgEffect*>(child); effect && effect->m_kind == kind)
            numbers.push_back(child);
    for (CGameObject* number : numbers) {
        ForgetChild(number);
        number->SendMsg(this, actor_msgs::kNumberOver, 0, 0, 0, 0);
        // The pointer must leave m_children before the world deletes the object, or the list would
        // hold a dangling entry.
        std::erase(m_children, number);
        if (host) host->DeleteOwnedObject(number);
    }
}

void CGameActor::UpdateGagePos() {
    UIMonsterGage* gauge = m_monsterGage;
    if (!gauge) return;
    const auto state = uint32_t(m_effectState);
    // A gauge whose first maximum is not positive has nothing to show and stays hidden.
    const bool holdsValues = gauge->m_max1 > 0;
    if (!g_clientContext.GameOptionFlags().m_isShowMonsterGauges || !holdsValues ||
        CJobRules::IsStateBit1(state) || CJobRules::IsStateBit2(state) || CJobRules::IsStateBit6(state)) {
        gauge->SetShow(0);
        return;
    }
    gauge->SetShow(1);
    // A dead actor's gauge is emptied here, whatever value it last held.
    if (m_state == kStateDead) gauge->SetFirstPair(0, gauge->m_max1);
    // Half the gauge's width is taken off to centre it on the actor, and the vertical offset grows
    // with the actor's screen scale.
    gauge->Move(m_screenX - gauge->m_w / 2, m_screenY + int(float(ScaleY480(12)) * m_screenScale));
    gauge->Invalidate();
}
