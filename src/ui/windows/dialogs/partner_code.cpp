/*
 * Spells a number in letters by using its nine lowest decimal digits, highest first, as indexes
 * into a ten-letter table; the sign is dropped.
 */
#include "ui/windows/dialogs/partner_code.h"

namespace {

constexpr char kPartnerLetters[] = "KXMBZHTVRW";

}  // namespace

std::string PartnerLetterCode(int32_t number) {
    std::string code;
    int64_t rest = int64_t{number} % 1000000000;
    if (rest < 0) rest = -rest;
    for (int64_t unit = 100000000; unit > 0; unit /= 10) {
        const int digit = int(rest / unit % 10);
        // Only leading zeros are skipped: 1205 gives XMKH, and 0 gives an empty string.
        if (code.empty() && digit == 0) continue;
        code += kPartnerLetters[digit];
    }
    return code;
}
