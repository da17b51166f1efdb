// The actor messages of hits: the attacker's messages 11, 37 and 38, the damage a target takes (its
// number, sound, flash, effects and hit pose), the queue of hits to come and the removal of a dead
// actor.
#include <climits>
#include <span>

#include "actor/actor_directory_port.h"
#include "actor/actor_message_steps.h"
#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/actor_seams.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/ground_port.h"
#include "actor/mode_port.h"
#include "context/client_context.h"
#include "context/context_owners.h"
#include "context/hit_sound_tables.h"
#include "context/id_classes.h"
#include "context/player_status.h"
#include "context/small_queries.h"
#include "ui/window_mgr.h"

namespace {

// Turns hit messages into what an actor shows and how it reacts. TakeDamage copies the record,
// sets where the actor slides to, and then either shows a miss or plays the hit, the number and
// the pose, ending both ways with CheckDeferredDeath. Hits still to come wait in m_delayedMsgs,
// filled by QueueDamage, and Removal reads that queue to decide whether an actor dies now or has
// its death deferred. Records arrive as pointers packed into the first message argument, and a
// zero there makes the handlers that use one do nothing.
constexpr int32_t kSilentSecond = -2;
constexpr uint32_t kWhite = 0xFFFFFFFF, kRed = 0xFFFF0000, kYellow = 0xFFFFFF00, kCriticalBlue = 0xFF1E90FF;
constexpr int32_t kHealColour = 114;
constexpr int32_t kHomunWindows[] = {113, 114}, kMercenaryWindows[] = {125, 126};

bool IsMonsterLikeJob(int32_t job) { return job >= 45 && job <= 3999; }

// The damage as a shown value: a heal is the absolute value of a negative damage, the lowest
// integer taken as the highest, since it has none in 32 bits.
int32_t ShownValue(int32_t damage, bool& heal) {
    // A damage of -50 comes back as 50 with heal set; kNoNumberDamage is passed through unchanged
    // and is not a heal.
    heal = damage < 0 && damage != kNoNumberDamage;
    if (!heal) return damage;
    return damage == INT_MIN ? INT_MAX : -damage;
}

// Jobs whose weapon value carries the second hand in its high half.
bool IsTwoHandedJob(int32_t job) {
    return job == 12 || job == 4013 || job == 4035 || job == 4059 || job == 4065 || job == 4101;
}

const char* HitSound(const CGameActor& target, int32_t message, const CGameActor* attacker, int32_t weapon) {
    CHitSoundTables& sounds = g_clientContext.HitSoundTables();
    // These messages ask for the sound of weapon -1 whoever is hit. After that a player character
    // sounds by its own job, and only other targets sound by the attacker's weapon.
    if (message == actor_msgs::kColouredDamageA || message == actor_msgs::kColouredDamageB)
        return sounds.GetWeaponHitSound(-1);
    const int32_t job = target.GetEffectiveJob();
    if (CGameActor::IsPcJob(job)) return sounds.GetJobHitSound(job);
    // Keeps the first hand only: 0x04B204B1 becomes 0x04B1, which is 1201. Being at least 1001,
    // that is then turned into its weapon class, while smaller values are used as they are.
    if (attacker && IsTwoHandedJob(attacker->GetEffectiveJob())) weapon &= 0xFFFF;
    return sounds.GetWeaponHitSound(weapon >= 1001 ? CIdClasses::GetWeaponClass(weapon) : weapon);
}

// Step 4: a miss shows as such, or the attacker shows a balloon.
void ShowMiss(CGameActor& actor, int32_t message, CGameActor* attacker) {
    if (message == actor_msgs::kMiss) {
        actor.SendMsg(&actor, actor_msgs::kMissSprite, 0, 0, 0, 0);
        return;
    }
    if (!attacker) return;
    const bool monster = IsMonsterLikeJob(attacker->GetEffectiveJob());
    const CActorDirectoryPort* host = GetActorDirectory();
    const CSmallQueries& queries = g_clientContext.SmallQueries();
    // The guard effect needs all of it: a monster-like attacker, the player as target and one of
    // the two states. Otherwise the attacker gets the balloon, white for a monster-like job and
    // red for others.
    if (monster && host && host->GetPlayer() == &actor &&
        (queries.HasPlayerState(19) || queries.HasPlayerState(104)))
        actor.SendMsg(&actor, actor_msgs::kGuardEffect, 0, 0, 0, 0);
    else
        attacker->SendMsg(&actor, actor_msgs::kMessageBalloon, intptr_t(monster ? kWhite : kRed), 0, 0, 0);
}

// Steps 6 and 7: the flash, the sound and the effects of a landing hit.
void PlayHit(CGameActor& actor, const DamageRecord& r, int32_t message, CGameActor* attacker) {
    // This value silences the hit and turns the override colour off; the hit effect below is still
    // launched.
    if (r.secondEffectId == kSilentSecond) {
        actor.m_useOverrideColor = 0;
    } else {
        actor.m_useOverrideColor = 1;
        const int32_t weapon = attacker ? attacker->GetWeapon() : -1;
        PlayWaveFromPlayer(HitSound(actor, message, attacker, weapon), actor.m_pos);
    }
    if (CGameObject* hit = actor.LaunchEffectObject(r.hitEffectId))
        hit->SendMsg(&actor, actor_msgs::kEffectCount, 1, 0, 0, 0);
    // Here the second id is an order to turn, not an effect to launch. An angle of 300 goes to 390
    // and then 30, while 270 ends at exactly 360, which is kept.
    if (r.secondEffectId == kTurnSecond) {
        actor.m_angle += 90;
        if (actor.m_angle > 360) actor.m_angle -= 360;
        return;
    }
    CGameObject* second = actor.LaunchEffectObject(r.secondEffectId);
    if (!second) return;
    second->SendMsg(&actor, actor_msgs::kEffectCount, 1, 0, 0, 0);
    // These two effects also get the attacker's position, by pointer into the live actor, so they
    // need an attacker that was found.
    if ((r.secondEffectId == 216 || r.secondEffectId == 217) && attacker)
        second->SendMsg(&actor, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&attacker->m_pos), 0, 0,
                        0);
}

// Step 8: the floating number and the sprite that follows it.
void ShowDamageNumber(CGameActor& actor, const DamageRecord& r, int32_t message, int32_t value, bool heal) {
    uint32_t colour = kWhite;
    int32_t kind = 14, follow = -1;
    // The order of the branches sets the precedence. Heals and yellow damage come first, and any
    // other hit on a target without a monster-like job is plain red, so the second-value cases
    // below apply to monster-like targets only.
    if (heal) {
        colour = kHealColour;
        kind = 0;
    } else if (message == actor_msgs::kYellowDamage) {
        colour = kYellow;
        kind = 16;
        follow = actor_msgs::kYellowFollowSprite;
    } else if (!IsMonsterLikeJob(actor.GetEffectiveJob())) {
        colour = kRed;
    } else if (message == actor_msgs::kSkillValueDamage || message == actor_msgs::kPlainValueDamage) {
        // The second value replaces the damage: a record with damage 900 and second value 300
        // shows 300.
        value = r.secondValue;
        kind = 22;
        if (message == actor_msgs::kSkillValueDamage) follow = actor_msgs::kSkillValueSprite;
    } else if (message == actor_msgs::kDoubleNumberDamage) {
        // Two numbers appear: the damage is sent here, and the second value follows in yellow
        // through the common send below.
        actor.SendMsg(&actor, actor_msgs::kNumber, r.damage, intptr_t(r.critical ? kCriticalBlue : kWhite),
                      21, 0);
        value = r.secondValue;
        colour = kYellow;
        kind = 22;
    }
    // Comes after the branches so that a critical overrides whichever colour they chose, while the
    // kind stays.
    if (r.critical) colour = kCriticalBlue;
    actor.SendMsg(&actor, actor_msgs::kNumber, value, intptr_t(colour), kind, 0);
    if (follow >= 0) actor.SendMsg(&actor, follow, 0, 0, 0, 0);
}

// Step 9: the hit pose.
void EnterHitPose(CGameActor& actor, const DamageRecord& r, int32_t message) {
    // A dead actor must not be brought back into a hit state.
    if (message == actor_msgs::kDamageInPlace || actor.m_state == kStateDead) return;
    const bool character = CGameActor::IsPcJob(actor.GetEffectiveJob());
    // A player character goes on with its attack; other actors are interrupted.
    if (character && actor.m_state == kStateAttack) return;
    actor.SetState(kStateHitSlide, 1);
    // One field serves two uses. Above 1 it is taken as the play count; otherwise it is a speed,
    // scaled for characters by their own, so 0.5 with a motion speed of 2 gives 1, and used as it
    // is for others.
    if (r.hitMotionSpeed > 1.0f)
        actor.m_playCount = r.hitMotionSpeed;
    else
        actor.SetMotionSpeed(character ? r.hitMotionSpeed * actor.m_motionSpeed : r.hitMotionSpeed);
}

void CloseWindows(std::span<const int32_t> ids) {
    for (int32_t id : ids)
        if (g_windowMgr.GetWindow(id)) g_windowMgr.DeleteWindow(id);
}

}  // namespace

bool IsListedSelfForType7(int32_t n) {
    const CContextOwners& owners = g_clientContext.Owners();
    // The isAdminAid hook is tested before it is called, so the answer is false while none is set.
    return n == 7 && owners.isAdminAid && owners.isAdminAid(g_clientContext.PlayerStatus().m_accountId);
}

void Attack(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a) {
    // The cast checks nothing, so whoever sends the message must put an AttackRecord behind the
    // pointer.
    if (a[0]) actor.OnAttack(sender, *reinterpret_cast<const AttackRecord*>(a[0]));
}

void SkillDamage(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a) {
    if (a[0]) actor.OnSkillDamage(sender, *reinterpret_cast<const SkillDamageRecord*>(a[0]));
}

void GroundSkill(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a) {
    if (a[0]) actor.OnGroundSkill(sender, *reinterpret_cast<const GroundSkillRecord*>(a[0]));
}

void TakeDamage(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    if (!a[0]) return;
    // A copy, so the messages sent below cannot alter the values this hit is still working with.
    const DamageRecord r = *reinterpret_cast<const DamageRecord*>(a[0]);
    const int32_t message = a.message;
    CGroundPort* host = GetGroundPort();
    // Without a source cell or a ground port the slide target is the actor's own position, which
    // means no slide.
    if (r.sourceCellX == -1 || r.sourceCellY == -1 || !host) {
        actor.m_slideToX = actor.m_pos.x;
        actor.m_slideToZ = actor.m_pos.z;
    } else {
        host->CellToWorld(r.sourceCellX, r.sourceCellY, actor.m_slideToX, actor.m_slideToZ);
    }
    CGameActor* attacker = FindActorOrPlayer(uint32_t(r.attackerId));
    bool heal = false;
    // A miss counts as 0 whatever damage the record holds, and a 0 from any other message takes
    // the same way through ShowMiss.
    const int32_t value = ShownValue(message == actor_msgs::kMiss ? 0 : r.damage, heal);
    if (value == 0) {
        ShowMiss(actor, message, attacker);
        actor.CheckDeferredDeath();
        return;
    }
    actor.m_createTime = ActorNow();
    PlayHit(actor, r, message, attacker);
    ShowDamageNumber(actor, r, message, value, heal);
    if (!heal) EnterHitPose(actor, r, message);
    actor.CheckDeferredDeath();
}

void TakeColouredDamage(CGameActor& actor, CGameObject* sender, const ActorMsgArgs& a) {
    if (!a[0]) return;
    const int32_t second = reinterpret_cast<const DamageRecord*>(a[0])->secondEffectId;
    // Set before TakeDamage, because PlayHit in there switches the override colour on.
    actor.m_overrideColor = second == 198 ? 0xFF042BA4 : second == 184 ? 0xFF505050 : 0xFFFF0000;
    TakeDamage(actor, sender, a);
}

void QueueDamage(CGameActor& actor, CGameObject*, const ActorMsgArgs& a) {
    if (!a[0]) return;
    DamageRecord r = *reinterpret_cast<const DamageRecord*>(a[0]);
    // A nonzero second argument becomes the second value and picks the message for later: 27 gives
    // 111, 130 gives 129 and the rest give 132. With zero the record keeps its own two fields.
    if (a[1] != 0) {
        r.secondValue = int32_t(a[1]);
        r.messageId = a.message == 27 ? 111 : a.message == 130 ? 129 : 132;
    }
    actor.m_delayedMsgs.push_back(r);
}

void Removal(CGameActor& actor, CGameObject*, const ActorMsgArgs&) {
    const CIdClasses& ids = g_clientContext.IdClasses();
    CModePort* host = GetModePort();
    // Read before m_gid is rewritten further down; the ownership tests need the original id.
    const auto id = int32_t(actor.m_gid);
    if (ids.IsMyHomunId(id)) {
        CloseWindows(kHomunWindows);
        g_clientContext.PlayerStatus().ClearHomunInfo();
        if (host) host->SetModeFlag(ActorModeFlag::Homunculus, 0);
    } else if (ids.IsMyMercenaryId(id)) {
        CloseWindows(kMercenaryWindows);
        g_clientContext.PlayerStatus().ClearMercenaryInfo();
        if (host) host->SetModeFlag(ActorModeFlag::Mercenary, 0);
        // The player's own mercenary stops here, keeping its id and state, whereas the homunculus
        // goes on to the death steps.
        return;
    }
    const int32_t job = actor.GetEffectiveJob();
    // The subtraction is unsigned: 30 becomes 99970, and an id above 100000 wraps round to a very
    // large one. Doing it twice would restore the first id.
    if ((job >= 1001 && job <= 3998) || actor.m_actorKind == 9 || CIdClasses::IsHomunOrMercenaryJob(job))
        actor.m_gid = 100000u - actor.m_gid;
    // With hits still queued, an actor that is not a player character is only marked, leaving its
    // death to CheckDeferredDeath, which TakeDamage calls after each hit.
    if (actor.m_delayedMsgs.empty() || CGameActor::IsPcJob(job))
        actor.SetState(kStateDead, 1);
    else
        actor.m_deathDeferred = 1;
}
