// The login's values that outlive the login mode: the account, the character slots and records,
// the servers' addresses, the second password and the chosen character's block.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "context/character_info.h"

class CLoginValues {
public:
    struct AddressRecord {
        char address[16];  // dotted text
        uint16_t port;
        uint32_t ip;  // network byte order
    };

    std::string m_serverName;  // the server chosen at login
    uint8_t m_charSlotBlock[28] = {};
    uint32_t m_loginId1 = 0, m_loginId2 = 0;
    uint32_t m_loginTime = 0;
    std::string m_loginNotice;  // message 940 at the login
    uint32_t m_loginValue = 0;  // 0x69's value and text, only kept
    char m_loginText[27] = {};
    char m_accountName[24] = {};
    int m_charCount = 0;
    int m_unifiedCharCount = 0;  // read by the unified-server character window
    int m_wrongPasswordCount = 0;
    uint32_t m_charId = 0;
    uint8_t m_selectedSlot = 0;   // the chosen character's slot
    uint32_t m_renameCharId = 0;  // the character whose name is changing
    char m_renameNewName[24] = {};
    char m_curMapName[16] = {};
    AddressRecord m_charServer{};
    AddressRecord m_mapServer{};
    uint8_t m_zoneValue = 0;  // 0x2eb's byte 11, only kept
    int m_isZoneEntered = 0;
    int m_isPortal = 0;
    int m_isPingLog = 0;
    // With the ping log on: the send times of the keep-alives, and the index of the oldest one not
    // yet answered (-1 for none).
    std::vector<uint32_t> m_pingSendTimes;
    int m_oldestUnansweredPing = -1;
    uint8_t m_slotCounts[5] = {};  // normal, premium, billing, creatable, playable
    int m_blockedCount = 0;
    BlockedCharRecord m_blocked[42] = {};
    int m_secondPasswordState = 0;  // 0-5
    int m_secondPasswordEdit = 0;
    uint32_t m_secondPasswordValue = 0;
    uint32_t m_secondPasswordSeed = 0;
    CHARACTER_INFO m_newCharacter{};
    // The chosen character's values, copied from its record when it is chosen.
    uint8_t m_loginBlock[1008] = {};
    int m_isLoginEntered = 0;
    uint8_t m_playerSlot = 0;
    std::string m_pingLogServerName;
    int m_chosenConnection = -1;
    int m_isExchangePending = 0;
};
