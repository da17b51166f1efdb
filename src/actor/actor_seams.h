// The local and server clocks, the sound player and the random numbers the scene objects use,
// replaceable by tests.
#pragma once
#include <cstdint>

struct Vector3d;

struct ActorSeams {
    uint32_t (*now)();
    void (*playWave)(const char* name, const Vector3d& position, int32_t farDistance, int32_t nearDistance,
                     float factor);
    int (*rand)();
    uint32_t (*serverNow)();
};

// Constant-initialised with the platform clock, PlayWave, std::rand and the client context's
// server clock.
extern ActorSeams g_actorSeams;

inline uint32_t ActorNow() { return g_actorSeams.now(); }
inline uint32_t ActorServerNow() { return g_actorSeams.serverNow(); }
// The wave at the point's offset from the player, on the ground plane or at the height given;
// nothing for an empty name.
void PlayWaveFromPlayer(const char* name, const Vector3d& at, float height = 0);
