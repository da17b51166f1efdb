// The game mode the packet targets feed.
#include "fuzz_game_mode.h"

#include "actor/game_actor.h"
#include "actor/player.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "fuzz_support.h"
#include "game/actors_by_job.h"
#include "game/game_mode.h"
#include "net/connection.h"
#include "replay/replay_mgr.h"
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

}  // namespace

CGameMode* GameModeOnMap() {
    PrepareGameFolder();
    static const bool written = WriteFlatMap(".", "packets", 40, 30);
    static CGameMode* mode = nullptr;  // kept for the process, as the client's one game mode
    if (!written) return nullptr;
    g_clientContext.PlayerStatus().m_accountId = kPlayerAccountId;
    if (mode && mode->m_world && mode->m_world->IsLoaded() && mode->m_loopCond) {
        mode->m_world->CreatePlayer();
    } else {
        if (mode) mode->OnExit();
        delete mode;
        // The windows live as long as the mode that points at them, as in the client.
        g_windowMgr.RemoveAllWindows();
        mode = new CGameMode;
        mode->m_connectMapServer = &NoMapServer;
        g_modeHost.m_curMode = mode;
        mode->OnInit(kMapName);
        if (!mode->m_world || !mode->m_world->m_player) return nullptr;
    }
    g_modeHost.m_curMode = mode;
    CWorld& world = *mode->m_world;
    world.m_player->m_gid = kPlayerAccountId;
    for (const auto& [id, job] : kStanding) {
        CGameActor* actor = job == 0 ? new CPc : NewActorForJob(job);
        actor->m_gid = id;
        actor->m_job = job;
        actor->m_pos = world.m_player->m_pos;
        world.m_ownedObjects.push_back(actor);
        world.m_actors.push_back(actor);
    }
    return mode;
}

void PumpFrame(CGameMode& mode) {
    mode.ProcessPackets();
    if (mode.m_world) mode.m_world->ProcessObjects();
}

void ClearAfterInput(CGameMode* mode) {
    CReplayMgr* replay = GetReplayMgr();
    *replay = CReplayMgr{};
    replay->SetMode(CReplayMgr::kIdle);  // the playing flag too
    if (mode && mode->m_world) mode->m_world->ClearObjects();
    g_modeHost.m_curMode = nullptr;
    CConnection& connection = *GetConnection();
    connection.Disconnect();
    connection.ResetQueues();
}

}  // namespace fuzz
