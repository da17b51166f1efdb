// A skill used on a target: the user's motion and shout, its turn towards what it aims at, and what
// the skill shows on success, walked from the skill rows with the few skills that compute theirs.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "actor/actor_msgs.h"
#include "actor/actor_status_steps.h"
#include "actor/game_actor.h"
#include "context/actor_id_param.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "context/job_name_tables.h"
#include "context/play_wave.h"
#include "context/player_status.h"
#include "context/skill_effects.h"
#include "context/talk_tables.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "effect/qel_effect.h"
#include "game/game_mode.h"
#include "game/handlers/actor_lookup.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/handlers/skill_hit_steps.h"
#include "game/handlers/skill_on_target_rows.h"
#include "game/handlers/skill_on_target_use.h"
#include "math/vector3d.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"

namespace target_skills {

using skill_rows::Needs, skill_rows::Op, skill_rows::Row, skill_rows::Step, skill_rows::Who;

namespace {

// Plays out a skill used on a target. OnSkillOnTarget looks up the user and gives it its motion,
// turns it towards a cell, a skill object or an actor, and on success calls Show. Show runs the
// skill's row of steps if it has one, else RunComputed, else RunConditional. What the steps need
// travels in one Use, whose user and target may both be null, so the helpers that act on an actor
// accept null and do nothing.
constexpr uint32_t kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;
constexpr int kNumberKind = 114;

// Any other Who gives null, which makes the step that asked for it a no-op.
CGameActor* Actor(const Use& u, Who who) {
    return who == Who::User ? u.user : who == Who::Target ? u.target : nullptr;
}

}  // namespace

// Returns null without an actor, and AimAt accepts that, so the two can be chained without a test
// between them.
CGameObject* Launch(CGameActor* on, int32_t effectId) {
    return on ? on->LaunchEffect(effectId, Vector3d{}, 0) : nullptr;
}

// The message carries the address of the point, which is often a temporary of the caller, so it is
// valid only during the call.
void AimAt(CGameObject* effect, const Vector3d& point) {
    if (effect)
        effect->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&point), 0, 0, 0);
}

// The removal has to precede the launch, or it would hit the new effect.
void Renew(CGameActor* on, int32_t effectId) {
    if (!on) return;
    on->SendMsg(nullptr, actor_msgs::kRemoveEffect, effectId, 0, 0, 0);
    Launch(on, effectId);
}

void Number(CGameActor* on, int32_t amount, uint32_t colour) {
    if (on) on->SendMsg(nullptr, actor_msgs::kNumber, amount, static_cast<intptr_t>(colour), kNumberKind, 0);
}

void Sound(const char* name) { PlayWave(name, Vector3d{}, 250, 40, 1.0f); }

void SoundAt(const Use& u, const char* name, const CGameActor& at) {
    const CGameActor* player = u.ctx.mode.GetPlayer();
    // Sounds are placed relative to the player: an actor at x 120 with the player at x 100 plays
    // at 20. Without a player the actor's own position is used, and height is dropped.
    const Vector3d from = player ? player->m_pos : Vector3d{};
    PlayWave(name, Vector3d{at.m_pos.x - from.x, 0, at.m_pos.z - from.z}, 250, 40, 1.0f);
}

namespace {

void RunStep(const Use& u, const Step& s) {
    CGameActor* on = Actor(u, s.who);
    switch (s.op) {
        case Op::Effect: Launch(on, s.id); break;
        case Op::Renew: Renew(on, s.id); break;
        case Op::EffectToward:
            // Without an actor to aim at, the effect is not launched at all.
            if (CGameActor* at = Actor(u, s.other)) AimAt(Launch(on, s.id), at->m_pos);
            break;
        case Op::Link:
            // The vector is no position here: its y carries the other actor's id, packed by
            // ActorIdAsLaunchParam.
            if (CGameActor* to = Actor(u, s.other))
                AimAt(Launch(on, s.id), Vector3d{0, ActorIdAsLaunchParam(to->m_gid), 0});
            break;
        case Op::Sound: Sound(s.text); break;
        case Op::Shake: u.ctx.mode.SendMsg(mode_msgs::kShakeCamera, 0, 0, 0, 0); break;
        case Op::Motion: {
            const auto& v = s.values;
            if (on)
                on->SetAttackInfo(uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3]), uint8_t(v[4]),
                                  v[5], static_cast<uint16_t>(v[6]), v[7]);
            break;
        }
        case Op::Message:
            // For this step the id is the message number, not an effect, and the first value is
            // its argument.
            if (on) on->SendMsg(nullptr, s.id, s.values[0], 0, 0, 0);
            break;
    }
}

bool NeedsHeld(const Use& u, Needs needs) {
    // Show skips the whole row when this is false, so a row that can work with one actor missing
    // must not ask for both.
    switch (needs) {
        case Needs::User: return u.user;
        case Needs::Target: return u.target;
        case Needs::Both: return u.user && u.target;
        default: return true;
    }
}

// The rows that compute their steps; false for a skill without one.
bool RunComputed(const Use& u) {
    // True means the skill belongs here, even if a missing actor kept it from showing anything.
    // Returning false in that case would send it on to RunConditional.
    switch (u.skill) {
        case 9: Number(u.target, std::max(u.value, 1), kBlue); return true;
        case 28:
        case 334:
        case 2043:
        case 2051:
        case 8001: {
            if (!u.target) return true;
            const int32_t v = u.value;
            // The effect grows with the amount: 150 shows 7, 200 shows 312, 2500 shows 313 and
            // 4000 or more shows 325.
            Launch(u.target, v >= 4000 ? 325 : v >= 2000 ? 313 : v >= 200 ? 312 : 7);
            Number(u.target, v, kGreen);
            return true;
        }
        case 231: LaunchSkillEffectAt(299, u.user, u.target, u.level); return true;
        case 335:
            if (!u.target) return true;
            Launch(u.target, 253);
            Number(u.target, u.value, kBlue);
            return true;
        case 425: {
            if (!u.user) return true;
            Sound("effect\\T_바람방출.wav");
            // One message per attached copy: a registered effect may leave its copy behind.
            for (int32_t id : {461, 466 + u.level}) {
                RemoveAttachedEffects(*u.user, id);
                Launch(u.user, id);
            }
            return true;
        }
        case 720:
        case 2204: {
            if (!u.user || !u.target) return true;
            constexpr float kPi = 3.14159265f;
            // Ten effects stand on a circle of radius 80 around the user, each at a random angle
            // within its own 36 degree sector, so they spread out evenly. For i = 3 the angle is
            // 108 to 143 degrees.
            for (int i = 0; i < 10; ++i) {
                const float a = static_cast<float>(36 * i + std::rand() % 36) * kPi / 180;
                const Vector3d& p = u.user->m_pos;
                AimAt(Launch(u.user, 801), Vector3d{p.x + 80 * std::cos(a), p.y, p.z + 80 * std::sin(a)});
            }
            Sound("frost_chime.wav");
            return true;
        }
        default: return false;
    }
}

// Skills for which Motion stops after the shout or table action and leaves the state as it is.
bool KeepsState(int32_t skill) {
    constexpr int32_t kSkills[] = {263, 272, 273, 371, 2327, 2328, 2329};
    return std::find(std::begin(kSkills), std::end(kSkills), skill) != std::end(kSkills);
}

}  // namespace

// The user's motion: a monster's table action, else the shout and the skill's own state.
void Motion(HandlerContext& ctx, CGameActor& user, int32_t skill, int32_t value, uint32_t targetField) {
    if (skill == 249 || skill == 8220) user.SetState(2, 1);
    // Skill 9 takes the monster's path for any user, so it never shouts. When the table has no
    // action, control goes on to the state below.
    if (ctx.client.IdClasses().IsMonsterActor(&user) || skill == 9) {
        if (SetMonsterSkillAction(ctx, user, skill)) return;
    } else {
        // For these two skills the shout gets the packet's target field in place of the value.
        const bool fieldShout = skill == 334 || skill == 335;
        ctx.mode.SendMsg(mode_msgs::kShoutSkill, skill, reinterpret_cast<intptr_t>(&user),
                         fieldShout ? int32_t(targetField) : value, 0);
    }
    if (KeepsState(skill)) return;
    // These are the defaults the lookup may overwrite; only the state is used afterwards.
    int effect = -1, state = 0;
    ctx.client.SkillEffects().GetSkillUseEffect(skill, effect, state);
    // A state of 1 becomes 7 unless the user is already in state 1. From state 0 a wanted 1 gives
    // 7, from state 1 it stays 1, and other states pass unchanged.
    user.SetState(user.m_state != 1 && state == 1 ? 7 : state, 1);
}

void Show(HandlerContext& ctx, int32_t skill, int32_t value, uint32_t field, uint32_t userId,
          CGameActor* user, CGameActor* target) {
    // The value can be an amount as well as a level, so the level is limited apart from it: a
    // value of 1500 gives level 10 while Use keeps 1500. Skill 9 has no upper limit.
    const int32_t level = skill == 9 ? std::max(value, 1) : std::clamp(value, 1, 10);
    const Use u{ctx, skill, value, level, field, userId, user, target};
    // The skills that compute their steps or hang them on a condition have no row, so a skill with a
    // row needs neither asked.
    if (const Row* row = skill_rows::FindRow(skill)) {
        // A row whose needs are not met shows nothing; it does not fall back to the computed
        // skills.
        if (NeedsHeld(u, row->needs))
            for (const Step& s : skill_rows::Steps().subspan(row->stepAt, row->stepCount)) RunStep(u, s);
        return;
    }
    if (!RunComputed(u)) RunConditional(u);
}

// For these skills the packet's target field is a packed cell, so it must not be looked up as an
// actor id.
bool AimsAtCell(int32_t skill) {
    constexpr int32_t kCellSkills[] = {12, 18, 21, 70, 79, 83, 85, 89, 110, 478, 723, 5006};
    return std::find(std::begin(kCellSkills), std::end(kCellSkills), skill) != std::end(kCellSkills);
}

}  // namespace target_skills

namespace {

constexpr int32_t kHomunRestSkill = 244;

// The player's homunculus is put to rest: its windows and what the player knew of it go.
void DropHomunculus(HandlerContext& ctx) {
    // Only windows that are open are deleted.
    for (int window : {window_ids::kHomunInfoWnd, window_ids::kHomunSkillListWnd})
        if (ctx.windows.GetWindow(window)) ctx.windows.DeleteWindow(window);
    ctx.client.PlayerStatus().ClearHomunInfo();
    ctx.client.Companions().m_homunId = 0;
}

}  // namespace

bool SetMonsterSkillAction(const HandlerContext& ctx, CGameActor& user, int32_t skill) {
    // Starting at -1 makes a lookup that leaves it untouched count as no action.
    int action = -1, loopType = 0;
    const char* name = ctx.client.JobNameTables().GetTextTableEntry(user.GetEffectiveJob());
    ctx.client.TalkTables().GetMonsterActionInfo(name, skill, action, loopType);
    // Action numbers count from 1; 0 would give an action of -8, which no actor has.
    if (action < 1) return false;
    // Each table action spans 8 action numbers: table action 1 becomes 0 and 3 becomes 16. A
    // loopType of 0 passes 1 as the last argument, any other passes 0.
    user.SetAction((action - 1) * 8, 1, loopType == 0 ? 1 : 0);
    return true;
}

// A skill used on a target (handlers/skill_on_target.cpp).
void OnSkillOnTarget(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int32_t skill = U16At(p, 2), value = S16At(p, 4);
    // The field has three meanings by skill: a packed cell, a skill object's id or an actor's id.
    // The branches below settle which.
    const uint32_t field = U32At(p, 6), userId = U32At(p, 10);
    CGameActor* user = LookupActor(ctx, userId);
    // Motion and turning come before the success test, so a failed use still shows them.
    if (user) target_skills::Motion(ctx, *user, skill, value, field);
    CGameActor* target = nullptr;
    if (target_skills::AimsAtCell(skill)) {
        float x = 0, z = 0;
        // The cell's x is the high half and its y the low half: 0x0064002A is cell 100, 42. The
        // target stays null for these skills.
        mode.CellToWorld(static_cast<int32_t>(field >> 16), static_cast<int32_t>(field & 0xFFFF), x, z);
        if (user) user->SetAngleTowards(x, z);
    } else if (skill == 124 || skill == 131) {
        CGameActor* object = mode.FindSkillObject(field);
        if (object && user) user->SetAngleTowards(object->m_pos.x, object->m_pos.z);
    } else {
        // Applies only when the field is the player's own account id, so another player's use
        // leaves this homunculus alone.
        if (skill == kHomunRestSkill && field == ctx.client.PlayerStatus().m_accountId) DropHomunculus(ctx);
        target = LookupActor(ctx, field);
        // A user aiming at itself has no direction to turn to.
        if (user && target && user != target) user->SetAngleTowards(target->m_pos.x, target->m_pos.z);
    }
    // A zero here ends the handler before any effect, number or sound from Show.
    if (U8At(p, 14) == 0) return;
    target_skills::Show(ctx, skill, value, field, userId, user, target);
}

PacketRows SkillOnTargetPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x11a, OnSkillOnTarget},
    };
    return kRows;
}
