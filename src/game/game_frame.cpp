// One frame of the game mode: packets, input before and after the tick count, the logic ticks, and
// the drawn frame; and the cell grid drawn over the ground on request.
#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "actor/input_keys.h"
#include "app/main_window.h"
#include "app/mouse_input.h"
#include "app/sound_system.h"
#include "app/time_scheduler.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "effect/framework/effect_mgr.h"
#include "effect/weather_mgr.h"
#include "game/actor_names_and_balloons.h"
#include "game/camera_drag.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/ground_grid.h"
#include "game/map_steps.h"
#include "game/minimap_view.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_music.h"
#include "game/mode_server_link.h"
#include "game/mode_state_tables.h"
#include "game/mode_targeting.h"
#include "game/mode_walk_and_camera.h"
#include "game/overlays.h"
#include "game/overlays_and_minimap_marks.h"
#include "game/picking_and_click_actions.h"
#include "game/player_actions.h"
#include "game/screen_counters.h"
#include "game/see_through.h"
#include "game/walking_and_camera_control.h"
#include "platform/window.h"
#include "render/display_device.h"
#include "render/primitives_2d.h"
#include "render/scene_renderer.h"
#include "replay/replay_mgr.h"
#include "ui/replay_window_msgs.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "world/frame_markers.h"
#include "world/ground15.h"
#include "world/view.h"
#include "world/world.h"
#include "world/world_static_objects.h"

namespace {

// Runs one pass of the game: OnUpdate handles messages and packets, StepLogic advances input and
// the world, and DrawFrame paints only when the frame pacing or a screen shot asks for it.
// ProcessInput runs twice per logic step, around the refresh of the shared tick count, and picks
// actors from the pick root that DrawFrame empties before rendering. Within an input pass one
// result value is handed along, and 0 means that the mouse is still free for the game.
constexpr uint32_t kTexturePurgeMs = 15000;
constexpr uint32_t kWindowRefreshMs = 1000;
constexpr uint32_t kWalkBlockMs = 5000;
// The windows that own the mouse while open: no picking or walking under them.
constexpr int kMouseOwningWnds[] = {window_ids::kExchangeWnd, window_ids::kItemStoreWnd,
                                    window_ids::kMailListWnd, window_ids::kMailViewWnd,
                                    window_ids::kAuctionWnd};
// A window manager result that ProcessInput treats as 0 once the wheel camera has seen it.
constexpr int kOutsideWindows = 2;
constexpr int kNormalCursor = 0, kTargetingCursor = 10;

// With the buttons swapped the right one is primary, so clicks are tested through these helpers
// rather than on the raw left state.
bool IsPrimaryReleased() {
    return (g_mouse.m_buttonsSwapped ? g_mouse.m_rightState : g_mouse.m_leftState) == MOUSE_RELEASED;
}
bool IsPrimaryPressed() {
    return (g_mouse.m_buttonsSwapped ? g_mouse.m_rightState : g_mouse.m_leftState) == MOUSE_PRESSED;
}
bool IsSecondaryHeld() {
    return (g_mouse.m_buttonsSwapped ? g_mouse.m_leftState : g_mouse.m_rightState) == MOUSE_HELD;
}
// The top bit of the 16-bit key state marks a held key, which makes the value negative.
bool IsKeyDown(uint32_t key) { return platform::GetKeyState(key) < 0; }

bool AnyMouseOwningWindowOpen() {
    for (int id : kMouseOwningWnds)
        if (g_windowMgr.GetWindow(id)) return true;
    return false;
}

}  // namespace

void CGameMode::OnUpdate() {
    // Both counts are taken before any message or packet is handled, since TakeFrame finds new
    // ones by comparing against them.
    const uint64_t messagesBefore = platform::MessagesRemoved(), packetsBefore = m_packetsHandled;
    ProcessMessages();
    ProcessPackets();
    if (!GetReplayMgr()->AdvanceClock())
        if (UIWindow* control = g_windowMgr.GetWindow(window_ids::kReplayControlWnd))
            control->SendMsg(nullptr, MsgNo(ReplayControlMsg::kSwapPlayPause), 0, 0, 0, 0);
    // Read after the packets, so if handling one cleared the condition, the logic is skipped in
    // this same pass.
    if (m_loopCond) StepLogic();
    if (g_mainWindowState.needDisplayRestore) {
        g_mainWindowState.needDisplayRestore = 0;
        g_displayDevice.RestoreAllSurfaces();
        g_windowMgr.InvalidateAllWindows();
    }
    g_weatherMgr.UpdateTint();
    // An inactive full-screen program leaves here, which skips the status raises below as well as
    // the drawing.
    if (!g_mainWindowState.isAppActive && g_displayDevice.IsFullScreen()) return;
    // A closing program draws nothing more: the loop ends with this pass, and the fade-out starts at
    // once from the last frame shown rather than after a whole scene nobody would see.
    if (!g_mainWindowState.quitRequested) {
        // A screen shot reads back the frame, so it is one of this moment even within the display's rate.
        const CFramePacing::FrameKind frame = TakeFrame(messagesBefore, packetsBefore);
        // The cheap path redraws just the cursor. If RedrawCursorAlone fails, the frame kind is
        // still not kNoFrame, so the next line falls back to a whole frame.
        const bool cursorAlone = frame == CFramePacing::kCursorFrame && !m_screenShotRequest && CanRender() &&
                                 RedrawCursorAlone(false);
        if (!cursorAlone && (frame != CFramePacing::kNoFrame || m_screenShotRequest)) DrawFrame();
        ProcessScreenShot();
    }
    SendStatusRaises(*this);
}

// Input runs twice whatever the ticks; the world, the effects and the camera once per elapsed
// period, and the world and the camera once in a frame without one.
void CGameMode::StepLogic() {
    if (CTimeScheduler* scheduler = CTimeScheduler::GetInstance()) scheduler->Update();
    ProcessInput();
    ProcessFollowTarget(*this);
    PlayRepeatingSounds(*this);
    // A requested change of music waits until the current piece has ended; the flag is cleared so
    // that the new one starts once.
    if (Music().m_bgmChangePending && IsBgmDone()) {
        Music().m_bgmChangePending = 0;
        PlayMapBgm(*this);
    }
    GameFrameState& frame = g_gameFrameStateObject.Object();
    // This is still the count stored earlier, as the new one is set further down. Keep-alive and
    // texture purge are thus tied to a pass that follows elapsed ticks.
    if (g_frameMarkers.tickCount > 0) {
        SendKeepAlive(*this, 0);
        const uint32_t now = m_clock();
        if (now > frame.texturePurgeTime) {
            // A purge at 20000 ms allows the next one after 35000 ms; the time moves on even when
            // there is no renderer.
            frame.texturePurgeTime = now + kTexturePurgeMs;
            if (g_sceneRendererState.renderer) g_sceneRendererState.renderer->PurgeTexturePages();
        }
    }
    const int ticks = GetElapsedFrames();
    g_frameMarkers.tickCount = ticks;
    ProcessInput();
    CEffectMgr* effects = CEffectMgr::GetInstance();
    // Catches up on elapsed periods: 3 ticks give three rounds. The camera comes last in each
    // round, so it updates after the objects have moved.
    for (int i = 0; i < ticks; ++i) {
        if (effects) effects->Process();
        m_world->ProcessObjects();
        if (m_world->m_ground) m_world->m_ground->UpdateWater();
        m_view->Update();
    }
    // Effects and water are left out here, so their speed follows the ticks and not the number of
    // passes.
    if (ticks == 0) {
        m_world->ProcessObjects();
        m_view->Update();
    }
}

// Paints from back to front: the scene, the map marks and illustration, the windows, the counters,
// then the drag icon and the cursor. Changing the order changes what covers what.
void CGameMode::DrawFrame() {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !CanRender()) return;
    renderer->ClearWithBackColor();
    // ProcessInput picks from this root between frames, so the mouse is tested against what the
    // last drawn frame left in it.
    g_actorPickRootObject.Object().ClearObjects();
    m_view->Render();
    DrawMiniMapMarks(*this);
    PlaceIllustration(*this);
    g_windowMgr.BeginFrame();
    g_windowMgr.OnDraw();
    const GameFrameState& frame = g_gameFrameStateObject.Object();
    if (RankCountersShown(*this)) {
        DrawRankFont(*this);
        DrawTimedRank(*this);
    }
    if (frame.timerShown) DrawTimeFont(*this, frame.timerValue, frame.timerKind);
    DrawDragIcon(*this);
    DrawCursor();
    DrawNumberFont(*this);
    DrawFadeIn();
    // On failure the overlays and the flip are skipped, and this frame is never shown.
    if (!renderer->DrawFrame()) return;
    DrawOverlays(*renderer);
    renderer->DrawClockDigits();
    renderer->Flip(false);
}

void CGameMode::ProcessInput() {
    g_mouse.Poll();
    int r = g_windowMgr.ProcessInput();
    g_windowMgr.ProcessWindows();
    UpdateOverlays(*this);
    ExpireBalloonText();
    ProcessCameraDrag(*this);
    ProcessWheelCamera(*this, r);
    RepeatEmblemRequests(*this);
    const uint32_t now = m_clock();
    // The unsigned difference stays right when the millisecond clock wraps. Storing the time keeps
    // the second input pass of a step from ticking the windows again.
    if (now - Link().m_lastWindowRefreshTime > kWindowRefreshMs) {
        g_windowMgr.OnSecondTick();
        Link().m_lastWindowRefreshTime = now;
    }
    // Sent on each input pass while an answer is awaited; the due time itself is not compared
    // here.
    if (g_gameFrameStateObject.Object().shopAnswerDue != 0) SendMsg(mode_msgs::kEndShopWait, 1, 0, 0, 0);
    if (r == kOutsideWindows) r = 0;
    GameFrameState& frame = g_gameFrameStateObject.Object();
    // In target mode the wheel changes the pending skill's level by one message per pass, however
    // far it turned. The short-cut flag suppresses this for a single pass and is then cleared.
    if (Targeting().m_targetMode != 0) {
        if (!frame.wheelToShortcuts && g_mouse.m_deltaWheel != 0)
            SendMsg(g_mouse.m_deltaWheel > 0 ? mode_msgs::kRaisePendingSkillLevel
                                             : mode_msgs::kLowerPendingSkillLevel,
                    1, 0, 0, 0);
        frame.wheelToShortcuts = 0;
    }
    // Letting go of the primary button ends the continuous order, drops what is dragged at the
    // mouse position, closes the menu and allows walk repeats again.
    if (IsPrimaryReleased()) {
        if (CGameActor* player = GetPlayer())
            player->SendMsg(nullptr, actor_msgs::kEndContinuousOrder, 0, 0, 0, 0);
        SendMsg(mode_msgs::kReleaseDraggedItem, g_mouse.m_x, g_mouse.m_y, 0, 0);
        if (g_windowMgr.GetWindow(window_ids::kMenuWnd)) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
        Walk().m_walkRepeatAllowed = 1;
    }
    g_isShiftHeld = IsKeyDown(platform::VK_SHIFT);
    const PickInfo* pick =
        g_actorPickRootObject.Object().Pick(static_cast<float>(g_mouse.m_x), static_cast<float>(g_mouse.m_y));
    if (!g_windowMgr.GetWindow(window_ids::kExchangeWnd)) ProcessActorsUnderMouse(*this, pick, r);
    UpdateTargetOffset(*this, pick, r);
    HideModelsOverPlayer(*this);
    // An NPC talk holds back targets and walks, unless the player is casting meanwhile.
    const CGameActor* player = GetPlayer();
    const bool casting = player && player->m_castGage;
    // m_uiBusyB blocks targets and walks even during a cast, while m_uiBusyA gives way to one: A
    // set and B clear still lets a casting player through.
    if (Menus().m_uiBusyB == 0 && (Menus().m_uiBusyA == 0 || casting) && !AnyMouseOwningWindowOpen()) {
        // The result goes through the targets first and then to the walk, so the walk step can see
        // that a target has already used the click.
        r = ProcessMouseTargets(*this, r, pick);
        r = ProcessWalkClick(*this, r);
        UpdateTargetDisplay(*this);
    } else if (pick && r == 0) {
        ShowHoverName(*this, pick->id);
    }
    // Comes after the target step, so the click that picks a target is handled while target mode
    // is still on.
    if (IsPrimaryPressed()) {
        SendMsg(mode_msgs::kLeaveTargeting, 0, 0, 0, 0);
        // With a block set at 10000 ms, a press at 15000 keeps it and one at 15001 lifts it. The
        // walk step above has already run, so the lift counts from the next input pass.
        if (now - Walk().m_walkBlockTime > kWalkBlockMs) Walk().m_walkBlocked = 0;
        // Every press paces the ground clicks, a window's too: a click within 225 ms of it is no walk.
        Walk().m_lastWalkClickTime = now;
    }
    if (!GetReplayMgr()->IsPlayingBack() && g_clientContext.GameOptionFlags().m_isShowStateInfo)
        GetStateIconTooltip(*this, g_mouse.m_x, g_mouse.m_y);
    // Both cursors need a result of 0; otherwise, or with the secondary button held outside target
    // mode, the cursor is left as it is.
    if (Targeting().m_targetMode != 0 && r == 0)
        SetCursor(kTargetingCursor);
    else if (Targeting().m_targetMode == 0 && r == 0 && !IsSecondaryHeld())
        SetCursor(kNormalCursor);
    // Stored last, so that the steps above can still compare with the position of the previous
    // input pass.
    Walk().m_prevMouseX = g_mouse.m_x;
    Walk().m_prevMouseY = g_mouse.m_y;
}

// Draws nothing until the world, its attribute grid and the view all exist.
void DrawGroundGrid(const CGameMode& mode, float x, float z, int columns, int rows, uint32_t color) {
    if (mode.m_world && mode.m_world->m_attr && mode.m_view)
        DrawGroundGridOn(*mode.m_world->m_attr, mode.m_view->m_viewMatrix, x, z, columns, rows, color);
}
