// The map server's packets about one actor in view (its leaving, emotion, look, states, side,
// balloon style, the attack out of range, the progress gauge) and the map marks.
#pragma once
#include <cstdint>
#include <string>

namespace game_packets {

std::string ActorVanish(uint32_t actorId, uint8_t reason);
std::string ActorEmotion(uint32_t actorId, uint8_t emotion);
std::string ActorLook(uint32_t actorId, uint8_t type, uint8_t value);
// 0x119 with 16-bit states, or 0x229 with a 32-bit effect state.
std::string ActorStates(uint32_t actorId, int16_t body, int16_t health, int16_t effect, uint8_t stance);
std::string ActorStates229(uint32_t actorId, int16_t body, int16_t health, int32_t effect, uint8_t stance);
std::string AttackOutOfRange(uint32_t targetId, int16_t targetX, int16_t targetY, int16_t playerX,
                             int16_t playerY, int16_t range);
std::string ActorBattleSide(uint32_t actorId, uint8_t side);
std::string ActorBalloonStyle(uint32_t actorId, uint16_t style);
std::string ProgressStart(int32_t seconds);
std::string ProgressStop();
std::string Compass(uint32_t type, int32_t x, int32_t y, uint8_t markId, uint32_t colour);
std::string NpcQuestMark(uint32_t npcId, int16_t x, int16_t y, uint16_t effect, uint16_t icon);

}  // namespace game_packets
