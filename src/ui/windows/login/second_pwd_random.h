// The keypad's own pseudo-random generator and the deal of the ten digits onto the keypad's slots.
#pragma once
#include <cstdint>

// A 32-bit linear congruential generator; the keypad's codes depend on its deal, so its constants
// must never change.
class CSecondPwdRandom {
public:
    explicit CSecondPwdRandom(uint32_t seed) : m_state(seed) {}
    virtual ~CSecondPwdRandom() = default;

    uint32_t Next() {
        m_state = m_multiplier * m_state + m_addend;
        return m_state;
    }

    uint32_t m_state;
    uint32_t m_multiplier = 0x2C1B3C6Du;
    uint32_t m_addend = 0x297A2D39u;
};

inline constexpr int kSecondPwdKeyCount = 10;

// 0-9 in order, then each place from the second on swapped with one drawn at or before it.
void DealSecondPwdOrder(uint32_t seed, uint8_t (&order)[kSecondPwdKeyCount]);
