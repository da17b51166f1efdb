// The start of a skill's casting time (0x13e, 0x7fb): the notice of the player's and party members'
// casts, the caster's casting state, effect and bar, its target marked or a circle laid on its cell,
// and the timed motions a few skills close with. Times are the actors' clock, which the circle ends by.
#include <string>

#include "actor/actor_msgs.h"
#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/ground_scope.h"
#include "actor/ground_scope_msgs.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/play_wave.h"
#include "context/player_status.h"
#include "context/skill_effects.h"
#include "context/small_queries.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/skill_queries.h"
#include "effect/qel_effect.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/skill_hit_steps.h"
#include "math/vector3d.h"
#include "net/packet_fields.h"
#include "world/world.h"

namespace skill_casting {

// Plays the start of a cast. ReadCast decodes either packet into a Cast, and SkillCasting takes it
// through fixed steps: notice, casting state, effect and bar, then target or ground circle, then
// closing motion. The caster must be a known actor, and a cast time of 0 ends the work after the
// notice. The helpers share no state of their own; they act on the actors and the mode by
// messages.
constexpr uint32_t kNoticeColour = 0xFFFF;
constexpr int kOwnLineKind = 15, kMemberLineKind = 16;
constexpr int32_t kTargetedMark = 60;

// A target id of 0 means a cast on the ground at the cell; otherwise the cell is not used. The
// cast time is in the units of the actors' clock, as it is added to ActorNow.
struct Cast {
    uint32_t casterId, targetId;
    int32_t cellX, cellY, skill;
    uint32_t property, castTime;
    bool quiet;
};

// The layouts agree up to byte 24. The layout test comes first, so the quiet flag is read only
// from the packet that has it.
Cast ReadCast(std::span<const uint8_t> p, int layout) {
    return Cast{U32At(p, 2),  U32At(p, 6),  S16At(p, 10), S16At(p, 12),
                U16At(p, 14), U32At(p, 16), U32At(p, 20), layout == 1 && U8At(p, 24) != 0};
}

std::string NameOrSomeone(const CGameMode& mode, uint32_t id) {
    std::string name = mode.GetActorName(id);
    return name.empty() ? GetMsgStr(msg_texts::kSomeoneText) : name;
}

// Only casts by the player or a party member are told. The text is built in pieces: the member's
// name for a member, the target's name if there is one, then the skill.
void Notice(HandlerContext& ctx, const Cast& c, bool hasTarget) {
    const CGameMode& mode = ctx.mode;
    const bool own = c.casterId == ctx.client.PlayerStatus().m_accountId;
    // The player is ruled out first, so an own cast never counts as a member's even if the party
    // list holds the player.
    const bool member = !own && ctx.client.SmallQueries().IsPartyMember(c.casterId, true);
    if (!own && !member) return;
    std::string text;
    if (member)
        text += FormatMsgText(GetMsgStr(msg_texts::kMemberCastMsg), {NameOrSomeone(mode, c.casterId)});
    if (hasTarget)
        text += FormatMsgText(GetMsgStr(msg_texts::kTargetNameMsg), {NameOrSomeone(mode, c.targetId)});
    // A skill without a name gives null, which std::string cannot take.
    const char* skillName = GetSkillName(c.skill);
    text += FormatMsgText(GetMsgStr(msg_texts::kSkillNameMsg), {std::string(skillName ? skillName : "")});
    if (!text.empty()) handler_chat::Line(ctx, text, kNoticeColour, member ? kMemberLineKind : kOwnLineKind);
}

// The address of the point is sent, so it must stay valid during the call. A null effect is
// allowed, and launch results are passed in unchecked.
void AimAt(CGameObject* effect, const Vector3d& point) {
    if (effect)
        effect->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&point), 0, 0, 0);
}

// The casting effect (through the effect manager when it knows it, else held by the caster), the
// cast bar and the few skills' own casting effects.
void ShowCasting(CGameMode& mode, CGameActor& caster, const Cast& c, int32_t effect) {
    // The registered effect gets no duration here, while the one held by the caster gets the cast
    // time divided by 16: 3200 becomes 200. The cast bar takes the undivided time.
    if (mode.IsEffectRegistered(effect))
        mode.CreateManagedEffect(c.casterId, effect, caster.m_pos, -1);
    else
        caster.SendMsg(nullptr, actor_msgs::kKeyedEffect, effect, c.castTime / 16, 0, 0);
    caster.SendMsg(nullptr, actor_msgs::kCastBar, c.castTime, 0, 0, 0);
    if (c.skill == 2032) caster.LaunchEffect(768, Vector3d{}, 0);
    if (c.skill == 2206) caster.LaunchEffect(803, Vector3d{}, 0);
    if (c.skill == 2464) {
        PlayWave("_heal_effect.wav", Vector3d{}, 250, 40, 1.0f);
        AimAt(caster.LaunchEffect(216, Vector3d{}, 0), caster.m_pos);
    }
}

// Monsters and boss-like actors are locked on to only where the map allows or the skill is not one
// the special set keeps from them.
bool LocksOn(const HandlerContext& ctx, const CGameActor& target, int32_t skill) {
    const int32_t job = target.GetEffectiveJob();
    constexpr uint8_t kGuardianKind = 9;
    // Only jobs 6018 to 6052 and actors of the guardian kind are restricted; for anyone else the
    // lock is allowed without looking at the map.
    if ((job < 6018 || job > 6052) && target.m_actorKind != kGuardianKind) return true;
    const CWorld* world = ctx.mode.m_world.get();
    return MapFlagOf(world, kSiegeFlag) || MapFlagOf(world, kCampFlag) || !IsSkillInSpecialSet(skill);
}

void MarkTarget(const HandlerContext& ctx, CGameActor& caster, CGameActor& target, const Cast& c) {
    // Only the lock depends on LocksOn; the caster turns to the target and the target gets its
    // mark in either case.
    if (LocksOn(ctx, target, c.skill)) caster.SendMsg(nullptr, actor_msgs::kSetTarget, c.targetId, 0, 0, 0);
    caster.SetAngleTowards(target.m_pos.x, target.m_pos.z);
    target.SendMsg(nullptr, actor_msgs::kHeldEffect, kTargetedMark, c.castTime / 16, 0, 0);
    if (c.skill == 490) LaunchSkillEffectAt(539, &caster, &target, -1);
    if (c.skill == 2259) AimAt(caster.LaunchEffect(787, Vector3d{}, 0), target.m_pos);
}

// Runs for targeted and ground casts alike. Skill 401 gets both the motion and effect 402, and
// skill 268 passes the cast time plus 1000, so 2000 goes in as 3000.
void CloseMotion(CGameActor& caster, const Cast& c) {
    if (c.skill == 401 || c.skill == 261 || c.skill == 1015) caster.SetAttackInfo(96, 0, 0, 96, 0, 0, 0, 0);
    if (c.skill == 401) caster.LaunchEffect(402, Vector3d{}, 0);
    if (c.skill == 268) caster.SetAttackInfo(96, 0, 0, 96, 0, 1, c.castTime + 1000, 0);
}

}  // namespace skill_casting

namespace {

// Layout 0 reads 0x13e, 1 reads 0x7fb with its quiet flag.
void SkillCasting(HandlerContext& ctx, Packet p, int layout) {
    CGameMode& mode = ctx.mode;
    const skill_casting::Cast c = skill_casting::ReadCast(p, layout);
    CGameActor* caster = LookupActor(ctx, c.casterId);
    // Everything below acts on the caster, so an unknown one ends the handler before even the
    // notice.
    if (!caster) return;
    CGameActor* target = c.targetId ? LookupActor(ctx, c.targetId) : nullptr;
    if (!c.quiet) skill_casting::Notice(ctx, c, target != nullptr);
    // An instant skill has no casting to show: its notice has been written and the actors stay
    // untouched.
    if (c.castTime == 0) return;
    // The starting values stand for skills where GetSkillCastEffect sets nothing else.
    int effect = 16, state = 8;
    ctx.client.SkillEffects().GetSkillCastEffect(c.skill, effect, state, static_cast<int>(c.property),
                                                 caster->GetEffectiveJob());
    caster->SetState(state, 1);
    if (c.skill == 62 || c.skill == 57) {
        // These hold the caster still instead of showing a cast.
        caster->m_motionFrozen = 1;
        caster->m_castEndTime = ActorNow() + c.castTime;
    } else {
        skill_casting::ShowCasting(mode, *caster, c, effect);
        if (!ctx.client.IdClasses().IsMonsterActor(caster)) {
            // The target id goes with the shout only for these two skills; for the others 0 is
            // sent.
            const bool fieldShout = c.skill == 334 || c.skill == 335;
            mode.SendMsg(mode_msgs::kShoutSkill, c.skill, reinterpret_cast<intptr_t>(caster),
                         fieldShout ? c.targetId : 0, 0);
        } else if (SetMonsterSkillAction(ctx, *caster, c.skill) && c.skill == 193) {
            // Reached only for skill 193 by a monster whose skill action was set. The speed grows
            // with the cast time: 1500 gives 5.0.
            caster->SetMotionSpeed(static_cast<float>(c.castTime) / 300);
        }
    }
    if (c.skill == 2217)
        for (intptr_t sphere : {735, 737, 736, 738})
            caster->SendMsg(nullptr, actor_msgs::kPassEffectValue, sphere, 1, 0, 0);
    // A target id whose actor is unknown gets neither mark nor circle, and a caster who targets
    // itself is not marked.
    if (c.targetId) {
        if (target && target != caster) skill_casting::MarkTarget(ctx, *caster, *target, c);
    } else {
        float x = 0, z = 0;
        mode.CellToWorld(c.cellX, c.cellY, x, z);
        caster->SetAngleTowards(x, z);
        // The circle gets its caster, cell, end time and skill before AddOwnedObject hands it to
        // the mode, so it is complete when the mode takes it over.
        auto* scope = new CGroundScope;
        scope->SendMsg(nullptr, MsgNo(GroundScopeMsg::kCaster), static_cast<intptr_t>(c.casterId), 0, 0, 0);
        scope->SendMsg(nullptr, MsgNo(GroundScopeMsg::kCell), c.cellX, c.cellY, 0, 0);
        // An absolute time on the actors' clock, not a duration: a start at 10000 with a cast time
        // of 1500 ends at 11500.
        scope->SendMsg(nullptr, MsgNo(GroundScopeMsg::kEnd), static_cast<uint32_t>(ActorNow() + c.castTime),
                       0, 0, 0);
        scope->SendMsg(nullptr, MsgNo(GroundScopeMsg::kSkill), c.skill, 0, 0, 0);
        mode.AddOwnedObject(scope);
    }
    // Comes last, after the caster has been turned to the target or cell.
    skill_casting::CloseMotion(*caster, c);
}

// The layout is a template argument because a packet row holds a plain handler without room for an
// extra parameter; each layout becomes a handler of its own.
template <int layout>
void OnSkillCasting(HandlerContext& ctx, Packet p) {
    SkillCasting(ctx, p, layout);
}

}  // namespace

PacketRows SkillCastingPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x13e, OnSkillCasting<0>},
        {0x7fb, OnSkillCasting<1>},
    };
    return kRows;
}
