// The packets a map server sends in the game, built for tests and fuzz seeds.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game_packets {

// A packet of the id at its registered length (a variable one at its fixed part, its length field
// set), every field zero.
std::string Zeroed(uint16_t id);
// The zone acceptance (0x73) at a cell and direction.
std::string ZoneAccept(uint32_t serverTime, int32_t x, int32_t y, int32_t direction);
std::string ServerTick(uint32_t serverTime);
// The map changes: within the server (0x91) or to another one (0x92) at a dotted address.
std::string MapChange(std::string_view mapFile, int16_t x, int16_t y);
std::string MapServerChange(std::string_view mapFile, int16_t x, int16_t y, uint32_t ipNetworkOrder,
                            uint16_t port);
// Another actor's walk (0x86) and the player's (0x87), with packed cells.
std::string ActorMove(uint32_t id, int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY, uint32_t tick);
std::string PlayerMove(int32_t srcX, int32_t srcY, int32_t dstX, int32_t dstY, uint32_t tick);
// The names: 0x95 and 0x194 with one text, 0x195 with four.
std::string ActorName(uint16_t id, uint32_t actorId, std::string_view name);
std::string ActorNameFull(uint32_t actorId, std::string_view name, std::string_view party,
                          std::string_view guild, std::string_view position);
// A skill's effect on a target with its damage (0x1de): the skill, user, target, server tick, the
// motion times 0, the damage, level, hit count and action type.
std::string SkillDamage(uint16_t skill, uint32_t userId, uint32_t targetId, uint32_t tick, int32_t damage,
                        int16_t level, int16_t hits, uint8_t actionType);

// An attack's hit (0x8c8): attacker, target, server tick, the attacker's and the target's motion
// times, the damage, its hit count and the action type.
std::string ActorAction(uint32_t sourceId, uint32_t targetId, uint32_t tick, int32_t sourceDelay,
                        int32_t targetDelay, int32_t damage, int16_t hits, uint8_t actionType);

}  // namespace game_packets
