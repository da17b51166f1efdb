// The server's attacks and skill hits of one actor on another: the records handed to the acting
// actor, the remarks of the player's pet and of monsters, the skill-name shouts and the few hits
// that bring effects and sounds of their own.
#include <cstdlib>
#include <string>

#include "actor/actor_msgs.h"
#include "actor/actor_records.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/play_wave.h"
#include "context/player_status.h"
#include "context/talk_lines.h"
#include "context/talk_tables.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/skill_hit_steps.h"
#include "math/vector3d.h"
#include "net/packet_fields.h"
#include "world/world.h"

namespace combat_hits {
namespace {

// Decodes the server's attack and skill hit packets into records and hands them to the actor that
// acts. Plain attacks go from OnActorAction, which knows the layout, to ActorAction, which may
// trigger a remark before delivery. Skill hits are read by SkillRecord, delivered by
// DeliverSkillHit and closed by FinishSkillHit, with extra effects in between for packet 0x1de.
// The records are locals passed by address through SendMsg, so the pointer is good only during
// that call.
constexpr int32_t kNoActionDamage = -30000, kDefaultMotionMs = 1440;
constexpr int kAttackSituation = 0, kPetAttackSituation = 1;
constexpr uint32_t kMonsterTalkColour = 0xFAFAFA;
constexpr const char* kHitSound = "effect\\카비도.wav";

// Only 0 is replaced, by 1440 ms; other values, negative ones included, pass through.
int32_t MotionOrDefault(int32_t ms) { return ms == 0 ? kDefaultMotionMs : ms; }

// Types 0 and 4 keep a target motion time of 0: the target shows no hit motion.
int32_t TargetMotion(int32_t ms, int32_t actionType) {
    // With a time of 0, type 0 keeps 0 while type 8 gets 1440.
    return actionType == 0 || actionType == 4 ? ms : MotionOrDefault(ms);
}

// Accepts a null actor, so callers can pass a target that is out of view without testing it.
void Effect(CGameActor* actor, int32_t effectId) {
    if (actor) actor->LaunchEffect(effectId, Vector3d{}, 0);
}

void Sound(const char* name) { PlayWave(name, Vector3d{}, 250, 40, 1.0f); }

// The three layouts keep level, hit count and action type together, at levelAt, +2 and +4.
SkillDamageRecord SkillRecord(CGameMode::Packet p, int32_t damage, size_t levelAt) {
    SkillDamageRecord r;
    r.skillId = U16At(p, 2);
    r.damage = damage;
    r.attackType = U8At(p, levelAt + 4);
    r.targetId = static_cast<int32_t>(U32At(p, 8));
    r.unused = static_cast<int32_t>(U32At(p, 12));  // the server tick
    r.level = S16At(p, levelAt);
    r.hitCount = S16At(p, levelAt + 2);
    // -1 stays in both values unless the caller fills them in, as OnSkillDamage115 does.
    r.valueA = r.valueB = -1;
    r.attackSpeed = static_cast<int32_t>(U32At(p, 16));
    // Unlike in ActorAction, motion times of 0 are kept here and get no default.
    r.hitMotionTime = static_cast<int32_t>(U32At(p, 20));
    return r;
}

// Skill hits with effects of their own when both user and target are in view.
void ApplyPairedHit(int32_t skill, int32_t level, CGameActor& user, CGameActor& target) {
    switch (skill) {
        case 141:
            // Tied to the level field being exactly -1; at other levels this skill adds nothing
            // here.
            if (level == -1) Effect(&target, 129);
            break;
        case 662:
            // A user who hits itself with this skill gets no effect.
            if (&user != &target) Effect(&target, 372);
            break;
        case 2003:
            user.SetState(2, 1);
            Effect(&target, 183);
            break;
        case 2259:
            Effect(&target, 583);
            Effect(&target, 49);
            Sound(kHitSound);
            break;
        case 2261:
            Effect(&target, 585);
            Sound(kHitSound);
            break;
        case 2304: Effect(&target, 183); break;
        case 2454:
            Effect(&user, 886);
            for (int32_t id : {886, 894, 930}) Effect(&target, id);
            break;
        case 2481:
            Sound(kHitSound);
            Effect(&target, 901);
            break;
        default: break;
    }
}

// Skill hits with effects of their own once the user is in view; a target out of view misses only
// its effect.
void ApplyUserHit(int32_t skill, CGameActor& user, CGameActor* target) {
    switch (skill) {
        case 708:
        case 2213:
            // Target may be null here; the user's state is set all the same.
            Effect(target, 92);
            user.SetState(7, 1);
            break;
        case 2008:
            Effect(target, 587);
            Sound(kHitSound);
            break;
        case 2203:
            // While the effect is still attached, a further hit neither stacks a second one nor
            // sets the state again.
            if (!user.HasAttachedEffect(726)) {
                Effect(&user, 726);
                user.SetState(7, 1);
            }
            break;
        case 2239:
            Effect(target, 585);
            Sound("effect\\trapper_blastsnare.wav");
            break;
        case 2253:
            Effect(target, 583);
            Sound(kHitSound);
            break;
        case 2254:
            Effect(target, 135);
            Sound("effect\\ef_icepiercer.wav");
            break;
        case 5004:
            Effect(target, 1041);
            Sound(kHitSound);
            break;
        default: break;
    }
}

}  // namespace
}  // namespace combat_hits

namespace cbt = combat_hits;

namespace {

void ActorAction(HandlerContext& ctx, uint32_t sourceId, uint32_t targetId, uint32_t serverTick,
                 int32_t attackerMotion, int32_t targetMotion, int32_t damage, int32_t hitCount,
                 int32_t actionType, int32_t secondDamage, uint8_t flag) {
    // A damage of -30000 marks a packet to drop whole: no remark and no attack message. The value
    // fits in 16 bits, so the narrow layout can carry it too.
    if (damage == cbt::kNoActionDamage) return;
    AttackRecord r;
    r.damage = damage;
    r.secondDamage = secondDamage;
    r.attackType = actionType;
    r.targetId = static_cast<int32_t>(targetId);
    r.unused = static_cast<int32_t>(serverTick);
    r.hitCount = hitCount;
    r.valueA = r.valueB = -1;
    r.attackSpeed = cbt::MotionOrDefault(attackerMotion);
    r.hitMotionTime = cbt::TargetMotion(targetMotion, actionType);
    r.critical = flag;
    CGameActor* actor = LookupActor(ctx, sourceId);
    if (!actor) return;
    const bool quietType = actionType >= 1 && actionType <= 3;
    // Read before the attack is delivered, while state and target are still those from before this
    // packet. An actor already aiming at this target, or one with action type 1, 2 or 3, makes no
    // remark.
    if (actor->m_state == 0 && actor->m_targetId != static_cast<int32_t>(targetId) && !quietType)
        RemarkOnAttack(ctx, *actor, sourceId);
    actor->SendMsg(nullptr, actor_msgs::kAttack, reinterpret_cast<intptr_t>(&r), 0, 0, 0);
}

}  // namespace

// An attack's fields by layout: the offsets of damage, hit count, action type and second damage,
// whether damages are 32-bit, and the flag's offset (0 for none).
template <size_t damageAt, size_t hitsAt, size_t typeAt, size_t secondAt, bool wide, size_t flagAt>
void OnActorAction(HandlerContext& ctx, Packet p) {
    // The narrow layout sign-extends its 16-bit damages, so a negative value, the -30000 marker
    // among them, survives the widening.
    const int32_t damage = wide ? S32At(p, damageAt) : S16At(p, damageAt);
    const int32_t second = wide ? S32At(p, secondAt) : S16At(p, secondAt);
    ActorAction(ctx, U32At(p, 2), U32At(p, 6), U32At(p, 10), static_cast<int32_t>(U32At(p, 14)),
                static_cast<int32_t>(U32At(p, 18)), damage, U16At(p, hitsAt), U8At(p, typeAt), second,
                flagAt ? U8At(p, flagAt) : 0);
}

// The player's own attack may make the pet speak; an attack by another actor goes to the monster
// talk instead.
void RemarkOnAttack(HandlerContext& ctx, CGameActor& actor, uint32_t sourceId) {
    CGameMode& mode = ctx.mode;
    if (&actor != mode.GetPlayer()) {
        ShowEnemyMonsterTalk(ctx, actor, actor.GetEffectiveJob(), cbt::kAttackSituation, 0, sourceId);
        return;
    }
    const CCompanions& pet = ctx.client.Companions();
    // The pet speaks only while its actor is in the world.
    if (!mode.m_world || !mode.m_world->FindActor(static_cast<uint32_t>(pet.m_petActorId))) return;
    const int hungerLevel = CTalkTables::GetPetHungerLevel(static_cast<unsigned>(pet.m_petHunger));
    const int intimacyLevel = CTalkTables::GetPetIntimacyLevel(pet.m_petIntimacy);
    CTalkTables& tables = ctx.client.TalkTables();
    const int emotion = tables.GetPetEmotion(hungerLevel, intimacyLevel, cbt::kPetAttackSituation);
    // Lets one attack in four through: remainders 0 to 24 speak, 25 to 99 stay silent.
    if (std::rand() % 100 >= 25) return;
    mode.SendMsg(mode_msgs::kPetTalk,
                 tables.MakePetTalkId(pet.m_petJob, cbt::kPetAttackSituation, hungerLevel), 0, 0, 0);
    mode.SendMsg(mode_msgs::kPetTalk, emotion, 0, 0, 0);
}

// Looks up a line for job, situation and skill, and does nothing when there is none. With the chat
// hidden the actor still gets the kSay message; only the chat line is left out.
void ShowEnemyMonsterTalk(HandlerContext& ctx, CGameActor& actor, int32_t job, int32_t situation,
                          int32_t skill, uint32_t actorId) {
    std::string text;
    ctx.client.TalkLines().GetMonsterTalkText(job, situation, skill, text, actorId);
    if (text.empty()) return;
    actor.SendMsg(nullptr, actor_msgs::kSay, reinterpret_cast<intptr_t>(text.c_str()), 0, 0, 0);
    if (!handler_chat::IsChatHidden(ctx)) handler_chat::Line(ctx, text, cbt::kMonsterTalkColour, 0);
}

// Tries the player by account id, then the actors, then the skill objects. The returned actor is
// the one later steps treat as the user.
CGameActor* DeliverSkillHit(HandlerContext& ctx, uint32_t userId, const SkillDamageRecord& r) {
    CGameMode& mode = ctx.mode;
    const auto record = reinterpret_cast<intptr_t>(&r);
    if (userId == ctx.client.PlayerStatus().m_accountId) {
        CGameActor* player = mode.GetPlayer();
        if (player) player->SendMsg(nullptr, actor_msgs::kSkillDamage, record, 0, 0, 0);
        return player;
    }
    if (CGameActor* user = mode.FindActor(userId)) {
        user->SendMsg(nullptr, actor_msgs::kSkillDamage, record, 0, 0, 0);
        return user;
    }
    if (CGameActor* skill = mode.FindSkillObject(userId))
        skill->SendMsg(nullptr, actor_msgs::kSkillDamage, record, 0, 0, 0);
    // Null even when a skill object took the record, so the effects that need a user do not run
    // for it.
    return nullptr;
}

void FinishSkillHit(HandlerContext& ctx, CGameActor* user, int32_t skill, int32_t level, bool monsterMotion) {
    // A monster never reaches the shout below; at most it gets its skill action, and only when the
    // packet's handler asks for monster motion.
    if (ctx.client.IdClasses().IsMonsterActor(user)) {
        if (monsterMotion && user != ctx.mode.GetPlayer()) SetMonsterSkillAction(ctx, *user, skill);
        return;
    }
    ctx.mode.SendMsg(mode_msgs::kShoutSkill, skill, reinterpret_cast<intptr_t>(user), level, 0);
}

void OnSkillDamage(HandlerContext& ctx, Packet p) {
    const SkillDamageRecord r = cbt::SkillRecord(p, S16At(p, 24), 26);
    FinishSkillHit(ctx, DeliverSkillHit(ctx, U32At(p, 4), r), r.skillId, r.level, true);
}

void OnSkillDamage115(HandlerContext& ctx, Packet p) {
    SkillDamageRecord r = cbt::SkillRecord(p, S16At(p, 28), 30);
    // This layout puts two more 16-bit values at 24 and 26, which moves the damage to 28 and the
    // level to 30.
    r.valueA = S16At(p, 24);
    r.valueB = S16At(p, 26);
    FinishSkillHit(ctx, DeliverSkillHit(ctx, U32At(p, 4), r), r.skillId, r.level, false);
}

void OnSkillDamage1DE(HandlerContext& ctx, Packet p) {
    constexpr int32_t kPlayerBoundSkill = 2242, kShockwaveSkill = 2238;
    const uint32_t targetId = U32At(p, 8);
    const int32_t skill = U16At(p, 2);
    // This skill aimed at the player is dropped before delivery, so neither record, effect nor
    // shout follows.
    if (skill == kPlayerBoundSkill && targetId == ctx.client.PlayerStatus().m_accountId) return;
    CGameActor* target = LookupActor(ctx, targetId);
    const SkillDamageRecord r = cbt::SkillRecord(p, S32At(p, 24), 28);
    CGameActor* user = DeliverSkillHit(ctx, U32At(p, 4), r);
    // Paired effects need both actors; the user effects below need only the user.
    if (user && target) cbt::ApplyPairedHit(skill, r.level, *user, *target);
    if (user) cbt::ApplyUserHit(skill, *user, target);
    // Does not depend on the user: the sound plays even when nobody in view took the record, and
    // the effect needs only the target.
    if (skill == kShockwaveSkill) {
        cbt::Sound("effect\\fowler_shockwavetrap.wav");
        cbt::Effect(target, 146);
    }
    FinishSkillHit(ctx, user, skill, r.level, true);
}

PacketRows ActionAndSkillDamagePacketRows() {
    // In 0x2e1 the damages grow to 32 bits, which moves the second damage from 27 to 29; 0x8c8
    // also puts the flag at 26 and so moves the later fields on by one.
    static constexpr PacketRow kRows[] = {
        {0x08a, OnActorAction<22, 24, 26, 27, false, 0>},
        {0x114, OnSkillDamage},
        {0x115, OnSkillDamage115},
        {0x1de, OnSkillDamage1DE},
        {0x2e1, OnActorAction<22, 26, 28, 29, true, 0>},
        {0x8c8, OnActorAction<22, 27, 29, 30, true, 26>},
    };
    return kRows;
}
