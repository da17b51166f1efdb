// Float-to-int32 truncation that saturates where a plain conversion would leave the range.
#pragma once
#include <cstdint>

// Toward zero; NaN and values below the range give INT32_MIN, values above it INT32_MAX.
inline int32_t TruncateToInt(float v) {
    if (!(v > -2147483648.0f)) return INT32_MIN;
    if (!(v < 2147483648.0f)) return INT32_MAX;
    return static_cast<int32_t>(v);
}
