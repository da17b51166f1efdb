// The statuses whose switch does more than write a line: attached effects, flags of the mode and
// the client context, the player's motion and sounds.
#include "actor/actor_msgs.h"
#include "actor/actor_status_steps.h"
#include "actor/game_actor.h"
#include "context/client_context.h"
#include "context/play_wave.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/drag_records_and_switches.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/status_change_rows.h"
#include "game/mode_map_marks.h"
#include "math/vector3d.h"

namespace status_rows {

namespace {

// Splits a status change by its direction. Switching on may replace the line, act on the player or
// the client's flags, or end the handler, while switching off only undoes things for the player.
// The change's player is null when the status is someone else's, so steps on the player then fall
// away, but cases that only set the line still apply. Several cases come in pairs across the two
// switches, so a change to an effect or flag in one usually needs its counterpart changed too.
constexpr int32_t kMsPerMinute = 60000;

// Accepts null so that a case can pass the change's player along without checking whose status it
// is.
void Tell(CGameActor* actor, int message, intptr_t value = 0) {
    if (actor) actor->SendMsg(nullptr, message, value, 0, 0, 0);
}
void Launch(CGameActor* actor, int32_t effectId) {
    if (actor) actor->LaunchEffect(effectId, Vector3d{}, 0);
}
// The removal comes first; after the launch it could take off the new effect instead of the old
// one.
void Renew(CGameActor* actor, int32_t effectId) {
    Tell(actor, actor_msgs::kRemoveEffect, effectId);
    Launch(actor, effectId);
}
// Covers the ten ids that switching on 339 produces for a first value of 1 to 10.
void RemoveRingEffects(CGameActor* actor) {
    for (int32_t effect = 758; effect <= 767; ++effect) Tell(actor, actor_msgs::kRemoveEffect, effect);
}

// The experience bonus line: whole minutes left and the rate; nothing under a minute.
std::string MinutesLine(int message, const StatusChange& c) {
    // The division drops the rest: 150000 gives 2, and 59999 gives 0 and so an empty text, which
    // replaces the line the change already had.
    const int32_t minutes = int32_t(c.remaining / kMsPerMinute);
    return minutes > 0 ? FormatCheckedMsg(GetMsgStr(message), {MsgArg(minutes), MsgArg(c.first)}) : "";
}

// The statuses that end the routine when switched on by a timed packet: the player alone is told.
bool TellPlayerAlone(HandlerContext& ctx, const StatusChange& c) {
    // The result is false for another actor's status too, so the handler ends there without
    // telling anyone.
    if (c.player) {
        c.player->SendMsg(nullptr, actor_msgs::kStatusOnOff, c.statusId, c.on, c.first, 0);
        NotifyPlayerStatus(ctx.mode, c.actorId);
    }
    return false;
}

// True lets the handler go on. The text in the change is edited in place, so the caller must read
// it after this call.
bool SwitchedOn(HandlerContext& ctx, StatusChange& c) {
    CGameActor* p = c.player;
    switch (c.statusId) {
        case 29:
            if (p) {
                // The freeze lasts until the switch-off of 29 clears the flag and sets the state
                // back.
                p->SetAction(64, 4, 1);
                p->m_motionFrozen = 1;
            }
            break;
        case 182:
            if (p) PlayWave("lava_golem_move.wav");
            break;
        case 250:
            // Without timing the line that came with the change stays as it is.
            if (c.timed) c.text = MinutesLine(msg_texts::kStatusMinutesMsg, c);
            break;
        case 253:
            if (p) ctx.mode.Marks().m_bossMarkShown = 1;
            break;
        case 260:
            if (p) ctx.client.PlayerStatus().m_monsterDisguise = 1;
            break;
        case 312:
            // A timed change with less than a minute left gives an empty line, not the disguise
            // text.
            c.text = c.timed ? MinutesLine(msg_texts::kStatus312MinutesMsg, c)
                             : GetMsgStr(msg_texts::kDisguisedText);
            break;
        case 339:
            if (c.timed && p) {
                // All ten are cleared before the new one is launched, so a changed value does not
                // leave the previous ring beside it. A first value of 3 launches 760.
                RemoveRingEffects(p);
                Launch(p, 757 + c.first);
            }
            break;
        case 354:
            if (c.timed) Launch(p, 729);
            break;
        case 358:
            if (c.timed) Launch(p, 752);
            break;
        case 433:
            if (c.timed) Tell(p, actor_msgs::kRemoveEffect, 453);
            break;
        case 434:
            if (c.timed) Renew(p, 879);
            break;
        case 435:
            if (c.timed) Tell(p, actor_msgs::kShowSleepSprite);
            break;
        case 439:
        case 441:
            // 439 renews 865 and 441 renews 867.
            if (c.timed) Renew(p, 865 + (c.statusId - 439));
            break;
        case 451:
        case 452:
        case 453:
            // The ids go up in twos: 451 renews 871, 452 renews 873 and 453 renews 875.
            if (c.timed) Renew(p, 871 + 2 * (c.statusId - 451));
            break;
        case 621:
        case 651:
        case 665:
        // Only the timed form ends the handler; the plain form has no special step and goes on.
        case 675: return c.timed ? TellPlayerAlone(ctx, c) : true;
        case 636:
            // The first value counts hundredths on top of 1, so 50 is shown as 1.5. Dividing by
            // 100.0 keeps the fraction that an integer division would lose.
            if (c.timed)
                c.text = FormatCheckedMsg(GetMsgStr(msg_texts::kBonusExpMinutesMsg),
                                          {MsgArg(c.second), MsgArg::Real(c.first / 100.0 + 1.0)});
            break;
        case 673:
            if (c.timed && p) ctx.client.PlayerStatus().SetCartKind(c.first);
            break;
        case 676:
        case 710:
            // Sends the same message as TellPlayerAlone, but leaves by break, so the handler goes
            // on afterwards.
            if (c.timed && p) {
                p->SendMsg(nullptr, actor_msgs::kStatusOnOff, c.statusId, c.on, c.first, 0);
                NotifyPlayerStatus(ctx.mode, c.actorId);
            }
            break;
        default: break;
    }
    return true;
}

void SwitchedOff(HandlerContext& ctx, StatusChange& c) {
    CGameActor* p = c.player;
    // Each step below acts on the player or the player's own flags, so another actor's status has
    // nothing to undo. The cases may then use the pointer unchecked.
    if (!p) return;
    switch (c.statusId) {
        case 29:
            p->SetState(0, 1);
            p->m_motionFrozen = 0;
            break;
        case 253: ctx.mode.Marks().m_bossMarkShown = 0; break;
        case 260: ctx.client.PlayerStatus().m_monsterDisguise = 0; break;
        case 339: RemoveRingEffects(p); break;
        case 358: RemoveAttachedEffects(*p, 752); break;
        case 363:
        case 364:
        case 365:
        case 366:
        case 367:
            // Only the two lowest bits of the first value count, which keeps the id within 735 to
            // 738: a value of 6 gives 2 and removes 737.
            if (c.timed) Tell(p, actor_msgs::kRemoveEffect, 735 + (c.first & 3));
            break;
        case 433: Tell(p, actor_msgs::kRemoveEffect, 453); break;
        case 434: Tell(p, actor_msgs::kRemoveEffect, 879); break;
        case 435: Tell(p, actor_msgs::kDropSleepSprite); break;
        case 673: ctx.client.PlayerStatus().SetCartKind(0); break;
        case 710:
            // Unlike most of the removals above, this belongs to the plain switch-off; a timed one
            // leaves the tint.
            if (!c.timed) Tell(p, actor_msgs::kEndTint);
            break;
        case 730:
            if (!c.timed) RemoveAttachedEffects(*p, 1040);
            break;
        default: break;
    }
}

}  // namespace

// Switching off gives true in each case, so a false can come only from a timed switch-on.
bool ApplySpecialCase(HandlerContext& ctx, StatusChange& change) {
    if (change.on) return SwitchedOn(ctx, change);
    SwitchedOff(ctx, change);
    return true;
}

}  // namespace status_rows
