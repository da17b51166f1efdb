// Seeds of the game packet target for the item services, single items, mail and auction, the point
// shop and buying stores: one with real values per id, each after the packets that open its windows.
#include <string>
#include <vector>

#include "seeds.h"
#include "writers/chat_packet_writer.h"

namespace {

using chat_packets::Fixed;

// The length is given because the first byte is zero: without it the string would end there and be
// empty. The second byte is 63, which means pieces of 64 bytes.
const std::string kServiceSeedHead("\x00\x3f", 2);

// A variable packet: the id, its length, then the body.
std::string Variable(uint16_t id, const std::string& body) {
    // The length counts its own four header bytes: two records of 8 bytes give 4 + 16 = 20. The
    // field is two bytes wide, so a body may have at most 65531 bytes.
    return Fixed(id, 4, {{2, 2, uint32_t(4 + body.size())}}) + body;
}

// Joins identical records into the body of a list. Zero times gives an empty body.
std::string Repeat(const std::string& record, size_t times) {
    std::string out;
    for (size_t i = 0; i < times; ++i) out += record;
    return out;
}

// A stackable 0x900 record at index 2 and equipment at 3, so the services find what they name.
const std::string kHeldItems =
    Variable(0x900, Fixed(0, 22, {{0, 2, 2}, {2, 2, 4001}, {4, 1, 6}, {5, 2, 3}})) +
    Variable(0x901, Fixed(0, 27, {{0, 2, 3}, {2, 2, 1101}, {4, 1, 4}, {26, 1, 1}}));
// Put in front of the mail and auction packets so that the window they act on is open by then.
const std::string kMailOpen = Fixed(0x260, 6), kAuctionOpen = Fixed(0x25f, 6);
// With 0 as its id, Fixed serves here to build pieces of a body, whose offsets count from the
// start of the piece and may cover the first two bytes. The store is an 8-byte head and one 9-byte
// row, so the packet states a length of 4 + 8 + 9 = 21.
const std::string kOwnStore =
    Variable(0x813, Fixed(0, 8, {{4, 4, 9000}}) + Fixed(0, 9, {{0, 4, 50}, {4, 2, 4}, {7, 2, 4001}}));
// Has a 12-byte head and the same row as the player's own store. The row names 4001, the item that
// kHeldItems puts at index 2, so a seed that begins with both has something to trade.
const std::string kVisitedStore = Variable(0x818, Fixed(0, 12, {{0, 4, 2000300}, {4, 4, 88}, {8, 4, 9000}}) +
                                                      Fixed(0, 9, {{0, 4, 50}, {4, 2, 4}, {7, 2, 4001}}));

}  // namespace

// Keeps each seed self-contained: whatever a packet relies on, such as held items, an open window
// or a store, is sent earlier in the same string.
void AddItemServiceSeeds(SeedSet& seeds) {
    // The record begins with the number 5, and the 0x242 and 0x257 packets below use 5 as well, so
    // they refer to a mail that the list before them has brought in. Changing it here means
    // changing it there.
    const std::string mail = Fixed(0, 73, {{0, 4, 5}, {4, 4, 0x6c6c6548}, {45, 4, 0x6b65764f}});
    // Listed twice in the 0x252 seed, so that list has two entries with the same number, 7.
    const std::string auction = Fixed(0, 83, {{0, 4, 7}, {4, 4, 0x6b65764f}, {28, 2, 1101}, {47, 4, 500}});
    // Within a string the order matters: the packets that set the scene come first and the one
    // being tried comes last. Some values are extremes on purpose, such as 0xFFFFFFFF in the
    // second 0x80f, or 65535 and 0x7FFFFFFF in 0x81c. The 0x8b1 list repeats its entry 300 times,
    // for a stated length of 604.
    const std::string packets[] = {
        kHeldItems + Variable(0x177, Fixed(0, 4, {{0, 2, 2}, {2, 2, 3}})),
        kHeldItems + Fixed(0x179, 5, {{2, 2, 3}}),
        kHeldItems + Variable(0x17b, Fixed(0, 2, {{0, 2, 3}})),
        kHeldItems + Fixed(0x17d, 7, {{2, 2, 3}, {4, 2, 2}}),
        kHeldItems + Fixed(0x188, 8, {{4, 2, 3}, {6, 2, 4}}),
        Variable(0x18d, Repeat(Fixed(0, 8, {{0, 2, 1201}}), 2)),
        Fixed(0x18f, 6, {{2, 2, 4}, {4, 2, 1201}}),
        Variable(0x1ad, Fixed(0, 4, {{0, 2, 1750}, {2, 2, 1751}})),
        Fixed(0x1cd, 30, {{10, 4, 14}, {26, 4, 19}}),
        kHeldItems + Variable(0x1fc, Fixed(0, 13, {{0, 2, 3}, {2, 2, 1101}})),
        Fixed(0x1fe, 5, {{4, 1, 1}}),
        kHeldItems + Variable(0x221, Fixed(0, 13, {{0, 2, 3}, {2, 2, 1101}})),
        Fixed(0x223, 8, {{2, 4, 1}, {6, 2, 1101}}),
        Variable(0x25a, Fixed(0, 6, {{0, 2, 1}, {2, 2, 1750}, {4, 2, 1751}})),
        Fixed(0x442, 12, {{2, 2, 12}, {4, 4, 1}, {8, 2, 14}, {10, 2, 19}}),
        Variable(0x8b1, Repeat(Fixed(0, 2, {{0, 2, 1101}}), 300)),
        kHeldItems + Fixed(0x908, 5, {{2, 2, 3}}),
        Fixed(0x1c4, 22, {{2, 2, 4}, {4, 4, 2}, {8, 2, 1101}, {10, 1, 4}, {11, 1, 1}}),
        Fixed(0x1c5, 22, {{2, 2, 4}, {4, 4, 2}, {8, 2, 4001}, {10, 1, 6}, {11, 1, 1}}),
        Fixed(0x80f, 20, {{2, 2, 1101}, {4, 1, 4}, {5, 4, 1}, {9, 1, 1}}),
        Fixed(0x80f, 20, {{5, 4, 0xFFFFFFFF}}),
        kHeldItems + Fixed(0x7fa, 8, {{4, 2, 2}, {6, 2, 1}}),
        Fixed(0x298, 8, {{2, 2, 1101}, {4, 4, 90}}),
        kHeldItems + Fixed(0x299, 6, {{2, 2, 2}, {4, 2, 4001}}),
        Fixed(0x2d9, 10, {{6, 4, 1}}),
        Fixed(0x2da, 3, {{2, 1, 1}}),
        kMailOpen + Variable(0x240, Fixed(0, 4, {{0, 4, 9}}) + Repeat(mail, 2)),
        kMailOpen + Fixed(0x24a, 70, {{2, 4, 6}, {6, 4, 0x6c6c6548}}),
        kMailOpen + Fixed(0x245, 3, {{2, 1, 2}}),
        kMailOpen + Fixed(0x249, 3, {{2, 1, 1}}),
        kMailOpen + kHeldItems + Fixed(0x255, 5, {{2, 2, 2}, {4, 1, 0}}),
        kMailOpen + Fixed(0x274, 8),
        kMailOpen + Variable(0x240, Fixed(0, 4, {{0, 4, 9}}) + Repeat(mail, 2)) +
            Variable(0x242, Fixed(0, 95, {{0, 4, 5}, {4, 4, 0x6c6c6548}, {80, 2, 1101}, {86, 1, 4}}) +
                                "\x05hello" + std::string(700, 'x')),
        kMailOpen + Variable(0x240, Fixed(0, 4, {{0, 4, 9}}) + Repeat(mail, 2)) +
            Fixed(0x257, 8, {{2, 4, 5}}),
        kAuctionOpen + Variable(0x252, Fixed(0, 8, {{0, 4, 2}, {4, 4, 9}}) + Repeat(auction, 2)),
        kAuctionOpen + Fixed(0x250, 3, {{2, 1, 6}}),
        kAuctionOpen + kHeldItems + Fixed(0x256, 5, {{2, 2, 2}, {4, 1, 1}}),
        kAuctionOpen + Fixed(0x25d, 6, {{2, 2, 2}}),
        Fixed(0x25f, 6, {{2, 4, 1}}),
        Variable(0x287, Fixed(0, 8, {{0, 4, 300}, {4, 4, 40}}) + Fixed(0, 11, {{0, 4, 120}, {9, 2, 12201}})),
        Fixed(0x289, 12, {{2, 4, 250}, {6, 4, 30}, {10, 2, 8}}),
        kHeldItems + Fixed(0x7e3, 6, {{2, 4, 1}}),
        Fixed(0x810, 3, {{2, 1, 4}}),
        Fixed(0x810, 3, {{2, 1, 4}}) + Fixed(0x812, 8, {{2, 2, 1}}),
        Fixed(0x812, 8, {{2, 2, 2}, {4, 4, 3000}}),
        Fixed(0x810, 3, {{2, 1, 4}}) + kOwnStore,
        Fixed(0x814, 86, {{2, 4, 2000300}, {6, 4, 0x6b65764f}}),
        Fixed(0x816, 6, {{2, 4, 2000300}}),
        kVisitedStore,
        kOwnStore + Fixed(0x81a, 4, {{2, 2, 3}}),
        kOwnStore + Fixed(0x81b, 10, {{2, 2, 4001}, {4, 2, 2}, {6, 4, 8900}}),
        kHeldItems + kVisitedStore + Fixed(0x81c, 10, {{2, 2, 2}, {4, 2, 65535}, {6, 4, 0x7FFFFFFF}}),
        kHeldItems + kVisitedStore + Fixed(0x824, 6, {{2, 2, 6}, {4, 2, 4001}}),
    };
    std::vector<std::string>& out = seeds["game_packets"];
    // The choice bytes go on once per seed, ahead of all the packets in it.
    for (const std::string& packet : packets) out.push_back(kServiceSeedHead + packet);
}
