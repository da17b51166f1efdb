// Entry keys and the block patterns of the archive ciphers.
#include "core/archive_cipher.h"

#include <cstring>

#include "core/des.h"

namespace {

// FNV-1a over bytes, spread into 8 key bytes.
void KeyFromBytes(const uint8_t* bytes, size_t count, uint8_t key[8]) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (size_t i = 0; i < count; ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    // Low byte of the hash goes first, so the key does not depend on the machine's byte order.
    for (int i = 0; i < 8; ++i, h >>= 8) key[i] = static_cast<uint8_t>(h);
}

// Zero counts as one digit, because the count starts at 1 before any division.
uint32_t DecimalDigits(uint32_t v) {
    uint32_t digits = 1;
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}

}  // namespace

void MakeEntryKey(std::string_view name, uint8_t key[8]) {
    KeyFromBytes(reinterpret_cast<const uint8_t*>(name.data()), name.size(), key);
}

void MakeOldNameKey(uint32_t version, uint32_t index, uint8_t key[8]) {
    // The record index is part of the seed, so equal names in different records get different
    // keys.
    const uint8_t seed[8] = {static_cast<uint8_t>(version),
                             static_cast<uint8_t>(version >> 8),
                             static_cast<uint8_t>(index),
                             static_cast<uint8_t>(index >> 8),
                             static_cast<uint8_t>(index >> 16),
                             static_cast<uint8_t>(index >> 24),
                             'Q',
                             'N'};
    KeyFromBytes(seed, sizeof seed, key);
}

ModeABlock GetModeABlock(uint32_t index, uint32_t packedSize) {
    // Packed size 12345 has 5 digits, giving a cycle of 12: blocks 0 to 19 are Des, 20 is Plain,
    // 21 Shuffled and 24 Des. The cycle test must come before the test for 3, or block 24 would
    // turn Shuffled.
    const uint32_t cycle = DecimalDigits(packedSize) + 7;
    if (index < kModeBBlocks || index % cycle == 0) return ModeABlock::Des;
    return index % 3 == 0 ? ModeABlock::Shuffled : ModeABlock::Plain;
}

// src and dest must not overlap: a shuffled block writes out[3] from in[0] before in[3] has been
// read.
void DecipherModeA(const uint8_t* src, uint8_t* dest, uint32_t size, uint32_t packedSize,
                   const DesKeySchedule& key) {
    const uint32_t blocks = size / 8;
    for (uint32_t i = 0; i < blocks; ++i) {
        const uint8_t* in = src + i * 8;
        uint8_t* out = dest + i * 8;
        switch (GetModeABlock(i, packedSize)) {
            case ModeABlock::Des:
                std::memcpy(out, in, 8);
                key.DecipherBlock(out);
                break;
            case ModeABlock::Shuffled:
                for (int b = 0; b < 8; ++b) out[kModeAOrder[b]] = ModeARestore(in[b]);
                break;
            case ModeABlock::Plain: std::memcpy(out, in, 8); break;
        }
    }
    std::memcpy(dest + blocks * 8, src + blocks * 8, size % 8);
}

void DecipherModeB(uint8_t* bytes, uint32_t size, const DesKeySchedule& key) {
    // A size of 100 gives 12 blocks and leaves the last 4 bytes alone; from 160 bytes on the cap
    // of 20 blocks applies.
    const uint32_t blocks = size / 8 < kModeBBlocks ? size / 8 : kModeBBlocks;
    for (uint32_t i = 0; i < blocks; ++i) key.DecipherBlock(bytes + i * 8);
}

bool OldEntryUsesModeB(std::string_view name) {
    const size_t dot = name.rfind('.');
    // A backslash after the last dot means the dot belongs to a folder, as in "a.b\c", so the name
    // has no extension.
    if (dot == std::string_view::npos || name.find('\\', dot) != std::string_view::npos) return false;
    const std::string_view ext = name.substr(dot + 1);
    // The comparison is case-sensitive and so relies on lowercased names.
    for (std::string_view b : {"act", "gat", "gnd", "str"})
        if (ext == b) return true;
    return false;
}
