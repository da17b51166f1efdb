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

// The clocks one step of the scene objects shares: while a step's ActorFrameClock lives, ActorNow()
// and ActorServerNow() answer the times read when it was made, so the objects of a frame agree on
// the time and a step of hundreds reads the clocks once. An inner one keeps the outer one's times;
// outside every step (packet handlers, windows) both read their clocks, so no step's time outlives it.
class ActorFrameClock {
public:
    ActorFrameClock();
    ~ActorFrameClock();
    ActorFrameClock(const ActorFrameClock&) = delete;
    ActorFrameClock& operator=(const ActorFrameClock&) = delete;

private:
    bool m_outermost;
};

struct HeldActorTimes {
    uint32_t now;
    uint32_t serverNow;
    bool held;
};
// Only ActorFrameClock writes it.
extern HeldActorTimes g_heldActorTimes;

inline uint32_t ActorNow() { return g_heldActorTimes.held ? g_heldActorTimes.now : g_actorSeams.now(); }
inline uint32_t ActorServerNow() {
    return g_heldActorTimes.held ? g_heldActorTimes.serverNow : g_actorSeams.serverNow();
}

// The wave at the point's offset from the player, on the ground plane raised by height; nothing for an
// empty name.
void PlayWaveFromPlayer(const char* name, const Vector3d& at, float height = 0);
