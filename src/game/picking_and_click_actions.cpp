// Picking: the object under the cursor chooses the cursor, the hover and the locked target, and
// what a press does to it.
#include "actor/game_actor.h"
#include "actor/pick_info.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/actor_names_and_balloons.h"
#include "game/companion_orders.h"
#include "game/game_input_state.h"
#include "game/game_mode.h"
#include "game/pick_cursor.h"
#include "game/pick_rules.h"
#include "game/player_actions.h"
#include "ui/window_mgr.h"
#include "world/world.h"

using namespace pick;

// The ALT orders and the waiting skills of both companions on the actor; true when the click ends.
bool CGameMode::OrderCompanionsOn(uint32_t id, bool mercenarySkill) {
    if (CompanionAltAttack(Companion::kHomun, id)) SetCursor(kTarget);
    if (CompanionSkillOnActor(Companion::kHomun, id, m_targetSkillId, m_targetSkillLevel)) return true;
    if (CompanionAltAttack(Companion::kMerc, id)) SetCursor(kTarget);
    return mercenarySkill && CompanionSkillOnActor(Companion::kMerc, id, m_targetSkillId, m_targetSkillLevel);
}

void CGameMode::AttackClick(uint32_t id, bool lockTarget) {
    SendMsg(mode_msgs::kAttackLock, 1, 0, 0, 0);
    m_lastClickedActorId = id;
    if (lockTarget) m_targetActorId = id;
    m_walkRepeatAllowed = 0;
    const bool continuous =
        !ReadBattleRules(m_world.get()).guildBattle && (IsGameKeyDown(platform::VK_CONTROL) || IsNoCtrlOn());
    ActOnActor(*this, id, continuous ? 0 : 1);
    m_autoAttack = continuous ? 1 : 0;
}

int CGameMode::ProcessMouseTargets(int r, const PickInfo* pick) {
    if (g_windowMgr.GetWindow(window_ids::kCollectionSystemWnd) || m_targetMode == 1) return r;
    if (m_attackLock) {
        SetCursor(kAttack);
        if (m_autoAttack) {
            if (IsPrimaryPressedNow()) {
                SendMsg(mode_msgs::kAttackLock, 0, 0, 0, 0);
            } else {
                SetCursor(kNormal);
                if (!pick) return r;
                r = 0;
            }
        } else {
            if (IsPrimaryHeld()) return 1;
            if (!pick && !m_hoverActorId && !m_targetActorId) m_attackLock = 0;
        }
    }
    if (!m_attackLock && !pick) {
        if (m_autoAttack || IsPrimaryPressedNow() || !HasCursorMoved(*this)) return r;
        m_hoverActorId = m_targetActorId = 0;
        return r;
    }
    if (!m_autoAttack) {
        if (m_targetActorId) {
            if (pick && pick->kind == kPetKind) {
                SetCursor(kNormal);
                return 0;
            }
            if (pick && pick->kind == kCompanionKind) {
                SetCursor(kNormal);
                ShowHoverName(*this, pick->id);
                return ProcessMouseOver(pick, r);
            }
            if (CGameActor* actor = FindActor(m_targetActorId))
                ProcessLockedTarget(r, pick, actor);
            else
                m_targetActorId = 0;
            return r;
        }
        if (m_hoverActorId) {
            if (CGameActor* actor = FindActor(m_hoverActorId))
                ProcessHoverTarget(r, pick, actor);
            else
                m_hoverActorId = 0;
            return r;
        }
    }
    if (pick && r == 0) {
        ShowHoverName(*this, pick->id);
        r = ProcessMouseOver(pick, 0);
    }
    return r;
}

void CGameMode::ProcessHoverTarget(int& r, const PickInfo* pick, CGameActor* actor) {
    const BattleRules rules = ReadBattleRules(m_world.get());
    const bool targeting = IsTargeting(m_targetMode);
    const bool test =
        pick ? PlayerAttackTest(rules, *actor, GetPlayer(), pick->stateValue, m_targetMode, m_targetSkillId)
             : ShiftWish(true, m_targetMode, m_targetSkillId) || IsNoShiftOn();
    const bool alive = IsAlive(actor);
    if (test && alive) {
        SetCursor(targeting ? kTarget : kAttack);
        r = 1;
    } else {
        SetCursor(targeting && alive ? kNoTarget : kNormal);
    }
    const uint32_t id = actor->m_gid;
    if ((test || rules.guildBattle) && alive && !targeting) OrderCompanionsOn(id, test);
    if (IsPrimaryPressedNow() && test && !IsAltDown()) AttackClick(id, false);
    const bool weightRefuses = m_targetSkillId != 10000 && m_targetSkillId != 40000 && CheckOverweight();
    if (IsSecondaryPressedNow() && IsGameKeyDown(platform::VK_SHIFT) && !weightRefuses) {
        SendMsg(mode_msgs::kAttackLock, 1, 0, 0, 0);
        g_gameInputStateObject.Object().follow.actorId = id;
        m_walkRepeatAllowed = 0;
    }
    if (HasCursorMoved(*this)) m_hoverActorId = 0;
    ShowHoverName(*this, m_hoverActorId);
}

void CGameMode::ProcessLockedTarget(int& r, const PickInfo* /*pick*/, CGameActor* actor) {
    const BattleRules rules = ReadBattleRules(m_world.get());
    bool wish = ShiftWish(false, m_targetMode, m_targetSkillId);
    if (IsTargeting(m_targetMode)) {
        SetCursor(kTarget);
    } else if (actor->m_objectType == kPetActorType) {
        SetCursor(kNormal);
    } else if (!rules.guildRule && !rules.guildBattle) {
        SetCursor(kAttack);
    } else if (IsOwnGuild(*actor)) {
        wish = false;
        SetCursor(kNormal);
    }
    r = 1;
    wish = wish || IsNoShiftOn();
    OrderCompanionsOn(actor->m_gid, wish);
    if (IsPrimaryPressedNow() && wish && !IsAltDown())
        AttackClick(m_targetActorId, false);
    else if (!m_autoAttack && PrimaryButtonState() == MOUSE_RELEASED)
        m_targetActorId = 0;
    if (HasCursorMoved(*this) && !m_autoAttack && IsPrimaryUp() && SecondaryButtonState() == MOUSE_NONE)
        m_targetActorId = 0;
    ShowHoverName(*this, m_targetActorId);
    if (!IsAlive(actor)) m_targetActorId = 0;
}
