// Seeds of the game packet target for the player's parameters, NPC talk and shops, vending, the cash
// shop and the party: one with real values per id, some in sequences that open a window and close
// it again, from the stream.
#include <string>
#include <string_view>
#include <vector>

#include "seeds.h"
#include "writers/chat_packet_writer.h"

namespace {

using chat_packets::Fixed;
using chat_packets::WithText;

// The target's choice bytes: the stream, without the greeting wait, in pieces of 64 bytes.
const std::string kStreamHead("\x00\x3f", 2);

// The packet with a text written over its bytes from at.
std::string With(std::string packet, size_t at, std::string_view text) {
    // The packet is taken by value, so calls can be nested to fill several fields. The length
    // stays the same only while at plus the text's size is within the packet: a longer text makes
    // it grow, and an at beyond the end throws. No terminator is added.
    return packet.replace(at, text.size(), text);
}

// A vending record: price, count, index, type, item id, identified, then zeroes.
std::string VendingRecord(uint32_t price, uint16_t count, uint16_t index, uint16_t itemId) {
    // Each triple is offset, width and value. A record has no packet id, so 0 is passed and the
    // price is written from offset 0 over it. The named fields end at byte 12 of 22.
    return Fixed(0, 22, {{0, 4, price}, {4, 2, count}, {6, 2, index}, {8, 1, 2}, {9, 2, itemId}, {11, 1, 1}});
}

// Each entry becomes an input of its own, so no parameter depends on an earlier one. The value
// 0x80000000 has just the top bit set, which is the lowest number when read as signed 32 bits.
std::vector<std::string> ParamSeeds() {
    return {
        Fixed(0xb0, 8, {{2, 2, 24}, {4, 4, 9500}}),
        Fixed(0xb0, 8, {{2, 2, 11}, {4, 4, 42}}),
        Fixed(0xb0, 8, {{2, 2, 4}, {4, 4, 0x80000000}}),
        Fixed(0xb1, 8, {{2, 2, 20}, {4, 4, 125000}}),
        Fixed(0xbc, 6, {{2, 2, 13}, {4, 1, 1}, {5, 1, 55}}),
        Fixed(0xbd, 44, {{2, 2, 12}, {4, 1, 30}, {5, 1, 3}, {16, 2, 120}, {42, 2, 5}}),
        Fixed(0xbe, 5, {{2, 2, 33}, {4, 1, 4}}),
        Fixed(0x141, 14, {{2, 4, 15}, {6, 4, 50}, {10, 4, 7}}),
        Fixed(0x214, 42, {{2, 1, 40}, {14, 2, 180}, {38, 2, 150}}),
    };
}

std::vector<std::string> NpcSeeds() {
    // The four packets are joined into one input so that they arrive in order, and all carry the
    // same NPC id, 110000. The doubled and the trailing colon leave empty pieces when the menu
    // text is split at colons.
    const std::string talk =
        WithText(0xb4, 8, "Fair winds, stranger.", {{4, 4, 110000}}) + Fixed(0xb5, 6, {{2, 4, 110000}}) +
        WithText(0xb7, 8, "Rest::Trade:Leave:", {{4, 4, 110000}}) + Fixed(0xb6, 6, {{2, 4, 110000}});
    // The lone 0xb6 after the talk closes a dialogue that this input never opened. Several names
    // fill their room to the last byte: the 16 letters at offset 2 of packet 0x145 end at byte 17,
    // right before the 255 at 18, so a reader finds no terminator between them.
    return {
        talk,
        Fixed(0xb6, 6, {{2, 4, 110000}}),
        With(With(Fixed(0x11c, 68, {{2, 2, 27}}), 4, "harbour_a"), 36, "sixteen_letters!"),
        Fixed(0x11e, 3, {{2, 1, 0}}),
        Fixed(0x142, 6, {{2, 4, 110000}}),
        With(Fixed(0x145, 19, {{18, 1, 255}}), 2, "lighthouse_keepe"),
        With(Fixed(0x1b3, 67, {{66, 1, 2}}), 2, "a_longer_name_than_sixteen_bytes"),
        Fixed(0xc4, 6, {{2, 4, 110000}}) +
            Fixed(0xc6, 15, {{2, 2, 15}, {4, 4, 120}, {8, 4, 100}, {13, 2, 7501}}) +
            Fixed(0xca, 3, {{2, 1, 0}}),
        Fixed(0xc7, 14, {{2, 2, 14}, {4, 2, 2}, {6, 4, 40}}) + Fixed(0xcb, 3, {{2, 1, 1}}),
    };
}

std::vector<std::string> VendingSeeds() {
    // Two records of 22 bytes make 44. The packets that carry them give their whole length at
    // offset 2, 12 + 44 = 56 for 0x800 and 8 + 44 = 52 for 0x136, so the length follows when a
    // record is added here. A length of 8 means a header with no records.
    const std::string goods = VendingRecord(500, 3, 2, 7701) + VendingRecord(90, 1, 5, 7702);
    return {
        Fixed(0x12d, 4, {{2, 2, 20}}),
        With(Fixed(0x131, 86, {{2, 4, 7001}}), 6, std::string(80, 'T')),
        Fixed(0x132, 6, {{2, 4, 7001}}),
        Fixed(0x800, 12, {{2, 2, uint32_t(12 + goods.size())}, {4, 4, 7001}}) + goods,
        Fixed(0x133, 8, {{2, 2, 8}, {4, 4, 7001}}),
        Fixed(0x136, 8, {{2, 2, uint32_t(8 + goods.size())}}) + goods +
            Fixed(0x137, 6, {{2, 2, 2}, {4, 2, 3}}) + Fixed(0x136, 8, {{2, 2, 8}}),
        Fixed(0x135, 7, {{2, 2, 2}, {4, 2, 1}, {6, 1, 4}}),
        Fixed(0x845, 10, {{2, 4, 1200}, {6, 4, 30}}) + Fixed(0x8d3, 10, {{2, 4, 1100}}) +
            Fixed(0x849, 16, {{6, 2, 8}, {8, 4, 700}}) + Fixed(0x845, 10),
    };
}

// The 24 letters P run from offset 6 to the end of the 30-byte packet, leaving no terminator.
// Packet 0x80e has values in the millions, which need its 4-byte fields, while 0x106 has only 2
// bytes for each of its values.
std::vector<std::string> PartySeeds() {
    return {
        Fixed(0xfa, 3, {{2, 1, 0}}),
        With(Fixed(0xfd, 27, {{26, 1, 8}}), 2, "Corvina"),
        With(Fixed(0x2c5, 30, {{26, 4, 2}}), 2, "Corvina"),
        With(Fixed(0xfe, 30, {{2, 4, 88}}), 6, "Lanterns"),
        With(Fixed(0x2c6, 30, {{2, 4, 88}}), 6, std::string(24, 'P')),
        Fixed(0x101, 6, {{2, 4, 1}}),
        With(With(With(Fixed(0x104, 79, {{2, 4, 7002}, {6, 4, 1}}), 15, "Lanterns"), 39, "Corvina"), 63,
             "stage.gat"),
        Fixed(0x106, 10, {{2, 4, 7002}, {6, 2, 40}, {8, 2, 0}}),
        Fixed(0x80e, 14, {{2, 4, 7002}, {6, 4, 3000000}, {10, 4, 4000000}}),
        Fixed(0x2e0, 34, {{2, 4, 7002}, {30, 2, 7}, {32, 2, 9}}),
        Fixed(0x107, 10, {{2, 4, 7002}, {6, 2, 11}, {8, 2, 12}}),
        Fixed(0x2df, 36, {{2, 4, 2000001}, {32, 2, 5}, {34, 2, 6}}),
        Fixed(0x1eb, 10, {{2, 4, 7002}, {6, 2, 13}, {8, 2, 14}}),
        With(Fixed(0x1e2, 34, {{2, 4, 2000123}, {6, 4, 150001}}), 10, "Ysolde"),
        With(Fixed(0x1f6, 34, {{2, 4, 2000123}, {6, 4, 150001}}), 10, "Ysolde"),
        Fixed(0x253, 3, {{2, 1, 1}}),
    };
}

}  // namespace

void AddPlayerNpcPartySeeds(SeedSet& seeds) {
    std::vector<std::string>& out = seeds["game_packets"];
    // Seeds are appended because other groups put theirs under the same key, and an assignment
    // would drop them. Each one gets the stream head again, since every input is run by itself.
    for (const auto& group : {ParamSeeds(), NpcSeeds(), VendingSeeds(), PartySeeds()})
        for (const std::string& packet : group) out.push_back(kStreamHead + packet);
}
