// The map leg of the login servers: the zone entry, then a small world around the player, who
// carries three statuses, walks, chats, asks names and talks to the guide, who guards the jelly,
// which strikes at the player when told "grr"; a guild's flag stands near, and the player belongs to
// that guild. Chat lines ask for the player's timers, death and revival.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "game/packed_cells.h"
#include "writers/actor_appearance_writer.h"
#include "writers/actor_state_packet_writer.h"
#include "writers/byte_writer.h"
#include "writers/chat_packet_writer.h"
#include "writers/community_packet_writer.h"
#include "writers/companion_packet_writer.h"
#include "writers/demo_guild_packets.h"
#include "writers/game_packet_writer.h"
#include "writers/item_list_packet_writer.h"
#include "writers/login_packet_writer.h"
#include "writers/login_server_script.h"
#include "writers/quest_packet_writer.h"

namespace {

uint32_t MapLegU32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// The guild flag's standing entry: its guild split over accessories 2 and 3, its emblem version;
// facing north, its emblem side is the one the camera sees.
std::string GuildFlag() {
    using Script = LoginServerScript;
    constexpr uint8_t kFlagType = 6;
    game_packets::Appearance values;
    values.type = kFlagType;
    values.actorId = Script::kFlagId;
    values.job = Script::kFlagJob;
    values.acc2 = uint16_t(Script::kFlagGuild >> 16);
    values.acc3 = uint16_t(Script::kFlagGuild & 0xFFFF);
    values.guild = Script::kFlagGuild;
    values.emblem = Script::kFlagEmblemVersion;
    values.level = 1;
    PackCellDir(Script::kFlagX, Script::kFlagY, 4, values.cells);
    return game_packets::ActorAppearance(0x857, values);
}

// The guide's goods when it is a shop (0xc6): 11-byte records of both prices, type and item id.
std::string GuideGoods() {
    ByteWriter out;
    out.U16(0xc6);
    out.U16(uint16_t(4 + 11 * std::size(LoginServerScript::kDemoGoods)));
    for (const auto& goods : LoginServerScript::kDemoGoods) {
        out.I32(goods.price);
        out.I32(goods.price);
        out.U8(goods.type);
        out.U16(goods.id);
    }
    return out.Str();
}

// What the guide buys of the player's (0xc7): 10-byte records of inventory index and both prices.
std::string GuideBuying() {
    ByteWriter out;
    out.U16(0xc7);
    out.U16(uint16_t(4 + 10 * std::size(LoginServerScript::kDemoBought)));
    for (const auto& bought : LoginServerScript::kDemoBought) {
        out.U16(uint16_t(bought.index));
        out.I32(bought.price);
        out.I32(bought.price);
    }
    return out.Str();
}

// The player's made-up statuses, whose icons the demo's scripts name (one only in their third pass).
std::string DemoStatuses(uint32_t playerId) {
    std::string statuses;
    for (uint32_t status : {950u, LoginServerScript::kRefreshedStatus, 952u})
        statuses += chat_packets::Fixed(0x196, 9, {{2, 2, status}, {4, 4, playerId}, {8, 1, 1}});
    return statuses;
}

// The guide's protective link to the jelly: a band between the two.
std::string GuideLink() {
    using Script = LoginServerScript;
    return chat_packets::Fixed(0x1cf, 28, {{2, 4, Script::kGuideId}, {6, 4, Script::kJellyId}});
}

// The cash shop's first category (0x8ca): 6-byte records of item id and price.
std::string DemoCashCatalogue() {
    ByteWriter out;
    out.U16(0x8ca);
    out.U16(uint16_t(8 + 6 * std::size(LoginServerScript::kDemoCashOffers)));
    out.U16(uint16_t(std::size(LoginServerScript::kDemoCashOffers)));
    out.U16(0);
    for (const auto& offer : LoginServerScript::kDemoCashOffers) {
        out.U16(offer.id);
        out.I32(int32_t(offer.price));
    }
    return out.Str();
}

// A plain effect on an actor (0x1f3).
std::string ActorEffect(uint32_t actorId, int32_t effectId) {
    return chat_packets::Fixed(0x1f3, 10, {{2, 4, actorId}, {6, 4, uint32_t(effectId)}});
}

// The peer's plain effects: the hits and a cast circle on the jelly, the heals and level-ups on the
// player, then one of its statuses again, which refreshes its status icons.
std::string DemoEffects(uint32_t playerId) {
    using Script = LoginServerScript;
    std::string effects;
    for (int32_t effect : Script::kJellyEffects) effects += ActorEffect(Script::kJellyId, effect);
    for (int32_t effect : Script::kPlayerEffects) effects += ActorEffect(playerId, effect);
    return effects +
           chat_packets::Fixed(0x196, 9, {{2, 2, Script::kRefreshedStatus}, {4, 4, playerId}, {8, 1, 1}});
}

// The player's energy orbs (0x8cf).
std::string DemoOrbs(uint32_t playerId) {
    using Script = LoginServerScript;
    return chat_packets::Fixed(
        0x8cf, 10,
        {{2, 4, playerId}, {6, 2, uint32_t(Script::kDemoOrbKind)}, {8, 2, uint32_t(Script::kDemoOrbCount)}});
}

// The player's attack on the jelly, answered as a map server would: a hit with its damage from within
// reach, otherwise the refusal that has the client come within reach first. Other targets get nothing.
std::string PlayerAttack(uint32_t targetId, int32_t playerX, int32_t playerY, uint32_t tick) {
    using Script = LoginServerScript;
    if (targetId != Script::kJellyId) return {};
    constexpr int16_t kReach = 1;
    if (std::abs(playerX - Script::kJellyX) > kReach || std::abs(playerY - Script::kJellyY) > kReach)
        return game_packets::AttackOutOfRange(targetId, int16_t(Script::kJellyX), int16_t(Script::kJellyY),
                                              int16_t(playerX), int16_t(playerY), kReach);
    constexpr int32_t kAttackDelay = 432, kHitDelay = 288, kLeastDamage = 8;
    const int32_t damage = kLeastDamage + int32_t(tick % 9);
    return game_packets::ActorAction(Script::kAccountId, targetId, tick, kAttackDelay, kHitDelay, damage, 1,
                                     0);
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The jelly's blow at the player, which it remarks on in its talk line.
std::string JellyAttack(uint32_t tick) {
    using Script = LoginServerScript;
    constexpr int32_t kAttackDelay = 864, kHitDelay = 288, kDamage = 3;
    return game_packets::ActorAction(Script::kJellyId, Script::kAccountId, tick, kAttackDelay, kHitDelay,
                                     kDamage, 1, 0);
}

// The siege map (0x199 of kind 3), then the guild member standing beside the player: a character
// of the player's looks carrying the flag's guild and emblem.
std::string SiegeMap() {
    using Script = LoginServerScript;
    constexpr uint16_t kSiegeKind = 3;
    game_packets::Appearance values;
    values.actorId = Script::kSiegeMemberId;
    values.hair = 1;
    values.sex = Script::kSex;
    values.guild = Script::kFlagGuild;
    values.emblem = Script::kFlagEmblemVersion;
    values.level = 10;
    PackCellDir(Script::kSiegeMemberX, Script::kSiegeMemberY, 4, values.cells);
    return chat_packets::Fixed(0x199, 4, {{2, 2, kSiegeKind}}) + game_packets::ActorAppearance(0x857, values);
}

// The player's states with the blindness bit of its health word.
std::string BlindPlayer(uint32_t playerId) {
    constexpr int16_t kBlind = 0x10;
    return game_packets::ActorStates229(playerId, 0, kBlind, 0, 0);
}

// The map rules a chat line asks for: a siege map, a blind player; nothing for any other line.
std::string MapRuleRoad(std::string_view line) {
    if (EndsWith(line, " : siege")) return SiegeMap();
    if (EndsWith(line, " : blind")) return BlindPlayer(LoginServerScript::kAccountId);
    return {};
}

// The guide's bolts on the jelly, one hit for each level: type 8 keeps the hit count.
std::string GuideBolts(uint32_t tick) {
    using Script = LoginServerScript;
    constexpr int32_t kBoltDamage = 30;
    constexpr uint8_t kMultiHitAction = 8;
    return game_packets::SkillDamage(Script::kGuideBoltSkill, Script::kGuideId, Script::kJellyId, tick,
                                     kBoltDamage, Script::kGuideBoltLevel, Script::kGuideBoltLevel,
                                     kMultiHitAction);
}

// Two friends of the demo character, both away; Tamsel, a smith, made the player's blade.
const community_packets::Friend kDemoFriends[] = {{2000021, 150021, "Brin"}, {2000022, 150022, "Tamsel"}};
const community_packets::Friend& kDemoSmith = kDemoFriends[1];

InventoryItem DemoItem(int16_t index, int32_t id, uint32_t type, int32_t count,
                       std::initializer_list<int32_t> cards = {}) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.SetItemId(id);
    item.m_type = type;
    item.m_num = count;
    item.m_isIdentified = 1;
    std::copy(cards.begin(), cards.end(), item.m_slot);
    return item;
}

// What the player carries: a potion stack, a card pinned to the personal tab, the almanac, and
// equipment of each kind the description window tells apart: a knife with two cards, a blade the smith
// made and a named one, an unidentified cap beside a worn one, and a pet egg.
std::string DemoInventory() {
    using Script = LoginServerScript;
    constexpr uint32_t kWeapon = 4, kArmour = 5, kCard = 6, kEgg = 7, kOther = 3, kHead = 256, kHand = 2;
    InventoryItem pinned = DemoItem(4, 4102, kCard, 1);
    pinned.m_extraFlag = 1;
    const std::vector<InventoryItem> stacks = {
        DemoItem(Script::kDemoPotionIndex, Script::kDemoPotionItem, 0, Script::kDemoPotionCount),
        DemoItem(3, 4101, kCard, 1), pinned, DemoItem(5, 7010, kOther, 1)};
    InventoryItem knife = DemoItem(Script::kDemoKnifeIndex, 1201, kWeapon, 1, {4101, 4102});
    knife.m_refiningLevel = 4;
    InventoryItem made =
        DemoItem(11, 1202, kWeapon, 1,
                 {255, 0, int32_t(kDemoSmith.charId & 0xFFFF), int32_t(kDemoSmith.charId >> 16)});
    InventoryItem named = DemoItem(12, 1202, kWeapon, 1, {254, 0, 0, 0});
    InventoryItem odd = DemoItem(13, 2201, kArmour, 1);
    odd.m_isIdentified = 0;
    InventoryItem worn = DemoItem(14, 2201, kArmour, 1);
    worn.m_wearState = kHead;
    std::vector<InventoryItem> equipment = {knife, made, named, odd, worn, DemoItem(15, 9010, kEgg, 1)};
    for (InventoryItem& item : equipment)
        item.m_location = item.m_type == kWeapon ? kHand : item.m_type == kArmour ? kHead : 0;
    return item_packets::ItemList(0x991, "", ItemRecordLayout::Stack24, stacks) +
           item_packets::ItemList(0x992, "", ItemRecordLayout::Equipment, equipment);
}

// A skill of the player as the skill list and a raise's answer carry it.
PlayerSkillInfo DemoSkillRecord(const LoginServerScript::DemoSkill& demo, int level) {
    constexpr uint32_t kSpPerLevel = 3;
    PlayerSkillInfo skill;
    skill.m_skillId = demo.id;
    skill.m_type = demo.type;
    skill.m_level = level;
    skill.m_spCost = demo.type == 0 ? 0 : kSpPerLevel * uint32_t(level);
    skill.m_attackRange = demo.type == 1 ? 2 : 0;
    skill.m_isUpgradable = level < demo.maxLevel ? 1 : 0;
    skill.m_skillName = demo.idName;
    return skill;
}

// The short-cut bars' slots (kind 1 skill, 0 item; id; use level): the slash, the mend and the
// potion on the first row, the potion and the mend on the quick-slot bar.
std::string DemoShortcuts() {
    using Script = LoginServerScript;
    constexpr size_t kSlotsAt = 2, kSlotSize = 7, kQuickSlotsAt = kSlotsAt + 36 * kSlotSize;
    return chat_packets::Fixed(0x7d9, 268,
                               {{kSlotsAt, 1, 1},
                                {kSlotsAt + 1, 4, 2},
                                {kSlotsAt + 5, 2, 3},
                                {kSlotsAt + kSlotSize, 1, 1},
                                {kSlotsAt + kSlotSize + 1, 4, Script::kDemoLevelUseSkill},
                                {kSlotsAt + kSlotSize + 5, 2, 2},
                                {kSlotsAt + 2 * kSlotSize + 1, 4, Script::kDemoPotionItem},
                                {kQuickSlotsAt + 1, 4, Script::kDemoPotionItem},
                                {kQuickSlotsAt + kSlotSize, 1, 1},
                                {kQuickSlotsAt + kSlotSize + 1, 4, Script::kDemoLevelUseSkill},
                                {kQuickSlotsAt + kSlotSize + 5, 2, 1}});
}

// The friend page of the party button lists the friends.
std::string DemoFriends() {
    return community_packets::FriendList({std::begin(kDemoFriends), std::end(kDemoFriends)});
}

// Two of the catalogue's quests under way, with hunts and an end date, and one resting: the quest
// window's progress page lists them and their details show the kills and when they end.
std::string DemoQuests() {
    constexpr int32_t kEndOf2027 = 1830297540;
    return quest_packets::QuestList({{7004, 1}, {7005, 1}, {7002, 0}}) +
           quest_packets::QuestDetails(
               {{7004, kEndOf2027, {{1060, 3, "Moss Beetle"}}},
                {7005, kEndOf2027, {{1061, 1, "Thorn Hound"}, {1060, 4, "Moss Beetle"}}}});
}

// The demo's party: Brin, one of the two friends, leads it and invites the player.
constexpr uint32_t kPartyLeaderId = 2000021, kDemoPartyId = 5101;
constexpr std::string_view kDemoPartyName = "Meadow Wanderers";

std::string PartyInvitation() {
    return community_packets::Fixed(0x2c6, 30, {{2, 4, kDemoPartyId}}, {{6, kDemoPartyName}});
}

// The player's timers: the server's half-hour countdown at the top of the screen (kind 2 counts down
// to now less the seconds) and the first status, timed anew: ten minutes left of twenty, so its
// icon's clock stands half run.
std::string PlayerTimers(uint32_t playerId) {
    constexpr uint8_t kCountdownKind = 2;
    constexpr int32_t kCountdownSeconds = -1800;
    constexpr uint32_t kTimedStatus = 950, kTotalMs = 1200000, kLeftMs = 600000;
    return chat_packets::Fixed(0x1b1, 7, {{2, 1, kCountdownKind}, {3, 4, uint32_t(kCountdownSeconds)}}) +
           chat_packets::Fixed(
               0x983, 29,
               {{2, 2, kTimedStatus}, {4, 4, playerId}, {8, 1, 1}, {9, 4, kTotalMs}, {13, 4, kLeftMs}});
}

// What a chat line asks of the player's own state: its timers, its death ("fall") or its revival
// ("rise"); empty for any other line.
std::string PlayerStateAnswer(std::string_view line, uint32_t playerId) {
    constexpr uint8_t kDied = 1;
    if (EndsWith(line, " : timers")) return PlayerTimers(playerId);
    if (EndsWith(line, " : fall")) return game_packets::ActorVanish(playerId, kDied);
    if (EndsWith(line, " : rise")) return chat_packets::Fixed(0x148, 8, {{2, 4, playerId}});
    return {};
}

}  // namespace

// An accepted invitation makes the player a member: the party's list names both.
std::string LoginServerScript::JoinDemoParty(const uint8_t* packet, int length) const {
    if (length < 7 || MapLegU32(packet + 2) != kDemoPartyId || packet[6] == 0) return {};
    const std::string map(kMapName);
    return community_packets::PartyList(
        kDemoPartyName, {{kPartyLeaderId, "Brin", map, 0}, {kAccountId, Characters()[0].name, map, 1}});
}

std::string LoginServerScript::DemoSkillList() const {
    std::vector<PlayerSkillInfo> skills;
    for (const DemoSkill& demo : kDemoSkills)
        skills.push_back(DemoSkillRecord(demo, m_skillLevels.at(demo.id)));
    return companion_packets::SkillList(0x10f, skills);
}

// A raise the player applied: the skill one level up and a point less, while points last.
std::string LoginServerScript::RaiseSkill(uint16_t skillId) {
    constexpr uint16_t kSkillPointsParam = 12;
    const auto* demo = std::find_if(std::begin(kDemoSkills), std::end(kDemoSkills),
                                    [skillId](const DemoSkill& d) { return d.id == skillId; });
    if (demo == std::end(kDemoSkills) || m_skillPoints == 0) return {};
    int& level = m_skillLevels[skillId];
    if (level >= demo->maxLevel) return {};
    ++level;
    --m_skillPoints;
    const PlayerSkillInfo skill = DemoSkillRecord(*demo, level);
    return chat_packets::Fixed(0x10e, 11,
                               {{2, 2, skillId},
                                {4, 2, uint32_t(level)},
                                {6, 2, skill.m_spCost},
                                {8, 2, uint32_t(skill.m_attackRange)},
                                {10, 1, uint32_t(skill.m_isUpgradable)}}) +
           chat_packets::Fixed(0xb0, 8, {{2, 2, kSkillPointsParam}, {4, 4, m_skillPoints}});
}

std::string LoginServerScript::NameOf(uint32_t actorId) const {
    if (actorId == kGuideId) return "Guide";
    if (actorId == kJellyId) return "Jelly";
    for (const CHARACTER_INFO& c : Characters())
        if (c.charId == actorId) return c.name;
    for (const community_packets::Friend& f : kDemoFriends)
        if (f.charId == actorId) return f.name;
    return {};
}

std::string LoginServerScript::AnswerMap(uint16_t id, const uint8_t* packet, int length) {
    constexpr uint8_t kNpcType = 6, kMonsterType = 5;
    switch (id) {
        case 0x87c: return login_packets::ZoneAccept(kServerTime, kStartX, kStartY, kStartDir);
        case 0x7d: {
            std::string world =
                game_packets::StandingActor(kNpcType, kGuideId, kGuideJob, kGuideX, kGuideY, "Guide") +
                game_packets::StandingActor(kMonsterType, kJellyId, kJellyJob, kJellyX, kJellyY, "Jelly") +
                DemoStatuses(kAccountId) + GuideLink() + GuildFlag() + DemoInventory() + DemoShortcuts() +
                DemoSkillList() + DemoCashCatalogue() + DemoFriends() + DemoQuests();
            if (m_settings.demoWeather) world += ActorEffect(kAccountId, kMistEffect);
            return world;
        }
        case 0x35f: m_tick = MapLegU32(packet + 2); return game_packets::ServerTick(m_tick);
        case 0x437: {
            int32_t x = 0, y = 0, direction = 0;
            DecodeCellDir(packet + 2, x, y, direction);
            const std::string move = game_packets::PlayerMove(m_playerX, m_playerY, x, y, m_tick);
            m_playerX = x;
            m_playerY = y;
            return move;
        }
        // The player belongs to the guild of the flag: the information answer tells so, and the guild
        // window's pages ask for the lists when the game mode starts.
        case 0x14d: return demo_guild::PageRights();
        case 0x14f: return demo_guild::Lists(MapLegU32(packet + 2), kFlagGuild, kFlagEmblemVersion);
        // A room asked for is always made: the player's client opens its window.
        case 0xd5: return chat_packets::Fixed(0xd6, 3, {{2, 1, 0}});
        case 0x112: return RaiseSkill(uint16_t(packet[2] | packet[3] << 8));
        case 0x369: return PlayerAttack(MapLegU32(packet + 2), m_playerX, m_playerY, m_tick);
        case 0xf3: {
            const auto* text = reinterpret_cast<const char*>(packet + 4);
            const std::string line(text, strnlen(text, static_cast<size_t>(length - 4)));
            m_closing = EndsWith(line, " : bye");
            const std::string echo = chat_packets::WithText(0x8e, 4, line);
            if (EndsWith(line, " : potion"))
                return echo + chat_packets::Fixed(0x1c8, 13,
                                                  {{4, 2, kDemoPotionItem}, {6, 4, kAccountId}, {12, 1, 1}});
            const uint16_t skill = EndsWith(line, " : whirl")  ? kGuideWhirlSkill
                                   : EndsWith(line, " : spin") ? kGuideSpinSkill
                                                               : 0;
            if (EndsWith(line, " : bolts")) return echo + GuideBolts(m_tick);
            if (EndsWith(line, " : shop")) return echo + chat_packets::Fixed(0xc4, 6, {{2, 4, kGuideId}});
            if (EndsWith(line, " : effects")) return echo + DemoEffects(kAccountId);
            if (EndsWith(line, " : orbs")) return echo + DemoOrbs(kAccountId);
            if (EndsWith(line, " : party")) return echo + PartyInvitation();
            if (std::string own = PlayerStateAnswer(line, kAccountId); !own.empty()) return echo + own;
            if (EndsWith(line, " : grr")) return echo + JellyAttack(m_tick);
            if (std::string rule = MapRuleRoad(line); !rule.empty()) return echo + rule;
            if (skill == 0) return echo;
            // Level -2: the skill shows no use effect of its own, only the one its script names.
            constexpr int16_t kWithoutUseEffect = -2;
            constexpr uint8_t kSkillHitAction = 6;
            return echo + game_packets::SkillDamage(skill, kGuideId, kGuideId, m_tick, 0, kWithoutUseEffect,
                                                    1, kSkillHitAction);
        }
        case 0xc5:
            if (length <= 6) return {};
            return packet[6] == 0 ? GuideGoods() : GuideBuying();
        case 0xc8: return BuyGoods(packet, length);
        case 0xc9: return SellGoods(packet, length);
        case 0xb2: return LeaveForCharacterList(packet, length);
        case 0xbb: return RaiseStat(uint16_t(packet[2] | packet[3] << 8));
        case 0x96: return AnswerWhisper(packet, length);
        case 0xbf: return Emote(packet[2]);
        case 0x2c7: return JoinDemoParty(packet, length);
        // An equip is granted at the place asked for.
        case 0x998:
            if (length < 8) return {};
            return chat_packets::Fixed(
                0x999, 11, {{2, 2, uint32_t(packet[2] | packet[3] << 8)}, {4, 4, MapLegU32(packet + 4)}});
        // A quest switched on or off is switched as asked.
        case 0x2b6:
            if (length < 7) return {};
            return chat_packets::Fixed(0x2b7, 7, {{2, 4, MapLegU32(packet + 2)}, {6, 1, packet[6]}});
        // A drop is taken as asked: the pieces leave the inventory.
        case 0x8a3:
            if (length < 6) return {};
            return chat_packets::Fixed(
                0xaf, 6,
                {{2, 2, uint32_t(packet[2] | packet[3] << 8)}, {4, 2, uint32_t(packet[4] | packet[5] << 8)}});
        // A quit request is granted at once.
        case 0x18a: return chat_packets::Fixed(0x18b, 4, {{2, 2, 0}});
        case 0x844: return chat_packets::Fixed(0x845, 10, {{2, 4, kDemoCash}, {6, 4, kDemoCashPoints}});
        case 0x888:
        case 0x368: {
            const uint32_t actorId = MapLegU32(packet + 2);
            const std::string name = NameOf(actorId);
            if (name.empty()) return {};
            return game_packets::ActorName(id == 0x888 ? 0x95 : 0x194, actorId, name);
        }
        case 0x90: {
            const uint32_t npcId = MapLegU32(packet + 2);
            if (npcId != kGuideId) return {};
            const std::string line = chat_packets::WithText(0xb4, 8, kGuideLine, {{4, 4, npcId}}, false);
            return line + chat_packets::Fixed(0xb6, 6, {{2, 4, npcId}});
        }
        default: return {};
    }
}
