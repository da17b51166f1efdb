// Synthetic input for whole-client tests: keys, typed text and the close request are queued as
// the windowing library's own events, so they take exactly the road real input takes.
#pragma once
#include <string_view>

namespace platform {

// Queues a press and a release of the key of that name ("Return", "Tab", "PrintScreen", "A");
// false for a name the windowing library does not know or before the window exists.
bool InjectKey(std::string_view keyName);
// Queues text as typed, in UTF-8, as one committed input; false before the window exists.
bool InjectText(std::string_view utf8);
// Queues the request to quit that closing the window makes.
bool InjectClose();

}  // namespace platform
