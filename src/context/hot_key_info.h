// One hot key of the Lua key-binding lists, as the hot-key, emotion and replay windows show it.
#pragma once
#include <string>

struct HotKeyInfo {
    int first = 0;
    int second = 0;
    std::string firstText;
    std::string secondText;
};
