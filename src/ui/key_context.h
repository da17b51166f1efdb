// What keyboard routing reads of the client context and of windows that other parts build: a least
// stand-in holding those values, until the chat target, shortcut-key mode, auto-message flag, Esc
// block and hot key 135's switch live in the client context.
#pragma once
#include <cstdint>

struct UIKeyContext {
    int32_t chatTarget = 0;  // 1 party, 2 guild
    bool shortcutKeyMode = false, shortcutKeySuspended = false;
    int32_t autoMessage = 0;
    int32_t escBlocked = 0;     // set while the client context keeps Esc from opening the option window
    int32_t hideAllSwitch = 0;  // the switch hot key 135 flips
};
