// The window framework's hooks into the floors above it.
#include "ui/ui_services.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/window.h"

// Keeps the one hook table in a static object and answers for the clock, key state and character
// step when their hooks are empty.
CStaticObject<UIServices> g_uiServicesObject;
constinit UIServices& g_uiServices = g_uiServicesObject.Object();

uint32_t UIServices::Now() const { return now ? now() : platform::NowMs(); }

bool UIServices::IsKeyHeld(uint32_t vkey) const {
    return isKeyHeld ? isKeyHeld(vkey) : platform::GetKeyState(vkey) < 0;
}

size_t UIServices::CharNext(std::string_view text, size_t pos) const {
    const size_t next = charNext ? charNext(text, pos) : pos + 1;
    // std::clamp needs ordered bounds, so the upper one never drops below pos + 1.
    return std::clamp(next, pos + 1, std::max(text.size(), pos + 1));
}
