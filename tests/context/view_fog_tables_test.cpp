// The view-point and fog tables, from small files of our own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/view_fog_tables.h"
#include "context_fixture.h"
#include "render/projection.h"

namespace {

using Texts = std::vector<std::string>;

// These tests load the view-point and fog tables from small files, look rows up by map name and
// turn a fog row into the renderer's numbers. Both files hold fields ended by '#', a key followed
// by a fixed number of values: nine for view points, four for fog. Rows are kept sorted by key,
// and a lookup returns the values as text and reports through its second argument whether the key
// was found. A table has to be loaded before its rows can be looked up; ReadFogRow works on any
// row of texts.
class ViewFogTables : public ContextTest {
protected:
    void WriteTable(const std::string& name, const std::string& text) { WriteDiskFile("data/" + name, text); }
    // The keys are returned in table order, so comparing them also checks the sorting.
    static Texts Keys(const TextRows& table) {
        Texts keys;
        for (const TextRow& row : table) keys.push_back(row.key);
        return keys;
    }
};

TEST_F(ViewFogTables, RecordsAreAKeyAndTheirValuesEachEndedByAHash) {
    CClientContext& c = g_clientContext;
    WriteTable("ViewPointTable.txt",
               "prt.rsw#230#170#300#\r\n-180#180#0#-25#-65#-45#\r\n"  // a record over two lines
               "ten.rsw#1#2#3#4#5#6#7#8#9#next.rsw#"                  // the tenth field is the next key
               "11#12#13#14#15#16#17#18#19#"
               "text a line break drops\r\n"
               "cut.rsw#1#2#");  // cut by the end of the file
    // Fields are counted, not lines: prt.rsw collects three values from one line and six from the
    // next, and ten.rsw is full after its ninth, so next.rsw starts a new record. cut.rsw has just
    // two values when the file ends and is not stored.
    ASSERT_TRUE(c.ViewFogTables().LoadViewPointTable());
    EXPECT_EQ(Keys(c.ViewFogTables().m_viewPointTable), (Texts{"next.rsw", "prt.rsw", "ten.rsw"}));

    // Starting from -1 shows that the lookup really writes the flag, as it answers with 0 or 1.
    int found = -1;
    EXPECT_EQ(c.ViewFogTables().GetViewPointRow("prt.rsw", found),
              (Texts{"230", "170", "300", "-180", "180", "0", "-25", "-65", "-45"}));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(c.ViewFogTables().GetViewPointRow("next.rsw", found)[0], "11");
    EXPECT_EQ(c.ViewFogTables().GetViewPointRow("ten.rsw", found)[8], "9");

    // A missing key still gives nine values, all empty, so a caller can index the row without
    // checking its size; the flag is what tells a miss from a hit.
    EXPECT_EQ(c.ViewFogTables().GetViewPointRow("cut.rsw", found), Texts(9));
    EXPECT_EQ(found, 0);

    // a second load leaves one copy
    ASSERT_TRUE(c.ViewFogTables().LoadViewPointTable());
    EXPECT_EQ(c.ViewFogTables().m_viewPointTable.size(), 3u);
}

TEST_F(ViewFogTables, LookupsMatchBytesExactlyAndTrimTheInstancePrefix) {
    CClientContext& c = g_clientContext;
    WriteTable("fogParameterTable.txt",
               "1@tower.rsw#0.1#0.9#0xFF8080#0.5#\r\n"
               "Alb.rsw#0.2#0.8#0x000000#0.4#\r\n"
               "ab@x.rsw#0.3#0.7#0x10#0.3#\r\n"
               "\xC7\xCF.rsw#0.4#0.6#0x20#0.2#\r\n"
               "a#1#2#3#4#ab#5#6#7#8#");
    ASSERT_TRUE(c.ViewFogTables().LoadFogParameterTable());
    // By byte value '1' comes before 'A', 'A' before 'a', and 0xC7 after all of them.
    EXPECT_EQ(Keys(c.ViewFogTables().m_fogTable),
              (Texts{"1@tower.rsw", "Alb.rsw", "a", "ab", "ab@x.rsw", "\xC7\xCF.rsw"}))
        << "unsigned byte order, a text before the texts it starts";

    struct Case {
        const char* name;
        int found;
        const char* start;
    };
    const Case cases[] = {
        {"0001@tower.rsw", 1, "0.1"},  // four characters before the mark: the first three go
        {"1@tower.rsw", 1, "0.1"},
        {"ab@x.rsw", 1, "0.3"},      // two characters before it: unchanged
        {"alb.rsw", 0, ""},          // case matters
        {"\xC7\xCF.rsw", 1, "0.4"},  // bytes above 127
        {"a", 1, "1"},
        {"zzz", 0, ""},
    };
    for (const Case& k : cases) {
        int found = -1;
        const Texts row = c.ViewFogTables().GetFogRow(k.name, found);
        EXPECT_EQ(found, k.found) << k.name;
        // The size is asserted before row[0] is read, and it must be four for names that are not
        // found as well.
        ASSERT_EQ(row.size(), 4u) << k.name;
        EXPECT_EQ(row[0], k.start) << k.name;
    }
}

TEST_F(ViewFogTables, AMissingFileLeavesAnEmptyTable) {
    CClientContext& c = g_clientContext;
    WriteTable("fogParameterTable.txt", "a.rsw#1#2#3#4#");
    ASSERT_TRUE(c.ViewFogTables().LoadFogParameterTable());
    std::filesystem::remove(m_game / "data/fogParameterTable.txt");
    // The load fails and also removes the a.rsw row stored before, as the lookup below confirms.
    EXPECT_FALSE(c.ViewFogTables().LoadFogParameterTable());
    EXPECT_FALSE(c.ViewFogTables().LoadViewPointTable());
    int found = -1;
    EXPECT_EQ(c.ViewFogTables().GetFogRow("a.rsw", found), Texts(4));
    EXPECT_EQ(found, 0);
    // A missing table file is reported by the return value alone, without a message box.
    EXPECT_TRUE(m_boxes.boxes.empty());
}

TEST_F(ViewFogTables, AFogRowBecomesTheRenderersFog) {
    struct Case {
        Texts row;
        float start, end;
        uint32_t colour;
        float density;
    };
    // Text that is no number reads as 0. Each character after "0x" shifts the colour by one hex
    // digit, lower case included: "a0b" is 10 × 256 + 0 × 16 + 11 = 2571. In "Z1" the Z adds
    // nothing, which leaves 1, and of nine digits the leading 1 is shifted out, which leaves
    // 0xFFFFFFFF.
    const Case cases[] = {
        {{"0.1", "0.9", "0xFF8080", "0.5"}, 0.1f, 0.9f, 0xFF8080, 0.5f},
        {{"x", "", "0xa0b", "1"}, 0.0f, 0.0f, 0xA0B, 1.0f},
        {{"0", "1", "0xZ1", "0"}, 0.0f, 1.0f, 1, 0.0f},                  // a non-digit still counts a place
        {{"0", "1", "0x1FFFFFFFF", "0"}, 0.0f, 1.0f, 0xFFFFFFFF, 0.0f},  // wraps in 32 bits
    };
    for (const Case& k : cases) {
        FogParameters fog;
        CViewFogTables::ReadFogRow(k.row, fog);
        EXPECT_FLOAT_EQ(fog.start, k.start);
        EXPECT_FLOAT_EQ(fog.end, k.end);
        EXPECT_EQ(fog.color, k.colour) << k.row[2];
        EXPECT_FLOAT_EQ(fog.density, k.density);
    }
}

}  // namespace
