// The item tables built from our own table files: the item scripts, the event tables with the item
// information, the resource, slot, parameter, card, book, quest and metal-process tables.
#include "data/item_tables.h"
#include "data/item_collection_entry.h"

#include <gtest/gtest.h>

#include "item_table_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// A null pointer becomes a visible word, because a std::string cannot be built from null, and the
// tests have to tell a missing text from an empty one.
Strings Lines(const std::vector<const char*>& lines) {
    Strings out;
    for (const char* line : lines) out.push_back(line ? line : "(null)");
    return out;
}

std::string Text(const char* text) { return text ? text : "(null)"; }

class ItemTables : public ItemTablesTest {
protected:
    // These tables are read with and without item scripts, so both ways of loading share them. The
    // first resource table fills the unidentified names, the second the identified ones.
    void WriteSharedTables() {
        WriteTable("EventNum2ItemResNameTable.txt", TableLines({{"1101", "unid_sword"}, {"2301", "shirt"}}));
        WriteTable("EventIdNum2ItemResNameTable.txt", TableLines({{"1101", "sword"}}));
        WriteTable("itemSlotTable.txt", TableLines({{"1101", "2"}, {"2301", "0x10"}, {"77"}}));
        // Rows with the same id add up: 3 and 4 are followed by 5 and -6. The last row lacks its
        // third field.
        WriteTable("itemParamTable.txt", TableLines({{"1101", "3", "4"}, {"1101", "5", "-6"}, {"9", "1"}}));
    }
};

TEST_F(ItemTables, ItemScriptsRecordByRecord) {
    // A record is an id, the identified name, its description lines up to a hash, then the
    // unidentified name and lines in the same way. The opening comment line is skipped although it
    // contains hashes.
    WriteTable("item.txt",
               "// the items #1#\r\n"
               "1101#\r\nSword_of_Test#\r\nA sharp blade.\r\nWeight 50#\r\nRusty_Thing#\r\nUnknown.#\r\n"
               "2301#\r\nCotton_Shirt#\r\nA shirt.\r\n#\r\nidenitfied equal unidentified#\r\n");
    // The second script has the same id: its names replace the earlier ones, while its description
    // lines are added after them.
    WriteTable("eventItem.txt", "1101#\r\nEvent_Sword#\r\nGlows.#\r\nOld_Thing#\r\nStill unknown.#\r\n");
    // never read while an item script exists
    WriteTable("EventIdNum2ItemDisplayNameTable.txt", TableLines({{"1101", "Wrong"}, {"4444", "Wrong"}}));
    // These names must not show up below, since the scripts take precedence over the item
    // information.
    CItemInfoMgr::GetInstance()->SetIdentifiedNames(1101, "Lua", "lua_res");
    WriteSharedTables();
    EXPECT_EQ(LoadItemTables(), 0);
    EXPECT_TRUE(m_boxes.boxes.empty());

    const ITEM_DESC& sword = LookupItemTableEntry(1101);
    EXPECT_EQ(Text(sword.m_identifiedDisplayName), "Event Sword");  // the later file's name, blanks for '_'
    EXPECT_EQ(Text(sword.m_unidentifiedDisplayName), "Old Thing");
    EXPECT_EQ(Lines(sword.m_identifiedDescription), (Strings{"A sharp blade.", "Weight 50", "Glows."}));
    EXPECT_EQ(Lines(sword.m_unidentifiedDescription), (Strings{"Unknown.", "Still unknown."}));
    EXPECT_EQ(Text(sword.m_identifiedResourceName), "sword");
    EXPECT_EQ(Text(sword.m_unidentifiedResourceName), "unid_sword");
    EXPECT_EQ(sword.m_equipSlotMask, 2);
    EXPECT_EQ(sword.m_paramValues, (std::vector<int32_t>{3, 4, 5, -6}));  // the cut triple is dropped
    EXPECT_EQ(sword.m_slotCount, 0);  // the item information is not applied

    // a lone '#' closes the description with an empty line; the marker copies the identified side
    const ITEM_DESC& shirt = LookupItemTableEntry(2301);
    // The marker line stands in the place of the unidentified name and lines. Name and description
    // are then those of the identified side, including the empty line.
    EXPECT_EQ(Text(shirt.m_unidentifiedDisplayName), "Cotton Shirt");
    EXPECT_EQ(Lines(shirt.m_unidentifiedDescription), (Strings{"A shirt.", ""}));
    EXPECT_EQ(shirt.m_equipSlotMask, 0);                                // atoi of "0x10"
    EXPECT_EQ(&LookupItemTableEntry(4444), &LookupItemTableEntry(-5));  // the shared fallback
    EXPECT_EQ(Text(LookupItemTableEntry(4444).m_identifiedDisplayName), "Unknown Item");
}

// A record is stored only once its last part has been read. When the script ends early, the
// records before the cut stay and the cut one is missing as a whole; it is never half filled.
TEST_F(ItemTables, CutItemScriptsShowTheBoxAndKeepEarlierRecords) {
    struct Case {
        const char* what;
        const char* script;
        bool keepsFirst;
    };
    // clang-format off
    const Case cases[] = {
        {"ends after the id", "1#\r\nOne#\r\nl#\r\nu#\r\nul#\r\n2#", true},
        {"ends inside the lines", "1#\r\nOne#\r\nl#\r\nu#\r\nul#\r\n2#\r\nTwo#\r\nline\r\n", true},
        {"ends before the unidentified lines", "1#\r\nOne#\r\nl#\r\nu#\r\n", false},
        {"a bare id line shifts every field", "1\r\nOne#\r\nl#\r\n", false},
        {"nothing but text", "just text\r\n", false},
    };
    // clang-format on
    for (const Case& c : cases) {
        WriteTable("item.txt", c.script);
        // The recorder keeps the boxes of the earlier cases, so it is emptied to make the count of
        // one hold for this load.
        m_boxes.boxes.clear();
        LoadItemTables();
        ASSERT_EQ(m_boxes.boxes.size(), 1u) << c.what;
        EXPECT_EQ(m_boxes.boxes[0].caption, "Error");
        EXPECT_EQ(m_boxes.boxes[0].text, "item.txt 스크립트를 확인해주세요.") << c.what;
        // The first two cases store "One" and the later ones expect it gone, so each load has to
        // start from an empty table.
        EXPECT_EQ(Text(LookupItemTableEntry(1).m_identifiedDisplayName),
                  c.keepsFirst ? "One" : "Unknown Item")
            << c.what;
        EXPECT_EQ(Text(LookupItemTableEntry(2).m_identifiedDisplayName), "Unknown Item") << c.what;
    }
}

TEST_F(ItemTables, WithoutItemScriptsTheEventTablesAndItemInformationFillTheTable) {
    WriteTable("EventNum2ItemDisplayNameTable.txt", TableLines({{"1101", "Unid_Sword"}, {"1102"}}));
    // Only a line that is a plain number opens a new record. "-5 is text" and the 7 with a blank
    // before it stay text of item 1101, the empty line is dropped, and 502 starts the next item.
    WriteTable("EventNum2itemDescTable.txt",
               "1101\r\nBlade line\r\n-5 is text\r\n 7\r\n\r\n502\r\nOther\r\n");
    WriteTable("EventIdNum2ItemDisplayNameTable.txt",
               TableLines({{"1101", "Table_Sword"}, {"503", "Kept_Name"}}));
    WriteTable("EventIdNum2itemDescTable.txt", "1101\r\nId line\r\n");
    WriteSharedTables();
    CItemInfoMgr& info = *CItemInfoMgr::GetInstance();
    // The manager is filled before the load, since LoadItemTables is what takes its entries over.
    info.SetIdentifiedNames(1101, "Lua_Sword", "lua_res");
    info.AddIdentifiedDesc(1101, "Lua line");
    info.SetNumbers(1101, 3, 2);
    g_serviceSettings.serviceType = 3;  // no letter substitution
    LoadItemTables();

    const ITEM_DESC& sword = LookupItemTableEntry(1101);
    EXPECT_EQ(Text(sword.m_identifiedDisplayName), "Lua_Sword");  // replaced as the manager holds it
    EXPECT_EQ(Text(sword.m_unidentifiedDisplayName), "");         // the manager's empty text wins too
    // Names are replaced by the item information, but description lines are added to: the table's
    // line comes first, the manager's second.
    EXPECT_EQ(Lines(sword.m_identifiedDescription), (Strings{"Id line", "Lua line"}));
    EXPECT_EQ(Lines(sword.m_unidentifiedDescription), (Strings{"Blade line", "-5 is text", " 7"}));
    EXPECT_EQ(Text(sword.m_identifiedResourceName), "sword");  // the resource table comes after
    EXPECT_EQ(sword.m_slotCount, 3);
    EXPECT_EQ(sword.m_classNum, 2);
    EXPECT_EQ(Lines(LookupItemTableEntry(502).m_unidentifiedDescription), (Strings{"Other"}));
    // The manager does not know 503, so the table's name stays, with a blank for the underscore.
    // Item 1101 above keeps its underscore because that name comes from the manager.
    EXPECT_EQ(Text(LookupItemTableEntry(503).m_identifiedDisplayName), "Kept Name");
    EXPECT_EQ(g_itemTextTables.m_items.count(1102), 0u);  // the lone id was dropped
}

TEST_F(ItemTables, KoreanServiceMirrorsDescriptionLetters) {
    WriteTable("EventNum2itemDescTable.txt", "1\r\nAbz\r\n");
    // The letters are swapped while the tables load, so the service type has to be set first. The
    // alphabet is mirrored and the case kept: A becomes Z, b becomes y and z becomes a.
    g_serviceSettings.serviceType = 0;
    LoadItemTables();
    EXPECT_EQ(Lines(LookupItemTableEntry(1).m_unidentifiedDescription), (Strings{"Zya"}));
}

TEST_F(ItemTables, CardBookQuestAndMetalProcessTables) {
    // Several ids may share a line, as the hash ends a field and the line end does not matter.
    WriteTable("CardItemNameTable.txt", "4001#4002#\r\n4003#4004#");
    WriteTable("Num2CardIllustNameTable.txt", TableLines({{"4001", "pebblet"}, {"4009", "new_card"}}));
    WriteTable("CardPrefixNameTable.txt", TableLines({{"4001", "Lucky"}, {"4003", "Wise"}}));
    WriteTable("CardPostfixNameTable.txt", TableLines({{"4002"}, {"4003"}}));
    WriteTable("BookItemNameTable.txt", TableLines({{"7001", "7001"}, {"7002"}}));
    WriteTable("questID2display.txt",
               TableLines({{"1000", "Quest A", "list_a", "detail_a", "desc", "sum"}, {"1001", "cut"}}));
    // A line with a plain number opens the list of that number. Lines before the first one go to
    // list 0, and "+3" counts as text because of its sign.
    WriteTable("MetalProcessItemList.txt", "iron ore\r\n1\r\niron\r\n2\r\nsteel\r\n+3\r\n");

    // The quest table is filled for type 0 only, and the second load also has to drop what the
    // first one read. The checks after the loop run on the tables of the load with type 3.
    for (int service : {0, 3}) {
        g_serviceSettings.serviceType = service;
        LoadItemTables();
        EXPECT_EQ(Text(LookupQuestDisplay(1000).m_title), service == 0 ? "Quest A" : "(null)");
        EXPECT_EQ(Text(LookupQuestDisplay(1000).m_summary), service == 0 ? "sum" : "(null)");
        EXPECT_FALSE(LookupQuestDisplay(1001).m_title);
    }

    EXPECT_TRUE(IsCardItem(4001));
    EXPECT_TRUE(IsCardItem(4009));  // created by the illustration table
    EXPECT_FALSE(IsCardItem(1101));
    EXPECT_EQ(Text(FindCardInfo(4001).m_illustName), "pebblet");
    EXPECT_EQ(Text(FindCardInfo(4001).m_postfixName), "(null)");
    EXPECT_EQ(Text(FindCardInfo(4002).m_prefixName), "");  // postfix-listed without a prefix
    EXPECT_EQ(Text(FindCardInfo(4002).m_postfixName), "(null)");
    EXPECT_EQ(Text(FindCardInfo(4003).m_prefixName), "");  // in both tables: the prefix moves
    EXPECT_EQ(Text(FindCardInfo(4003).m_postfixName), "Wise");
    const CardNameInfo& sorry = FindCardInfo(5555);
    // The joined texts give just "sorry", so none of the three is null, even for an id that no
    // table holds.
    EXPECT_EQ(Text(sorry.m_illustName) + Text(sorry.m_prefixName) + Text(sorry.m_postfixName), "sorry");
    EXPECT_EQ(&FindCardInfo(0), &FindCardInfo(-1));

    EXPECT_TRUE(IsBookItem(7001));
    EXPECT_TRUE(IsBookItem(7002));
    EXPECT_FALSE(IsBookItem(7003));
    // The collection window's entries ask by their id text.
    EXPECT_TRUE(ItemCollectionEntry{"4001"}.IsCard());
    EXPECT_FALSE(ItemCollectionEntry{"4001"}.IsBook());
    EXPECT_TRUE(ItemCollectionEntry{"7002"}.IsBook());
    EXPECT_FALSE(ItemCollectionEntry{"7002"}.IsCard());
    // Empty text, letters and a number past the int range all give id 0 and not a cut-off number.
    for (const char* text : {"", "card", "99999999999"})
        EXPECT_EQ(ItemCollectionEntry{text}.ItemId(), 0) << text;
    EXPECT_EQ(Lines(LookupMetalProcessList(0)), (Strings{"iron ore"}));
    EXPECT_EQ(Lines(LookupMetalProcessList(1)), (Strings{"iron"}));
    EXPECT_EQ(Lines(LookupMetalProcessList(2)), (Strings{"steel", "+3"}));
    EXPECT_TRUE(LookupMetalProcessList(9).empty());
}

TEST_F(ItemTables, FallbackRecordsForZeroAndMinusOne) {
    // an entry of its own for id 0 (atoi of a name) takes the fallback texts, and -1 a copy of it
    WriteTable("EventIdNum2ItemDisplayNameTable.txt", TableLines({{"apple", "Apple"}}));
    // This gives the entry for id 0 a value that is not a text, so it can be followed through the
    // copy to -1.
    WriteTable("itemSlotTable.txt", TableLines({{"0", "9"}}));
    LoadItemTables();
    ITEM_DESC& zero = LookupItemTableEntry(0);
    EXPECT_NE(&zero, &LookupItemTableEntry(12345));
    // "Apple" from the table is overwritten by the fallback name, while the slot mask of the same
    // entry is kept.
    EXPECT_EQ(Text(zero.m_identifiedDisplayName), "Unknown Item");
    EXPECT_EQ(Text(zero.m_unidentifiedResourceName), "이름없는열매");
    EXPECT_EQ(Lines(zero.m_unidentifiedDescription), (Strings{"Unknown Item"}));
    EXPECT_EQ(zero.m_equipSlotMask, 9);
    // -1 resolves to the shared fallback, which received the copy
    EXPECT_EQ(&LookupItemTableEntry(-1), &LookupItemTableEntry(12345));
    // As the shared fallback took over the copy, an unknown id now also reports the mask 9.
    EXPECT_EQ(LookupItemTableEntry(12345).m_equipSlotMask, 9);
}

// The second argument limits the search to the card texts, and the third accepts a part of the
// text instead of the whole. The ids come back in rising order.
TEST_F(ItemTables, SearchByNameAndCardParts) {
    CItemInfoMgr& info = *CItemInfoMgr::GetInstance();
    info.SetIdentifiedNames(501, "Bramble Potion", "");
    info.SetIdentifiedNames(502, "Potion", "");
    info.SetIdentifiedNames(4001, "Pebblet Card", "");
    info.SetIdentifiedNames(4002, "Marsh Card", "");
    // This card has no name. Its prefix is exactly "Potion", yet it turns up in none of the
    // results below.
    info.SetIdentifiedNames(4003, "", "");
    // 70000 lies past 65535; cut to 16 bits it would become 4464, a different item.
    info.SetIdentifiedNames(70000, "Potion Crate", "");
    WriteTable("CardPrefixNameTable.txt",
               TableLines({{"4001", "Lucky"}, {"4002", "Potion-like"}, {"4003", "Potion"}}));
    WriteTable("CardPostfixNameTable.txt", TableLines({{"4002"}}));
    LoadItemTables();
    EXPECT_EQ(SearchItemsByName("Potion", false, false), (std::vector<int32_t>{502}));
    EXPECT_EQ(SearchItemsByName("Potion", false, true), (std::vector<int32_t>{501, 502, 4002, 70000}));
    // A search request carries 16-bit ids: an id past them cannot be asked for.
    EXPECT_EQ(FindItemIdsByName("Potion", false, true), (std::vector<uint16_t>{501, 502, 4002}));
    EXPECT_EQ(SearchItemsByName("Potion", true, true), (std::vector<int32_t>{4002}));  // by its postfix
    EXPECT_EQ(SearchItemsByName("Lucky", true, false), (std::vector<int32_t>{4001}));
    EXPECT_TRUE(SearchItemsByName("Unknown Item", false, false).empty());  // fallbacks are not entries
}

}  // namespace
