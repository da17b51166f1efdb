// What the NPC talk, NPC shop and vending handlers share: the window messages their windows take
// and the message to a window that may not exist.
#pragma once
#include <cstdint>

#include "ui/window.h"

namespace npc_windows {

// A list window re-reads its list; a shop window's buy (0) or sell (1) mode; the NPC or vendor.
inline constexpr int kRefreshMsg = 23, kShopModeMsg = 36, kSetNpcMsg = 28;

inline void Send(UIWindow* window, int msg, intptr_t v1 = 0, intptr_t v2 = 0) {
    if (window) window->SendMsg(nullptr, msg, v1, v2, 0, 0);
}

}  // namespace npc_windows
