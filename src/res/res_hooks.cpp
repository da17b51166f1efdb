// The hooks by which the resource readers reach the floors above them.
#include "res/res_hooks.h"

namespace {
ResHooks g_hooks;
}  // namespace

void SetResHooks(const ResHooks& hooks) { g_hooks = hooks; }

const ResHooks& GetResHooks() { return g_hooks; }
