// The game-option flags: the switches the chat commands toggle and the flags the game mode keeps
// for them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The switches of the game options that the chat commands change, by their command words.
struct GameSwitches {
    int miss = 1;           // "/miss"
    int aura = 1;           // "/aura"
    int skillFail = 1;      // "/skillfail"
    int loginOut = 1;       // "/loginout"
    int loading = 1;        // "/loading"
    int noShift = 0;        // "/noshift"
    int noCtrl = 0;         // "/noctrl"
    int shopping = 0;       // "/shopping"
    int quickSpell = 0;     // "/quickspell"
    int quickSpell2 = 0;    // "/quickspell2"
    int noTalkMsg = 0;      // "/notalkmsg"
    int noTalkMsg2 = 0;     // "/notalkmsg2"
    int noTrade = 0;        // "/notrade"
    int battleChat = 0;     // "/battlechat"
    int tingOnly = 0;       // "/sound", "/tingonly"
    int fixedCamera = 0;    // "/camera"
    int homunUserAi = 0;    // "/hoai"
    int mercUserAi = 0;     // "/merai"
    int monsterHp = 0;      // "/monsterhp"
    int switch196 = 0;      // talk type 196, which has no command word of its own
    int switch194 = 0;      // talk type 194; "/sound" turned on clears it
    int traceAi = 0;        // "/traceai"
    uint8_t autoReply = 0;  // "/automsg": whispers are answered by the auto-reply window
};

// A switch that an on/off command flips, stored by its own width; empty for none.
struct OnOffSwitch {
    int* wide = nullptr;
    uint8_t* narrow = nullptr;

    explicit operator bool() const { return wide || narrow; }
    void Set(int value) const {
        if (wide) *wide = value;
        if (narrow) *narrow = static_cast<uint8_t>(value);
    }
    // The switch's first byte, as the scripts read it back.
    int FirstByte() const { return wide ? *wide & 0xFF : narrow ? *narrow : 0; }
};

// A switch a script set: the command as the script gave it (a copy: the script's string goes with
// its next collection), the command's talk type and the switch.
struct OnOffEntry {
    std::string text;
    int number = 0;
    OnOffSwitch setting;
};

class CGameOptionFlags {
public:
    int m_isEffectOn = 1;  // "/effect"
    int m_isBgmOn = 1;     // "/bgm"
    int m_isFogOn = 1;     // "/fog"
    int m_isHotKeyOn = 1;
    uint8_t m_isMinEffect = 0;
    uint8_t m_isMinEffectUser = 0;
    int m_isAutoSaveChat = 0;     // "/autosavechat"
    std::string m_autoReplyText;  // what "/automsg" answers whispers with
    int m_isShowEmblem = 1;       // "/emblem"
    int m_isShowName = 1;         // "/showname"
    int m_isShowStateInfo = 1;    // "/stateinfo"
    int m_isWindowDock = 0;       // "/window": frame windows snap to each other
    int m_isOneClickShop = 0;     // one click on a store-search result opens the shop
    int m_playerProcess = 0;
    GameSwitches m_switches;
    int m_lowMemory = 0;           // 1 on a machine of less than 163,000,000 bytes
    uint8_t m_serviceFeature = 0;  // talk type 107: a service's feature switch, one byte wide
    // The switches the option scripts set, in the order they set them.
    std::vector<OnOffEntry> m_onOffList;
    // The message balloons over actors and the monsters' gauges shown; on until the options keep them.
    int m_isShowMsgBalloon = 1;
    int m_isShowMonsterGauges = 1;
};
