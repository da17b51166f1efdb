// What keyboard routing reads of the client context and of windows that other parts build: a least
// stand-in holding those values, until the chat macros, hot-key lists, chat target, shortcut-key
// mode and auto-message flag live in the client context.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct UIKeyContext {
    std::vector<std::string> chatMacros = std::vector<std::string>(10);
    // Hot-key list 0's keys by position (the first number of each entry).
    std::vector<int32_t> hotKeyList0;
    // The first words that the emotion script takes as emotion commands.
    std::vector<std::string> emotionWords;
    int32_t chatTarget = 0;  // 1 party, 2 guild
    bool hasGuild = false;
    bool shortcutKeyMode = false, shortcutKeySuspended = false;
    int32_t autoMessage = 0;
    int32_t escBlocked = 0;     // set while the client context keeps Esc from opening the option window
    int32_t hideAllSwitch = 0;  // the switch hot key 135 flips
};
