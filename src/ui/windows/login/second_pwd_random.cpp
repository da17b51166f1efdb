// The deal of the keypad's digits.
#include "ui/windows/login/second_pwd_random.h"

#include <utility>

// Shuffles the ten digits in place with nine draws from one seeded generator, so the same seed
// deals the same order.
void DealSecondPwdOrder(uint32_t seed, uint8_t (&order)[kSecondPwdKeyCount]) {
    for (int i = 0; i < kSecondPwdKeyCount; ++i) order[i] = static_cast<uint8_t>(i);
    CSecondPwdRandom random(seed);
    for (uint32_t i = 1; i < kSecondPwdKeyCount; ++i) std::swap(order[i], order[random.Next() % (i + 1)]);
}
