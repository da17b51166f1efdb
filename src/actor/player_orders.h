// What the local player's sources share: its throttle, the ground skill units that may be attacked
// and the test of a value against a short list.
#pragma once
#include <cstdint>
#include <initializer_list>

namespace player_orders {

inline constexpr uint32_t kThrottleMs = 1200;

constexpr bool InList(int32_t value, std::initializer_list<int32_t> list) {
    for (int32_t v : list)
        if (v == value) return true;
    return false;
}

constexpr bool IsAttackableUnitKind(int32_t kind) { return InList(kind, {141, 143, 152, 218, 222, 230}); }

}  // namespace player_orders
