// The object under the cursor with no target held: its cursor by kind and job, then what a press
// does to it.
#include "actor/actor_msgs.h"
#include "actor/actor_states.h"
#include "actor/game_actor.h"
#include "actor/pick_info.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "game/companion_orders.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/pick_cursor.h"
#include "game/pick_rules.h"
#include "game/picking_and_click_actions.h"
#include "game/player_actions.h"
#include "game/request_sender.h"
#include "world/world.h"

using namespace pick;

namespace {

// Sets the cursor for the picked object and returns a result code, then carries out a press on it.
// ProcessMouseOver runs PickCursor first, except on the player's own character, and PickAction
// after it when a button was pressed. Both sort by the pick's kind, and kind 0 goes on to a second
// choice by job class. They share the mode's targeting state: the cursor step stores hover and
// target ids that later calls of ProcessMouseTargets take up, and the action step reads the aimed
// skill from it.
constexpr uint16_t kNpcContactRequest = 0x0090;
constexpr uint32_t kCompanionSkill = 231;
constexpr int kSkillUnitKind = 2, kItemKind = 1;

bool IsPlainUnit(int32_t kind) {
    return kind == 141 || kind == 143 || kind == 152 || kind == 218 || kind == 222 || kind == 230;
}

// Plain units can be attacked on any map, the others only in a guild battle. Kind 150 lies in
// 147-151 and so needs the guild battle, 146 falls between two ranges and is refused everywhere,
// and 230 passes on any map because the plain test comes first.
bool IsAttackableUnit(int32_t kind, bool guildBattle) {
    if (IsPlainUnit(kind)) return true;
    return guildBattle && ((kind >= 144 && kind <= 145) || (kind >= 147 && kind <= 151) || kind == 153 ||
                           (kind >= 190 && kind <= 194) || kind == 203 || (kind >= 210 && kind <= 217) ||
                           (kind >= 229 && kind <= 233) || kind == 240);
}

void SendNpcContact(uint32_t npcId) {
    PacketBuilder packet(kNpcContactRequest, 7);
    packet.U32(2, npcId);
    packet.U8(6, 1);
    SendRequest(packet);
}

// Items, units and NPCs report 2 while the primary button is held and the given result otherwise.
int HeldGives2(int r) { return PrimaryButtonState() == MOUSE_HELD ? 2 : r; }

// Covers the kinds PickCursor does not name, split by job into homunculus and the rest. It returns
// 1 when the companion is a possible target and 0 when the cursor step leaves it alone.
int CompanionCursor(CGameMode& mode, const PickInfo& pick, const BattleRules& rules, CGameActor* actor) {
    const bool targeting = IsTargeting(mode.Targeting().m_targetMode);
    const bool alive = IsAlive(actor);
    const CIdClasses& ids = g_clientContext.IdClasses();
    if (IsHomunculusJob(pick.job)) {
        mode.SetCursor(kNormal);
        const bool own = ids.IsMyHomunId(static_cast<int>(pick.id));
        // A homunculus matters only while the companion skill is aimed, or on a battle map when it
        // belongs to someone else. The player's own one on such a map, with no such skill, ends
        // here with the normal cursor.
        if (mode.Targeting().m_targetSkillId != kCompanionSkill && !(rules.AnyBattle() && !own)) return 0;
        if (alive) {
            // The attack cursor needs battle or guildBattle. With globalBattle alone, another
            // player's homunculus passes the test above but still gets the target cursor.
            mode.SetCursor((!rules.battle && !rules.guildBattle) || own ? kTarget : kAttack);
            // This locks the homunculus as target, while the branch for other companions below
            // only stores a hover id.
            mode.Targeting().m_targetActorId = pick.id;
        }
        return 1;
    }
    // SHIFT allows any companion of this branch, and a battle map allows all but the player's own
    // mercenary.
    const bool wish = ShiftWish(true, mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId) ||
                      (rules.AnyBattle() && !ids.IsMyMercenaryId(static_cast<int>(pick.id)));
    if (wish && alive) {
        mode.SetCursor(targeting ? kTarget : kAttack);
        mode.Targeting().m_hoverActorId = pick.id;
        return 1;
    }
    mode.SetCursor(targeting && alive ? kNoTarget : kNormal);
    return 0;
}

int PickCursor(CGameMode& mode, const PickInfo& pick) {
    const BattleRules rules = ReadBattleRules(mode.m_world.get());
    const bool targeting = IsTargeting(mode.Targeting().m_targetMode);
    CGameActor* actor = mode.FindActor(pick.id);
    const bool alive = IsAlive(actor);
    switch (pick.kind) {
        case 0: break;
        case kItemKind: mode.SetCursor(kPickUp); return HeldGives2(1);
        case kSkillUnitKind:
            mode.SetCursor(mode.Targeting().m_targetMode == 5              ? kNoTarget
                           : IsAttackableUnit(pick.job, rules.guildBattle) ? kAttack
                                                                           : kNormal);
            return HeldGives2(1);
        case kPetKind: mode.SetCursor(kNormal); return 0;
        // Kind 4 and any kind without a case of its own end up here; only kind 0 leaves the switch
        // and is judged by its job.
        default: return CompanionCursor(mode, pick, rules, actor);
    }
    switch (ClassOfJob(pick.job)) {
        // A warp reports 2 whatever the buttons do, unlike an NPC, which needs the primary button
        // held for it.
        case PickClass::kWarp: mode.SetCursor(kWarp); return 2;
        case PickClass::kNpc: mode.SetCursor(kTalk); return HeldGives2(1);
        case PickClass::kPlayerCharacter: {
            // Without an actor for the id the test is false, so PlayerAttackTest is never handed a
            // missing one.
            const bool test =
                actor && PlayerAttackTest(rules, *actor, mode.GetPlayer(), pick.stateValue,
                                          mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId);
            if (test && alive) {
                mode.SetCursor(targeting ? kTarget : kAttack);
                mode.Targeting().m_hoverActorId = pick.id;
                return 1;
            }
            mode.SetCursor(targeting && alive ? kNoTarget : kNormal);
            // A character that may not be attacked still becomes the hover when the button is up
            // and nothing is locked, so the next call can go through ProcessHoverTarget. A locked
            // target keeps its precedence.
            if (IsPrimaryUp() && !mode.m_attackLock && !mode.Targeting().m_targetActorId)
                mode.Targeting().m_hoverActorId = pick.id;
            return 0;
        }
        case PickClass::kMonster: {
            const bool test =
                MonsterTest(rules, actor, mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId);
            // AttackClick sets this flag to 0, so after an attack the cursor and the target stay
            // as they are until it is 1 again.
            if (mode.Walk().m_walkRepeatAllowed == 1) {
                const bool pet = actor && actor->m_objectType == kPetActorType;
                mode.SetCursor(test        ? (targeting ? kTarget
                                              : pet     ? kNormal
                                                        : kAttack)
                               : targeting ? kNoTarget
                                           : kNormal);
                // Resting on a monster with the button up is enough to lock it; no click is
                // needed.
                if (IsPrimaryUp() && !mode.m_attackLock) mode.Targeting().m_targetActorId = pick.id;
            }
            return PrimaryButtonState() == MOUSE_HELD || SecondaryButtonState() == MOUSE_HELD ? 2 : 1;
        }
        default: return 1;
    }
}

// Either button leads here, so the steps meant for the primary button alone test it again
// themselves.
void PickAction(CGameMode& mode, const PickInfo& pick, bool isPlayer) {
    const BattleRules rules = ReadBattleRules(mode.m_world.get());
    CGameActor* player = mode.GetPlayer();
    const CIdClasses& ids = g_clientContext.IdClasses();
    switch (pick.kind) {
        case 0: break;
        case kItemKind:
            if (IsPrimaryPressedNow() && mode.Targeting().m_targetMode == 0 && player)
                player->SendMsg(nullptr, actor_msgs::kPickUpOrder, static_cast<intptr_t>(pick.id), 0, 0, 0);
            return;
        case kSkillUnitKind: {
            // Skills 215 to 218 take a plain unit out of the ordinary rule. Unit 141 with skill
            // 216 aimed is ordered only in target mode 5, while with skill 214 it is ordered in
            // any mode.
            const bool plain = IsPlainUnit(pick.job) && !(mode.Targeting().m_targetSkillId >= 215 &&
                                                          mode.Targeting().m_targetSkillId <= 218);
            if ((plain || mode.Targeting().m_targetMode == 5) && player)
                player->SendMsg(nullptr, actor_msgs::kSkillOnUnitOrder, static_cast<intptr_t>(pick.id),
                                mode.Targeting().m_targetMode,
                                static_cast<intptr_t>(mode.Targeting().m_targetSkillId),
                                static_cast<intptr_t>(mode.Targeting().m_targetSkillLevel));
            return;
        }
        case kPetKind: mode.SetCursor(kNormal); return;
        default: {
            mode.SetCursor(kNormal);
            if (IsHomunculusJob(pick.job)) {
                const bool other = rules.AnyBattle() && !ids.IsMyHomunId(static_cast<int>(pick.id));
                if (mode.Targeting().m_targetSkillId != kCompanionSkill && !other) return;
                if (other) mode.SetCursor(kAttack);
                // The order goes straight to ActOnActor with 1, the value AttackClick uses for a
                // single attack, and auto attack is switched off to match.
                ActOnActor(mode, pick.id, 1);
                mode.Targeting().m_autoAttack = 0;
                return;
            }
            const bool rule =
                ShiftWish(true, mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId) ||
                pick.stateValue || rules.AnyBattle();
            // The player's own mercenary is acted on only in target mode 4, even when the rule
            // above holds.
            if (rule &&
                (!ids.IsMyMercenaryId(static_cast<int>(pick.id)) || mode.Targeting().m_targetMode == 4))
                ActOnActor(mode, pick.id, 1);
            return;
        }
    }
    switch (ClassOfJob(pick.job)) {
        case PickClass::kNpc: {
            // An NPC is contacted only from standing or sitting; in any other state the press is
            // dropped before the turn and the packet.
            if (!player || (player->m_state != kStateStand && player->m_state != kStateSit)) return;
            const CGameActor* npc = mode.FindActor(pick.id);
            int32_t x = 0, y = 0;
            if (npc) mode.WorldToCell(npc->m_pos.x, npc->m_pos.z, &x, &y);
            player->SendMsg(nullptr, actor_msgs::kTurnToCell, x, y, 0, 0);
            SendNpcContact(pick.id);
            return;
        }
        case PickClass::kMonster: {
            const bool wish =
                ShiftWish(false, mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId) ||
                IsNoShiftOn();
            // Companions come before the player's attack, and a companion skill that takes the
            // click ends it here.
            if (OrderCompanionsOn(mode, pick.id, wish)) return;
            // With ALT down the click belongs to the companions' orders, so the player does not
            // attack as well.
            if (IsPrimaryPressedNow() && wish && !IsAltDown())
                AttackClick(mode, pick.id, true);
            else if (!mode.Targeting().m_autoAttack && PrimaryButtonState() == MOUSE_RELEASED)
                mode.Targeting().m_targetActorId = 0;
            return;
        }
        case PickClass::kPlayerCharacter: {
            const bool rule =
                ShiftWish(true, mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId) ||
                pick.stateValue || rules.battle || rules.globalBattle || IsNoShiftOn();
            // The homunculus is asked first, and the mercenary only if it did not take the skill.
            // Either one taking it keeps the player from attacking.
            if (IsPrimaryPressedNow() &&
                (CompanionSkillOnActor(Companion::kHomun, pick.id, mode.Targeting().m_targetSkillId,
                                       mode.Targeting().m_targetSkillLevel) ||
                 CompanionSkillOnActor(Companion::kMerc, pick.id, mode.Targeting().m_targetSkillId,
                                       mode.Targeting().m_targetSkillLevel)))
                return;
            // On the player's own character this needs target mode 4, so an ordinary click on
            // oneself starts no attack.
            if (rule && (!isPlayer || mode.Targeting().m_targetMode == 4)) AttackClick(mode, pick.id, true);
            return;
        }
        default: return;
    }
}

}  // namespace

int ProcessMouseOver(CGameMode& mode, const PickInfo* pick, int r) {
    if (!pick) return r;
    CGameActor* player = mode.GetPlayer();
    const bool isPlayer = player && pick->id == player->m_gid;
    // For the player's own character the caller's result and cursor stay untouched, but a press is
    // still handled below.
    if (!isPlayer) r = PickCursor(mode, *pick);
    // The action must follow the cursor step, because it may replace the cursor just chosen.
    if (IsPrimaryPressedNow() || IsSecondaryPressedNow()) PickAction(mode, *pick, isPlayer);
    return r;
}
