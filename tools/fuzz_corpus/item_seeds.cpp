// Seeds of the game packet target for the item lists, item answers, items obtained, the cash
// shop's categories, ground items and skill units, trade, storage and the cart: one with real
// values per id, from the stream.
#include <string>
#include <vector>

#include "seeds.h"
#include "writers/chat_packet_writer.h"
#include "writers/item_list_packet_writer.h"

namespace {

using item_packets::ItemList;
using L = ItemRecordLayout;

// The target's choice bytes: the stream, without the greeting wait, in pieces of 64 bytes.
const std::string kItemSeedHead("\x00\x3f", 2);

// Makes an item whose index, id and worn place vary, while type, count, flags and the first slot
// stay the same. With these set, a field read from the wrong offset is more likely to show than in
// a zeroed record.
InventoryItem Seeded(int index, int id, uint32_t worn) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.SetItemId(id);
    item.m_type = 4;
    item.m_num = 3;
    // One value serves as both the place where the item is worn and the place where it can be
    // worn. Zero means that it is not worn.
    item.m_wearState = item.m_location = worn;
    item.m_isIdentified = 1;
    item.m_stateFlag = 1;
    item.m_slot[0] = 4001;
    return item;
}

}  // namespace

// Adds one seed per list id and then one per answer. It appends to the game_packets list, which
// other functions fill too, so the order of the calls in main decides the seed numbers.
void AddItemSeeds(SeedSet& seeds) {
    // Ties a packet id to the record layout its list uses and to the size of what comes before the
    // first record. Many ids share a layout, but the pairing has to be right, since the records
    // carry no mark of their own layout.
    struct Row {
        uint16_t id;
        L layout;
        // Selects what goes before the records: 4 is a bare id and length, 28 adds a storage name,
        // and 45 adds the header of an inspected player.
        size_t header;
    };
    constexpr Row kRows[] = {
        {0xa3, L::StackOldest, 4},  {0x1ee, L::StackWithCards, 4}, {0x2e8, L::StackTimed, 4},
        {0x900, L::StackNewest, 4}, {0x991, L::Stack24, 4},        {0xa4, L::EquipmentOld, 4},
        {0x992, L::Equipment, 4},   {0xa5, L::StackOldest, 4},     {0x1f0, L::StackWithCards, 4},
        {0x2ea, L::StackTimed, 4},  {0x904, L::StackNewest, 4},    {0x975, L::StackNewest, 28},
        {0x995, L::Stack24, 28},    {0xa6, L::EquipmentOld, 4},    {0x996, L::Equipment, 28},
        {0x123, L::StackOldest, 4}, {0x1ef, L::StackWithCards, 4}, {0x2e9, L::StackTimed, 4},
        {0x902, L::StackNewest, 4}, {0x993, L::Stack24, 4},        {0x122, L::EquipmentOld, 4},
        {0x994, L::Equipment, 4},   {0x997, L::Equipment, 45},     {0x295, L::Equip24, 4},
        {0x2d0, L::Equip28, 4},     {0x901, L::Equip27, 4},        {0x296, L::Equip24, 4},
        {0x2d1, L::Equip28, 4},     {0x905, L::Equip27, 4},        {0x976, L::Equip27, 28},
        {0x297, L::Equip24, 4},     {0x2d2, L::Equip28, 4},        {0x903, L::Equip27, 4},
        {0x906, L::Equip27, 45},    {0x2d7, L::Equip28, 45},       {0x859, L::Equip28, 45},
    };
    // One unworn item and two worn ones, at indexes 2, 3 and 4. All three go into each list,
    // whether its layout is for stacks or for equipment.
    const std::vector<InventoryItem> items = {Seeded(2, 9050, 0), Seeded(3, 1101, 2), Seeded(4, 2201, 1024)};
    std::vector<std::string>& out = seeds["game_packets"];
    for (const Row& row : kRows) {
        // Any size other than 28 or 45 gives an empty string, so a row with a new header size
        // needs a branch of its own here.
        const std::string header = row.header == 28   ? item_packets::StorageName("Seed Vault")
                                   : row.header == 45 ? item_packets::InspectedHeader("Seed Hand", 4011, 3, 1)
                                                      : std::string();
        // Each list becomes a seed by itself, with the two choice bytes in front.
        out.push_back(kItemSeedHead + ItemList(row.id, header, row.layout, items));
    }
    using chat_packets::Fixed;
    // Each triple is an offset from the start of the packet, a width in bytes and a value. In the
    // first packet, 7 bytes long, {6, 1, 1} sets the last byte to 1. Where a packet carries its
    // own length, the value at offset 2 has to equal the second argument, as with 0x8ca: 8 bytes
    // without an entry and 14 with one of 6. Some values sit at the edge of a width: 32767,
    // 0x8000, and 0x10000, which needs more than 16 bits.
    const std::string answers[] = {
        Fixed(0xa8, 7, {{2, 2, 2}, {4, 2, 1}, {6, 1, 1}}),
        Fixed(0xaa, 9, {{2, 2, 3}, {4, 2, 2}, {8, 1, 1}}),
        Fixed(0x8d0, 9, {{2, 2, 3}, {4, 2, 2}, {8, 1, 1}}),
        Fixed(0x999, 11, {{2, 2, 3}, {4, 4, 1024}, {10, 1, 0}}),
        Fixed(0xac, 7, {{4, 2, 2}, {6, 1, 1}}),
        Fixed(0x8d1, 7, {{4, 2, 0x8000}, {6, 1, 0}}),
        Fixed(0x99a, 9, {{4, 4, 0x10000}, {8, 1, 0}}),
        Fixed(0xaf, 6, {{2, 2, 2}, {4, 2, 1}}),
        Fixed(0x13b, 4, {{2, 2, 3}}),
        Fixed(0x13c, 4, {{2, 2, 2}}),
        Fixed(0x2d3, 4, {{2, 2, 2}}),
        Fixed(0xa0, 23, {{2, 2, 2}, {4, 2, 3}, {6, 2, 9050}, {8, 1, 1}, {21, 1, 4}}),
        Fixed(0x29a, 27, {{2, 2, 2}, {4, 2, 3}, {6, 2, 501}, {21, 1, 0}, {22, 1, 3}}),
        Fixed(0x2d4, 29, {{2, 2, 2}, {4, 2, 3}, {6, 2, 501}, {22, 1, 7}}),
        Fixed(0x990, 31, {{2, 2, 2}, {4, 2, 3}, {6, 2, 1101}, {19, 4, 2}, {23, 1, 4}}),
        Fixed(0x8ca, 8, {{2, 2, 8}, {4, 2, 32767}, {6, 2, 2}}),
        Fixed(0x8ca, 14, {{2, 2, 14}, {4, 2, 1}, {6, 2, 2}, {8, 2, 601}, {10, 4, 150}}),
        Fixed(0x9d, 17,
              {{2, 4, 70001}, {6, 2, 1201}, {8, 1, 1}, {9, 2, 20}, {11, 2, 15}, {13, 2, 3}, {15, 1, 8}}),
        Fixed(0x9e, 17, {{2, 4, 70002}, {6, 2, 1201}, {9, 2, 21}, {11, 2, 15}, {13, 1, 8}, {15, 2, 1}}),
        Fixed(0x84b, 19, {{2, 4, 70003}, {6, 2, 1201}, {8, 2, 6}, {11, 2, 22}, {13, 2, 15}, {17, 2, 2}}),
        Fixed(0x11f, 16, {{2, 4, 501}, {6, 4, 2000002}, {10, 2, 20}, {12, 2, 15}, {14, 1, 130}}),
        Fixed(0x1c9, 97,
              {{2, 4, 502}, {10, 2, 20}, {12, 2, 15}, {14, 1, 30}, {16, 1, 1}, {17, 4, 0x6f6c6548}}),
        Fixed(0x8c7, 19, {{2, 2, 19}, {4, 4, 503}, {12, 2, 20}, {14, 2, 15}, {16, 1, 200}, {18, 1, 1}}),
        chat_packets::WithText(0x8c7, 19, "Hullo!", {{4, 4, 504}, {16, 1, 176}}, false),
        Fixed(0x99f, 22, {{2, 2, 22}, {4, 4, 505}, {12, 2, 20}, {14, 2, 15}, {16, 4, 4000}, {21, 1, 1}}),
        Fixed(0xe5, 26, {{2, 4, 0x6b65764f}}),
        Fixed(0x1f4, 32, {{2, 4, 0x6b65764f}, {26, 4, 7001}, {30, 2, 88}}),
        Fixed(0xe7, 3, {{2, 1, 3}}),
        Fixed(0x1f5, 9, {{2, 1, 5}, {3, 4, 7002}, {7, 2, 61}}),
        Fixed(0xea, 5, {{2, 2, 2}, {4, 1, 0}}),
        Fixed(0xec, 3, {{2, 1, 1}}),
        Fixed(0xee, 2),
        Fixed(0xf0, 3, {{2, 1, 1}}),
        Fixed(0xf1, 2),
        Fixed(0xf2, 6, {{2, 2, 12}, {4, 2, 600}}),
        Fixed(0xf6, 8, {{2, 2, 2}, {4, 4, 1}}),
        Fixed(0xf8, 2),
        Fixed(0x121, 14, {{2, 2, 7}, {4, 2, 100}, {6, 4, 1234}, {10, 4, 80000}}),
        Fixed(0x124, 21, {{2, 2, 6}, {4, 4, 3}, {8, 2, 1201}, {10, 1, 1}, {12, 1, 7}, {13, 2, 4001}}),
        Fixed(0x125, 8, {{2, 2, 6}, {4, 4, 1}}),
        Fixed(0x12b, 2),
        Fixed(0x12c, 3, {{2, 1, 1}}),
    };
    // These answers stand alone, with no item list before them, so each one meets an inventory
    // that its own seed has not filled.
    for (const std::string& packet : answers) out.push_back(kItemSeedHead + packet);
}
