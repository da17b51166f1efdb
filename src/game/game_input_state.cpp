// The key reader of the input passes.
#include "game/game_input_state.h"

#include "platform/window.h"

bool IsGameKeyDown(uint32_t virtualKey) {
    const auto reader = g_gameInputStateObject.Object().keyState;
    return (reader ? reader(virtualKey) : platform::GetKeyState(virtualKey)) < 0;
}
