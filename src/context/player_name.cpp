// The player's character name, kept masked in memory, and the player's sex, kept twice.
#include <cstring>

#include "context/player_name.h"

namespace {

// clang-format off
constexpr uint8_t kPlayerNameMask[CPlayerName::kPlayerNameSize] = {
    0x5A, 0xC3, 0x17, 0x8E, 0x21, 0xF4, 0x6B, 0x92, 0x3D, 0xA8, 0x05, 0xE7, 0x71, 0x1C, 0xB6, 0x4F,
    0x98, 0x2A, 0xD1, 0x63, 0x0E, 0xBD, 0x47, 0xF9, 0x84, 0x36, 0xCA, 0x11, 0x7D, 0xE2, 0x59, 0xA3,
    0x1F, 0x6E, 0xB0, 0x45, 0xDB, 0x27, 0x8C, 0x73, 0xE9, 0x02, 0x9F, 0x54, 0xC6, 0x38, 0x7A, 0xAD,
    0x61, 0xF0, 0x13, 0x8B, 0x4C, 0xD7, 0x29, 0x96, 0x3E, 0xB4, 0x07, 0xEC, 0x52, 0xC9, 0x1A, 0x85,
};
// clang-format on

void ApplyPlayerNameMask(uint8_t* bytes) {
    for (size_t i = 0; i < CPlayerName::kPlayerNameSize; ++i) bytes[i] ^= kPlayerNameMask[i];
}

}  // namespace

const char* CPlayerName::GetPlayerName() {
    std::memcpy(m_playerNameShown, m_playerName, kPlayerNameSize);
    ApplyPlayerNameMask(reinterpret_cast<uint8_t*>(m_playerNameShown));
    m_playerNameShown[kPlayerNameSize] = '\0';  // a name of all 64 bytes still ends
    return m_playerNameShown;
}

// Names come from fixed packet fields shorter than the stored 64 bytes: copying stops at the
// terminator so nothing past the source is read.
void CPlayerName::SetPlayerName(const char* source) {
    std::memset(m_playerName, 0, kPlayerNameSize);
    if (source) std::memcpy(m_playerName, source, strnlen(source, kPlayerNameSize));
    ApplyPlayerNameMask(m_playerName);
}

void CPlayerName::SetSex(int sex) { m_sex = m_playerSex = sex & 1; }

int CPlayerName::GetSex() const {
    if (m_sex != m_playerSex) m_sex = m_playerSex;
    return m_sex;
}
