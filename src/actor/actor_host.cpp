// Where the actors find the game that runs them.
#include "actor/actor_host.h"

namespace {

CActorHost* (*g_source)() = nullptr;

}  // namespace

CActorHost* GetActorHost() { return g_source ? g_source() : nullptr; }

void SetActorHostSource(CActorHost* (*source)()) { g_source = source; }
