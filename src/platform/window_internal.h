// What the other platform modules need of the window module.
#pragma once

struct SDL_Window;

namespace platform {

// The SDL window behind the main window, or null.
SDL_Window* MainSdlWindow();
// Whether the video driver shows a display; the offscreen and dummy drivers accept a swap interval
// without waiting for any blank and have no event wait of their own.
bool DriverHasDisplay();

}  // namespace platform
