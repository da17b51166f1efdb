// Keyboard scan codes: the keys' USB usage ids, as the input library reports them, turned into the
// PC set-1 codes that key messages carry.
#pragma once
#include <cstdint>

namespace platform {

struct Set1Key {
    uint8_t code = 0;       // 0 for keys without one
    bool extended = false;  // the E0-prefixed keys: right-hand modifiers, the navigation block, ...
};

Set1Key Set1FromUsage(int usage);

}  // namespace platform
