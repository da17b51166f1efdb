// What the other platform modules need of the window module.
#pragma once

struct SDL_Window;

namespace platform {

// The SDL window behind the main window, or null.
SDL_Window* MainSdlWindow();

}  // namespace platform
