// The text tables loaded at start, from small files of our own, damaged ones included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/text_tables.h"
#include "context_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// These tests feed small texts to the loaders of the name, music, indoor map, buying store and
// world map tables and compare what is stored. Most write a file under data/ and call its loader,
// while the world map cases pass their text directly to the scanner. Pairs and MapPositions turn
// the stored tables into plain strings, so one comparison covers content and order, and a failure
// prints readable text. The inputs include broken fields, bad numbers and missing files, to fix
// what the loaders do with each.
class TextTables : public ContextTest {
protected:
    void WriteTable(const std::string& name, const std::string& text) { WriteDiskFile("data/" + name, text); }
    static Strings Pairs(const std::vector<TextPair>& table) {
        Strings pairs;
        for (const TextPair& pair : table) pairs.push_back(std::string(pair.key) + "=" + pair.value);
        return pairs;
    }
    // The world map as "group:name=l,t,r,b" and "bounds group=l,t,r,b" lines.
    static Strings MapPositions() {
        Strings lines;
        const CClientContext& c = g_clientContext;
        auto text = [](const MapPosRect& r) {
            return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
                   "," + std::to_string(r.bottom);
        };
        // All rectangles come first, group by group, and the bounds follow, so the expected lists
        // must be written in that order.
        for (size_t g = 0; g < c.TextTables().m_mapPosGroups.size(); ++g)
            for (const auto& [name, rect] : c.TextTables().m_mapPosGroups[g])
                lines.push_back(std::to_string(g) + ":" + name + "=" + text(rect));
        for (const auto& [group, rect] : c.TextTables().m_mapPosGroupBounds)
            lines.push_back("bounds " + std::to_string(group) + "=" + text(rect));
        return lines;
    }
    void ScanMapPos(const std::string& text) {
        // A count of -1 stands for "no count line read yet". The scanner keeps the first count it
        // meets, so without this each case would inherit the count of the one before.
        g_clientContext.TextTables().m_mapPosGroupCount = -1;
        g_clientContext.TextTables().ScanMapPosTable(text.data(), text.size());
    }
};

TEST_F(TextTables, PairTablesSortByUnsignedBytesAndDropAnOddLastField) {
    // "Al" is cut by its line break, so the fields pair up anew after it; "lonely.rsw" has no partner
    WriteTable("mapNameTable.txt",
               "// the map names\r\nzeta.rsw#Zeta#\r\nalpha.rsw#Al\r\npha#\r\n\xB0\xA1.rsw#High#alpha#Alpha#"
               "alph#Alph#lonely.rsw#");
    // "Al" has no closing '#' before the line break and is dropped, so the next field, "pha",
    // becomes the value of alpha.rsw. The records after it then pair up as usual, and lonely.rsw
    // is left without a value.
    EXPECT_TRUE(g_clientContext.TextTables().LoadMapNameTable());
    // A shorter key sorts before the longer ones it begins, hence alph, alpha, alpha.rsw. Byte
    // 0xB0 comes after 'z'; compared as signed characters it would be negative and come first.
    EXPECT_EQ(Pairs(g_clientContext.TextTables().m_mapDisplayNames),
              (Strings{"alph=Alph", "alpha=Alpha", "alpha.rsw=pha", "zeta.rsw=Zeta", "\xB0\xA1.rsw=High"}));

    WriteTable("mp3NameTable.txt", "b.rsw#02.mp3#a.rsw#01.mp3#");
    EXPECT_TRUE(g_clientContext.TextTables().LoadMp3NameTable());
    EXPECT_EQ(Pairs(g_clientContext.TextTables().m_mapBgmNames), (Strings{"a.rsw=01.mp3", "b.rsw=02.mp3"}));

    // a missing file empties the table
    std::filesystem::remove(m_game / "data/mp3NameTable.txt");
    // The failed load also drops the two rows read before, so stale music names cannot remain.
    EXPECT_FALSE(g_clientContext.TextTables().LoadMp3NameTable());
    EXPECT_TRUE(g_clientContext.TextTables().m_mapBgmNames.empty());
}

TEST_F(TextTables, IndoorMapsAreSortedAndBuyingStoreIdsKeepFileOrder) {
    WriteTable("indoorRswTable.txt", "sea_in.rsw#bay_in.rsw#//gone.rsw#\r\nin.rsw#");
    EXPECT_TRUE(g_clientContext.TextTables().LoadIndoorRswTable());
    // The name after "//" is left out even though it does not begin the line, and the names of
    // both lines end up in one sorted list.
    EXPECT_EQ(Strings(g_clientContext.TextTables().m_indoorMaps.begin(),
                      g_clientContext.TextTables().m_indoorMaps.end()),
              (Strings{"bay_in.rsw", "in.rsw", "sea_in.rsw"}));
    std::filesystem::remove(m_game / "data/indoorRswTable.txt");
    EXPECT_TRUE(g_clientContext.TextTables().LoadIndoorRswTable());  // always true, however empty
    EXPECT_TRUE(g_clientContext.TextTables().m_indoorMaps.empty());

    WriteTable("BuyingStoreItemList.txt", "512#501#apple#99999999999#-3#");
    EXPECT_TRUE(g_clientContext.TextTables().LoadBuyingStoreItemList());
    // "apple" reads as 0, the number too large for an int stops at INT32_MAX, and -3 is kept. 512
    // stays before 501, as this list is not sorted.
    EXPECT_EQ(g_clientContext.TextTables().m_buyingStoreItemIds,
              (std::vector<int>{512, 501, 0, INT32_MAX, -3}));
}

TEST_F(TextTables, WorldMapGroupsAndTheirBounds) {
    struct Case {
        const char* what;
        const char* file;
        // The count expected after the scan; a negative or absurd one in the file is stored as 0,
        // and every record is then refused.
        int count;
        // Bounds take the smallest left and top and the largest right and bottom: 0,0,10,10 with
        // 5,5,20,30 gives 0,0,20,30. They grow with each accepted record, even one replaced later,
        // so a.rsw moved from 1,1,2,2 to 5,5,6,6 leaves bounds of 1,1,6,6.
        Strings want;
    } const cases[] = {
        {"two groups, bounds stored as the group changes and at the end",
         "2@\r\n0#a.rsw#0#0#10#10#0#b.rsw#5#5#20#30#\r\n1#c.rsw#100#100#200#200#",
         2,
         {"0:a.rsw=0,0,10,10", "0:b.rsw=5,5,20,30", "1:c.rsw=100,100,200,200", "bounds 0=0,0,20,30",
          "bounds 1=100,100,200,200"}},
        {"a record split over lines after a '#'",
         "1@\n0#a.rsw#\r\n1#2#\n3#4#",
         1,
         {"0:a.rsw=1,2,3,4", "bounds 0=1,2,3,4"}},
        {"a later record for the same name replaces the earlier one",
         "1@\n0#a.rsw#1#1#2#2#0#a.rsw#5#5#6#6#",
         1,
         {"0:a.rsw=5,5,6,6", "bounds 0=1,1,6,6"}},
        {"an unfinished record is dropped",
         "1@\n0#a.rsw#1#1#2#2#0#b.rsw#5#",
         1,
         {"0:a.rsw=1,1,2,2", "bounds 0=1,1,2,2"}},
        {"a record before the count line is dropped",
         "0#a.rsw#1#1#2#2#\n1@\n0#b.rsw#3#3#4#4#",
         1,
         {"0:b.rsw=3,3,4,4", "bounds 0=3,3,4,4"}},
        {"groups negative or not below the count are dropped",
         "2@\n-1#a.rsw#1#1#2#2#2#b.rsw#1#1#2#2#1#c.rsw#7#7#8#8#",
         2,
         {"1:c.rsw=7,7,8,8", "bounds 1=7,7,8,8"}},
        {"a later count changes nothing",
         "1@\n0#a.rsw#1#1#2#2#\n9@\n",
         1,
         {"0:a.rsw=1,1,2,2", "bounds 0=1,1,2,2"}},
        {"a negative count leaves the table empty", "-4@\n0#a.rsw#1#1#2#2#", 0, {}},
        {"an absurd count leaves the table empty", "99999999999@\n0#a.rsw#1#1#2#2#", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScanMapPos(c.file);
        EXPECT_EQ(g_clientContext.TextTables().m_mapPosGroupCount, c.count);
        EXPECT_EQ(MapPositions(), c.want);
        // Bounds lines begin with 'b' and rectangle lines with a group number, so this counts the
        // maps that m_mapPosAll must hold.
        const auto rects = std::count_if(c.want.begin(), c.want.end(), [](auto& l) { return l[0] != 'b'; });
        EXPECT_EQ(g_clientContext.TextTables().m_mapPosAll.size(), static_cast<size_t>(rects));
    }
}

TEST_F(TextTables, WorldMapFileIsReadThroughTheFileLayer) {
    // Nothing has been written yet, so the load has to report the missing file.
    EXPECT_FALSE(g_clientContext.TextTables().LoadMapPosTable());
    WriteTable("mapPosTable.txt", "1@\n0#a.rsw#1#1#2#2#");
    EXPECT_TRUE(g_clientContext.TextTables().LoadMapPosTable());
    // This table is keyed by the map name alone, without its group.
    EXPECT_EQ(g_clientContext.TextTables().m_mapPosAll.at("a.rsw"), (MapPosRect{1, 1, 2, 2, 1}));
}

TEST_F(TextTables, ReloadingKeepsTheTablesThatDoNotDependOnTheLanguage) {
    WriteTable("mp3NameTable.txt", "a.rsw#01.mp3#");
    WriteTable("mapNameTable.txt", "a.rsw#Old#");
    g_clientContext.TextTables().LoadMp3NameTable();
    g_clientContext.TextTables().LoadMapNameTable();
    // The music file is emptied on disk, so a reload that read it again would lose the row. The
    // old row surviving, while the display name changes to "New", shows which table ReloadTables
    // leaves alone.
    WriteTable("mp3NameTable.txt", "");
    WriteTable("mapNameTable.txt", "a.rsw#New#");
    g_clientContext.TextTables().ReloadTables();
    EXPECT_EQ(Pairs(g_clientContext.TextTables().m_mapDisplayNames), Strings{"a.rsw=New"});
    EXPECT_EQ(Pairs(g_clientContext.TextTables().m_mapBgmNames), Strings{"a.rsw=01.mp3"});
}

}  // namespace
