// Whether a real screen is there to show windows and boxes on (platform-internal).
#pragma once

namespace platform {

// False for the offscreen and dummy video drivers and when no display server is named.
bool HasInteractiveDisplay();

}  // namespace platform
