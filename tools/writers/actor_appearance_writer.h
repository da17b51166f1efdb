// The map server's actor appearance packets (standing entries, spawns and move entries of all 22
// ids), written field by field for tests and seeds.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game_packets {

// The values of one appearance; a packet writes the ones its layout has, with its widths.
struct Appearance {
    uint8_t type = 0;
    uint32_t actorId = 0;
    uint16_t speed = 0, body = 0, health = 0;
    uint32_t effect = 0;
    uint16_t job = 0, hair = 0;
    uint32_t weapon = 0;
    uint16_t acc1 = 0, shield = 0, acc2 = 0, acc3 = 0, hairPalette = 0, bodyPalette = 0, headDir = 0;
    uint32_t guild = 0;
    uint16_t emblem = 0, stateValue = 0;
    uint32_t options = 0;
    uint8_t stance = 0, sex = 0;
    uint8_t cells[6] = {};  // 3 packed cell bytes, or 6 of move data
    uint8_t xSize = 0, ySize = 0, posture = 0;
    uint16_t level = 0, textStyle = 0, robe = 0;
    uint32_t moveTime = 0, maxHp = 0, hp = 0;
    uint8_t gauge = 0;
    std::string name;  // variable packets only, after the fixed part
};

// The packet of the id; a variable one is its fixed part and the name, or `length` bytes when not 0
// (cut or zero-padded, the length field saying so). Fields past the end are left out.
std::string ActorAppearance(uint16_t id, const Appearance& values, size_t length = 0);

// A standing entry (0x857) for an actor of the type and job on the cell, facing south, at level 1.
std::string StandingActor(uint8_t type, uint32_t id, uint16_t job, int x, int y, std::string_view name);

}  // namespace game_packets
