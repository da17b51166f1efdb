// The system mouse on SDL2: the pointer's position and motion from SDL's mouse state, the wheel
// summed from its events, the buttons' changes kept in order between reads, exclusive use by holding the
// pointer within the window. Relative mouse mode is not used: an absolute pointer (a tablet, a remote
// desktop, a virtual machine's pointer) gives no motion in it, and the pointer's own position is what the
// player sees move.
#include "platform/mouse.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <iterator>
#include <mutex>

#include "platform/window_internal.h"

namespace platform {
namespace {

// SDL keeps no wheel state, so the turns are summed as the events arrive.
std::atomic<int> g_wheel{0};

// Each button's changes in the order they came, taken one per read: a press and its release that
// both fall between two reads still show, one read each. Bounded, for a device nobody reads.
constexpr size_t kMostButtonChanges = 32;
std::mutex g_buttonMutex;
std::deque<bool> g_buttonChanges[4];

int ButtonIndex(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        default: return -1;
    }
}

int WatchMouse(void*, SDL_Event* e) {
    if (e->type == SDL_MOUSEWHEEL) {
        const int notches = e->wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e->wheel.y : e->wheel.y;
        g_wheel += notches * 120;
    } else if (e->type == SDL_MOUSEBUTTONDOWN || e->type == SDL_MOUSEBUTTONUP) {
        const int index = ButtonIndex(e->button.button);
        if (index < 0) return 1;
        const std::lock_guard lock(g_buttonMutex);
        std::deque<bool>& changes = g_buttonChanges[index];
        if (changes.size() == kMostButtonChanges) changes.pop_front();
        changes.push_back(e->type == SDL_MOUSEBUTTONDOWN);
    }
    return 1;
}

// The button's next change not yet read, or its state now when none waits.
bool NextButtonState(int index, bool now) {
    const std::lock_guard lock(g_buttonMutex);
    std::deque<bool>& changes = g_buttonChanges[index];
    if (changes.empty()) return now;
    const bool state = changes.front();
    changes.pop_front();
    return state;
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
    const std::lock_guard lock(g_buttonMutex);
    for (std::deque<bool>& changes : g_buttonChanges) changes.clear();
}

}  // namespace

bool ButtonChangesWaiting() {
    const std::lock_guard lock(g_buttonMutex);
    return std::any_of(std::begin(g_buttonChanges), std::end(g_buttonChanges),
                       [](const std::deque<bool>& changes) { return !changes.empty(); });
}

MouseDevice::MouseDevice() { SDL_AddEventWatch(WatchMouse, nullptr); }

MouseDevice::~MouseDevice() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    Unacquire();
    SDL_DelEventWatch(WatchMouse, nullptr);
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
    const uint32_t masks[4] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK, SDL_BUTTON_X1MASK};
    for (int i = 0; i < 4; ++i) out.buttons[i] = NextButtonState(i, (buttons & masks[i]) != 0);
    return true;
}

bool IsPointerHeld() {
    SDL_Window* window = MainSdlWindow();
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MOUSE_GRABBED) != 0;
}

PointerHoldPause::PointerHoldPause() : m_wasHeld(IsPointerHeld()) {
    if (m_wasHeld) SDL_SetWindowGrab(MainSdlWindow(), SDL_FALSE);
}

PointerHoldPause::~PointerHoldPause() {
    if (m_wasHeld && MainSdlWindow()) SDL_SetWindowGrab(MainSdlWindow(), SDL_TRUE);
}

bool MouseInputAvailable() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

std::unique_ptr<MouseDevice> CreateSystemMouse() {
    if (!MouseInputAvailable()) return nullptr;
    return std::unique_ptr<MouseDevice>(new MouseDevice);
}

// X11 and Wayland map a left-handed mouse before clients see its buttons.
bool MouseButtonsSwapped() { return false; }

}  // namespace platform
