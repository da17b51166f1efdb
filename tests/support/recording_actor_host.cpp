// The recording actor host and the test clock of the scene objects.
#include "support/recording_actor_host.h"

#include <string>

#include "actor/actor_seams.h"

namespace testing_support {

namespace {

RecordingActorHost* s_host = nullptr;
ActorSeams s_saved{};

}  // namespace

RecordingActorHost::RecordingActorHost() {
    s_host = this;
    SetActorHostSource([]() -> CActorHost* { return s_host; });
}

RecordingActorHost::~RecordingActorHost() {
    SetActorHostSource(nullptr);
    s_host = nullptr;
}

// Five units a cell, cell 0 at the origin.
void RecordingActorHost::CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const {
    x = float(cellX) * 5 + 2.5f;
    z = float(cellY) * 5 + 2.5f;
}

void RecordingActorHost::WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) {
    *cellX = int32_t(x / 5);
    *cellY = int32_t(z / 5);
}

intptr_t RecordingActorHost::SendMsg(int message, intptr_t a1, intptr_t a2, intptr_t a3, intptr_t a4) {
    modeMessages.push_back({message, {a1, a2, a3, a4}});
    return 0;
}

ActorClock::ActorClock() {
    s_saved = g_actorSeams;
    now = 0;
    sounds.clear();
    g_actorSeams.now = [] { return now; };
    g_actorSeams.playWave = [](const char* name, const Vector3d&, int32_t, int32_t, float) {
        sounds.emplace_back(name);
    };
    g_actorSeams.rand = [] { return 0; };
}

ActorClock::~ActorClock() { g_actorSeams = s_saved; }

}  // namespace testing_support
