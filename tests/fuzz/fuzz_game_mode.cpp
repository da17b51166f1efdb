// The game mode the packet targets feed.
#include "fuzz_game_mode.h"

#include <algorithm>
#include <vector>

#include "actor/game_actor.h"
#include "actor/player.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "fuzz_support.h"
#include "game/actors_by_job.h"
#include "game/game_mode.h"
#include "game/mode_name_balloons.h"
#include "game/mode_targeting.h"
#include "net/connection.h"
#include "replay/replay_mgr.h"
#include "ui/controls/gauge.h"
#include "ui/controls/name_balloon_text.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"
#include "world/world.h"
#include "writers/flat_map_writer.h"

namespace fuzz {
namespace {

constexpr char kMapName[] = "packets.rsw";
// A character (no job), a monster and an NPC by their jobs, beside the player.
struct Standing {
    uint32_t id;
    int32_t job;
};
constexpr Standing kStanding[] = {{7001, 0}, {7002, 1002}, {110000, 45}};

bool NoMapServer(const ServerAddress&) { return false; }

CGameMode* g_mode = nullptr;  // kept for the process, as the client's one game mode
// The windows open once the map was entered; every other window is an input's.
std::vector<UIWindow*> g_mapWindows;

bool OnMap() { return g_mode && g_mode->m_world && g_mode->m_world->IsLoaded() && g_mode->m_loopCond; }

// Enters the map afresh, left empty as an input leaves it. The mode it replaces goes in the same
// input, so the allocations of a rebuild are matched by frees and libFuzzer's leak scan stays for
// inputs that truly keep what they made.
void EnterMap() {
    if (g_mode) g_mode->OnExit();
    delete g_mode;
    // The windows live as long as the mode that points at them, as in the client.
    g_windowMgr.RemoveAllWindows();
    g_mode = new CGameMode;
    g_mode->m_connectMapServer = &NoMapServer;
    g_modeHost.m_curMode = g_mode;
    g_mode->OnInit(kMapName);
    if (g_mode->m_world) g_mode->m_world->ClearObjects();
    g_windowMgr.ProcessInput();  // the windows the entry closed go
    g_mapWindows.assign(g_windowMgr.m_drawList.begin(), g_windowMgr.m_drawList.end());
}

template <class List>
bool IsOpen(const List& open, const UIWindow* window) {
    return std::find(open.begin(), open.end(), window) != open.end();
}

// The mode's own pointers at windows it made (balloons and titles), as a map change lets them go.
template <class Window>
void ForgetIfClosed(Window*& window) {
    if (!IsOpen(g_windowMgr.m_drawList, window)) window = nullptr;
}

// The windows an input opened go with it, and those it closed go even when a modal box stayed up
// (the client lets closed windows go only once no box is): the next input finds the windows this
// one found, and an input's allocations balance unless it truly keeps what it made, so libFuzzer's
// leak scan stays for real leaks. Nothing waits on a box once the input has returned.
void CloseInputWindows(CGameMode& mode) {
    g_windowMgr.m_modalWnd = nullptr;
    g_windowMgr.ProcessInput();
    const std::vector<UIWindow*> open(g_windowMgr.m_drawList.begin(), g_windowMgr.m_drawList.end());
    for (UIWindow* window : open)
        if (!IsOpen(g_mapWindows, window)) g_windowMgr.DestroyWindowNow(window);
    // A map window the input closed is no longer one; another window may take its address later.
    std::erase_if(g_mapWindows, [&open](UIWindow* window) { return !IsOpen(open, window); });
    ModeNameBalloons& balloons = mode.Balloons();
    for (UITransBalloonText** balloon :
         {&balloons.m_questProgressBalloon, &balloons.m_stateIconTooltip, &balloons.m_broadcastBalloon,
          &mode.Targeting().m_targetModeTitle, &mode.Targeting().m_targetModeHint})
        ForgetIfClosed(*balloon);
    ForgetIfClosed(balloons.m_hoverNameBalloon);
    ForgetIfClosed(balloons.m_targetNameBalloon);
    ForgetIfClosed(balloons.m_playerGauge);
}

}  // namespace

CGameMode* GameModeOnMap() {
    PrepareGameFolder();
    static const bool written = WriteFlatMap(".", "packets", 40, 30);
    if (!written) return nullptr;
    g_clientContext.PlayerStatus().m_accountId = kPlayerAccountId;
    // Only the first input, or one after a rebuild that failed, enters the map here.
    if (!OnMap()) EnterMap();
    if (!OnMap()) return nullptr;
    g_modeHost.m_curMode = g_mode;
    CWorld& world = *g_mode->m_world;
    world.CreatePlayer();
    world.m_player->m_gid = kPlayerAccountId;
    for (const auto& [id, job] : kStanding) {
        CGameActor* actor = job == 0 ? new CPc : NewActorForJob(job);
        actor->m_gid = id;
        actor->m_job = job;
        actor->m_pos = world.m_player->m_pos;
        world.m_ownedObjects.push_back(actor);
        world.m_actors.push_back(actor);
    }
    return g_mode;
}

void PumpFrame(CGameMode& mode) {
    mode.ProcessPackets();
    if (mode.m_world) mode.m_world->ProcessObjects();
    // The frame's input step, which also lets the windows the packets closed go.
    g_windowMgr.ProcessInput();
}

void ClearAfterInput(CGameMode* mode) {
    CReplayMgr* replay = GetReplayMgr();
    *replay = CReplayMgr{};
    replay->SetMode(CReplayMgr::kIdle);  // the playing flag too
    if (mode && mode->m_world) mode->m_world->ClearObjects();
    if (mode) CloseInputWindows(*mode);
    CConnection& connection = *GetConnection();
    connection.Disconnect();
    connection.ResetQueues();
    // A mode switch the input asked for (to the login screens, or to a map) is declined, as by a host
    // that keeps the player on the map; entering the map again, a tenth of a second and more, is
    // left to an input that took the map itself away.
    if (mode && mode->m_world && mode->m_world->IsLoaded()) mode->m_loopCond = 1;
    if (mode && !OnMap()) EnterMap();
    g_modeHost.m_curMode = nullptr;
}

}  // namespace fuzz
