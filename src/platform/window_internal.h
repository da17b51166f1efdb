// What the other platform modules need of the window module.
#pragma once

struct SDL_Window;

namespace platform {

// The SDL window behind the main window, or null.
SDL_Window* MainSdlWindow();
// Whether the video driver shows a display; the offscreen and dummy drivers accept a swap interval
// without waiting for any blank and have no event wait of their own.
bool DriverHasDisplay();

// The buttons held (SDL's masks) and the pointer's position in client pixels. Once a test has
// injected pointer input these are the injected ones, since pushed events never move SDL's own
// pointer state; otherwise they are the system's.
uint32_t PointerState(int* x, int* y);
// Motion injected since the last call, taken.
void TakeInjectedMotion(int& dx, int& dy);
// Whether injected pointer input has replaced the system's pointer.
bool PointerInjected();
// Whether a button change waits for the mouse device's next read.
bool ButtonChangesWaiting();
// The modifier keys (SDL's KMOD bits) held by injected presses.
uint16_t InjectedModifiers();

}  // namespace platform
