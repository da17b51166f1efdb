// The game mode's sound, emblem and map-change steps: the map's music, the repeating sounds, the
// emblems asked for again, the world made ready for another map and the install path.
#include "game/map_steps.h"

#include "actor/actor_seams.h"
#include "actor/game_actor.h"
#include "actor/mouse_pointer.h"
#include "app/client_info.h"
#include "app/main_window.h"
#include "app/sound_system.h"
#include "context/client_context.h"
#include "context/game_option_flags.h"
#include "context/resource_names.h"
#include "core/mode_msgs.h"
#include "effect/weather_mgr.h"
#include "game/game_mode.h"
#include "game/mode_actor_names.h"
#include "game/mode_music.h"
#include "game/mode_state_tables.h"
#include "platform/registry.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr uint32_t kEmblemRetryMs = 5000;
constexpr int32_t kSoundFar = 250, kSoundNear = 40;

}  // namespace

void PlayMapBgm(CGameMode& mode) {
    mode.Music().m_bgmName = g_clientContext.ResourceNames().GetMapBgm(mode.m_mapName);
    if (g_clientContext.GameOptionFlags().m_isBgmOn) PlayBgm(mode.Music().m_bgmName, 0);
    SetSoundRoomType(0);
}

// A sound at an actor that has left the view stays silent, but keeps its period. Sounds go through
// the scene objects' sound player.
void PlayRepeatingSounds(CGameMode& mode) {
    const uint32_t now = mode.m_clock();
    for (RepeatingSound& sound : mode.Music().m_repeatingSounds) {
        if (now < sound.nextTime) continue;
        if (sound.actorId == 0) {
            g_actorSeams.playWave(sound.name.c_str(), {0, 0, 0}, kSoundFar, kSoundNear, 1.0f);
        } else if (const CGameActor* actor = mode.FindActor(static_cast<uint32_t>(sound.actorId))) {
            const CGameActor* player = mode.GetPlayer();
            const Vector3d at = player ? player->m_pos : actor->m_pos;
            g_actorSeams.playWave(sound.name.c_str(), {at.x - actor->m_pos.x, 0, at.z - actor->m_pos.z},
                                  kSoundFar, kSoundNear, 1.0f);
        }
        sound.nextTime = now + static_cast<uint32_t>(sound.period);
    }
}

void RepeatEmblemRequests(CGameMode& mode) {
    const uint32_t now = mode.m_clock();
    if (mode.Names().m_pendingEmblemGuilds.empty() ||
        now - mode.Names().m_lastEmblemRequestTime <= kEmblemRetryMs)
        return;
    mode.SendMsg(mode_msgs::kRequestEmblem, mode.Names().m_pendingEmblemGuilds.front(), 0, 0, 0);
    mode.Names().m_lastEmblemRequestTime = now;
}

void ResetWorldForMapChange(CGameMode& mode) {
    mode.m_world->ClearObjects();
    mode.m_mousePointer = nullptr;  // went with the world's objects
    mode.m_world->CreatePlayer();
    mode.m_world->CreateMapEffects();
    g_weatherMgr.ClearTint();
    CreateTargetMarker(mode);
    if (const CGameActor* player = mode.GetPlayer())
        mode.m_view->m_lookAt = mode.m_view->m_targetLookAt = player->m_pos;
}

// Other programs of the service find the client's folder here; a failure is of no matter to it.
void WriteInstallPath() {
    platform::registry::SetString(platform::registry::Root::LocalMachine, g_clientInfoValues.regPath + "\\",
                                  "QELPATH", g_mainWindowState.programFolder);
}
