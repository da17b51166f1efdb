// The scene objects' clocks, sound and random numbers.
#include "actor/actor_seams.h"

#include <cstdlib>

#include "actor/actor_directory_port.h"
#include "actor/game_actor.h"

#include "context/client_context.h"
#include "context/play_wave.h"
#include "context/player_status.h"
#include "platform/clock.h"

namespace {

int StdRand() { return std::rand(); }
void PlayWaveAt(const char* name, const Vector3d& position, int32_t farDistance, int32_t nearDistance,
                float factor) {
    PlayWave(name, position, farDistance, nearDistance, factor);
}
// The client context is looked up at each call, so filling g_actorSeams with this address touches
// no other global while statics are being built.
uint32_t ServerTime() { return g_clientContext.PlayerStatus().GetServerTime(); }

}  // namespace

constinit ActorSeams g_actorSeams{&platform::NowMs, &PlayWaveAt, &StdRand, &ServerTime};
constinit HeldActorTimes g_heldActorTimes{0, 0, false};

ActorFrameClock::ActorFrameClock() : m_outermost(!g_heldActorTimes.held) {
    if (m_outermost) g_heldActorTimes = {g_actorSeams.now(), g_actorSeams.serverNow(), true};
}

ActorFrameClock::~ActorFrameClock() {
    // An inner clock leaves the flag set because the outer step is still running. The old times
    // stay in the struct but go unread once held is false.
    if (m_outermost) g_heldActorTimes.held = false;
}

void PlayWaveFromPlayer(const char* name, const Vector3d& at, float height) {
    if (!name || !*name) return;
    const CActorDirectoryPort* host = GetActorDirectory();
    const CGameActor* player = host ? host->GetPlayer() : nullptr;
    // Without a directory or a player the offset is taken from the origin. With the player at x
    // 10, a point at x 30 plays at 20.
    const Vector3d from = player ? player->m_pos : Vector3d{};
    g_actorSeams.playWave(name, Vector3d{at.x - from.x, height, at.z - from.z}, 250, 40, 1.0f);
}
