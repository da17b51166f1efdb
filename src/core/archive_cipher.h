// Deciphering of archive entries (modes A and B) and of the old table layout's scrambles.
// The enciphering side lives with the archive writer in tools/writers.
#pragma once
#include <cstdint>
#include <string_view>

class DesKeySchedule;

// Mode B deciphers at most this many leading 8-byte blocks of an entry.
constexpr uint32_t kModeBBlocks = 20;

// The 8-byte key of an entry, from its lowercased table name.
void MakeEntryKey(std::string_view name, uint8_t key[8]);
// The key that deciphers an old-layout name field (versions 0x0101-0x0103).
void MakeOldNameKey(uint32_t version, uint32_t index, uint8_t key[8]);

// How mode A treats block `index` of an entry; the pattern depends on the packed size.
enum class ModeABlock { Des, Shuffled, Plain };
ModeABlock GetModeABlock(uint32_t index, uint32_t packedSize);
// A shuffled block: byte i of the enciphered block came from byte kModeAOrder[i], substituted.
constexpr uint8_t kModeAOrder[8] = {3, 6, 0, 5, 2, 7, 1, 4};
inline uint8_t ModeASubstitute(uint8_t b) { return static_cast<uint8_t>(b * 167 + 13); }
inline uint8_t ModeARestore(uint8_t b) {
    return static_cast<uint8_t>((b - 13) * 23);
}  // 23 * 167 = 1 mod 256

// Deciphers size bytes of src into dest (mode A) or in place (mode B); a tail of fewer than 8
// bytes is copied unchanged.
void DecipherModeA(const uint8_t* src, uint8_t* dest, uint32_t size, uint32_t packedSize,
                   const DesKeySchedule& key);
void DecipherModeB(uint8_t* bytes, uint32_t size, const DesKeySchedule& key);

// Old layout: entries whose extension is in the fixed list use mode B, all others mode A.
bool OldEntryUsesModeB(std::string_view name);
inline uint8_t SwapNibbles(uint8_t b) { return static_cast<uint8_t>((b << 4) | (b >> 4)); }
constexpr uint32_t kOldPackedMask = 0x5A3C96E1u;
constexpr uint32_t kOldStoredMask = 0x1F2E3D4Cu;
inline uint32_t RestoreOldPacked(uint32_t field) { return field ^ kOldPackedMask; }
inline uint32_t RestoreOldStored(uint32_t field) {
    const uint32_t v = field ^ kOldStoredMask;
    return (v >> 11) | (v << 21);
}
