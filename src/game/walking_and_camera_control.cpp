// Walking by the mouse: the click on the ground (companion orders, ground skills, walks and turns)
// and the follow target's steps.
#include "game/walking_and_camera_control.h"

#include "actor/actor_msgs.h"
#include "actor/actor_states.h"
#include "actor/player.h"
#include "context/client_context.h"
#include "context/id_classes.h"
#include "context/window_ids.h"
#include "game/companion_orders.h"
#include "game/game_input_state.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/mode_item_requests.h"
#include "game/mode_state_tables.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/mouse_buttons.h"
#include "platform/window.h"
#include "ui/window_mgr.h"
#include "world/frame_markers.h"
#include "world/world.h"

namespace {

// Turns the mouse over the ground into companion orders, ground skills, walks or turns, and steps
// the player after a followed actor. ProcessWalkClick picks the cell and ProcessWalkClickAt tries
// the companions, then a ground skill, then movement. The result r goes in and out: only 0 and 2
// let a player's skill or a walk through, and 1 is returned once a skill is ordered. Clicks and
// following keep separate timers but share the same turn rule and walkable-cell search.
constexpr int32_t kSkillOnCellOrder = 8;
constexpr uint32_t kWalkRepeatMs = 600, kWalkClickGapMs = 225;
constexpr uint32_t kFollowStepMs = 1000, kFollowMissedMs = 10000;
constexpr uint32_t kClosedColour = 0xFEFF0000, kSlowColour = 0xFEFFFF00, kOpenColour = 0x6600FFAA;

bool IsChoosingActor(int targetMode) { return targetMode >= 2 && targetMode <= 4; }

// A turn rather than a walk: SHIFT, the chat room or a seated player.
bool OnlyTurns(const CGameActor& player) {
    // SHIFT is tested by the click handler itself, so it does not affect the steps of following.
    return g_windowMgr.GetWindow(window_ids::kChatRoomWnd) || player.m_state == kStateSit;
}

void DeleteMenuWindow() {
    if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
}

// The cell-info display is the hovered-cell marker shown: the clicked cell takes it in its type's
// colour, and a closed cell also the target marker.
void ShowCellInfo(int32_t x, int32_t y, int32_t type) {
    HoveredMarker& hovered = g_frameMarkers.hoveredCell;
    // A hidden marker means the display is off, and neither marker is changed.
    if (hovered.hidden) return;
    hovered.cellX = x;
    hovered.cellY = y;
    hovered.colour = type == 1 ? kClosedColour : type == 5 ? kSlowColour : kOpenColour;
    g_frameMarkers.targetCell = {type == 1 || type == 5, x, y};
}

// The mercenary's ground skill chosen in target mode 1 on a plain primary press.
bool MercenaryGroundSkill(int targetMode, uint32_t skillId, uint32_t level, int32_t x, int32_t y) {
    if (targetMode != 1 || !CIdClasses::IsMercenarySkill(static_cast<int>(skillId))) return false;
    // The order needs a mercenary with AI in one of three states; otherwise false lets the caller
    // go on with the press.
    const CGameActor* merc = CompanionWithAi(Companion::kMerc);
    if (!merc || !(merc->m_state == kStateStand || merc->m_state == kStateWalk || merc->m_state == 4))
        return false;
    GiveCompanionOrder(Companion::kMerc, false, kSkillOnCellOrder, x, y, static_cast<int32_t>(level),
                       static_cast<int32_t>(skillId));
    return true;
}

}  // namespace

int ProcessWalkClick(CGameMode& mode, int r) {
    if (IsChoosingActor(mode.Targeting().m_targetMode)) return r;
    int32_t x = 0, y = 0;
    if (!PickGroundCell(mode, x, y)) return r;
    return ProcessWalkClickAt(mode, r, x, y);
}

int ProcessWalkClickAt(CGameMode& mode, int r, int32_t x, int32_t y) {
    // Tested here as well because this function can be called with a cell directly, without
    // ProcessWalkClick.
    if (IsChoosingActor(mode.Targeting().m_targetMode)) return r;
    CPlayer* player = mode.m_world ? mode.m_world->m_player : nullptr;
    if (!player) return r;
    // The homunculus is asked before the mercenary, and an order taken by either ends the click
    // with r unchanged.
    if (CompanionGroundOrder(Companion::kHomun, x, y)) return r;
    if (CompanionGroundOrder(Companion::kMerc, x, y)) return r;
    if (HasCompanion(Companion::kMerc) && IsPrimaryPressedNow() &&
        MercenaryGroundSkill(mode.Targeting().m_targetMode, mode.Targeting().m_targetSkillId,
                             mode.Targeting().m_targetSkillLevel, x, y))
        return 1;
    const uint32_t now = mode.m_clock();
    if (mode.Targeting().m_targetMode == 1 && IsPrimaryPressedNow() && (r == 0 || r == 2)) {
        player->SendMsg(nullptr, actor_msgs::kGroundSkillOrder,
                        static_cast<intptr_t>(mode.Targeting().m_targetSkillId), x, y, 0);
        player->SendMsg(nullptr, actor_msgs::kSetSkillLevel,
                        static_cast<intptr_t>(mode.Targeting().m_targetSkillLevel), 0, 0, 0);
        // Setting r to 1 makes the next test return, so the press that places a skill does not
        // also start a walk.
        r = 1;
    }
    if (IsGameKeyDown(platform::VK_CONTROL) || mode.Walk().m_walkBlocked || (r != 0 && r != 2) ||
        mode.Items().m_drag.m_source)
        return r;
    // Comes before the timing tests, so the markers follow the cell even when no walk is due.
    ShowCellInfo(x, y, GetCellType(mode, x, y));
    // A held button repeats only after more than 600 ms and with no action pending. A fresh press
    // needs just over 225 ms and the secondary button not held, so a press 300 ms after the last
    // walk click counts while a hold does not.
    const bool repeats = !player->m_pendingAction && PrimaryButtonState() == MOUSE_HELD &&
                         now - mode.Walk().m_lastWalkClickTime > kWalkRepeatMs &&
                         mode.Walk().m_walkRepeatAllowed == 1;
    if (!repeats && !(IsPrimaryPressedNow() && SecondaryButtonState() != MOUSE_HELD &&
                      now - mode.Walk().m_lastWalkClickTime > kWalkClickGapMs))
        return r;
    // Stored before the walk is tried, so a click on an unreachable cell also starts the waiting
    // time.
    mode.Walk().m_lastWalkClickTime = now;
    if (IsGameKeyDown(platform::VK_SHIFT) || OnlyTurns(*player)) {
        player->SendMsg(nullptr, actor_msgs::kTurnToCell, x, y, 0, 0);
    } else if (mode.CanWalkTo(x, y) || mode.FindWalkableOnLine(x, y)) {
        DeleteMenuWindow();
        player->SendMsg(nullptr, actor_msgs::kWalkOrder, x, y, 0, 0);
    }
    return r;
}

void ProcessFollowTarget(CGameMode& mode) {
    FollowTarget& follow = g_gameInputStateObject.Object().follow;
    if (!follow.actorId) return;
    // Any use of the primary button ends the following, leaving the mouse in charge.
    if (PrimaryButtonState() != MOUSE_NONE) {
        follow = {};
        return;
    }
    const uint32_t now = mode.m_clock();
    const CGameActor* target = mode.m_world ? mode.m_world->FindActor(follow.actorId) : nullptr;
    CPlayer* player = mode.m_world ? mode.m_world->m_player : nullptr;
    if (!target) {
        // A missedSince of 0 means the target was last seen present. It may be gone for 10 seconds
        // before following stops.
        if (!follow.missedSince) follow.missedSince = now;
        if (now - follow.missedSince > kFollowMissedMs) follow = {};
        return;
    }
    // Reset on each sighting, so short absences do not add up.
    follow.missedSince = 0;
    if (now - follow.lastStep <= kFollowStepMs || !player) return;
    // Set before the path is tried, so a failed step also waits a second instead of searching
    // again on the next call.
    follow.lastStep = now;
    int32_t x = 0, y = 0;
    mode.WorldToCell(target->m_pos.x, target->m_pos.z, &x, &y);
    int32_t message = actor_msgs::kTurnToCell;
    if (!OnlyTurns(*player)) {
        // CanWalkTo refuses an occupied cell, so when the target fills its own cell,
        // FindWalkableOnLine moves x and y to a free one on the line towards the player.
        if (!mode.CanWalkTo(x, y) && !mode.FindWalkableOnLine(x, y)) return;
        DeleteMenuWindow();
        message = actor_msgs::kWalkOrder;
    }
    player->SendMsg(nullptr, message, x, y, 0, 0);
}
