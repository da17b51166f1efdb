// The character record of the login packets and the blocked-character record.
#pragma once
#include <cstddef>
#include <cstdint>

// One character of the account as the character server describes it; 144 bytes on the wire.
struct CHARACTER_INFO {
    uint32_t charId;
    uint32_t baseExp;
    uint32_t money;
    uint32_t jobExp;
    uint32_t jobLevel;
    uint32_t stateValue1;
    uint32_t stateValue2;
    uint32_t stateValue3;  // option bits
    uint32_t param3;
    int32_t param4;
    int16_t statusPoints;
    uint32_t hp;
    uint32_t maxHp;
    int16_t sp;
    int16_t maxSp;
    int16_t walkSpeed;
    int16_t job;
    int16_t head;
    int16_t weapon;
    int16_t baseLevel;
    int16_t skillPoints;
    int16_t accessory1;
    int16_t shield;
    int16_t accessory2;
    int16_t accessory3;
    int16_t headPalette;
    int16_t bodyPalette;
    char name[24];
    uint8_t stats[6];
    uint8_t slot;
    uint8_t flag;
    uint8_t unread[2];
    char mapName[16];
    uint32_t deleteDate;  // 0: none; on the wire the seconds left, once stored the absolute time
    uint32_t extraLook;
    uint32_t moveValue;
    uint32_t renameValue;
};

inline constexpr size_t kCharacterInfoSize = 144;

// Reads one record from kCharacterInfoSize bytes; the texts are kept as their fields hold them.
CHARACTER_INFO ReadCharacterInfo(const uint8_t* bytes);
// The map name with its last three letters made "rsw", as every stored record keeps it.
void RenameMapToRsw(CHARACTER_INFO& record);

// A character the server refuses until a date; 24 bytes on the wire.
struct BlockedCharRecord {
    uint32_t charId;
    char until[21];  // the end of the block as text, always terminated
};

inline constexpr size_t kBlockedCharRecordSize = 24;

BlockedCharRecord ReadBlockedCharRecord(const uint8_t* bytes);
