// The lower floors' view of the mode host, through the hooks the shell registers.
#include "core/mode_bridge.h"

namespace {
ModeHooks g_modeHooks;
}  // namespace

void SetModeHooks(const ModeHooks& hooks) { g_modeHooks = hooks; }

intptr_t SendMsgToCurrentMode(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) {
    intptr_t result = 0;
    return g_modeHooks.sendMsg && g_modeHooks.sendMsg(message, arg1, arg2, arg3, arg4, result) ? result : 0;
}

bool IsGameModeRunning() { return g_modeHooks.isGameModeRunning && g_modeHooks.isGameModeRunning(); }
