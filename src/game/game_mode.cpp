// Least stand-in for the game mode: the map's world and camera, their loading frames, logic ticks and
// drawn frames.
#include "game/game_mode.h"

#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/mouse_input.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "game/overlays.h"
#include "render/primitives_2d.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "res/resource_cache.h"
#include "ui/skill_use_levels.h"
#include "ui/window_mgr.h"
#include "world/frame_markers.h"
#include "world/ground15.h"
#include "world/view.h"
#include "world/world.h"
#include "world/world_static_objects.h"

namespace {

constexpr int kMapNameMsg = 9;
constexpr int kLoadingProgressMsg = 4;
// Quarters of the screen the pick tree splits down to; the game mode proper chooses its own.
constexpr int32_t kPickTreeDepth = 2;

}  // namespace

CGameMode* CurrentGameMode() { return static_cast<CGameMode*>(g_modeHost.GetGameMode()); }

CGameMode::CGameMode() = default;
CGameMode::~CGameMode() = default;

void CGameMode::OnInit(const char* mapName) {
    m_mapName = mapName ? mapName : "";
    m_world = std::make_unique<CWorld>();
    m_view = std::make_unique<CView>();
    m_world->m_gameMode = this;
    m_view->m_world = m_world.get();
    // A new world hides the battleground scores (they sit above the world's floor).
    g_overlayState.battleScoreA = g_overlayState.battleScoreB = -1;
    m_view->Reset();
    m_world->LoadWorld();
    if (m_world->IsLoaded()) {
        // Least stand-in until the game's own windows are built: the login's wait window goes.
        g_windowMgr.RemoveAllWindows();
        ApplyMapSettings();
        ResetFrameTimer();
        return;
    }
    // The error box has been shown; an empty world would leave the camera and the path searches
    // without a ground or grid, so the player goes back to the login screens instead.
    g_startupState.firstLoginState = 3;
    g_modeHost.Switch(0, "login.rsw");
}

int CGameMode::Run() { return RunLoop(AfterFrame::Sleep1ms); }

void CGameMode::OnExit() {
    if (m_view) m_view->OnDelete();
    m_view.reset();
    if (m_world) m_world->Clear();
    g_pathFinderObject.Object().SetAttr(nullptr);
    m_world.reset();
    CResourceCache& cache = CResourceCache::GetInstance();
    for (const char* extension : {"rsm", "rsw", "gat"}) cache.UnloadUnused(extension);
    g_windowMgr.SaveShortcutSlots();
    SaveSkillUseLevels(g_clientContext.LoginValues().m_playerSlot);
}

void CGameMode::ApplyMapSettings() {
    g_pathFinderObject.Object().SetAttr(m_world->m_attr);
    const int32_t width = g_sceneRendererState.renderer ? g_sceneRendererState.renderer->GetWidth() : 0,
                  height = g_sceneRendererState.renderer ? g_sceneRendererState.renderer->GetHeight() : 0;
    g_actorPickRootObject.Object().Build(kPickTreeDepth, 0, 0, width, height);
}

// The world and the camera step once per elapsed logic tick; the camera also once in a frame
// without ticks, so it follows a frame drawn early.
void CGameMode::OnUpdate() {
    ProcessMessages();
    g_windowMgr.ProcessInput();
    g_frameMarkers.tickCount = GetElapsedFrames();
    if (m_world && m_view) {
        for (int32_t tick = 0; tick < g_frameMarkers.tickCount; ++tick) {
            m_world->ProcessObjects();
            m_view->Update();
            if (m_world->m_ground) m_world->m_ground->UpdateWater();
        }
        if (g_frameMarkers.tickCount == 0) m_view->Update();
    }
    g_windowMgr.ProcessWindows();
    DrawFrame();
    ProcessScreenShot();
}

void CGameMode::DrawFrame() {
    if (!g_sceneRendererState.renderer) return;
    g_actorPickRootObject.Object().ClearObjects();
    g_sceneRendererState.renderer->ClearFrame(true);
    if (m_view) m_view->Render();
    g_windowMgr.BeginFrame();
    g_windowMgr.OnDraw();
    DrawCursor();
    if (g_sceneRendererState.renderer->DrawFrame()) g_sceneRendererState.renderer->Flip(false);
}

void CGameMode::DrawGroundGrid(float x, float z, int columns, int rows, uint32_t color) const {
    if (m_world && m_world->m_attr && m_view)
        DrawGroundGridOn(*m_world->m_attr, m_view->m_viewMatrix, x, z, columns, rows, color);
}

intptr_t CGameMode::SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) {
    if (message == kMapNameMsg) return reinterpret_cast<intptr_t>(m_mapName.c_str());
    return CMode::SendMsg(message, arg1, arg2, arg3, arg4);
}

void CGameMode::SetMapBounds(int32_t b3, int32_t b4, int32_t b1, int32_t b2) {
    m_mapBounds[0] = b3;
    m_mapBounds[1] = b4;
    m_mapBounds[2] = b1;
    m_mapBounds[3] = b2;
}

// In floats, so a cell far off the map (the server's to give) cannot overflow.
void CGameMode::CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const {
    const C3dAttr* attr = m_world ? m_world->m_attr : nullptr;
    const float size = attr ? static_cast<float>(attr->m_cellSize) : 5.0f;
    const float halfW = attr ? static_cast<float>(attr->m_width / 2) : 0.0f;
    const float halfH = attr ? static_cast<float>(attr->m_height / 2) : 0.0f;
    x = size * (static_cast<float>(cellX) - halfW) + size / 2;
    z = size * (static_cast<float>(cellY) - halfH) + size / 2;
}

void CGameMode::ShowLoadProgress(int32_t percent) {
    g_windowMgr.SendMsg(kLoadingProgressMsg, percent, 0, 0, 0);
    if (g_sceneRendererState.renderer) {
        g_windowMgr.BeginFrame();
        g_windowMgr.OnDraw();
        if (g_sceneRendererState.renderer->DrawFrame()) g_sceneRendererState.renderer->Flip(false);
    }
    ProcessMessages();
}
