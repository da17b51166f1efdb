// The packets a login peer sends: the account, character and map servers' answers.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "context/character_info.h"

// A demo character: every field set to a value of its own, so a test can tell the fields apart.
CHARACTER_INFO DemoCharacter(uint8_t slot, std::string_view name, std::string_view mapName = "demo.gat");
void WriteCharacterInfo(std::string& out, const CHARACTER_INFO& c);

// A character server of the login answer.
struct CharServerFixture {
    uint32_t ip;  // network byte order
    uint16_t port;
    std::string name;
    uint16_t userCount = 0;
    uint16_t state = 0;
    uint16_t isNew = 0;
};

struct MapStateFixture {
    uint32_t state;
    std::string mapName;
};

namespace login_packets {

// A packet of the id with the body behind it; variable packets carry their total length after the id.
std::string Fixed(uint16_t id, std::string_view body);
std::string Variable(uint16_t id, std::string_view body);

std::string LoginAccept(uint32_t loginId1, uint32_t accountId, uint32_t loginId2, uint8_t sex,
                        const std::vector<CharServerFixture>& servers);
std::string LoginRefuse(uint8_t code, std::string_view text);
std::string Challenge(std::string_view challenge);
// The character lists; the billing block is left zero.
std::string CharacterList(const std::vector<CHARACTER_INFO>& records);
std::string CharacterListPage(const std::vector<CHARACTER_INFO>& records);
std::string CharacterListEx(const std::vector<CHARACTER_INFO>& records);
std::string SlotInfo(uint8_t normal, uint8_t premium, uint8_t billing, uint8_t creatable, uint8_t playable);
std::string PageCount(uint32_t pages);
std::string SecondPasswordState(uint32_t value, uint32_t seed, uint16_t result);
std::string CharacterCreated(const CHARACTER_INFO& record);
std::string ZoneServerAddress(uint32_t charId, std::string_view mapName, uint32_t ip, uint16_t port);
std::string ZoneAccept(uint32_t serverTime, int x, int y, int dir);
std::string ZoneStates(const std::vector<MapStateFixture>& states);
// Packets of a byte code at offset 2 (0x6c, 0x6e, 0x70, 0x81, ...), and of u32 fields after the id.
std::string ByteCode(uint16_t id, uint8_t code);
std::string Words(uint16_t id, const std::vector<uint32_t>& words);

}  // namespace login_packets
