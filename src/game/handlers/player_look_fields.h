// The player's look values kept in the client context, by the look kinds of the look-change packets.
#pragma once
#include <cstdint>

#include "context/player_status.h"

// The copy of look kind 1..8 (head, weapon, lower, upper and middle accessory, head palette, body
// palette, shield), or null for any other kind.
inline int* PlayerLookField(CPlayerStatus& s, uint8_t kind) {
    switch (kind) {
        case 1: return &s.m_head;
        case 2: return &s.m_weapon;
        case 3: return &s.m_accessory1;
        case 4: return &s.m_accessory2;
        case 5: return &s.m_accessory3;
        case 6: return &s.m_headPalette;
        case 7: return &s.m_bodyPalette;
        case 8: return &s.m_shield;
        default: return nullptr;
    }
}
