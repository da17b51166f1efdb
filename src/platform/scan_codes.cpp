// The table from USB keyboard usage ids to PC set-1 scan codes.
#include "platform/scan_codes.h"

#include <array>
#include <cstddef>

namespace platform {

namespace {

constexpr uint8_t kExt = 0x80;  // marks an extended key in the table

// Indexed by usage id from 4 (A) to 101 (Application).
// clang-format off
constexpr std::array<uint8_t, 98> kSet1Codes = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,  // A-M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // N-Z
    0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B,                    // 1-9, 0
    0x1C, 0x01, 0x0E, 0x0F, 0x39,                                                  // Enter Esc Back Tab Space
    0x0C, 0x0D, 0x1A, 0x1B, 0x2B, 0x2B, 0x27, 0x28, 0x29, 0x33, 0x34, 0x35,        // - = [ ] \ # ; ' ` , . /
    0x3A,                                                                          // Caps Lock
    0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x42, 0x43, 0x44, 0x57, 0x58,        // F1-F12
    0x37 | kExt, 0x46, 0x45,                                                       // Print Scroll Pause
    0x52 | kExt, 0x47 | kExt, 0x49 | kExt, 0x53 | kExt, 0x4F | kExt, 0x51 | kExt,  // Ins Home PgUp Del End PgDn
    0x4D | kExt, 0x4B | kExt, 0x50 | kExt, 0x48 | kExt,                            // Right Left Down Up
    0x45, 0x35 | kExt, 0x37, 0x4A, 0x4E, 0x1C | kExt,                              // Num / * - + Enter
    0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49, 0x52, 0x53,              // keypad 1-9, 0, .
    0x56, 0x5D | kExt,                                                             // non-US \, Application
};
// Left Ctrl, Shift, Alt, GUI, then the right ones.
constexpr std::array<uint8_t, 8> kSet1Modifiers = {
    0x1D, 0x2A, 0x38, 0x5B | kExt, 0x1D | kExt, 0x36, 0x38 | kExt, 0x5C | kExt,
};
// clang-format on

constexpr int kFirstUsage = 4, kFirstModifierUsage = 224;

Set1Key Set1FromTableEntry(uint8_t entry) { return {uint8_t(entry & ~kExt), (entry & kExt) != 0}; }

}  // namespace

Set1Key Set1FromUsage(int usage) {
    if (usage >= kFirstUsage && usage < kFirstUsage + int(kSet1Codes.size()))
        return Set1FromTableEntry(kSet1Codes[size_t(usage - kFirstUsage)]);
    if (usage >= kFirstModifierUsage && usage < kFirstModifierUsage + int(kSet1Modifiers.size()))
        return Set1FromTableEntry(kSet1Modifiers[size_t(usage - kFirstModifierUsage)]);
    return {};
}

}  // namespace platform
