// The letter code a trade partner's number is shown as, in the trade window and its request.
#pragma once
#include <cstdint>
#include <string>

// The number's decimal digits from the hundred-millions digit down, leading zeros left out, each
// written as its letter.
std::string PartnerLetterCode(int32_t number);
