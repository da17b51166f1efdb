// The system mouse on SDL2: the pointer's position and motion from SDL's mouse state, the wheel
// summed from its events, exclusive use by holding the pointer within the window. Relative mouse
// mode is not used: an absolute pointer (a tablet, a remote desktop, a virtual machine's pointer)
// gives no motion in it, and the pointer's own position is what the player sees move.
#include "platform/mouse.h"

#include <SDL.h>

#include <atomic>

#include "platform/window_internal.h"

namespace platform {
namespace {

// SDL keeps no wheel state, so the turns are summed as the events arrive.
std::atomic<int> g_wheel{0};

int SumWheel(void*, SDL_Event* e) {
    if (e->type == SDL_MOUSEWHEEL) {
        const int notches = e->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e->wheel.y : e->wheel.y;
        g_wheel += notches * 120;
    }
    return 1;
}

// A driver without a display has no window manager to give the focus: its one window counts as
// focused, so exclusive use works there as it does on a desktop.
bool MainWindowFocused() {
    SDL_Window* window = MainSdlWindow();
    return window && (!DriverHasDisplay() || (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS));
}

void DropPendingMotion() {
    SDL_GetRelativeMouseState(nullptr, nullptr);
    int dx = 0, dy = 0;
    TakeInjectedMotion(dx, dy);
    g_wheel = 0;
}

}  // namespace

MouseDevice::MouseDevice() { SDL_AddEventWatch(SumWheel, nullptr); }

MouseDevice::~MouseDevice() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    Unacquire();
    SDL_DelEventWatch(SumWheel, nullptr);
}

bool MouseDevice::SetCooperativeLevel(WindowHandle window, bool exclusive) {
    if (!window || window != MainWindow()) return false;
    m_exclusive = exclusive;
    return true;
}

bool MouseDevice::Acquire() {
    if (m_exclusive) {
        if (!MainWindowFocused()) return false;
        SDL_SetWindowGrab(MainSdlWindow(), SDL_TRUE);
    }
    if (!m_acquired) DropPendingMotion();
    m_acquired = true;
    return true;
}

void MouseDevice::Unacquire() {
    if (m_acquired && m_exclusive && MainSdlWindow()) SDL_SetWindowGrab(MainSdlWindow(), SDL_FALSE);
    m_acquired = false;
}

bool MouseDevice::GetState(MouseState& out) {
    if (m_acquired && m_exclusive && !MainWindowFocused()) Unacquire();
    if (!m_acquired) return false;
    SDL_GetRelativeMouseState(&out.dx, &out.dy);
    if (PointerInjected()) TakeInjectedMotion(out.dx, out.dy);
    const uint32_t buttons = PointerState(&out.x, &out.y);
    out.wheel = g_wheel.exchange(0);
    out.buttons[0] = buttons & SDL_BUTTON_LMASK;
    out.buttons[1] = buttons & SDL_BUTTON_RMASK;
    out.buttons[2] = buttons & SDL_BUTTON_MMASK;
    out.buttons[3] = buttons & SDL_BUTTON_X1MASK;
    return true;
}

bool MouseInputAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

std::unique_ptr<MouseDevice> CreateSystemMouse() {
    if (!MouseInputAvailable()) return nullptr;
    return std::unique_ptr<MouseDevice>(new MouseDevice);
}

// X11 and Wayland map a left-handed mouse before clients see its buttons.
bool MouseButtonsSwapped() { return false; }

}  // namespace platform
