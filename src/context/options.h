// The player's options: read from the option file through the Lua state at start, written back at
// shutdown, and the values of them the client context keeps.
#pragma once
#include <cstdint>
#include <string>

class CFile;

class COptions {
public:
    int GetOptionInt(const char* name, int defaultValue);
    std::string GetOptionString(const char* name, const char* defaultValue);
    float GetOptionFloat(const char* name, float defaultValue);
    void LoadOptions();
    void SaveOptions();
    // One option line ended by CR LF, added to the file's text; false, adding nothing, when it would
    // not fit its buffer.
    static bool WriteOptionInt(std::string& file, const char* name, int value);
    static bool WriteOptionFloat(std::string& file, const char* name, float value);
    static bool WriteOptionString(std::string& file, const char* name, const std::string& text);

    // The skill-window options.
    int m_isSimpleSkillWnd = 0;
    int m_bShowSkillDescript = 1;
    // Volumes and whisper, snap and map-entry options. The music-fade thread reads the volume.
    int m_bgmVolume = 100;
    float m_volumeFactor = 0.0f;
    int m_isShowWhisperWnd = 1;
    int m_isShowWhisperWnd_Friend = 1;
    int m_isPlayWhisperOpenSound = 1;
    int m_isItemSnap = 0;
    int m_isMonsterSnap = 0;
    int m_monsterSnapOn_NoSkill = 0;
    int m_monsterSnapOn_Skill = 0;
    int m_mapEntryFlag = 0;
    // Interface options.
    uint8_t m_bShowBattleFieldIcon = 1;
    uint8_t m_bLockMouse = 0;
    int m_channelCopId = 0;
    uint8_t m_isMouseExclusive = 1;
    uint8_t m_isLockItemDrop = 0;
    // The item description window opens the worn counterpart beside it.
    uint8_t m_isItemCompare = 0;
    // The mini-map in the upper right corner and the town's marks on it; the game mode takes them
    // when it starts and gives them back when it ends.
    uint8_t m_isShowMiniMap = 0;
    uint8_t m_isShowTownMarks = 0;
    // Whether other players may inspect the player's equipment, as the server last told it.
    int32_t m_showEquipOption = 0;
};
