// What the lower floors ask of the mode host above them (a Lua native sending the current mode a
// request, the message table asking whether the game runs): the shell registers the hooks at
// start-up. Without them no mode runs.
#pragma once
#include <cstdint>

struct ModeHooks {
    // The current mode's message operation; false (nothing sent) while no mode runs.
    bool (*sendMsg)(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4,
                    intptr_t& result) = nullptr;
    bool (*isGameModeRunning)() = nullptr;
};
void SetModeHooks(const ModeHooks& hooks);

// The current mode's answer to the message, as wide as a pointer (some answers are addresses); 0
// while no mode runs.
intptr_t SendMsgToCurrentMode(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4);
// The same with a text as the only value, so no caller turns the text's address into a number.
inline intptr_t SendTextToCurrentMode(int message, const char* text) {
    return SendMsgToCurrentMode(message, reinterpret_cast<intptr_t>(text), 0, 0, 0);
}
// Whether the current mode is the game mode.
bool IsGameModeRunning();
