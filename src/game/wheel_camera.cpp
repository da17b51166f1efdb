// The mouse wheel's camera: zoom, tilt with SHIFT, or the short-cut bar's pages with "/quickspell2".
#include <algorithm>

#include "actor/actor_states.h"
#include "actor/effect_ids.h"
#include "actor/player.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/skill_lists.h"
#include "context/window_ids.h"
#include "game/camera_limits.h"
#include "game/game_frame_state.h"
#include "game/game_input_state.h"
#include "game/game_mode.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/walking_and_camera_control.h"
#include "platform/window.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/shortcut_msgs.h"
#include "world/camera_settings.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// Turns the wheel's delta into one of three actions, tried in order: with SHIFT held it tilts the
// view, otherwise with quickSpell2 on it messages the shortcut bar, otherwise it zooms. Tilt and
// zoom both start from the view's target value, pass it through a limit and write the result to
// the view and to the shared camera settings. HasLongSight only widens the upper limit of the
// zoom.
constexpr int kWheelCountSkill = 639, kLongSightSkill = 441;
constexpr int32_t kLongSightJob = 4047;
constexpr float kZoomStep = 24.3f, kTiltStep = 5, kLongSightLatitude = -50;

int PlayerSkillLevel(int skill) { return g_clientContext.SkillLists().GetPlayerSkill(skill).m_level; }

// A seated player of the one job who lacks the skill sees three times as far.
bool HasLongSight(const CGameMode& mode, const CPlayer* player) {
    // The null test comes first, so a missing world or player just means the normal range.
    return player && PlayerSkillLevel(kLongSightSkill) < 1 && player->GetEffectiveJob() == kLongSightJob &&
           player->m_state == kStateSit && !mode.Walk().m_hasFixedView &&
           !player->HasAttachedEffect(effect_ids::kBlind);
}

}  // namespace

void ProcessWheelCamera(CGameMode& mode, int r) {
    const int delta = g_mouse.m_deltaWheel;
    if (delta == 0 || mode.Targeting().m_targetMode != 0 || !mode.m_view) return;
    if (PlayerSkillLevel(kWheelCountSkill) >= 1) {
        // The maximum takes the count from before this turn's 4 is added: with both at 8 the count
        // becomes 12, and the maximum follows at the next turn.
        mode.Targeting().m_wheelCountMax =
            std::max(mode.Targeting().m_wheelCountMax, mode.Targeting().m_wheelCount);
        mode.Targeting().m_wheelCount += 4;
    }
    CameraSettings& camera = g_cameraSettingsObject.Object();
    const bool ctrl = IsGameKeyDown(platform::VK_CONTROL);
    if (IsGameKeyDown(platform::VK_SHIFT)) {
        // Zero has returned above, so delta < 1 means a negative turn: a target latitude of -40
        // goes to -45, a positive turn takes it to -35, both before the limit.
        const float step = delta < 1 ? kTiltStep : -kTiltStep;
        const float latitude = LimitCameraLatitude(mode, mode.m_view->m_targetLatitude - step, ctrl,
                                                   mode.m_view->m_targetDistance);
        camera.currentLatitude = mode.m_view->m_targetLatitude = latitude;
        return;
    }
    // A nonzero r stops the shortcut and zoom branches unless CTRL is held; the tilt has already
    // returned and ignores it.
    if (r != 0 && !ctrl) return;
    if (g_clientContext.GameOptionFlags().m_switches.quickSpell2 == 1) {
        g_gameFrameStateObject.Object().wheelToShortcuts = 1;
        // With the bar closed the turn is still used up and does not fall through to the zoom.
        if (UIWindow* bar = g_windowMgr.GetWindow(window_ids::kShortCutWnd))
            bar->SendMsg(nullptr, MsgNo(ShortcutMsg::kUse), delta < 1 ? 6 : 7, 0, 0, 0);
        return;
    }
    float distance = mode.m_view->m_targetDistance - (delta < 1 ? kZoomStep : -kZoomStep);
    const float maximum = MaxCameraDistance(mode);
    if (HasLongSight(mode, mode.m_world ? mode.m_world->m_player : nullptr)) {
        // Only the upper end is tripled; the lower end stays that of the normal range.
        distance = CameraRange{CameraDistanceRange(mode).low, 3 * maximum}.Clamp(distance);
        // Past the normal maximum the latitude may not exceed -50: -30 becomes -50, while -60
        // stays.
        if (distance > maximum && mode.m_view->m_targetLatitude > kLongSightLatitude)
            mode.m_view->m_targetLatitude = kLongSightLatitude;
    } else {
        distance = CameraDistanceRange(mode).Clamp(distance);
    }
    camera.currentDistance = mode.m_view->m_targetDistance = distance;
}
