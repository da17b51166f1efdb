// The game mode's player actions: the overweight refusal, acting on a clicked or listed actor, the
// targeting number's offset, the queued status raises, the ground cursor, and small questions of
// the inventory and the follow target, and the arrow's state icon.
#include <algorithm>
#include <iterator>

#include "actor/actor_msgs.h"
#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/mouse_pointer.h"
#include "actor/mouse_pointer_msgs.h"
#include "actor/pick_info.h"
#include "actor/player.h"
#include "actor/qel_effect_msgs.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "effect/framework/effect_mgr.h"
#include "effect/qel_effect.h"
#include "game/game_input_state.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_actor_names.h"
#include "game/mode_item_requests.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_name_balloons.h"
#include "game/mode_raise_requests.h"
#include "game/mode_targeting.h"
#include "game/player_actions.h"
#include "game/request_sender.h"
#include "ui/controls/gauge.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

// Turns clicks, list picks and queued raises into messages to the player actor, request packets
// and window updates. The mode's targeting state steers most of it: its target mode and skill
// decide whether ActOnActor gives an attack order, a skill order or nothing, and whether the
// targeting number snaps to what is under the mouse. A pick from a list passes the stricter tests
// of ActOnListedMember first and then takes the same path as a click. The small functions at the
// end work on the shared client context and pass over windows, pointers or effects that do not
// exist at the moment.
constexpr uint32_t kCaptureSkillId = 10000, kOverweightExemptSkill = 40000;
constexpr uint32_t kOverweightColour = 255;
constexpr uint32_t kOverweightPercent = 90;
constexpr uint32_t kSnapCompanionSkill = 231;
constexpr uint16_t kStatusRaiseRequest = 0x00BB;
// The status ids of the queued counters, in their order.
constexpr uint16_t kRaisedStatus[6] = {13, 14, 18, 16, 15, 17};
// The source windows whose drags point into the inventory by their second value (22: the item shop).
constexpr int32_t kInventoryNamedSources[] = {2, 22};

// Modes 2 and 4 are those in which ActOnActor gives a skill order. The list pick and the snap
// option use the same test, so a new aiming mode belongs here and not in one caller.
bool IsAimingAtActor(int targetMode) { return targetMode == 2 || targetMode == 4; }

}  // namespace

// More than a test: each call that returns true also sends the chat line, so ask once per action.
bool CheckOverweight() {
    const CPlayerStatus& status = g_clientContext.PlayerStatus();
    // The product is taken in 64 bits so that a large weight cannot wrap before the division. The
    // result is cut to a whole percent: 8999 of 10000 gives 89 and passes, 9000 gives 90 and is
    // refused. A limit of 0 counts as 1, which avoids dividing by zero.
    const uint64_t percent = uint64_t{status.m_weight} * 100 / std::max<uint32_t>(status.m_maxWeight, 1);
    if (percent < kOverweightPercent) return false;
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kOverweightMsg),
                         kOverweightColour, 0, 0);
    return true;
}

// The value travels with the attack order of mode 0 only; the skill orders take the skill and its
// level from the targeting state. Other target modes send nothing.
void ActOnActor(CGameMode& mode, uint32_t actorId, int value) {
    // The order of the tests decides who sees the chat line. Skill 10000 ends the condition before
    // CheckOverweight runs, so it goes on silently; skill 40000 is tested after it, so an
    // overweight player gets the line and the action still goes ahead.
    if (mode.Targeting().m_targetSkillId != kCaptureSkillId && CheckOverweight() &&
        mode.Targeting().m_targetSkillId != kOverweightExemptSkill)
        return;
    CGameActor* player = mode.GetPlayer();
    if (!player) return;
    if (mode.Targeting().m_targetMode == 0) {
        player->SendMsg(nullptr, actor_msgs::kAttackOrder, static_cast<intptr_t>(actorId), value, 0, 0);
    } else if (IsAimingAtActor(mode.Targeting().m_targetMode)) {
        player->SendMsg(nullptr, actor_msgs::kSkillOnActorOrder, static_cast<intptr_t>(actorId),
                        static_cast<intptr_t>(mode.Targeting().m_targetSkillId), 0, 0);
        // The skill order holds just the actor and the skill, so the level follows in a message of
        // its own.
        player->SendMsg(nullptr, actor_msgs::kSetSkillLevel,
                        static_cast<intptr_t>(mode.Targeting().m_targetSkillLevel), 0, 0, 0);
    }
}

// A list pick can only aim a skill: target mode 0, which would mean an attack in ActOnActor, ends
// here.
void ActOnListedMember(CGameMode& mode, uint32_t actorId) {
    if (mode.Menus().m_uiBusyB || !IsAimingAtActor(mode.Targeting().m_targetMode)) return;
    // Mode 2 refuses the player's own entry, while mode 4 lets the player choose it.
    if (mode.Targeting().m_targetMode == 2 && actorId == g_clientContext.PlayerStatus().m_accountId) return;
    ActOnActor(mode, actorId, 1);
}

// The offset leads from the mouse to the centre of the picked rectangle. It is cleared first, so
// each early return leaves it at zero.
void UpdateTargetOffset(CGameMode& mode, const PickInfo* pick, int skip) {
    mode.Targeting().m_cursorNumberOffsetX = mode.Targeting().m_cursorNumberOffsetY = 0;
    if (skip) return;
    COptions& options = g_clientContext.Options();
    // Worked out again from the two saved options before the pick is looked at, so it follows the
    // target mode even with nothing under the mouse. A value set elsewhere lasts until the next
    // call without skip.
    options.m_isMonsterSnap =
        (IsAimingAtActor(mode.Targeting().m_targetMode) ? options.m_monsterSnapOn_Skill
                                                        : options.m_monsterSnapOn_NoSkill) != 0;
    if (!pick) return;
    // Skill 231 snaps only to a homunculus or mercenary of kind 4 and ignores both snap options.
    // Otherwise jobs 1001 to 3998 follow the monster option and kind 1 follows the item option.
    const bool snaps = mode.Targeting().m_targetSkillId == kSnapCompanionSkill
                           ? CIdClasses::IsHomunOrMercenaryJob(pick->job) && pick->kind == 4
                           : (options.m_isMonsterSnap && pick->job >= 1001 && pick->job <= 3998) ||
                                 (options.m_isItemSnap && pick->kind == 1);
    if (!snaps) return;
    // With left 100, right 140 and the mouse at 110 the centre is 120 and the offset 10.
    mode.Targeting().m_cursorNumberOffsetX =
        static_cast<int32_t>((pick->left + pick->right) / 2) - g_mouse.m_x;
    mode.Targeting().m_cursorNumberOffsetY =
        static_cast<int32_t>((pick->top + pick->bottom) / 2) - g_mouse.m_y;
}

// One call sends at most one request per counter, so a counter of 3 needs three calls to run down.
// kRaisedStatus must have an entry for each slot of m_pendingStatRaises, as both use the same
// index.
void SendStatusRaises(CGameMode& mode) {
    // The busy flag is read again on each turn: once it is set, the remaining counters keep their
    // values for a later call.
    for (size_t i = 0; i < std::size(mode.Raises().m_pendingStatRaises) && !mode.Menus().m_uiBusyB; ++i) {
        if (mode.Raises().m_pendingStatRaises[i] == 0) continue;
        PacketBuilder packet(kStatusRaiseRequest, 5);
        packet.U16(2, kRaisedStatus[i]);
        packet.U8(4, 1);
        SendRequest(packet);
        --mode.Raises().m_pendingStatRaises[i];
    }
}

void MoveMousePointer(CGameMode& mode, float x, float y, intptr_t data) {
    const float point[2] = {x, y};
    if (mode.m_mousePointer) SendPointerShow(*mode.m_mousePointer, point, data);
}

// Sends kHide with the value as its first argument; without a pointer nothing happens.
void SetMousePointerTarget(CGameMode& mode, intptr_t value) {
    if (mode.m_mousePointer)
        mode.m_mousePointer->SendMsg(nullptr, MsgNo(MousePointerMsg::kHide), value, 0, 0, 0);
}

bool IsActorListed(const CGameMode& mode, int32_t id) {
    return std::find(mode.Names().m_askedActorIds.begin(), mode.Names().m_askedActorIds.end(), id) !=
           mode.Names().m_askedActorIds.end();
}

// Such a drag names the inventory entry it points at, which may have gone since (no name then); any
// other drag names itself.
std::string GetDragItemName(const CGameMode& mode) {
    if (std::ranges::find(kInventoryNamedSources, mode.Items().m_drag.m_source) !=
        std::end(kInventoryNamedSources))
        return g_clientContext.ItemLists().GetInventoryItem(mode.Items().m_drag.m_value2).m_itemName;
    return mode.Items().m_drag.m_name;
}

// An entry whose count is 0 does not count as held.
bool HasItem(int itemId) {
    return g_clientContext.ItemLists().FindInventoryItemById(itemId, false).m_num > 0;
}

void RefreshAfterHpSp(CGameMode& mode) {
    if (mode.Balloons().m_playerGauge) mode.Balloons().m_playerGauge->Invalidate();
    if (UIWindow* friends = g_windowMgr.GetWindow(window_ids::kMessengerGroupWnd))
        friends->SendMsg(nullptr, kMsgCommand, window_ids::kMessengerGroupWnd,
                         static_cast<intptr_t>(g_clientContext.PlayerStatus().m_accountId), 0, 0);
}

void ShowArrowState(CGameMode& mode, bool equipped) {
    constexpr int32_t kArrowStateIcon = 695;
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    const bool shown = std::any_of(status.m_activeStatuses.begin(), status.m_activeStatuses.end(),
                                   [](const ActiveStatus& icon) { return icon.id == kArrowStateIcon; });
    // Looking for the icon first keeps it from being listed twice when arrows are put on again.
    if (equipped && !shown) status.m_activeStatuses.push_back({kArrowStateIcon});
    if (!equipped && shown) status.RemoveActiveStatus(kArrowStateIcon);
    // The marker gets its message even when the list did not change.
    if (CGameActor* player = mode.GetPlayer())
        if (CQelEffect* marker = player->FindAttachedEffect(effect_ids::kMarker))
            marker->SendMsg(nullptr, MsgNo(QelEffectMsg::kValue), 1, 0, 0, 0);
}

// 0xFFFFFFFF means leave that time as it is, so one of the two can be set alone; it cannot be
// stored as a time itself.
void CGameMode::SetFollowTimes(uint32_t lastStep, uint32_t missedSince) {
    FollowTarget& follow = g_gameInputStateObject.Object().follow;
    if (lastStep != 0xFFFFFFFFu) follow.lastStep = lastStep;
    if (missedSince != 0xFFFFFFFFu) follow.missedSince = missedSince;
}

// The manager's effect gets the value before its Init, where a thrown bottle picks its variant; the
// attached effect is sent it.
bool LaunchSkillEffectAt(int effectId, CGameActor* owner, CGameActor* place, int value) {
    if (!owner || !place) return false;
    // A registered effect belongs to the manager alone: when creating it fails, the result is
    // false and the attached effect below is not tried instead.
    if (CEffectMgr* effects = CEffectMgr::GetInstance(); effects && effects->IsRegistered(effectId)) {
        const Vector3d& at = owner->m_pos;
        if (!effects->CreateEffect(owner->m_gid, effectId, at.x, at.y, at.z, place->m_gid, value))
            return false;
        // The twin goes to the same place without the value, and its own failure does not change
        // the result.
        if (effectId == effect_ids::kTwinned)
            effects->CreateEffect(owner->m_gid, effect_ids::kTwin, at.x, at.y, at.z, place->m_gid);
        return true;
    }
    CQelEffect* effect = owner->LaunchEffect(effectId, Vector3d{0, 0, 0}, 0);
    if (!effect) return false;
    // What is sent is the address of the place's own position, not a copy made here.
    effect->SendMsg(nullptr, actor_msgs::kPlaceAtPoint, reinterpret_cast<intptr_t>(&place->m_pos), 0, 0, 0);
    // On this path -1 stands for no value and sends nothing; the manager above receives it as it
    // is.
    if (value != -1) effect->SendMsg(nullptr, MsgNo(QelEffectMsg::kValue), value, 0, 0, 0);
    return true;
}
