// Number texts: plain and fixed-width decimals, and the grouped form with its sign.
#include "ui/number_text.h"

#include <cstdio>
#include <cstdlib>

std::string IntToStr(int32_t value, int32_t digits) {
    char text[16];
    if (digits <= 0) {
        std::snprintf(text, sizeof text, "%d", value);
        return text;
    }
    const int length = std::snprintf(text, sizeof text, "%.10d", value);
    const std::string whole(text, size_t(length));
    return length > digits ? whole.substr(size_t(length - digits)) : whole;
}

std::string FormatNumberText(int32_t value, uint8_t withCommas, uint8_t withPlus) {
    if (!withCommas) return IntToStr(value, 0);
    // The magnitude in 64 bits: the lowest 32-bit value has no 32-bit magnitude.
    const std::string digits = std::to_string(std::llabs(int64_t(value)));
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if ((digits.size() - i) % 3 == 0 && i != 0) grouped += ',';
        grouped += digits[i];
    }
    if (value < 0)
        grouped.insert(grouped.begin(), '-');
    else if (withPlus && value != 0)
        grouped.insert(grouped.begin(), '+');
    return grouped;
}
