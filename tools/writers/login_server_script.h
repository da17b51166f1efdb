// The server side of the login protocol, one leg per connection: the account server, a character
// server and a map server. It takes what the client sends and gives back the answers; the test peer
// and the test server both play it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "context/character_info.h"
#include "core/packet_id_generator.h"

struct LoginScriptSettings {
    enum class ListRoad {
        Plain,  // 0x6b, then the second-password state 0x8b9
        Page,   // 0x448
        Paged,  // 0x82d, 0x9a0, then one 0x99d page for each 0x9a1
    };
    uint16_t charPort = 0;  // handed out in the login answer
    uint16_t mapPort = 0;   // handed out in the zone-server address
    ListRoad road = ListRoad::Paged;
    int characters = 2;  // on the list
    int slots = 9;       // the paged list's normal, creatable and playable slot counts
    // The listed characters as the demo data can draw them: job 0, head 1, on the demo field, each
    // offered a rename.
    bool demoLooks = false;
    // The map leg lets a low mist settle around the player as the map is entered.
    bool demoWeather = false;
};

class LoginServerScript {
public:
    enum class Leg { Account, Character, Map };

    // Not one of the fixed operator ids, whose characters show their body alone.
    static constexpr uint32_t kAccountId = 2000010;
    static constexpr uint32_t kLoginId1 = 0x11223344;
    static constexpr uint32_t kLoginId2 = 0x55667788;
    static constexpr uint8_t kSex = 1;
    static constexpr std::string_view kAccount = "demo";
    static constexpr std::string_view kPassword = "demo";
    static constexpr std::string_view kChallenge = "0123456789abcdef";
    // The demo data's game map, entered at its middle cell.
    static constexpr std::string_view kMapName = "demo_field.gat";
    static constexpr uint32_t kServerTime = 123456;
    static constexpr int kStartX = 80, kStartY = 80, kStartDir = 3;
    // Who stands on the demo map: an NPC to talk to three cells from the start, and a monster whose
    // id is past a float's whole numbers, as the guide's protective link to it carries it.
    static constexpr uint32_t kGuideId = 110001, kJellyId = 16800001;
    static constexpr uint16_t kGuideJob = 100, kJellyJob = 1002;
    static constexpr int kGuideX = 83, kGuideY = 80, kJellyX = 76, kJellyY = 80;
    // A guild's flag standing west of the start, off the player's spot the road tests sample, whose
    // emblem file the demo folder holds.
    static constexpr uint32_t kFlagId = 110002, kFlagGuild = 7301;
    static constexpr uint16_t kFlagJob = 722, kFlagEmblemVersion = 1;
    static constexpr int kFlagX = 74, kFlagY = 83;
    // A line ending " : siege" makes the map a guild-siege map and brings a member of the flag's
    // guild beside the player, in the player's looks; a line ending " : blind" blinds the player.
    static constexpr uint32_t kSiegeMemberId = 2000031;
    static constexpr int kSiegeMemberX = 82, kSiegeMemberY = 82;
    // What the guide says when talked to.
    static constexpr std::string_view kGuideLine = "Welcome to the meadow, traveller.";
    // The guide's two skills, cast on itself when the player's chat line ends " : whirl" or
    // " : spin"; the demo's skill-effect script names their ribbon effects.
    static constexpr uint16_t kGuideWhirlSkill = 9001, kGuideSpinSkill = 9002;
    // The item the player is told it used on a " : potion" line, which shows the potion's sparkle.
    static constexpr uint16_t kDemoPotionItem = 501;
    // A line ending " : shop" makes the guide a shop: the buy-or-sell question, then its goods
    // (item id, type, price) on a buy, and a bought cart is always sold.
    struct DemoGoods {
        uint16_t id;
        uint8_t type;
        int32_t price;
    };
    static constexpr DemoGoods kDemoGoods[] = {{501, 0, 50}, {1201, 4, 500}};
    // What the guide buys of the player's: the potion stack and the knife, by inventory index.
    struct DemoBought {
        int16_t index;
        int32_t price;
    };
    static constexpr int16_t kDemoPotionIndex = 2, kDemoKnifeIndex = 10;
    static constexpr int kDemoPotionCount = 12;
    static constexpr DemoBought kDemoBought[] = {{kDemoPotionIndex, 25}, {kDemoKnifeIndex, 250}};
    // A bought piece of equipment goes to the first free index from here on.
    static constexpr int16_t kDemoFirstFreeIndex = 16;
    // Each stat point raised costs this many status points, the cost the status window shows.
    static constexpr uint32_t kDemoStatRaiseCost = 2;
    // Whispers to these names are delivered; any other name is not a character of the demo.
    static constexpr std::string_view kDemoWhisperNames[] = {"Brin", "Tamsel"};
    // The cash shop: its first category's catalogue (item id, price) comes with the map, and the
    // call (0x844) opens the shop with these balances.
    struct DemoCashOffer {
        uint16_t id;
        uint32_t price;
    };
    static constexpr DemoCashOffer kDemoCashOffers[] = {{501, 300}, {2201, 1200}, {1201, 2500}};
    static constexpr uint32_t kDemoCash = 25000, kDemoCashPoints = 800;
    static constexpr int32_t kWhirlEffect = 435, kSpinEffect = 986;
    // The low mist of demoWeather.
    static constexpr int32_t kMistEffect = 229;
    // The guide's bolt skill, cast on the jelly when the line ends " : bolts": the client's own
    // skill rows rain one bolt for each of its hits.
    static constexpr uint16_t kGuideBoltSkill = 14;
    static constexpr int16_t kGuideBoltLevel = 3;
    // The plain effects a line ending " : effects" brings: hits and a cast circle on the jelly, heals
    // and level-ups on the player, then the player's status again, which refreshes its icons.
    static constexpr int32_t kJellyEffects[] = {0, 1, 2, 3, 4, 5, 16, 54};
    static constexpr int32_t kPlayerEffects[] = {7, 14, 157, 158};
    static constexpr uint32_t kRefreshedStatus = 951;
    // A line ending " : orbs" sets the player's energy orbs: five fire orbs (kind 3) circle it.
    static constexpr int16_t kDemoOrbKind = 3, kDemoOrbCount = 5;
    static constexpr int32_t kDemoOrbEffect = 735;

    // The player's skills: the demo tree's first page and what the map leg says the player knows.
    // Type 0 is passive; the mend is used at a chosen level; the guard is not learned yet.
    struct DemoSkill {
        uint16_t id;
        std::string_view idName, name;
        int treePosition, maxLevel, level;
        uint32_t type;
        uint16_t needId, needLevel;  // 0: no prerequisite
    };
    static constexpr DemoSkill kDemoSkills[] = {
        {1, "DEMO_BASICS", "Basics", 0, 9, 5, 0, 0, 0},
        {2, "DEMO_SLASH", "Slash", 1, 10, 3, 1, 1, 3},
        {3, "DEMO_MEND", "Mend", 7, 10, 2, 4, 0, 0},
        {4, "DEMO_GUARD", "Guard", 9, 5, 0, 4, 2, 5},
    };
    static constexpr uint16_t kDemoLevelUseSkill = 3;

    LoginServerScript(Leg leg, LoginScriptSettings settings);

    // Takes the bytes the client sent; the answers to every whole packet among them.
    std::string Feed(std::string_view bytes);
    // One line for each packet taken ("packet 0x0064, 55 bytes").
    const std::vector<std::string>& Log() const { return m_log; }
    // Every whole packet taken, its id unscrambled.
    const std::vector<std::string>& Packets() const { return m_packets; }
    // The map leg has been told goodbye (a chat line ending " : bye"): its server closes the
    // connection once the answers are sent.
    bool Closing() const { return m_closing; }

    // The characters the list shows: the demo ones, then those created on this connection.
    std::vector<CHARACTER_INFO> Characters() const;

private:
    std::string Answer(const uint8_t* packet, int length);
    std::string AnswerAccount(uint16_t id, const uint8_t* packet, int length);
    std::string AnswerCharacter(uint16_t id, const uint8_t* packet, int length);
    std::string AnswerMap(uint16_t id, const uint8_t* packet, int length);
    std::string NameOf(uint32_t actorId) const;
    // The map leg's skill list (after the short-cut slots, so the bars refresh with it) and a raise.
    std::string DemoSkillList() const;
    std::string JoinDemoParty(const uint8_t* packet, int length) const;
    std::string RaiseSkill(uint16_t skillId);
    // The map leg's answers to the character list, a stat raise, a whisper, an emotion and a deal.
    std::string LeaveForCharacterList(const uint8_t* packet, int length) const;
    std::string RaiseStat(uint16_t code);
    std::string AnswerWhisper(const uint8_t* packet, int length) const;
    std::string Emote(uint8_t emotion) const;
    std::string BuyGoods(const uint8_t* packet, int length);
    std::string SellGoods(const uint8_t* packet, int length);
    std::string CharacterListPackets();
    std::string NextPage();
    std::string Accept() const;

    Leg m_leg;
    LoginScriptSettings m_settings;
    std::string m_pending;      // received bytes not yet framed
    CPacketIdGenerator m_ids;   // each packet's id comes scrambled by the next value
    bool m_idRestored = false;  // the first pending packet's id is already unscrambled
    std::vector<CHARACTER_INFO> m_created;
    int m_pagesSent = 0;
    std::vector<std::string> m_log;
    std::vector<std::string> m_packets;
    // The map leg: the cell it last gave the player, the client's last tick, the goodbye.
    int m_playerX = kStartX, m_playerY = kStartY;
    uint32_t m_tick = kServerTime;
    bool m_closing = false;
    // The player's skill levels and points, which raises change.
    std::map<int, int> m_skillLevels;
    uint32_t m_skillPoints = 0;
    // The player's money, stats, status points and what it carries (inventory index to count),
    // which deals and raises change.
    uint32_t m_money = 0;
    uint8_t m_stats[6] = {};
    uint32_t m_statusPoints = 0;
    std::map<int, int> m_carried;
    int16_t m_nextFreeIndex = kDemoFirstFreeIndex;
};
