// The bits of a sprite object's render flags (m_renderFlags), named by what they do to a plain
// sprite object; a player character reads some of them its own way, as its drawing says.
#pragma once
#include <cstdint>

enum : uint32_t {
    kFlagAdditive = 0x1,
    kFlagRedCopies = 0x2,  // a character's weapon drawn additively
    kFlagWeaponTwice = 0x4,
    kFlagGlow = 0x8,
    kFlagShrink = 0x10,
    kFlagSquash = 0x20,
    kFlagSpin = 0x40,
    kFlagHop = 0x80,
    kFlagWhiteFlash = 0x100,
    kFlagTrail = 0x200,
    kFlagGrow = 0x400,
    kFlagOutline = 0x800,  // a character's red tinted copies
    kFlagAfterImages = 0x1000,
    kFlagJitter = 0x2000,
    kFlagBlueFlash = 0x4000,
    kFlagFootprints = 0x8000,
    kFlagRise = 0x10000,
    kFlagFall = 0x20000,
    kFlagRedFlash = 0x40000,
    kFlagGreenCopies = 0x80000,
    kFlagTilt = 0x100000,  // a character's dark shape
};
