// SDL key codes to virtual-key codes (platform-internal).
#pragma once
#include <SDL.h>
#include <cstdint>

namespace platform {

// 0 for keys the client has no code for.
uint32_t VirtualKeyFromSdl(SDL_Keycode key);

}  // namespace platform
