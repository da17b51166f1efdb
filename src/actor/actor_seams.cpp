// The scene objects' clocks, sound and random numbers.
#include "actor/actor_seams.h"

#include <cstdlib>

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
uint32_t ServerTime() { return g_clientContext.PlayerStatus().GetServerTime(); }

}  // namespace

constinit ActorSeams g_actorSeams{&platform::NowMs, &PlayWaveAt, &StdRand, &ServerTime};
