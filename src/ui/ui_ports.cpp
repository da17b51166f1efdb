// The window framework's ports into the floors above it, and the defaults of their empty hooks.
#include "ui/ui_ports.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/window.h"

// One static object holds every port, and each reference below names a part of it, so a hook set
// through g_uiPorts also shows through the single port's reference. The methods stand in for empty
// hooks.
CStaticObject<UIPorts> g_uiPortsObject;
// constinit binds these references before any dynamic initialiser runs, so start-up code elsewhere
// cannot meet them unbound.
constinit UIPorts& g_uiPorts = g_uiPortsObject.Object();
constinit UIInputPort& g_uiInput = g_uiPortsObject.Object().input;
constinit UITextPort& g_uiText = g_uiPortsObject.Object().text;
constinit UIModePort& g_uiMode = g_uiPortsObject.Object().mode;
constinit UIReplayPort& g_uiReplay = g_uiPortsObject.Object().replay;
constinit UIDragPort& g_uiDrag = g_uiPortsObject.Object().drag;
constinit UIShellPort& g_uiShell = g_uiPortsObject.Object().shell;
constinit UIWorldPort& g_uiWorld = g_uiPortsObject.Object().world;
constinit UIChatRoomPort& g_uiChatRoom = g_uiPortsObject.Object().chatRoom;
constinit UIMapPort& g_uiMap = g_uiPortsObject.Object().map;
constinit UIDrawPort& g_uiDraw = g_uiPortsObject.Object().draw;

uint32_t UIInputPort::Now() const { return now ? now() : platform::NowMs(); }

bool UIInputPort::IsKeyHeld(uint32_t vkey) const {
    return isKeyHeld ? isKeyHeld(vkey) : platform::GetKeyState(vkey) < 0;
}

size_t UITextPort::CharNext(std::string_view text, size_t pos) const {
    const size_t next = charNext ? charNext(text, pos) : pos + 1;
    // In a text of 5 bytes at pos 3, an answer of 3 becomes 4 and one of 9 becomes 5. The max
    // keeps the bounds in order when pos is already at the end.
    return std::clamp(next, pos + 1, std::max(text.size(), pos + 1));
}
