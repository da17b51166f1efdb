// The local clock, the sound player and the random numbers the scene objects use, replaceable by tests.
#pragma once
#include <cstdint>

struct Vector3d;

struct ActorSeams {
    uint32_t (*now)();
    void (*playWave)(const char* name, const Vector3d& position, int32_t farDistance, int32_t nearDistance,
                     float factor);
    int (*rand)();
};

// Constant-initialised with the platform clock, PlayWave and std::rand.
extern ActorSeams g_actorSeams;

inline uint32_t ActorNow() { return g_actorSeams.now(); }
