// The modifier keys the game's input passes read, held by the test instead of the keyboard while
// the object lives.
#pragma once
#include <cstdint>
#include <set>

#include "game/game_input_state.h"

namespace testing_support {

class HeldKeys {
public:
    HeldKeys() {
        keys.clear();
        g_gameInputStateObject.Object().keyState = &Read;
    }
    ~HeldKeys() { g_gameInputStateObject.Object().keyState = nullptr; }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    static inline std::set<uint32_t> keys;

private:
    static int16_t Read(uint32_t key) { return keys.count(key) ? static_cast<int16_t>(0x8000) : 0; }
};

}  // namespace testing_support
