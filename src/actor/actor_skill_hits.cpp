// CGameActor's skill hits: a skill that lands on a target (its records, sounds and the caster's
// motion) and a skill cast on the ground.
#include <algorithm>
#include <iterator>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/mode_port.h"
#include "context/client_context.h"
#include "context/skill_effects.h"
#include "context/skill_hit_effects.h"
#include "context/small_queries.h"
#include "core/mode_msgs.h"
#include "data/skill_queries.h"

namespace {

constexpr int32_t kDurationOfDelay = -1;  // a caster row's duration taken from the actor's delay

// The caster motion of a skill: the step ticks (0 keeps them), the range sequence (action 0 for
// none), mode message 122, a sound, and effects on the caster and on the target.
struct CasterRow {
    // Slots a row does not fill are zero, which is why CasterRowOf refuses skill 0: it would
    // otherwise match the first row with a free slot.
    int32_t skills[3];
    uint8_t step;
    uint8_t action, first, last;
    int32_t duration;
    bool modeMessage;
    const char* sound;
    int32_t selfEffects[2];
    int32_t targetEffects[2];
};

// A skill belongs to one row at most, since CasterRowOf stops at the first match. Row 372 has
// neither step nor action, so it leaves the motion alone and only adds effects.
constexpr CasterRow kCasterRows[] = {
    {{263}, 4, 88, 0, 7, kDurationOfDelay, false, nullptr, {}, {}},
    {{266, 267, 2518}, 10, 96, 3, 4, 1100, false, nullptr, {}, {}},
    {{271}, 4, 88, 0, 7, 3500, false, nullptr, {}, {}},
    {{272}, 0, 96, 5, 5, kDurationOfDelay, false, nullptr, {263}, {262, 273}},
    {{273}, 6, 96, 1, 2, kDurationOfDelay, true, "effect\\asc_쿠르반토.wav", {263, 330}, {}},
    {{370}, 0, 96, 3, 4, 1, true, "effect\\백운낙뢰권.wav", {}, {376}},
    {{371}, 6, 96, 4, 4, kDurationOfDelay, true, nullptr, {377, 263}, {}},
    {{372}, 0, 0, 0, 0, 0, false, nullptr, {263}, {}},
    {{2326}, 6, 96, 4, 4, kDurationOfDelay, false, nullptr, {}, {}},
    {{2327, 2330}, 6, 96, 5, 5, kDurationOfDelay, false, nullptr, {}, {}},
    {{2328}, 6, 96, 1, 2, kDurationOfDelay, true, "effect\\QV_GROUNDQUAKE.wav", {886, 888}, {}},
    {{2329}, 6, 96, 3, 3, kDurationOfDelay, true, "effect\\QV_TOPPLEDTHRONE.wav", {886, 887}, {}},
};

// The record's hit effect by skill; skill 170 turns the attack into type 10.
int32_t SkillHitValue(int32_t skill, int32_t damage) {
    // The listed cases win over the ranges in the default: 467 lies within 411..472 but gives 549,
    // and 2022 is above 492 but gives 0. Unlisted skills from 473 to 492 give 0.
    switch (skill) {
        case 7:
        case 17:
        case 19: return 49;
        case 14:
        case 15: return 51;
        case 20: return 52;
        case 54: return damage != 0 ? 152 : 0;
        case 90:
        case 91: return 147;
        case 136:
        case 2022: return 0;
        case 190: return 180;
        case 467:
        case 468: return 549;
        case 56:
        case 57:
        case 58:
        case 59:
        case 129:
        case 184:
        case 185:
        case 186:
        case 187:
        case 188:
        case 189:
        case 347:
        case 397:
        case 654: return -1;
        default: return (skill >= 411 && skill <= 472) || skill > 492 ? -1 : 0;
    }
}

// Type 10 never comes straight from a record, because OnSkillDamage lets only 4, 5, 6, 8 and 9
// through; it is set there for skill 170.
int32_t SkillMessageId(int32_t attackType) {
    switch (attackType) {
        case 4:
        case 9: return 39;
        case 6: return 97;
        case 10: return 93;
        default: return 96;
    }
}

bool IsOneOf(int32_t skill, std::initializer_list<int32_t> skills) {
    return std::find(skills.begin(), skills.end(), skill) != skills.end();
}

// Skills whose hits their target queues by message 130 and, for the later hits, 133.
bool IsTimedSeriesSkill(int32_t skill) { return IsOneOf(skill, {413, 415, 417, 419, 421, 2332, 2336, 2342}); }

// Positions are offsets from the player in PlayWaveFromPlayer, so zero plays the sound at the
// player wherever the caster stands.
void PlaySkillSound(const char* name) { g_actorSeams.playWave(name, Vector3d{0, 0, 0}, 250, 40, 1.0f); }

// A null place leaves the effect where LaunchEffectObject put it. An effect that could not be made
// is skipped.
void Launch(CGameActor& on, int32_t effectId, const Vector3d* place) {
    CGameObject* effect = on.LaunchEffectObject(effectId);
    if (effect && place)
        effect->SendMsg(&on, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(place), 0, 0, 0);
}

const CasterRow* CasterRowOf(int32_t skill) {
    for (const CasterRow& row : kCasterRows)
        if (std::find(std::begin(row.skills), std::end(row.skills), skill) != std::end(row.skills) &&
            skill != 0)
            return &row;
    return nullptr;
}

}  // namespace

void CGameActor::PlayCasterMotion(int32_t skill, CGameActor* target) {
    if (skill == 2332) {
        if (target == this) return;
        Launch(*target, 549, nullptr);
        Launch(*target, 550, nullptr);
        Launch(*this, 891, &target->m_pos);
        return;
    }
    const CasterRow* row = CasterRowOf(skill);
    if (!row) return;
    CModePort* host = GetModePort();
    if (row->step) SetMotionStep(row->step);
    if (row->action) {
        // Row 271 plays over its fixed 3500 ms, while row 263 asks CasterDuration for the actor's
        // own delay.
        const uint32_t duration =
            row->duration == kDurationOfDelay ? CasterDuration() : uint32_t(row->duration);
        SetAttackInfo(row->action, row->first, row->last, row->action, row->last, 1, duration, 0);
    }
    if (skill == 271) m_knockedDown = 1;
    // The quake plays its sound and effects once while its effect lasts.
    if (skill == 2328 && HasAttachedEffect(888)) return;
    // A repeated 2328 has already restarted its motion above but does not get here while effect
    // 888, one of its own selfEffects, is attached.
    if (row->modeMessage && host) host->SendMsg(mode_msgs::kShakeCamera, 0, 0, 0, 0);
    if (row->sound) PlaySkillSound(row->sound);
    for (int32_t id : row->targetEffects)
        if (id && target) Launch(*target, id, nullptr);
    for (int32_t id : row->selfEffects)
        if (id) Launch(*this, id, nullptr);
    // The table can only launch effects on an actor, so the one that skill 372 places at the
    // target's position is launched here.
    if (skill == 372 && target) Launch(*this, 512, &target->m_pos);
}

uint32_t CGameActor::CasterDuration() const {
    // A negative delay is raised to 0 first, as the cast to unsigned would turn it into a duration
    // of weeks.
    return uint32_t(std::max(g_clientContext.SmallQueries().GetActorDelay(m_gid), 0));
}

// Plays the caster's side first (motion, use effects, turn), then builds one DamageRecord for the
// target and lets DeliverSkillHits spread it over the hits. Record types other than 4, 5, 6, 8 and
// 9 stop early.
void CGameActor::OnSkillDamage(CGameObject*, const SkillDamageRecord& record) {
    const int32_t skill = record.skillId;
    // The count divides the damage two lines down, so HitCountOf must not return 0.
    int32_t n = HitCountOf(record.hitCount);
    const int32_t level = skill == 56 ? n : record.level;
    // Integer division drops the remainder: 100 damage over 3 hits gives 33 each, and the running
    // total ends at 99.
    const int32_t d = record.damage / n;
    Vector3d aim;
    bool skillObject = false;
    CGameActor* target = FindHitTarget(record.targetId, aim, &skillObject);
    if (target && !skillObject) {
        // The falcon or whatever m_cartSprite holds is aimed at the target for these skills. This
        // happens before the type is checked, so even a record dropped below aims it.
        CGameObject* aimer = skill == 129 || skill == 381     ? m_falconSprite
                             : skill == 2243 || skill == 2244 ? m_cartSprite
                                                              : nullptr;
        if (aimer)
            aimer->SendMsg(this, actor_msgs::kAimAtPoint, reinterpret_cast<intptr_t>(&target->m_pos), 0, 0,
                           0);
    }
    int32_t type = record.attackType;
    // Only types 8 and 9 keep several hits. The share d and skill 56's level were already taken
    // from the full count.
    if (type != 8 && type != 9) n = 1;
    if (!IsOneOf(type, {4, 5, 6, 8, 9})) return;
    // When SendSkillNumber returns true the record is finished: no motion, effect or queued hit
    // follows.
    if (type == 5 &&
        SendSkillNumber(target, skill, record.hitMotionTime, record.valueA, record.valueB, level))
        return;
    CSkillEffects& effects = g_clientContext.SkillEffects();
    int useEffect = -1, state = 0;
    effects.GetSkillUseEffect(skill, useEffect, state);
    SetAttackMotion(record.attackSpeed);
    if (!IsSkillWithoutTurn(skill)) SetState(state, 1);
    // A level of -2 suppresses this effect, though PlaySkillUseEffects below still runs.
    if (IsSkillWithUseEffect(skill) && level != -2)
        if (CGameObject* effect = LaunchEffectObject(useEffect))
            effect->SendMsg(this, actor_msgs::kEffectCount, n, 0, 0, 0);
    effects.PlaySkillUseEffects(skill, n, this, target);
    // A caster hitting itself keeps its facing, since its own position gives no direction to turn
    // to.
    if (target && target != this) SetAngleTowards(target->m_pos.x, target->m_pos.z);
    const int32_t job = GetEffectiveJob();
    const uint32_t t = ActorNow() + AttackFrameDelay() + (job == 1016 || job == 1420 ? 192 : 0);
    // Without a target the caster has still moved and shown its use effects; only the hits and
    // PlayCasterMotion are left out.
    if (!target) return;
    const CSkillHitEffects& hitEffects = g_clientContext.SkillHitEffects();
    int32_t second = hitEffects.GetSkillTargetHitValue(skill);
    // Levels 2 to 5 choose effects 187 to 190, while level 1 and levels above 5 keep 186.
    if (second == 186 && level >= 2 && level <= 5) second = 185 + level;
    if (CGameObject* effect = LaunchEffectObject(hitEffects.GetSkillUserHitEffect(skill))) {
        effect->SendMsg(this, actor_msgs::kEffectCount, n, 0, 0, 0);
        effect->SendMsg(this, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&target->m_pos), 0, 0, 0);
    }
    const int32_t hitValue = SkillHitValue(skill, record.damage);
    // With damage, skill 54 shows only hit effect 152. Without damage the hit value is 0 and the
    // second effect stays.
    if (skill == 54 && record.damage != 0) second = -1;
    // This has to come after the type filter, which would reject 10. It selects message 93 and
    // also limits the skill to one hit, because DeliverSkillHits repeats only types 6, 8 and 9.
    if (skill == 170) type = 10;
    DamageRecord hit;
    hit.targetId = m_targetId;
    hit.messageId = SkillMessageId(type);
    hit.damage = d;
    // These skills land late by a fixed time on top of the attack delay: with t at 10000, skill
    // 2220 lands at 11000.
    hit.time = t + (skill == 77 || skill == 2219 ? 500 : skill == 2220 ? 1000 : skill == 2221 ? 1500 : 0);
    hit.attackerId = int32_t(m_gid);
    hit.sourceCellX = record.valueA;
    hit.sourceCellY = record.valueB;
    hit.hitEffectId = hitValue;
    hit.secondEffectId = second;
    hit.secondValue = level;
    // A hit motion of 288 ms is speed 1.0, so 576 ms gives 2.0.
    hit.hitMotionSpeed = float(record.hitMotionTime) / 288.0f;
    DeliverSkillHits(skill, type, n, d, hit, target);
    PlayCasterMotion(skill, target);
}

// Queues the first hit at hit.time and each later one 200 ms after the one before, changing hit in
// place. With n 3, d 33 and a time of 1000, the hits land at 1000, 1200 and 1400, the later two
// with totals 66 and 99.
void CGameActor::DeliverSkillHits(int32_t skill, int32_t type, int32_t n, int32_t d, DamageRecord& hit,
                                  CGameActor* target) {
    // The record is a local that changes on the next pass, so a receiver that queues it must not
    // hold on to the pointer.
    auto send = [&](CGameActor& to, int32_t message, const DamageRecord& record, int32_t value) {
        to.SendMsg(this, message, reinterpret_cast<intptr_t>(&record), value, 0, 0);
    };
    if (IsTimedSeriesSkill(skill)) {
        // The later hits build on hit.time, so this delay moves the whole series and not just its
        // first hit.
        if (skill == 415 || skill == 417) hit.time += 300;
        send(*target, actor_msgs::kQueueTimedDamage, hit, d);
    } else if (IsOneOf(skill, {273, 371, 2218, 2219, 2220, 2221, 2328, 2329, 2330})) {
        send(*target, actor_msgs::kQueueDamage, hit, d);
    } else {
        // An ordinary single hit passes 0 as its total, while the skills in the two branches above
        // pass d even for one hit.
        send(*target, actor_msgs::kQueueDamage, hit, n == 1 ? 0 : d);
    }
    if (!IsOneOf(type, {6, 8, 9}) || n <= 1) return;
    int32_t total = d;
    for (int32_t k = 2; k <= n; ++k) {
        // Skill 56 spaces its hits by 280 ms in all: t, t + 280, t + 560.
        if (skill == 56) hit.time += 80;
        hit.time += 200;
        // The sum is made in 64 bits and clamped, so a long series of large hits cannot overflow
        // the total.
        total = int32_t(std::clamp<int64_t>(int64_t{total} + d, INT32_MIN, INT32_MAX));
        hit.damage = d;
        // The second effect belongs to the first hit. The reset is repeated on every pass because
        // skill 272 overwrites it below.
        hit.secondEffectId = -1;
        // The caster queues a message to itself for each later hit, at the same time as the
        // target's hit, so that it attacks again in step with the damage.
        if (skill == 136 || skill == 2022) {
            DamageRecord again = hit;
            again.messageId = actor_msgs::kAttackAgain;
            again.secondEffectId = kTurnSecond;
            send(*this, actor_msgs::kQueueDamage, again, total);
            if (k == 8) {
                // The last blow of the series lands with its own hit effect.
                DamageRecord last = again;
                // The copy carries kAttackAgain, so the target's own message id has to be put
                // back. The continue then keeps the ordinary record from landing as well.
                last.messageId = hit.messageId;
                last.hitEffectId = 1;
                send(*target, actor_msgs::kQueueDamage, last, total);
                continue;
            }
        }
        if (skill == 272) hit.secondEffectId = kTurnSecond;
        if (skill == 372 || skill == 394) {
            DamageRecord again = hit;
            again.messageId = actor_msgs::kAttackAgain;
            send(*this, actor_msgs::kQueueDamage, again, total);
        }
        // The first hit of a timed series went out as kQueueTimedDamage; the rest use the series
        // message.
        send(*target, IsTimedSeriesSkill(skill) ? actor_msgs::kQueueSeriesDamage : actor_msgs::kQueueDamage,
             hit, total);
    }
}
