// The item record's operations: display names by service type from our own tables, card colours,
// copies, and the replay state lists, damaged ones included.
#include "data/inventory_item.h"

#include <gtest/gtest.h>

#include "data/item_tables.h"
#include "data/member_names.h"
#include "item_table_fixture.h"

namespace {

// The maker's id is split over two card slots with slot 3 as the upper half: 2 * 65536 + 1 =
// 131073.
constexpr int kSmith = 131073;  // slot 3 = 2, slot 2 = 1

// The type decides whether the item counts as equipment: 4 and 5 do, 0 does not. Slots that are
// not listed keep their start value, and the list must not be longer than m_slot.
InventoryItem Item(int id, uint32_t type, std::initializer_list<int32_t> slots, int refine = 0,
                   bool identified = true) {
    InventoryItem item;
    item.SetItemId(id);
    item.m_type = type;
    int i = 0;
    for (int32_t slot : slots) item.m_slot[i++] = slot;
    item.m_refiningLevel = refine;
    item.m_isIdentified = identified ? 1 : 0;
    return item;
}

class ItemRecord : public ItemTablesTest {
protected:
    // The item information has to be filled and the card tables written before LoadItemTables,
    // because the load is what carries them into the tables that the records look names up in. A
    // test that changes a name afterwards has to load again.
    ItemRecord() {
        // This also sets the service type to 3. Each message then reads as its own number in angle
        // brackets, so an expected name shows which message was used and where it stands.
        LoadNumberedMessages();
        CItemInfoMgr& info = *CItemInfoMgr::GetInstance();
        auto add = [&](int id, const char* name, const char* unidentified, int slots) {
            info.SetIdentifiedNames(id, name, "");
            info.SetUnidentifiedNames(id, unidentified, "");
            info.SetNumbers(id, slots, 0);
        };
        // The slot counts 4, 0, 2 and 1 differ on purpose: they decide the slot piece at the end
        // of a name and how many cards count as lying beyond the slots.
        add(1101, "Sword", "Blade", 4);
        add(1102, "Knife", "Blade", 0);
        add(1105, "Bow", "Stick", 2);
        add(2301, "Shirt", "Cloth", 1);
        add(501, "Rose Tonic", "Potion", 0);
        add(9001, "Egg", "Egg", 0);
        // Three kinds of card come out of these tables: 4001 puts its text before the name, 4003
        // is also in the postfix table and puts it behind, and 4005 is a card with no text.
        WriteTable("CardItemNameTable.txt", TableLines({{"4001"}, {"4003"}, {"4005"}}));
        WriteTable("CardPrefixNameTable.txt", TableLines({{"4001", "Lucky"}, {"4003", "of Wisdom"}}));
        WriteTable("CardPostfixNameTable.txt", TableLines({{"4003"}}));
        LoadItemTables();
        // An empty answer stands for a maker whose name is not known; the display name then leaves
        // the maker piece out.
        SetMemberNameSource([](uint32_t id) { return id == kSmith ? std::string("Smith") : std::string(); });
    }
    // The name source outlives the fixture, so it is taken back here; otherwise later tests would
    // still be told about Smith.
    ~ItemRecord() override { SetMemberNameSource(nullptr); }
};

// Equal cards are merged into one piece with a count message: two of 4001 on the shirt give
// message 446 before "Lucky", three of 4003 give message 447 after "of Wisdom". The refine level
// leads the name, but only for equipment, so the potion with level 5 shows none. An unidentified
// item shows its plain unidentified name, without refine, cards or slots.
TEST_F(ItemRecord, DisplayNamesByServiceType) {
    struct Case {
        const char* what;
        InventoryItem item;
        const char* korea;   // service type 0, and every type but 12 and 14
        const char* brazil;  // 12
        const char* russia;  // 14
    };
    // These values mark slot 0 and fill slot 1. Slot 1 packs two numbers, one in the low byte and
    // one in the next: 2 and 10 make 2 + 2560 = 2562 and bring up messages 454 and 460, while 4
    // and 5 bring up 453 and 459. A made item with slot 1 at 0 gets message 450 alone. Slots 2 and
    // 3 hold the maker's id.
    const int named = 255, made = 254, grade2 = 2, element10 = 10 << 8;
    // clang-format off
    const Case cases[] = {
        {"unidentified, with cards", Item(1101, 4, {4001, 4001, 4003, 4005}, 7, false), "Blade", "Blade", "Blade"},
        {"refined, two prefix cards, a postfix card", Item(2301, 5, {4001, 4001, 4003, 0}, 7),
         "+7 <446> Lucky Shirt of Wisdom [1]", "+7 <446> Lucky Shirt of Wisdom [1]", "+7 <446> Lucky Shirt of Wisdom [1]"},
        {"no slots: no slot piece", Item(1102, 4, {4001, 4001, 4003, 0}, 7),
         "+7 <446> Lucky Knife of Wisdom", "+7 <446> Lucky Knife of Wisdom", "+7 <446> Lucky Knife of Wisdom"},
        {"three of one postfix card", Item(2301, 5, {4003, 4003, 4003, 0}),
         "Shirt of Wisdom <447> [1]", "Shirt of Wisdom <447> [1]", "Shirt of Wisdom <447> [1]"},
        {"plain equipment", Item(1101, 4, {}), "Sword [4]", "Sword [4]", "Sword [4]"},
        {"a potion shows no refine", Item(501, 0, {}, 5), "Rose Tonic", "Rose Tonic", "Rose Tonic"},
        {"named", Item(1101, 4, {named, grade2 | element10, 1, 2}),
         "<460>Smith<454>Sword", "Sword<454><460>Smith", "<460>Sword<454>Smith"},
        {"made, slot 1 at 0", Item(1101, 4, {made, 0, 1, 2}, 3), "+3 Smith<450>Sword", "+3 Sword<450>Smith",
         "+3 Sword<450>Smith"},
        {"made, not equipment", Item(501, 0, {made, 0, 1, 2}), "Smith<450>Rose Tonic", "Rose Tonic<450>Smith",
         "Rose Tonic<450>Smith"},
        {"unknown maker: no maker piece", Item(1101, 4, {named, 4 | (5 << 8), 7, 7}), "<459><453>Sword",
         "Sword<453><459>", "<459>Sword<453>"},
        {"special mark", Item(1101, 4, {0, 0, 0, 1}), "<756>Sword", "<756>Sword", "<756>Sword"},
        {"special range: only slot 0 counts as a card", Item(9001, 4, {0, 4001}), "Egg", "Egg", "Egg"},
        {"special range with a card in slot 0", Item(9001, 4, {4001}), "Lucky Egg", "Lucky Egg", "Lucky Egg"},
        {"absent id", Item(777, 4, {}), "Unknown Item", "Unknown Item", "Unknown Item"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Type 3 stands in for the types without an order of their own and has to give the same
        // text as type 0.
        const std::pair<int, const char*> services[] = {
            {0, c.korea}, {3, c.korea}, {12, c.brazil}, {14, c.russia}};
        for (const auto& [service, expected] : services) {
            // The order of the pieces is chosen when the name is asked for, so the same record
            // gives a different text after this global changes, with no new load.
            g_serviceSettings.serviceType = service;
            EXPECT_EQ(c.item.GetDisplayName(), expected) << c.what << " on service " << service;
        }
    }
}

// Two limits are checked: the caller's buffer and the size of one piece inside the display name.
// The 300 letters must stay longer than kItemNamePieceSize, or nothing would be cut.
TEST_F(ItemRecord, PiecesAreCutToTheirBuffer) {
    const std::string longName(300, 'x');
    CItemInfoMgr::GetInstance()->SetIdentifiedNames(1101, longName, "");
    // The fixture has already loaded the tables with "Sword"; the long name reaches them only
    // through a second load.
    LoadItemTables();
    const InventoryItem sword = Item(1101, 4, {});
    char small[8];
    // The eight bytes hold seven letters and the closing zero, and the result counts the letters
    // only.
    EXPECT_EQ(sword.GetItemName(small), 7);
    EXPECT_STREQ(small, "xxxxxxx");
    // The slot piece is added after the name has been cut, so it survives whole.
    EXPECT_EQ(sword.GetDisplayName(), std::string(kItemNamePieceSize - 1, 'x') + " [4]");
}

// The colour depends on how many cards sit at or past the item's slot count. The shirt has 1 slot
// and cards in slots 1, 2 and 3, so three count and give 0xFFA500. The knife has no slots, so all
// four of its cards count. The sword has 4 slots, nothing lies beyond them and the colour is 0.
TEST_F(ItemRecord, CardColourCountsCardsBeyondTheSlotCount) {
    struct Case {
        InventoryItem item;
        int32_t colour;
    };
    // clang-format off
    const Case cases[] = {
        {Item(1105, 4, {0, 0, 4001, 4005}), 0x00BFFF},     // 2 slots, cards in 2 and 3
        {Item(1101, 4, {4001, 4001, 4003, 4005}), 0},      // 4 slots, 4 cards
        {Item(2301, 5, {0, 4001, 4005, 4003}), 0xFFA500},  // 1 slot, 3 beyond
        {Item(1102, 4, {4001, 4001, 4001, 4001}), 0x9400D3},
        {Item(1102, 4, {0, 1101, 0, 0}), 0},                // not a card
        {Item(501, 0, {0, 4001, 0, 0}), 0},                 // no card text: slot 0 holds none
        {Item(501, 0, {4001, 0, 0, 0}), 0xADFF2F},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(c.item.GetCardColour(), c.colour) << c.item.GetDisplayName();
}

TEST_F(ItemRecord, NamesDescriptionAndIdTests) {
    // The record is made before the names change and still gives the new ones below: it keeps the
    // id and looks its texts up on each call.
    InventoryItem sword = Item(1101, 4, {});
    CItemInfoMgr::GetInstance()->SetIdentifiedNames(1101, "Sword", "sword_res");
    CItemInfoMgr::GetInstance()->AddUnidentifiedDesc(1101, "What is it?");
    LoadItemTables();
    EXPECT_STREQ(sword.GetResName(), "sword_res");
    EXPECT_TRUE(sword.GetDescription().empty());
    // This one flag switches both the resource name and the description to the unidentified side,
    // whose resource name the fixture left empty. The slot count below does not depend on it.
    sword.m_isIdentified = 0;
    EXPECT_STREQ(sword.GetResName(), "");
    ASSERT_EQ(sword.GetDescription().size(), 1u);
    EXPECT_EQ(GetItemSlotCount(sword), 4);

    // The ids sit at the edges of the ranges, whose ends are included: 501 and 599 are in, 500 is
    // out; 9000 and 10999 are in, 8999 and 11000 are out. 1000 belongs to the last test only.
    struct IdCase {
        int id;
        bool special, in501To599, in994To997, is1000Or994To997;
    };
    // clang-format off
    const IdCase ids[] = {
        {500, false, false, false, false}, {501, false, true, false, false}, {599, false, true, false, false},
        {994, false, false, true, true},   {997, false, false, true, true},  {1000, false, false, false, true},
        {8999, false, false, false, false}, {9000, true, false, false, false}, {10999, true, false, false, false},
        {11000, false, false, false, false},
    };
    // clang-format on
    for (const IdCase& c : ids) {
        InventoryItem item;
        item.SetItemId(c.id);
        EXPECT_EQ(item.IsIdInSpecialRange(), c.special) << c.id;
        EXPECT_EQ(item.IsIdIn501To599(), c.in501To599) << c.id;
        EXPECT_EQ(item.IsIdIn994To997(), c.in994To997) << c.id;
        EXPECT_EQ(item.IsId1000Or994To997(), c.is1000Or994To997) << c.id;
    }
    // The equipment types have gaps, so each type from 0 to 21 is tried: 10, for example, lies
    // between two that count and does not count itself.
    for (uint32_t type = 0; type <= 21; ++type) {
        const bool equipment =
            type == 4 || type == 5 || type == 8 || type == 9 || (type >= 11 && type <= 15) || type == 20;
        EXPECT_EQ(Item(1, type, {}).IsEquipment(), equipment) << type;
    }
}

// Every field a distinct value.
InventoryItem FullItem() {
    InventoryItem item = Item(1101, 4, {255, 2 | (10 << 8), 1, 2}, 9);
    item.m_location = 2, item.m_itemIndex = 3, item.m_wearState = 4, item.m_num = 5;
    item.m_price = 6, item.m_realPrice = 7, item.m_secondText = "second";
    // The negative numbers and the value with its top bit set show whether sign and full width
    // survive a copy or a replay list.
    item.m_stateFlag = 1, item.m_category = -8, item.m_extraValue = 0xFFFFFFF0, item.m_extraValue2 = -11;
    item.m_extraFlag = item.m_isNew = item.m_isPending = 1;
    return item;
}

TEST(ItemRecordCopies, ClearCopyFromAndFilling) {
    InventoryItem item = FullItem();
    item.Clear();
    // Before Clear these five add up to 255 + 5 + 9 - 8 - 11 = 250, so a sum of 0 needs them
    // reset.
    EXPECT_EQ(item.m_slot[0] + item.m_num + item.m_refiningLevel + item.m_category + item.m_extraValue2, 0);
    EXPECT_EQ(item.m_isNew + item.m_isPending + item.m_isIdentified, 0);
    EXPECT_EQ(item.m_itemName, "1101");  // the texts stay
    EXPECT_EQ(item.m_secondText, "second");

    InventoryItem target;
    // Category, extra value and second text are what CopyFrom leaves to the target, so they get
    // values of their own here that differ from those in FullItem. The other fields checked below
    // come from the source.
    target.m_category = 5, target.m_extraValue = 6;
    target.SetSecondText("mine");
    target.CopyFrom(FullItem());
    EXPECT_EQ(target.m_category, 5);
    EXPECT_EQ(target.m_extraValue, 6u);
    EXPECT_EQ(target.m_secondText, "mine");
    EXPECT_EQ(target.m_extraValue2, -11);
    EXPECT_EQ(target.m_itemName, "1101");
    EXPECT_EQ(target.m_slot[3], 2);
    EXPECT_EQ(target.m_isPending, 1);
    EXPECT_FALSE(target.SetSecondText(""));

    InventoryItem fromRow;
    // The row carries its item id as text, and GetItemId has to give it back as the number 1201.
    fromRow.SetFromItemData(ItemListRow{1, 2, 3, 4, 5, 6, 1, "1201", {7, 8, 9, 10}});
    EXPECT_EQ(fromRow.m_itemIndex + fromRow.m_price + fromRow.m_realPrice + fromRow.m_num, 1 + 2 + 3 + 4);
    EXPECT_EQ(fromRow.m_type, 5u);
    EXPECT_EQ(fromRow.m_refiningLevel, 6);
    EXPECT_EQ(fromRow.GetItemId(), 1201);
    EXPECT_EQ(fromRow.m_slot[3], 10);
    InventoryItem fromShop;
    // The different numbers show which entry field lands where: 11 becomes the index, 13 the real
    // price and 14 the type.
    fromShop.SetFromShopEntry(ItemShopEntry{11, 12, 13, 14, 1, "909"});
    EXPECT_EQ(fromShop.m_itemIndex, 11);
    EXPECT_EQ(fromShop.m_realPrice, 13);
    EXPECT_EQ(fromShop.m_type, 14u);
    EXPECT_EQ(fromShop.m_isIdentified, 1);
    EXPECT_EQ(fromShop.GetItemId(), 909);
}

using Bytes = std::vector<uint8_t>;

// A field is a two-byte tag, a four-byte length and the payload, low byte first, so its header
// takes 6 bytes. Tag 281 is 0x0119 and is written as 25, 1. The length is passed apart from the
// payload so that a test can claim more bytes than it supplies.
Bytes Field(uint16_t tag, const Bytes& payload, uint32_t length) {
    Bytes out = {uint8_t(tag),         uint8_t(tag >> 8),     uint8_t(length),
                 uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24)};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}
// The well-formed case, where the length matches the payload; without a payload it gives a bare
// six-byte header.
Bytes Field(uint16_t tag, const Bytes& payload = {}) {
    return Field(tag, payload, static_cast<uint32_t>(payload.size()));
}
Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

TEST(ItemReplayState, RoundTripsEveryRecordedField) {
    const InventoryItem original = FullItem();
    const Bytes list = original.WriteReplayState();
    InventoryItem copy;
    EXPECT_EQ(copy.ReadReplayState(list), static_cast<int32_t>(list.size()));
    // Writing the copy out again and comparing the bytes covers each recorded field, also those
    // that have no check of their own below.
    EXPECT_EQ(copy.WriteReplayState(), list);
    EXPECT_EQ(copy.m_secondText, "second");
    EXPECT_EQ(copy.m_category, -8);
    EXPECT_EQ(copy.m_extraValue, 0xFFFFFFF0u);
    EXPECT_EQ(copy.m_isNew, 0);  // not recorded
    // what follows the end field is not read
    Bytes longer = list;
    longer.insert(longer.end(), {1, 2, 3});
    // The result is the number of bytes used up to and including the end field, so the three extra
    // bytes do not change it.
    EXPECT_EQ(copy.ReadReplayState(longer), static_cast<int32_t>(list.size()));
}

// Reading gives -1 and changes nothing when the list does not open with a whole start field. After
// that it takes what it can and returns how far it got. The skipped foreign tag, for example,
// still counts with its 6 + 3 = 9 bytes, and a length of 0xFFFFFFFF must neither wrap the position
// round nor lead past the last byte.
TEST(ItemReplayState, DamagedListsStopInsideTheirBytes) {
    const Bytes start = Field(281), end = Field(282);
    // Tag 283 sets the type and 286 the index, each from four bytes. A shorter payload leaves the
    // field alone, while a longer one is read from its first four bytes: 5, 0, 0, 0, 9 gives 5.
    const Bytes type7 = Field(283, {7, 0, 0, 0});
    struct Case {
        const char* what;
        Bytes list;
        int32_t result;
        uint32_t type;
        int32_t index;
        // Null marks the case of the long text, where 300 letters are cut to 259.
        const char* secondText;
    };
    // clang-format off
    const Case cases[] = {
        {"empty", {}, -1, 99, 99, "old"},
        {"not the start tag", Join({end, type7}), -1, 99, 99, "old"},
        {"shorter than a field header", {25, 1, 0, 0}, -1, 99, 99, "old"},
        {"start alone", start, 6, 99, 99, "old"},
        {"a foreign tag is skipped", Join({start, Field(999, {1, 2, 3}), type7, Field(286, {5, 0, 0, 0}), end}),
         6 + 9 + 10 + 10 + 6, 7, 5, "old"},
        {"no end field", Join({start, type7}), 16, 7, 99, "old"},
        {"a payload past the end: read to the end", Join({start, type7, Field(286, {5, 0}, 0xFFFFFFFF)}), 24, 7, 99, "old"},
        {"a cut header: read to the end", Join({start, type7, {0x1D, 0x01, 4}}), 19, 7, 99, "old"},
        {"a short payload leaves the field", Join({start, Field(283, {7, 0}), Field(286, {5, 0, 0, 0, 9})}),
         6 + 8 + 11, 99, 5, "old"},
        {"a long text is cut", Join({start, Field(292, Bytes(300, 'a'))}), 6 + 306, 99, 99, nullptr},
        {"a text stops at a zero byte", Join({start, Field(292, {'h', 'i', 0, 'x'})}), 16, 99, 99, "hi"},
    };
    // clang-format on
    for (const Case& c : cases) {
        InventoryItem item;
        // The lists carry none of these values, so a field that was left alone can be told from
        // one that was read.
        item.m_type = 99, item.m_itemIndex = 99, item.m_secondText = "old";
        EXPECT_EQ(item.ReadReplayState(c.list), c.result) << c.what;
        EXPECT_EQ(item.m_type, c.type) << c.what;
        EXPECT_EQ(item.m_itemIndex, c.index) << c.what;
        EXPECT_EQ(item.m_secondText, c.secondText ? c.secondText : std::string(259, 'a')) << c.what;
    }
    // card slots: a payload of two slots fills two
    InventoryItem item;
    // Each slot takes four bytes, so the eight-byte payload reaches slots 0 and 1, and the 42 has
    // to stay.
    item.m_slot[2] = 42;
    item.ReadReplayState(Join({start, Field(290, {1, 0, 0, 0, 2, 0, 0, 0})}));
    EXPECT_EQ(item.m_slot[0], 1);
    EXPECT_EQ(item.m_slot[1], 2);
    EXPECT_EQ(item.m_slot[2], 42);
}

}  // namespace
