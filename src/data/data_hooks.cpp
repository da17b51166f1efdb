// The hooks by which the game data tables reach the floors above them.
#include "data/data_hooks.h"

namespace {

DataHooks g_dataHooks;

}  // namespace

void SetDataHooks(const DataHooks& hooks) { g_dataHooks = hooks; }

const DataHooks& GetDataHooks() { return g_dataHooks; }

CLuaHost* SharedScriptHost() { return g_dataHooks.scriptHost ? g_dataHooks.scriptHost() : nullptr; }

void RefreshGuildWindows() {
    if (g_dataHooks.refreshGuildWindows) g_dataHooks.refreshGuildWindows();
}
