// The number texts windows show: plain decimals with a fixed digit count, and grouped decimals.
#pragma once
#include <cstdint>
#include <string>

// digits > 0: zero-filled to ten digits, then only the last digits characters kept.
std::string IntToStr(int32_t value, int32_t digits);
// Commas every three digits with a '-' or, when withPlus and not zero, a '+' in front; without
// withCommas the plain decimal.
std::string FormatNumberText(int32_t value, uint8_t withCommas, uint8_t withPlus);
