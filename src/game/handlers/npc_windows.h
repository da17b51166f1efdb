// What the NPC talk, NPC shop and vending handlers share: a message to a window that may not exist.
#pragma once
#include <cstdint>

#include "ui/window.h"

namespace npc_windows {

inline void Send(UIWindow* window, int msg, intptr_t v1 = 0, intptr_t v2 = 0) {
    if (window) window->SendMsg(nullptr, msg, v1, v2, 0, 0);
}

}  // namespace npc_windows
