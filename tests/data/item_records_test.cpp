// The item-list records in their layouts and the skill records, written by our writer and read
// back.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>

#include "data/item_records.h"
#include "data_hooks_fixture.h"
#include "writers/item_record_writer.h"

namespace {

// A made item: its first card slot marks it, the third and fourth name the maker.
InventoryItem MadeItem() {
    InventoryItem item;
    // The index here and the category below are negative, so a reader that loses the sign shows
    // up.
    item.m_itemIndex = -3;
    item.SetItemId(1201);
    item.m_type = 4;
    item.m_num = 7;
    // Location and wear state differ, so a reader that mixes up the two shows as well.
    item.m_location = 0x22;
    item.m_wearState = 0x2;
    item.m_refiningLevel = 5;
    item.m_slot[0] = 255, item.m_slot[1] = 0x0A03, item.m_slot[2] = 1, item.m_slot[3] = 2;
    item.m_extraValue = 0x01020304;
    item.m_category = -2;
    // 0xBEEF is 48879 and has to come back positive; a signed 16-bit read would turn it into
    // -16657.
    item.m_extraValue2 = 0xBEEF;
    item.m_isIdentified = 1;
    item.m_stateFlag = 1;
    item.m_extraFlag = 1;
    item.m_price = 123456;
    return item;
}

// The span only points into the string, which must outlive it. A temporary passed straight into a
// read call is fine, since it lives until the end of that full expression.
std::span<const uint8_t> RecordBytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

}  // namespace

TEST(ItemRecords, EachLayoutReadsItsFields) {
    struct Case {
        ItemRecordLayout layout;
        size_t size;
        // These say what a layout carries. A field that it lacks has to read as 0, apart from the
        // count, which is 1 for equipment however many the written item had.
        bool cards, refine, extra, flag, equipment;
    };
    const Case cases[] = {
        {ItemRecordLayout::StackOldest, 10, false, false, false, false, false},
        {ItemRecordLayout::StackWithCards, 18, true, false, false, false, false},
        {ItemRecordLayout::StackTimed, 22, true, false, true, false, false},
        {ItemRecordLayout::StackNewest, 22, true, false, true, true, false},
        {ItemRecordLayout::Stack24, 24, true, false, true, true, false},
        {ItemRecordLayout::EquipmentOld, 20, true, true, false, false, true},
        {ItemRecordLayout::Equipment, 31, true, true, true, true, true},
        {ItemRecordLayout::Vending, 22, true, true, false, false, false},
        {ItemRecordLayout::Equip24, 24, true, true, true, false, true},
        {ItemRecordLayout::Equip28, 28, true, true, true, false, true},
        {ItemRecordLayout::Equip27, 27, true, true, true, true, true},
    };
    const InventoryItem made = MadeItem();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.layout));
        // The sizes are written out in the table instead of taken from the code, so a layout that
        // grows or shrinks by accident fails here.
        EXPECT_EQ(ItemRecordSize(c.layout), c.size);
        // Two records and a rest too short for a third, which is ignored.
        const std::string bytes = WriteItemRecords(c.layout, {made, made}) + std::string(c.size - 1, '\x7F');
        // For the 10-byte layout the input is 10 + 10 + 9 = 29 bytes, which makes two records.
        const auto items = ReadItemRecords(c.layout, RecordBytes(bytes));
        ASSERT_EQ(items.size(), 2u);
        // The second record is checked because it is read correctly only if the first one took up
        // exactly its own size.
        const InventoryItem& item = items[1];
        EXPECT_EQ(item.m_itemIndex, -3);
        EXPECT_EQ(item.GetItemId(), 1201);
        EXPECT_EQ(item.m_isIdentified, 1);
        EXPECT_EQ(item.m_num, c.equipment ? 1 : 7);
        EXPECT_EQ(item.m_location, c.equipment ? 0x22u : 0u);
        EXPECT_EQ(item.m_refiningLevel, c.refine ? 5 : 0);
        // The vending layout is left out of this check; its price fields are looked at further
        // down.
        if (c.layout != ItemRecordLayout::Vending) {
            EXPECT_EQ(item.m_wearState, 0x2u);
        }
        if (c.cards) {
            EXPECT_TRUE(item.IsNamedItem());
            EXPECT_EQ(item.m_slot[3] << 16 | item.m_slot[2], 131073) << "the maker's character id";
        }
        EXPECT_EQ(item.m_extraValue, c.extra ? 0x01020304u : 0u);
        EXPECT_EQ(item.m_extraFlag, c.flag ? 1 : 0);
    }
    // Category, second extra value and state flag have no column in the table above, so the
    // layouts that carry them are checked one by one from here on.
    const auto equipment = ReadItemRecords(
        ItemRecordLayout::Equipment, RecordBytes(WriteItemRecords(ItemRecordLayout::Equipment, {made})));
    EXPECT_EQ(equipment[0].m_category, -2);
    EXPECT_EQ(equipment[0].m_extraValue2, 0xBEEF);
    EXPECT_EQ(equipment[0].m_stateFlag, 1);
    for (ItemRecordLayout layout : {ItemRecordLayout::Equip28, ItemRecordLayout::Equip27}) {
        const auto read = ReadItemRecords(layout, RecordBytes(WriteItemRecords(layout, {made})));
        EXPECT_EQ(read[0].m_category, -2) << int(layout);
        EXPECT_EQ(read[0].m_extraValue2, 0xBEEF) << int(layout);
        EXPECT_EQ(read[0].m_stateFlag, 1) << int(layout);
    }
    // The old equipment layout has no third flag, as the table says, but it does keep the state
    // flag.
    const auto old = ReadItemRecords(ItemRecordLayout::EquipmentOld,
                                     RecordBytes(WriteItemRecords(ItemRecordLayout::EquipmentOld, {made})));
    EXPECT_EQ(old[0].m_stateFlag, 1) << "the damaged byte";
    const auto vending = ReadItemRecords(ItemRecordLayout::Vending,
                                         RecordBytes(WriteItemRecords(ItemRecordLayout::Vending, {made})));
    EXPECT_EQ(vending[0].m_price, 123456);
    EXPECT_EQ(vending[0].m_realPrice, 123456) << "vending lists keep the price in both";
    EXPECT_EQ(vending[0].m_stateFlag, 1);
}

namespace {
using SkillRecords = DataHooksTest;
}  // namespace

TEST_F(SkillRecords, FieldsAtTheirWidthsAndSignsWithTheScriptsName) {
    // The name function has to be in place before the read, because the reader takes the names
    // from the scripts. For other ids it returns nothing, which leads to the "Zero Skill" text.
    ASSERT_TRUE(Run("function GetSkillIdName(id) if id == 40001 then return 'AL_HEAL' end end"));
    PlayerSkillInfo skill;
    // Read as signed, 40001 would become 40001 - 65536 = -25535, and the script would not know it.
    skill.m_skillId = 40001;  // above the signed 16-bit range: the id is unsigned
    skill.m_type = 0x80000010;
    skill.m_level = -2;
    // The field is unsigned, yet a negative cost has to keep its bits, so the check below converts
    // it back to int32_t.
    skill.m_spCost = uint32_t(-5);
    skill.m_attackRange = -9;
    skill.m_skillName = "written but not read";
    skill.m_isUpgradable = 1;
    PlayerSkillInfo unknown;
    unknown.m_skillId = 7;
    // Two records and a rest one byte short of a third, which is ignored.
    const std::string bytes = WriteSkillRecords({skill, unknown}) + std::string(kSkillRecordSize - 1, '\x7F');
    // This pins down what the writer put out: two whole records and a third that is one byte
    // short.
    EXPECT_EQ(bytes.size(), 3 * kSkillRecordSize - 1);
    const auto skills = ReadSkillRecords(RecordBytes(bytes));
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0].m_isValid, 1);
    EXPECT_EQ(skills[0].m_skillId, 40001);
    EXPECT_EQ(skills[0].m_type, 0x80000010u);
    EXPECT_EQ(skills[0].m_level, -2);
    EXPECT_EQ(int32_t(skills[0].m_spCost), -5);
    EXPECT_EQ(skills[0].m_attackRange, -9);
    EXPECT_EQ(skills[0].m_isUpgradable, 1);
    EXPECT_EQ(skills[0].m_skillName, "AL_HEAL");
    EXPECT_EQ(skills[1].m_skillName, "Zero Skill") << "an id the scripts do not name";
    // Less than one whole record gives an empty list, not a half-filled skill.
    EXPECT_TRUE(ReadSkillRecords(RecordBytes(bytes.substr(0, kSkillRecordSize - 1))).empty());
}

// Bit 0 is the identified flag, bit 1 the state flag and bit 2 the third one: 0x05 is binary 101
// and sets the first and the last. 0xF8 has just the five upper bits set and must give no flag at
// all.
TEST(ItemRecords, FlagsByteOfThe27ByteLayoutSplitsIntoItsThreeFlags) {
    for (auto [flags, identified, damaged, third] :
         {std::tuple{0x05, 1, 0, 1}, {0x02, 0, 1, 0}, {0xF8, 0, 0, 0}, {0x07, 1, 1, 1}}) {
        std::string bytes(27, '\0');
        // The flags are the last byte of the record; the other 26 stay zero, so only this byte can
        // set them.
        bytes[26] = char(flags);
        const auto items = ReadItemRecords(ItemRecordLayout::Equip27, RecordBytes(bytes));
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].m_isIdentified, identified) << flags;
        EXPECT_EQ(items[0].m_stateFlag, damaged) << flags;
        EXPECT_EQ(items[0].m_extraFlag, third) << flags;
    }
}
