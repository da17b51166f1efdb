// Seeds of the game packet target for the item lists, item answers, items obtained and the cash
// shop's categories: one with real values per id, from the stream.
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

InventoryItem Seeded(int index, int id, uint32_t worn) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.SetItemId(id);
    item.m_type = 4;
    item.m_num = 3;
    item.m_wearState = item.m_location = worn;
    item.m_isIdentified = 1;
    item.m_stateFlag = 1;
    item.m_slot[0] = 4001;
    return item;
}

}  // namespace

void AddItemSeeds(SeedSet& seeds) {
    struct Row {
        uint16_t id;
        L layout;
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
        {0x994, L::Equipment, 4},   {0x997, L::Equipment, 45},
    };
    const std::vector<InventoryItem> items = {Seeded(2, 9050, 0), Seeded(3, 1101, 2), Seeded(4, 2201, 1024)};
    std::vector<std::string>& out = seeds["game_packets"];
    for (const Row& row : kRows) {
        const std::string header = row.header == 28   ? item_packets::StorageName("Seed Vault")
                                   : row.header == 45 ? item_packets::InspectedHeader("Seed Hand", 4011, 3, 1)
                                                      : std::string();
        out.push_back(kItemSeedHead + ItemList(row.id, header, row.layout, items));
    }
    using chat_packets::Fixed;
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
    };
    for (const std::string& packet : answers) out.push_back(kItemSeedHead + packet);
}
