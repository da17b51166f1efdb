// Synthetic key, text, pointer and close events pushed into the windowing library's event queue.
#include "platform/window_inject.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "platform/window_internal.h"

namespace platform {
namespace {

// What injected input holds; only the main thread injects and reads it.
struct InjectedInput {
    bool pointerUsed = false;
    int x = 0, y = 0;
    // Motion summed since TakeInjectedMotion last took it, apart from the position above.
    int dx = 0, dy = 0;
    uint32_t buttons = 0;
    uint16_t modifiers = 0;
};
InjectedInput g_injected;

bool PushInjected(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    // SDL returns 1 only when the event was queued; 0 means a filter dropped it and a negative
    // value an error.
    return SDL_PushEvent(&event) == 1;
}

uint16_t ModifierOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT: return KMOD_LSHIFT;
        case SDLK_RSHIFT: return KMOD_RSHIFT;
        case SDLK_LCTRL: return KMOD_LCTRL;
        case SDLK_RCTRL: return KMOD_RCTRL;
        case SDLK_LALT: return KMOD_LALT;
        case SDLK_RALT: return KMOD_RALT;
        default: return 0;
    }
}

bool PushKeyEvent(uint32_t type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(MainSdlWindow());
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    // KeyLParam builds the message's scan code from this field, so an injected key needs it as
    // well as the key symbol.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    // Updated before the event takes its copy, so a Shift press carries its own bit and its
    // release does not. Left and right have separate bits: releasing one leaves the other held.
    if (type == SDL_KEYDOWN)
        g_injected.modifiers |= ModifierOf(key);
    else
        g_injected.modifiers &= static_cast<uint16_t>(~ModifierOf(key));
    event.key.keysym.mod = g_injected.modifiers;
    return PushInjected(event);
}

// The key of the name, or SDLK_UNKNOWN before the window exists or for a name unknown.
SDL_Keycode KeyOfName(std::string_view keyName) {
    if (!MainSdlWindow()) return SDLK_UNKNOWN;
    // SDL needs a terminated string, which a view does not promise.
    return SDL_GetKeyFromName(std::string(keyName).c_str());
}

bool PushPointerButton(uint8_t button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = SDL_GetWindowID(MainSdlWindow());
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    // A single click each time, so TranslateButton makes an ordinary press of it however quickly
    // two follow each other.
    event.button.clicks = 1;
    event.button.x = g_injected.x;
    event.button.y = g_injected.y;
    return PushInjected(event);
}

// The first injected pointer input starts where the system pointer stands.
void UseInjectedPointer() {
    if (g_injected.pointerUsed) return;
    // Buttons held on the real mouse are taken over too. From then on PointerState answers from
    // the injected values and no longer follows the system pointer.
    g_injected.buttons = SDL_GetMouseState(&g_injected.x, &g_injected.y);
    g_injected.pointerUsed = true;
}

}  // namespace

uint32_t PointerState(int* x, int* y) {
    if (!g_injected.pointerUsed) return SDL_GetMouseState(x, y);
    if (x) *x = g_injected.x;
    if (y) *y = g_injected.y;
    return g_injected.buttons;
}

void TakeInjectedMotion(int& dx, int& dy) {
    // Reading empties the sum, so motion is handed out once. Moves from x 10 to 15 and on to 12
    // give a dx of 2.
    dx = std::exchange(g_injected.dx, 0);
    dy = std::exchange(g_injected.dy, 0);
}

bool PointerInjected() { return g_injected.pointerUsed; }

bool InjectedPointerPending() { return g_injected.dx != 0 || g_injected.dy != 0 || ButtonChangesWaiting(); }

uint16_t InjectedModifiers() { return g_injected.modifiers; }

bool InjectKey(std::string_view keyName) {
    const SDL_Keycode key = KeyOfName(keyName);
    // If the press cannot be queued, the release is not tried.
    return key != SDLK_UNKNOWN && PushKeyEvent(SDL_KEYDOWN, key) && PushKeyEvent(SDL_KEYUP, key);
}

bool InjectKeyDown(std::string_view keyName) {
    const SDL_Keycode key = KeyOfName(keyName);
    return key != SDLK_UNKNOWN && PushKeyEvent(SDL_KEYDOWN, key);
}

bool InjectKeyUp(std::string_view keyName) {
    const SDL_Keycode key = KeyOfName(keyName);
    return key != SDLK_UNKNOWN && PushKeyEvent(SDL_KEYUP, key);
}

bool InjectText(std::string_view utf8) {
    if (!MainSdlWindow()) return false;
    // One event holds less than its buffer; longer text goes in pieces cut at character starts.
    constexpr size_t kInjectTextRoom = sizeof(SDL_TextInputEvent::text) - 1;
    while (!utf8.empty()) {
        // SDL2's buffer has 32 bytes, which leaves 31 for text. Eleven three-byte characters make
        // 33: byte 31 is inside a character, so the cut steps back to 30 and the last three bytes
        // go in a second event.
        size_t cut = std::min(utf8.size(), kInjectTextRoom);
        while (cut < utf8.size() && cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(MainSdlWindow());
        // The event starts zeroed and the piece is at least one byte shorter than the buffer, so
        // the text stays terminated.
        std::memcpy(event.text.text, utf8.data(), cut);
        // Pieces pushed before a failure stay queued, so false can still mean that part of the
        // text arrives.
        if (!PushInjected(event)) return false;
        utf8.remove_prefix(cut);
    }
    return true;
}

bool InjectClose() {
    if (!MainSdlWindow()) return false;
    SDL_Event event{};
    // TranslateEvent turns this into WM_CLOSE, as it does a quit from the system.
    event.type = SDL_QUIT;
    return PushInjected(event);
}

bool InjectPointerMove(int x, int y) {
    if (!MainSdlWindow()) return false;
    UseInjectedPointer();
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(MainSdlWindow());
    event.motion.state = g_injected.buttons;
    event.motion.x = x;
    event.motion.y = y;
    // The differences need the old position, so x and y are stored only after both they and the
    // running sums are taken.
    event.motion.xrel = x - g_injected.x;
    event.motion.yrel = y - g_injected.y;
    g_injected.dx += x - g_injected.x;
    g_injected.dy += y - g_injected.y;
    g_injected.x = x;
    g_injected.y = y;
    return PushInjected(event);
}

bool InjectPointerButton(PointerButton button, bool down) {
    if (!MainSdlWindow()) return false;
    UseInjectedPointer();
    const uint8_t sdlButton = button == PointerButton::Primary ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    // The mask changes at once, before the event is translated; MouseKeyFlags reads it through
    // PointerState when the message is made.
    if (down)
        g_injected.buttons |= SDL_BUTTON(sdlButton);
    else
        g_injected.buttons &= ~SDL_BUTTON(sdlButton);
    return PushPointerButton(sdlButton, down);
}

bool InjectWheel(int notches) {
    if (!MainSdlWindow()) return false;
    // The wheel message takes its coordinates from PointerState, so the injected position must be
    // in use. Two notches become a delta of 240 there.
    UseInjectedPointer();
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = SDL_GetWindowID(MainSdlWindow());
    event.wheel.y = notches;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return PushInjected(event);
}

}  // namespace platform
