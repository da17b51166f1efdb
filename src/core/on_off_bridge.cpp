// The on/off switches seen from the script host, through the hooks start-up registers.
#include "core/on_off_bridge.h"

namespace {
OnOffHooks g_onOffHooks;
}  // namespace

void SetOnOffHooks(const OnOffHooks& hooks) { g_onOffHooks = hooks; }

void SetCmdOnOff(const char* word, int value) {
    if (g_onOffHooks.set) g_onOffHooks.set(word, value);
}

int GetCmdOnOffValue(const char* word) {
    int value = 0;
    return g_onOffHooks.get && g_onOffHooks.get(word, value) ? value : -1;
}
