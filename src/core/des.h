// The DES block cipher (standard tables and key schedule) on 8-byte blocks.
#pragma once
#include <cstdint>

class DesKeySchedule {
public:
    // Byte 0 holds the key's most significant bits; parity bits are ignored, as DES does.
    explicit DesKeySchedule(const uint8_t key[8]);

    uint64_t Encipher(uint64_t block) const { return Run(block, false); }
    uint64_t Decipher(uint64_t block) const { return Run(block, true); }
    // In place on 8 bytes, big-endian as DES is defined.
    void EncipherBlock(uint8_t* block) const;
    void DecipherBlock(uint8_t* block) const;

private:
    uint64_t Run(uint64_t block, bool decipher) const;
    uint64_t m_subkeys[16];
};
