// The game-option flags: the switches the chat commands toggle and the flags the game mode keeps
// for them.
#pragma once
#include <cstdint>

// The switches of the game options that the chat commands change, by their command words.
struct GameSwitches {
    int miss = 1;         // "/miss"
    int aura = 1;         // "/aura"
    int skillFail = 1;    // "/skillfail"
    int loginOut = 1;     // "/loginout"
    int loading = 1;      // "/loading"
    int noShift = 0;      // "/noshift"
    int noCtrl = 0;       // "/noctrl"
    int shopping = 0;     // "/shopping"
    int quickSpell = 0;   // "/quickspell"
    int quickSpell2 = 0;  // "/quickspell2"
    int noTalkMsg = 0;    // "/notalkmsg"
    int noTalkMsg2 = 0;   // "/notalkmsg2"
    int noTrade = 0;      // "/notrade"
    int battleChat = 0;   // "/battlechat"
    int tingOnly = 0;     // "/sound", "/tingonly"
};

class CGameOptionFlags {
public:
    int m_isEffectOn = 1;  // "/effect"
    int m_isBgmOn = 1;     // "/bgm"
    int m_isFogOn = 1;     // "/fog"
    int m_isHotKeyOn = 1;
    uint8_t m_isMinEffect = 0;
    uint8_t m_isMinEffectUser = 0;
    int m_isAutoSaveChat = 0;   // "/autosavechat"
    int m_isShowEmblem = 1;     // "/emblem"
    int m_isShowName = 1;       // "/showname"
    int m_isShowStateInfo = 1;  // "/stateinfo"
    int m_isWindowDock = 0;     // "/window": frame windows snap to each other
    int m_isOneClickShop = 0;   // one click on a store-search result opens the shop
    int m_playerProcess = 0;
    GameSwitches m_switches;
    int m_lowMemory = 0;  // 1 on a machine of less than 163,000,000 bytes
};
