// Least stand-in for the game mode: the map's world, its loading frames and its per-frame step.
#include "game/game_mode.h"

#include "app/main_window.h"
#include "app/mode_host.h"
#include "app/startup.h"
#include "context/client_context.h"
#include "game/overlays.h"
#include "render/scene_renderer.h"
#include "res/altitude_res.h"
#include "res/resource_cache.h"
#include "ui/skill_use_levels.h"
#include "ui/window_mgr.h"
#include "world/world.h"

namespace {

constexpr int kMapNameMsg = 9;
constexpr int kLoadingProgressMsg = 4;

}  // namespace

CGameMode::CGameMode() = default;
CGameMode::~CGameMode() = default;

void CGameMode::OnInit(const char* mapName) {
    m_mapName = mapName ? mapName : "";
    m_world = std::make_unique<CWorld>();
    m_world->m_gameMode = this;
    // A new world hides the battleground scores (they sit above the world's floor).
    g_battleScoreA = g_battleScoreB = -1;
    m_world->LoadWorld();
    if (m_world->IsLoaded()) return;
    // The error box has been shown; an empty world would leave the camera and the path searches
    // without a ground or grid, so the player goes back to the login screens instead.
    g_firstLoginState = 3;
    g_modeHost.Switch(0, "login.rsw");
}

int CGameMode::Run() { return RunLoop(AfterFrame::Sleep1ms); }

void CGameMode::OnExit() {
    if (m_world) m_world->Clear();
    m_world.reset();
    CResourceCache& cache = CResourceCache::GetInstance();
    for (const char* extension : {"rsm", "rsw", "gat"}) cache.UnloadUnused(extension);
    g_windowMgr.SaveShortcutSlots();
    SaveSkillUseLevels(g_clientContext.m_playerSlot);
}

// Nothing is drawn yet, so the windows are only given the input and their frame step; the world
// steps once a frame.
void CGameMode::OnUpdate() {
    ProcessMessages();
    g_windowMgr.ProcessInput();
    g_windowMgr.ProcessWindows();
    if (m_world) m_world->ProcessObjects();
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
    if (g_renderer) {
        g_windowMgr.BeginFrame();
        g_windowMgr.OnDraw();
        if (g_renderer->DrawFrame()) g_renderer->Flip(false);
    }
    ProcessMessages();
}
