// The client context: options, the player's state and the tables loaded at start.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "context/character_info.h"
#include "core/static_object.h"

// Option values read by the shell.
struct ClientOptions {
    int isMouseExclusive = 1;
    int bgmVolume = 100;
    int isFullScreenMode = 0;
    int width = 640;
    int height = 480;
    int bitPerPixel = 16;
};

// Least stand-in until the client context is built: options keep their defaults.
class CClientContext {
public:
    void Reset();
    void Create();
    int GetOptionInt(const char* name, int defaultValue);
    void SaveOptions() {}
    void LoadMapInfoTable() {}
    static void UnderscoreToSpace(const std::string& text, std::string& out);
    // Least stand-in until the name table is loaded: every entry is empty.
    const char* GetTextTableEntry(int) const { return ""; }

    // Least stand-in until the game mode's world is built: the flag it would read is kept here.
    int GetWorldFlagB() const { return m_worldFlagB; }

    // Least stand-ins of the login's values until the client context is built.
    void SetSex(int sex) { m_sex = sex & 1; }
    int GetSex() const { return m_sex; }
    void SetServerTime(uint32_t time) { m_serverTime = time; }
    void SetStartPosition(int x, int y, int dir);
    void SetStatusValue673(int value) { m_statusValue673 = value; }
    void SetPlayerName(const std::string& name) { m_playerName = name.substr(0, 23); }
    // The name with its last three letters replaced by "rsw" when longer than four characters.
    static std::string MakeRswName(const std::string& name);

    ClientOptions m_options;
    uint32_t m_accountId = 0;  // 0 until the login is accepted
    std::string m_serverName;  // the server chosen at login
    int m_isEffectOn = 1;      // the "/effect" switch
    int m_isWindowDock = 0;    // the "/window" switch: frame windows snap to each other
    int m_worldFlagB = 0;      // 1 on battleground maps

    // The login's values that outlive the login mode.
    struct AddressRecord {
        char address[16];  // dotted text
        uint16_t port;
        uint32_t ip;  // network byte order
    };
    uint32_t m_loginId1 = 0, m_loginId2 = 0;
    uint32_t m_loginTime = 0;
    std::string m_loginNotice;  // message 940 at the login
    uint32_t m_loginValue = 0;  // 0x69's value and text, only kept
    char m_loginText[27] = {};
    char m_accountName[24] = {};
    int m_sex = 0;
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
    uint32_t m_serverTime = 0;
    int m_startX = 0, m_startY = 0, m_startDir = 0;
    int m_statusValue673 = 0;
    uint8_t m_zoneValue = 0;  // 0x2eb's byte 11, only kept
    int m_isZoneEntered = 0;
    int m_isPortal = 0;
    int m_isPingLog = 0;
    uint8_t m_slotCounts[5] = {};  // normal, premium, billing, creatable, playable
    int m_blockedCount = 0;
    BlockedCharRecord m_blocked[42] = {};
    int m_secondPasswordState = 0;  // 0-5
    int m_secondPasswordEdit = 0;
    uint32_t m_secondPasswordValue = 0;
    uint32_t m_secondPasswordSeed = 0;
    CHARACTER_INFO m_newCharacter{};
    // The chosen character's values, copied from its record when it is chosen.
    void SetHp(uint32_t v) { m_hp = v; }
    void SetMaxHp(uint32_t v) { m_maxHp = v; }
    void SetSp(int v) { m_sp = v; }
    void SetMaxSp(int v) { m_maxSp = v; }
    void SetJob(int job) { m_job = job; }
    // Least stand-in until the window manager redraws: nothing to do.
    void InvalidateWindows() {}
    // Least stand-ins until the item lists, sprites, zone and view ids, arrows and quests are kept here.
    void ResetItemState() {}
    void PreloadCommonSprites() {}
    void ResetZoneState() {}
    void ResetViewIds() {}
    void SetArrowIndex(int) {}
    void ClearQuestList() {}
    int m_isLoginEntered = 0;
    uint8_t m_playerSlot = 0;
    std::string m_playerName;
    int m_job = 0, m_walkSpeed = 0, m_baseLevel = 0, m_skillPoints = 0, m_statusPoints = 0;
    int m_stats[6] = {};
    uint32_t m_baseExp = 0, m_money = 0, m_jobExp = 0, m_param3 = 0, m_jobLevel = 0;
    int32_t m_param4 = 0;
    uint32_t m_hp = 0, m_maxHp = 0;
    int m_sp = 0, m_maxSp = 0;
    uint8_t m_charFlag = 0;
    int m_head = 0, m_weapon = 0, m_accessory1 = 0, m_shield = 0, m_bodyPalette = 0, m_headPalette = 0;
    int m_accessory2 = 0, m_accessory3 = 0;
    uint32_t m_extraLook = 0;
    uint32_t m_stateValues[3] = {};
    std::string m_pingLogServerName;
    int m_chosenConnection = -1;
    int m_isExchangePending = 0;
    // The display name of each job; the login overrides the names that depend on the sex or service.
    std::map<int, std::string> m_jobNameTable;
};

// Built and destroyed by the static-object list.
extern CStaticObject<CClientContext> g_clientContextObject;
extern CClientContext& g_clientContext;
