// Synthetic input for whole-client tests: keys, typed text, the pointer and the close request are
// queued as the windowing library's own events, so they take exactly the road real input takes.
#pragma once
#include <string_view>

namespace platform {

// Queues a press and a release of the key of that name ("Return", "Tab", "PrintScreen", "A");
// false for a name the windowing library does not know or before the window exists.
bool InjectKey(std::string_view keyName);
// Queues a press alone, or a release alone: a key held across frames, as GetKeyState shows it.
bool InjectKeyDown(std::string_view keyName);
bool InjectKeyUp(std::string_view keyName);
// Queues text as typed, in UTF-8, as one committed input; false before the window exists.
bool InjectText(std::string_view utf8);
// Queues the request to quit that closing the window makes.
bool InjectClose();

// From the first of these on, the mouse device and the button flags of mouse messages read the
// injected pointer, not the system's. False before the window exists.
// Moves the pointer to client pixel (x, y); the device sees the motion at its next read.
bool InjectPointerMove(int x, int y);
// Presses or releases the primary (left) or secondary (right) button where the pointer stands.
enum class PointerButton { Primary, Secondary };
bool InjectPointerButton(PointerButton button, bool down);
// Turns the wheel by notches, positive away from the user.
bool InjectWheel(int notches);
// Whether injected motion or a button change waits for the mouse device's next read.
bool InjectedPointerPending();

}  // namespace platform
