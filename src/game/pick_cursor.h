// What the picking steps share: the cursor numbers, the ids they send and the button and key
// states they read.
#pragma once
#include <cstdint>

#include "app/mouse_input.h"
#include "game/game_input_state.h"
#include "game/game_mode.h"
#include "game/mode_walk_and_camera.h"
#include "game/mouse_buttons.h"
#include "platform/window.h"

namespace pick {

enum Cursor : int {
    kNormal = 0,
    kTalk = 1,
    kAttack = 5,
    kWarp = 7,
    kPickUp = 9,
    kNoTarget = 10,
    kTarget = 11
};
inline constexpr int32_t kPetActorType = 100;
inline constexpr int kPetKind = 3, kCompanionKind = 4;

inline bool IsTargeting(int targetMode) { return targetMode == 2 || targetMode == 4; }
inline bool IsAltDown() { return IsGameKeyDown(platform::VK_MENU); }
inline bool IsPrimaryHeld() { return PrimaryButtonState() == MOUSE_HELD; }
inline bool IsPrimaryUp() { return PrimaryButtonState() == MOUSE_NONE; }
inline bool HasCursorMoved(const CGameMode& mode) {
    return g_mouse.m_x != mode.Walk().m_prevMouseX || g_mouse.m_y != mode.Walk().m_prevMouseY;
}

}  // namespace pick
