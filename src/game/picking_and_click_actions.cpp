// Picking: the object under the cursor chooses the cursor, the hover and the locked target, and
// what a press does to it.
#include "game/picking_and_click_actions.h"

#include "actor/game_actor.h"
#include "actor/pick_info.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/actor_names_and_balloons.h"
#include "game/companion_orders.h"
#include "game/game_input_state.h"
#include "game/game_mode.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/pick_cursor.h"
#include "game/pick_rules.h"
#include "game/player_actions.h"
#include "ui/window_mgr.h"
#include "world/world.h"

using namespace pick;

// The ALT orders and the waiting skills of both companions on the actor; true when the click ends.
bool OrderCompanionsOn(CGameMode& mode, uint32_t id, bool mercenarySkill) {
    // An ALT order changes only the cursor and does not end the click, so the skills are still
    // tried after it.
    if (CompanionAltAttack(Companion::kHomun, id)) mode.SetCursor(kTarget);
    if (CompanionSkillOnActor(Companion::kHomun, id, mode.Targeting().m_targetSkillId,
                              mode.Targeting().m_targetSkillLevel))
        return true;
    if (CompanionAltAttack(Companion::kMerc, id)) mode.SetCursor(kTarget);
    // The flag holds back only the mercenary's skill; its ALT order above and both homunculus
    // steps run regardless.
    return mercenarySkill && CompanionSkillOnActor(Companion::kMerc, id, mode.Targeting().m_targetSkillId,
                                                   mode.Targeting().m_targetSkillLevel);
}

void AttackClick(CGameMode& mode, uint32_t id, bool lockTarget) {
    mode.SendMsg(mode_msgs::kAttackLock, 1, 0, 0, 0);
    mode.Targeting().m_lastClickedActorId = id;
    if (lockTarget) mode.Targeting().m_targetActorId = id;
    // While this is 0, PickCursor leaves a monster's cursor and the locked target alone.
    mode.Walk().m_walkRepeatAllowed = 0;
    // With CTRL down off guild-battle maps, ActOnActor gets 0 and auto attack is switched on. In a
    // guild battle the same click passes 1 and leaves it off.
    const bool continuous = !ReadBattleRules(mode.m_world.get()).guildBattle &&
                            (IsGameKeyDown(platform::VK_CONTROL) || IsNoCtrlOn());
    ActOnActor(mode, id, continuous ? 0 : 1);
    mode.Targeting().m_autoAttack = continuous ? 1 : 0;
}

namespace {

// Keeps working on the locked actor even when the cursor is over something else, and reports 1.
// The actor must exist; the caller looks it up and clears the id when it is gone.
void ProcessLockedTarget(CGameMode& mode, int& r, const PickInfo* /*pick*/, CGameActor* actor) {
    const BattleRules rules = ReadBattleRules(mode.m_world.get());
    bool wish = ShiftWish(false, mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId);
    if (IsTargeting(mode.Targeting().m_targetMode)) {
        mode.SetCursor(kTarget);
    } else if (actor->m_objectType == kPetActorType) {
        mode.SetCursor(kNormal);
    } else if (!rules.guildRule && !rules.guildBattle) {
        mode.SetCursor(kAttack);
    } else if (IsOwnGuild(*actor)) {
        wish = false;
        mode.SetCursor(kNormal);
    }
    r = 1;
    wish = wish || IsNoShiftOn();
    // The result is ignored here, so a companion's skill does not stop the attack below, unlike in
    // PickAction.
    OrderCompanionsOn(mode, actor->m_gid, wish);
    if (IsPrimaryPressedNow() && wish && !IsAltDown())
        AttackClick(mode, mode.Targeting().m_targetActorId, false);
    else if (!mode.Targeting().m_autoAttack && PrimaryButtonState() == MOUSE_RELEASED)
        mode.Targeting().m_targetActorId = 0;
    // Moving the cursor with both buttons up lets the target go, unless auto attack holds it, and
    // the next call can choose afresh.
    if (HasCursorMoved(mode) && !mode.Targeting().m_autoAttack && IsPrimaryUp() &&
        SecondaryButtonState() == MOUSE_NONE)
        mode.Targeting().m_targetActorId = 0;
    ShowHoverName(mode, mode.Targeting().m_targetActorId);
    // A dead target is dropped last, after its name was shown once more.
    if (!IsAlive(actor)) mode.Targeting().m_targetActorId = 0;
}

}  // namespace

// Works through the cases by precedence: the attack lock, an empty spot, the locked target, the
// hovered character and last the object under the cursor. The first that applies usually returns,
// so their order decides which one gets the click.
int ProcessMouseTargets(CGameMode& mode, int r, const PickInfo* pick) {
    if (g_windowMgr.GetWindow(window_ids::kCollectionSystemWnd) || mode.Targeting().m_targetMode == 1)
        return r;
    if (mode.m_attackLock) {
        mode.SetCursor(kAttack);
        // During auto attack a new press asks for the lock to end. Without a press the result is
        // reset to 0, so that the object under the cursor can still be handled at the end.
        if (mode.Targeting().m_autoAttack) {
            if (IsPrimaryPressedNow()) {
                mode.SendMsg(mode_msgs::kAttackLock, 0, 0, 0, 0);
            } else {
                mode.SetCursor(kNormal);
                if (!pick) return r;
                r = 0;
            }
        } else {
            // Outside auto attack, holding the button keeps the attack going whatever the cursor
            // is over. Once it is up, the lock ends only when no pick, hover or target is left.
            if (IsPrimaryHeld()) return 1;
            if (!pick && !mode.Targeting().m_hoverActorId && !mode.Targeting().m_targetActorId)
                mode.m_attackLock = 0;
        }
    }
    // The lock is read again because the steps above may have ended it.
    if (!mode.m_attackLock && !pick) {
        // Over an empty spot the ids survive until the cursor moves, and auto attack or a press
        // keeps them too.
        if (mode.Targeting().m_autoAttack || IsPrimaryPressedNow() || !HasCursorMoved(mode)) return r;
        mode.Targeting().m_hoverActorId = mode.Targeting().m_targetActorId = 0;
        return r;
    }
    // Auto attack skips the locked and hovered actors and goes on to the pick itself.
    if (!mode.Targeting().m_autoAttack) {
        if (mode.Targeting().m_targetActorId) {
            // A pet in front of the locked target ends the call with a normal cursor, but the lock
            // stays.
            if (pick && pick->kind == kPetKind) {
                mode.SetCursor(kNormal);
                return 0;
            }
            if (pick && pick->kind == kCompanionKind) {
                mode.SetCursor(kNormal);
                ShowHoverName(mode, pick->id);
                return ProcessMouseOver(mode, pick, r);
            }
            if (CGameActor* actor = mode.FindActor(mode.Targeting().m_targetActorId))
                ProcessLockedTarget(mode, r, pick, actor);
            else
                mode.Targeting().m_targetActorId = 0;
            return r;
        }
        if (mode.Targeting().m_hoverActorId) {
            if (CGameActor* actor = mode.FindActor(mode.Targeting().m_hoverActorId))
                ProcessHoverTarget(mode, r, pick, actor);
            else
                mode.Targeting().m_hoverActorId = 0;
            return r;
        }
    }
    // A result other than 0 means an earlier step has decided, so the pick is left alone.
    if (pick && r == 0) {
        ShowHoverName(mode, pick->id);
        r = ProcessMouseOver(mode, pick, 0);
    }
    return r;
}

void ProcessHoverTarget(CGameMode& mode, int& r, const PickInfo* pick, CGameActor* actor) {
    const BattleRules rules = ReadBattleRules(mode.m_world.get());
    const bool targeting = IsTargeting(mode.Targeting().m_targetMode);
    // Without a pick there is no state value to judge by, so only the SHIFT rule and "/noshift"
    // count, not the map's rules.
    const bool test =
        pick ? PlayerAttackTest(rules, *actor, mode.GetPlayer(), pick->stateValue,
                                mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId)
             : ShiftWish(true, mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId) ||
                   IsNoShiftOn();
    const bool alive = IsAlive(actor);
    if (test && alive) {
        mode.SetCursor(targeting ? kTarget : kAttack);
        r = 1;
    } else {
        mode.SetCursor(targeting && alive ? kNoTarget : kNormal);
    }
    const uint32_t id = actor->m_gid;
    // In a guild battle the companions' orders are tried even when the player may not attack, but
    // the mercenary's skill still needs the test.
    if ((test || rules.guildBattle) && alive && !targeting) OrderCompanionsOn(mode, id, test);
    // Passing false keeps the hovered character from becoming the locked target.
    if (IsPrimaryPressedNow() && test && !IsAltDown()) AttackClick(mode, id, false);
    // With skill 10000 or 40000 aimed the weight is not checked at all, so it cannot refuse the
    // follow below.
    const bool weightRefuses = mode.Targeting().m_targetSkillId != 10000 &&
                               mode.Targeting().m_targetSkillId != 40000 && CheckOverweight();
    // SHIFT with the secondary button follows the character: the attack lock goes on and the id is
    // stored as the one to follow.
    if (IsSecondaryPressedNow() && IsGameKeyDown(platform::VK_SHIFT) && !weightRefuses) {
        mode.SendMsg(mode_msgs::kAttackLock, 1, 0, 0, 0);
        g_gameInputStateObject.Object().follow.actorId = id;
        mode.Walk().m_walkRepeatAllowed = 0;
    }
    // The hover ends as soon as the cursor moves, so the name call below then gets 0.
    if (HasCursorMoved(mode)) mode.Targeting().m_hoverActorId = 0;
    ShowHoverName(mode, mode.Targeting().m_hoverActorId);
}
