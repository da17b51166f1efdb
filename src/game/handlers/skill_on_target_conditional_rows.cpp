// The skills used on a target whose steps hang on who the user is, what is already attached, the
// service, a skill object or the value.
#include <string>

#include "actor/actor_msgs.h"
#include "actor/actor_status_steps.h"
#include "actor/effect_ids.h"
#include "actor/game_actor.h"
#include "actor/qel_effect_msgs.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "effect/qel_effect.h"
#include "game/game_mode.h"
#include "game/ground_cell_points.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/skill_on_target_use.h"
#include "math/vector3d.h"

namespace target_skills {
namespace {

// Plays out the skills whose visible steps depend on a condition. The user's rows are tried first,
// then the target's, then the rows that check their own actors, and the first switch that holds
// the skill ends the search. A row returns true even when its condition fails, so true means the
// skill belongs here, not that anything was shown. The launch and aim steps accept an absent actor
// or effect, which is why their results are chained without checks.
constexpr int kStealLineKind = 15;
constexpr uint32_t kStealColour = 0xC8C8FF;

// The null test comes first so that an absent actor does not count as the player when GetPlayer
// returns null too.
bool IsPlayer(const Use& u, const CGameActor* actor) { return actor && actor == u.ctx.mode.GetPlayer(); }

// The two 96 arguments and the 1 are the same for each motion here, so a row gives only what
// differs.
void Motion(CGameActor& on, uint8_t first, uint8_t last, uint8_t endMotion, uint32_t ms, int32_t loop) {
    on.SetAttackInfo(96, first, last, 96, endMotion, 1, ms, loop);
}

void AimAtPlace(CGameObject* effect, const CGameActor* at) {
    if (at) AimAt(effect, at->m_pos);
}

// The value's cell rings of the chant: nine effects of the manager around the user, a ring (value + 2)
// cells out in each direction. They have no owner: the manager keeps one effect of a kind per owner.
void ChantRing(const Use& u) {
    // Leaves before any place is worked out when the mode does not have this effect kind
    // registered.
    if (!u.ctx.mode.IsEffectRegistered(effect_ids::kChant)) return;
    // With a value of 3 and a cell size of 5 this is (3 + 2) * 5 = 25, so the places lie 25 apart
    // on x and z.
    const float d = static_cast<float>(u.value + 2) * GetGroundCellSize(u.ctx.mode);
    for (int dz : {1, 0, -1})
        for (int dx : {-1, 0, 1}) {
            // The pair 0, 0 is the user's own place, which is why there are nine effects and not
            // eight. The height is the user's for each of them, whatever the ground does there.
            const Vector3d at{u.user->m_pos.x + dx * d, u.user->m_pos.y, u.user->m_pos.z + dz * d};
            u.ctx.mode.CreateManagedEffect(0, effect_ids::kChant, at, -1);
        }
}

// Reads the target unchecked, so it may be called only from a target row, where one is known to
// exist.
void StealLine(const Use& u) {
    const std::string name = u.ctx.mode.GetActorName(u.target->m_gid);
    handler_chat::Line(u.ctx, FormatMsgText(GetMsgStr(msg_texts::kStealMsg), {name, u.value}), kStealColour,
                       kStealLineKind);
}

// Entered only with a user present. The false at the end is what passes the skill on to the
// target's rows.
bool RunUserRow(const Use& u, CGameActor& user) {
    switch (u.skill) {
        case 61:
            // The bar grows by 400 for each step of the value: a value of 3 sends 1200.
            user.SendMsg(nullptr, actor_msgs::kCastBar, u.value * 400, 0, 0, 0);
            user.SetState(13, 1);
            // The bar and the state are set for any user, then the bar is dropped again unless the
            // user is the player.
            if (!IsPlayer(u, &user)) user.SendMsg(nullptr, actor_msgs::kDropCastBar, 0, 0, 0, 0);
            return true;
        case 131:
            if (CGameActor* object = u.ctx.mode.FindSkillObject(u.field)) {
                Launch(object, 111);
                // The message carries the address of the object's position, not a copy, so the
                // receiver must read it while the object still exists.
                if (user.m_falconSprite)
                    user.m_falconSprite->SendMsg(nullptr, actor_msgs::kAimAtPoint,
                                                 reinterpret_cast<intptr_t>(&object->m_pos), 0, 0, 0);
            }
            return true;
        // The effect is launched on the player, not on the user, and is only turned toward the
        // user's place.
        case 175: AimAt(Launch(u.ctx.mode.GetPlayer(), 185), user.m_pos); return true;
        case 270:
            u.ctx.mode.SendMsg(mode_msgs::kShakeCamera, 0, 0, 0, 0);
            Sound("effect\\mon_폭기.wav");
            // Renew takes an attached 203 off before launching it, so repeated uses do not pile it
            // up; 261 is simply launched again each time.
            Renew(&user, 203);
            Launch(&user, 261);
            user.SetMotionStep(30);
            Motion(user, 1, 2, 2, 1000, 0);
            return true;
        case 318:
        case 326: {
            const bool long_ = u.skill == 318;
            // The motion runs for any user, while the effect of the same skill is kept for the
            // player's own use.
            long_ ? Motion(user, 4, 5, 4, 1800, 1) : Motion(user, 0, 0, 0, 1200, 0);
            if (IsPlayer(u, &user)) Launch(&user, long_ ? 295 : 296);
            return true;
        }
        case 411:
            // Three cases: with 443 attached 444 is launched, with neither attached 442 starts,
            // and with 442 alone nothing is added.
            if (user.HasAttachedEffect(443))
                Launch(&user, 444);
            else if (!user.HasAttachedEffect(442))
                Launch(&user, 442);
            return true;
        case 426:
            Launch(&user, 446);
            RemoveAttachedEffects(user, 445);
            return true;
        case 2287:
            Sound("effect\\shadowform.wav");
            Launch(&user, 826);
            // For this skill the two id fields hold the point to aim at: 120 and 80 give (120, 80,
            // 0). A zero in either one skips the effect but not the sound or 826.
            if (u.userId && u.field) AimAt(Launch(&user, 819), Vector3d{float(u.userId), float(u.field), 0});
            return true;
        case 5002: SoundAt(u, "effect\\sk_boundless.wav", user); return true;
        case 5007:
            SoundAt(u, "effect\\bd_velda_chant.wav", user);
            ChantRing(u);
            return true;
        case 5010:
            // The message goes to the effect just launched, so it is skipped when the launch gives
            // none.
            if (CGameObject* e = Launch(&user, 792))
                e->SendMsg(nullptr, MsgNo(QelEffectMsg::kValue), 0xFFFF, 1058, 50, 0);
            return true;
        default: return false;
    }
}

// The target is present here but the user may still be null, so a row that uses the user has to
// check it.
bool RunTargetRow(const Use& u, CGameActor& target) {
    switch (u.skill) {
        case 16:
            Launch(&target, 23);
            SoundAt(u, "_petrihex.wav", target);
            return true;
        case 54:
            Launch(&target, 77);
            if (CIdClasses::IsPcJob(target.GetEffectiveJob())) Launch(&target, 140);
            return true;
        case 71:
            if (g_serviceSettings.serviceType == 0) Launch(&target, 136);
            return true;
        case 211:
            // Only the player's own use writes the line; IsPlayer also turns down an absent user.
            if (IsPlayer(u, u.user)) StealLine(u);
            AimAt(Launch(&target, 274), target.m_pos);
            Launch(&target, 268);
            return true;
        case 2054:
            Sound("effect\\HC_twinglow.wav");
            // The sound plays on each use, but the effect is launched only while none is attached,
            // so it does not stack.
            if (!target.HasAttachedEffect(833)) AimAt(Launch(&target, 833), Vector3d{2.0f, 0, 0});
            return true;
        default: return false;
    }
}

// Rows whose steps each check their own actor.
bool RunAnyRow(const Use& u) {
    switch (u.skill) {
        // The object may not be found; Launch then does nothing, and the skill still counts as
        // handled.
        case 124: Launch(u.ctx.mode.FindSkillObject(u.field), 100); return true;
        case 395:
            if (u.user && !u.user->HasAttachedEffect(394)) Launch(u.user, 394);
            Sound("effect\\달빛.wav");
            return true;
        case 446:
            // Both actors are needed here, and the true keeps the skill from being taken for one
            // without a row.
            if (!u.user || !u.target) return true;
            LaunchSkillEffectAt(541, u.user, u.target, 4);
            Launch(u.target, 220);
            return true;
        case 555:
            if (u.user) u.user->SendMsg(nullptr, actor_msgs::kSmokeSprite, 0, 0, 0, 0);
            if (u.target) {
                u.target->SendMsg(nullptr, actor_msgs::kSmokeSprite, 0, 0, 0, 0);
                Launch(u.target, 344);
            }
            return true;
        case 2218:
        case 2219:
        case 2220:
        case 2221: {
            // The sphere thrown at the target leaves the user's ring.
            CGameObject* thrown = Launch(u.target, 970 + (u.skill - 2218));
            // The id is the skill's distance from 2218 added to 970, so 2220 launches 972 and
            // releases 972. Both expressions have to stay equal, or the ring would lose another
            // sphere than the one thrown.
            if (u.user) u.user->ReleaseSphere(970 + (u.skill - 2218));
            AimAtPlace(thrown, u.target);
            return true;
        }
        case 2481:
            Sound("effect\\G홀씨폭발.wav");
            LaunchSkillEffectAt(914, u.user, u.target, 4);
            return true;
        default: return false;
    }
}

}  // namespace

bool RunConditional(const Use& u) {
    // An absent user or target leaves its rows' skills to the table, which holds none of them.
    return (u.user && RunUserRow(u, *u.user)) || (u.target && RunTargetRow(u, *u.target)) || RunAnyRow(u);
}

}  // namespace target_skills
