// The DES block cipher against the standard's worked example.
#include "core/des.h"

#include <gtest/gtest.h>

// Checks DesKeySchedule both ways on one known block, first as a 64-bit number, then in place on
// eight bytes, where byte 0 holds the highest bits of the number.
TEST(Des, KnownVectorBothWays) {
    const uint8_t key[8] = {0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
    const DesKeySchedule schedule(key);
    EXPECT_EQ(schedule.Encipher(0x0123456789ABCDEFull), 0x85E813540F0AB405ull);
    EXPECT_EQ(schedule.Decipher(0x85E813540F0AB405ull), 0x0123456789ABCDEFull);

    uint8_t block[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    schedule.EncipherBlock(block);
    EXPECT_EQ(block[0], 0x85);
    EXPECT_EQ(block[7], 0x05);
    schedule.DecipherBlock(block);
    EXPECT_EQ(block[0], 0x01);
    EXPECT_EQ(block[7], 0xEF);
}
