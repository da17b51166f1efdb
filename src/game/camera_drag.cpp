// The camera dragged with the secondary button: turn, SHIFT tilts, CTRL zooms; a double click
// resets what its keys name.
#include "game/camera_drag.h"

#include "app/mouse_input.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "game/camera_limits.h"
#include "game/game_input_state.h"
#include "game/game_mode.h"
#include "game/mode_walk_and_camera.h"
#include "platform/window.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/shortcut_msgs.h"
#include "world/camera_settings.h"
#include "world/view.h"

namespace {

// Turns, tilts and zooms the camera from the state of the secondary button, once per call. A press
// records the start point and ends other pointer actions, a held button applies the mouse movement
// since the last position, and a double click resets values. Results go to the view's target
// values, and tilt and distance are also kept in the shared camera settings.
constexpr int kShortcutDragValue = 8;
constexpr int kTurnCursor = 4;
constexpr float kIndoorTurn = 20, kResetDistance = 300, kResetLatitude = -50;
// The fixed view's longitude range by its place in the row.
constexpr int kLongitudeMin = 3, kLongitudeMax = 4;

// With swapped buttons the left button does the dragging.
int DragButtonState() { return g_mouse.m_buttonsSwapped ? g_mouse.m_leftState : g_mouse.m_rightState; }

}  // namespace

void ProcessCameraDrag(CGameMode& mode) {
    if (!mode.m_view) return;
    const bool alt = IsGameKeyDown(platform::VK_MENU), shift = IsGameKeyDown(platform::VK_SHIFT),
               ctrl = IsGameKeyDown(platform::VK_CONTROL);
    const int quickSpell = g_clientContext.GameOptionFlags().m_switches.quickSpell;
    CameraSettings& camera = g_cameraSettingsObject.Object();
    switch (DragButtonState()) {
        case MOUSE_PRESSED:
            if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
            mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
            mode.SendMsg(mode_msgs::kLeaveTargeting, 0, 0, 0, 0);
            // ProcessActorsUnderMouse compares the release point with this one and opens no player
            // menu if they differ.
            mode.Walk().m_dragStartX = g_mouse.m_x;
            mode.Walk().m_dragStartY = g_mouse.m_y;
            // With quickSpell at 1, the press is also sent to the shortcut window as a use
            // message.
            if (quickSpell == 1)
                if (UIWindow* bar = g_windowMgr.GetWindow(window_ids::kShortCutWnd))
                    bar->SendMsg(nullptr, MsgNo(ShortcutMsg::kUse), kShortcutDragValue, 0, 0, 0);
            return;
        case MOUSE_DOUBLECLICK:
            if (mode.Walk().m_hasFixedView) return;
            // CTRL and SHIFT are tested separately, so holding both resets distance and latitude
            // together.
            if (ctrl) mode.m_view->m_targetDistance = kResetDistance;
            if (shift) mode.m_view->m_targetLatitude = kResetLatitude;
            // Longitude is reset only outdoors, with neither key held and quickSpell not 1.
            if (quickSpell != 1 && mode.Walk().m_isOutdoor && !shift && !ctrl)
                mode.m_view->m_targetLongitude = 0;
            return;
        case MOUSE_HELD: break;
        default: return;
    }
    // Vertical movement is halved in whole numbers: 5 pixels give 2, and a single pixel gives 0.
    const int dx = g_mouse.m_x - mode.Walk().m_prevMouseX,
              halfDy = (g_mouse.m_y - mode.Walk().m_prevMouseY) / 2;
    // CTRL doesn't block turning, so a CTRL drag can turn and zoom at once. ALT blocks turning and
    // tilting but not the zoom below.
    if (!alt && !shift) {
        mode.SetCursor(kTurnCursor);
        float longitude = mode.m_view->m_targetLongitude + static_cast<float>(dx);
        // A fixed view clamps to its own range. Otherwise an indoor map allows 20 either side of
        // its base longitude, so a base of 45 gives 25 to 65; outdoors there is no clamp here.
        if (mode.Walk().m_hasFixedView)
            longitude = CameraRange{static_cast<float>(mode.Walk().m_fixedView[kLongitudeMin]),
                                    static_cast<float>(mode.Walk().m_fixedView[kLongitudeMax])}
                            .Clamp(longitude);
        else if (!mode.Walk().m_isOutdoor)
            longitude = CameraRange{mode.Walk().m_indoorLongitude - kIndoorTurn,
                                    mode.Walk().m_indoorLongitude + kIndoorTurn}
                            .Clamp(longitude);
        mode.m_view->m_targetLongitude = longitude;
        // The sound listener follows the clamped longitude, so sound directions match the view.
        SetListenerOrientation(longitude);
    }
    if (!alt && shift) {
        // Moving the pointer down by 10 pixels lowers the latitude by 5 before the limit applies.
        // The limit uses the distance from before this call's zoom, as the zoom comes later.
        const float latitude =
            LimitCameraLatitude(mode, mode.m_view->m_targetLatitude - static_cast<float>(halfDy), ctrl,
                                mode.m_view->m_targetDistance);
        camera.currentLatitude = mode.m_view->m_targetLatitude = latitude;
    }
    if (ctrl) {
        const float distance =
            CameraDistanceRange(mode).Clamp(mode.m_view->m_targetDistance - static_cast<float>(halfDy));
        // The clamped value goes to both the view and the settings, so the two stay equal after a
        // zoom.
        camera.currentDistance = mode.m_view->m_targetDistance = distance;
    }
}
