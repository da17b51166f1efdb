// Synthetic key, text and close events pushed into the windowing library's event queue.
#include "platform/window_inject.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/window_internal.h"

namespace platform {
namespace {

bool PushInjected(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    return SDL_PushEvent(&event) == 1;
}

bool PushKeyEvent(uint32_t type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = SDL_GetWindowID(MainSdlWindow());
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    return PushInjected(event);
}

}  // namespace

bool InjectKey(std::string_view keyName) {
    if (!MainSdlWindow()) return false;
    const SDL_Keycode key = SDL_GetKeyFromName(std::string(keyName).c_str());
    if (key == SDLK_UNKNOWN) return false;
    return PushKeyEvent(SDL_KEYDOWN, key) && PushKeyEvent(SDL_KEYUP, key);
}

bool InjectText(std::string_view utf8) {
    if (!MainSdlWindow()) return false;
    // One event holds less than its buffer; longer text goes in pieces cut at character starts.
    constexpr size_t kInjectTextRoom = sizeof(SDL_TextInputEvent::text) - 1;
    while (!utf8.empty()) {
        size_t cut = std::min(utf8.size(), kInjectTextRoom);
        while (cut < utf8.size() && cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = SDL_GetWindowID(MainSdlWindow());
        std::memcpy(event.text.text, utf8.data(), cut);
        if (!PushInjected(event)) return false;
        utf8.remove_prefix(cut);
    }
    return true;
}

bool InjectClose() {
    if (!MainSdlWindow()) return false;
    SDL_Event event{};
    event.type = SDL_QUIT;
    return PushInjected(event);
}

}  // namespace platform
