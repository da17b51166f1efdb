// The server packets a recording starts with at time 0, built from the context: the map type and
// the three skill lists, which the windows and the world only take in through their packets.
#pragma once
#include <cstdint>
#include <vector>

#include "context/skill_lists.h"

// The map type packet (0x1d6, 4 bytes).
void MakeReplayMapPropertyPacket(std::vector<uint8_t>& out);
// The skill-list packet of that id from the player's (0x10f), the homunculus' (0x235) or the
// mercenary's (0x29d) list; empty for any other id.
void MakeReplaySkillListPacket(std::vector<uint8_t>& out, uint16_t packetId);
// A skill-list packet of that id from the list, in the layout the skill-list handler reads.
void MakeSkillListPacket(std::vector<uint8_t>& out, uint16_t packetId, const CSkillLists::SkillList& skills);
