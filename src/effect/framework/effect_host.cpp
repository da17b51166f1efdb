// The registered source of the effects' host.
#include "effect/framework/effect_host.h"

namespace {

CEffectHost* (*g_source)() = nullptr;

}  // namespace

CEffectHost* GetEffectHost() { return g_source ? g_source() : nullptr; }

void SetEffectHostSource(CEffectHost* (*source)()) { g_source = source; }
