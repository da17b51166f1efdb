// The companions' ALT orders: the ground move and the command state they keep.
#include "game/companion_orders.h"

#include "actor/game_actor.h"
#include "actor/mercenary_ai.h"
#include "context/client_context.h"
#include "context/companions.h"
#include "context/id_classes.h"
#include "game/game_input_state.h"
#include "game/mouse_buttons.h"
#include "platform/window.h"

namespace {

constexpr int32_t kMoveOrder = 1, kAttackOrder = 3, kSkillOnActorOrder = 7;

bool IsOrderPress(Companion which) {
    return which == Companion::kHomun ? IsSecondaryPressedNow() : IsPrimaryPressedNow();
}

}  // namespace

uint32_t CompanionId(Companion which) {
    const CCompanions& companions = g_clientContext.Companions();
    return static_cast<uint32_t>(which == Companion::kHomun ? companions.m_homunId : companions.m_mercId);
}

// The id is compared unsigned, so a stored -1 arrives as 0xFFFFFFFF and counts as none, just as 0
// does.
bool HasCompanion(Companion which) {
    const uint32_t id = CompanionId(which);
    return id != 0 && id != 0xFFFFFFFFu;
}

// A reference into the shared input state: what one click writes, the next click reads.
CompanionCommand& CompanionState(Companion which) {
    GameInputState& state = g_gameInputStateObject.Object();
    return which == Companion::kHomun ? state.homun : state.merc;
}

CGameActor* CompanionWithAi(Companion which) {
    CGameActor* actor = HasCompanion(which) ? FindActorOrPlayer(CompanionId(which)) : nullptr;
    if (!actor) return nullptr;
    const CMercenaryAI* ai = which == Companion::kHomun ? actor->m_homunAI : actor->m_mercenaryAI;
    return ai && ai->HasState() ? actor : nullptr;
}

void GiveCompanionOrder(Companion which, bool queued, int32_t kind, int32_t v1, int32_t v2, int32_t v3,
                        int32_t v4) {
    CGameActor* actor = CompanionWithAi(which);
    if (!actor) return;
    // The kind comes first, then the values, and the last slot stays 0. A move to 120, 80 is {1,
    // 120, 80, 0, 0, 0}.
    const int32_t record[6] = {kind, v1, v2, v3, v4, 0};
    if (queued)
        actor->SetAiResMsg(record, static_cast<int32_t>(which));
    else
        actor->SetAiMsg(record, static_cast<int32_t>(which));
}

void ClearCompanionCommand(Companion which) { CompanionState(which) = {}; }

bool CompanionGroundOrder(Companion which, int32_t x, int32_t y) {
    if (!HasCompanion(which) || !IsOrderPress(which)) return false;
    // A press without ALT is an ordinary one: it drops any armed attack and leaves the click to
    // the caller.
    if (!IsGameKeyDown(platform::VK_MENU)) {
        ClearCompanionCommand(which);
        return false;
    }
    CompanionCommand& command = CompanionState(which);
    // CompanionAltAttack sets this mark when it takes a press. The mark is used up here once, so
    // the same press does not also send the companion walking.
    if (command.clickConsumed) {
        command.clickConsumed = 0;
        return true;
    }
    // A queued move leaves the stored destination and the armed attack as they are.
    if (IsGameKeyDown(platform::VK_SHIFT)) {
        GiveCompanionOrder(which, true, kMoveOrder, x, y);
        return true;
    }
    command.destX = x;
    command.destY = y;
    // An immediate move replaces an attack that was armed but not yet given.
    command.attackTarget = 0;
    command.attackArmed = 0;
    GiveCompanionOrder(which, false, kMoveOrder, x, y);
    command.moveSent = 1;
    return true;
}

bool CompanionAltAttack(Companion which, uint32_t targetId) {
    if (!HasCompanion(which) || !IsOrderPress(which) || !IsGameKeyDown(platform::VK_MENU)) return false;
    CompanionCommand& command = CompanionState(which);
    // Set before the branches, so a queued, a given and an armed attack all keep the press from
    // becoming a move.
    command.clickConsumed = 1;
    const auto id = static_cast<int32_t>(targetId);
    if (IsGameKeyDown(platform::VK_SHIFT)) {
        GiveCompanionOrder(which, true, kAttackOrder, id);
        return false;
    }
    // With target 500, the first press arms, the second gives the order and disarms, and a third
    // arms again. A press on 600 in between arms 600 instead.
    if (command.attackArmed && command.attackTarget == targetId) {
        GiveCompanionOrder(which, false, kAttackOrder, id);
        command.attackArmed = 0;
        return false;
    }
    command.attackTarget = targetId;
    command.destX = command.destY = 0;
    command.moveSent = 0;
    command.attackArmed = 1;
    return true;
}

bool CompanionSkillOnActor(Companion which, uint32_t targetId, uint32_t skillId, uint32_t level) {
    const auto skill = static_cast<int>(skillId);
    const bool ours =
        which == Companion::kHomun ? CIdClasses::IsHomunSkill(skill) : CIdClasses::IsMercenarySkill(skill);
    // Skills on an actor use the primary button for both companions, unlike the ALT orders.
    if (!ours || !IsPrimaryPressedNow()) return false;
    GiveCompanionOrder(which, false, kSkillOnActorOrder, static_cast<int32_t>(targetId),
                       static_cast<int32_t>(level), skill);
    return true;
}
