// The map property store and its script, from small scripts of our own, damaged ones included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/game_option_flags.h"
#include "context/map_properties.h"
#include "context/map_property_mgr.h"
#include "context_fixture.h"

namespace {

// Checks the store of map properties, addressed by map type and property id, and two ways it is
// filled: the script data/MapInfoTable.scp and the flag word given to ApplyMapPropertyFlags. Load
// writes a script and has it read, and Values reads the cells back in script order. The manager is
// one shared object, and CreateInstance fails while it exists, so the fixture destroys and
// recreates it before and after each test.
class MapProperties : public ContextTest {
protected:
    MapProperties() {
        DestroyMapPropertyMgr();
        CMapPropertyMgr::CreateInstance();
    }
    ~MapProperties() override {
        DestroyMapPropertyMgr();
        CMapPropertyMgr::CreateInstance();
    }

    static CMapPropertyMgr& Mgr() { return *CMapPropertyMgr::GetInstance(); }
    void Load(const std::string& script) {
        WriteDiskFile("data/MapInfoTable.scp", script);
        g_clientContext.MapProperties().LoadMapInfoTable();
    }
    // Row 0 from column 0 on, then row 1, as far as count values.
    static std::vector<int> Values(int count) {
        std::vector<int> values;
        // Script values run along rows of 27: i = 26 is the last cell of row 0, and i = 27 is row
        // 1, column 0.
        for (int i = 0; i < count; ++i) values.push_back(Mgr().GetProperty(i / 27, i % 27));
        return values;
    }
};

TEST_F(MapProperties, TheManagerStoresByMapTypeAndReadsZeroForWhatItNeverHeld) {
    EXPECT_FALSE(CMapPropertyMgr::CreateInstance()) << "one manager only";
    Mgr().SetProperty(3, 7, 1);
    Mgr().SetProperty(3, 7, 5);
    Mgr().SetProperty(-2, 40, -9);
    EXPECT_EQ(Mgr().GetProperty(3, 7), 5);
    EXPECT_EQ(Mgr().GetProperty(-2, 40), -9);
    EXPECT_EQ(Mgr().GetProperty(3, 8), 0);
    EXPECT_EQ(Mgr().GetProperty(4, 7), 0);
    Mgr().Clear();
    EXPECT_EQ(Mgr().GetProperty(3, 7), 0);
}

TEST_F(MapProperties, ValuesFillRowsOfTwentySevenWhateverTheLineBreaks) {
    std::string script = "// map types 0 and 1\r\n";
    for (int i = 1; i <= 28; ++i) script += std::to_string(i) + (i % 5 == 0 ? "\r\n" : "\t");
    Load(script);
    std::vector<int> expected;
    for (int i = 1; i <= 28; ++i) expected.push_back(i);
    expected.push_back(0);
    EXPECT_EQ(Values(29), expected);
}

TEST_F(MapProperties, ScriptScanning) {
    struct Case {
        const char* what;
        std::string script;
        std::vector<int> values;  // row 0 from column 0
    };
    // Each token gives the number it starts with: 5, LF, 7 gives 5, x gives 0 and 5x gives 5. In
    // the CR case the first 2 is swallowed, leaving 2 and 3. The long token starts with 14 zeros,
    // so its 15th byte is the 1; the rest is dropped and not read as a further value.
    const Case cases[] = {
        {"a bare LF joins two values into one token", "5\n7 9 ", {5, 9, 0}},
        {"a comment after a value", "4 // 8 8\r\n6 ", {4, 6, 0}},
        {"a block comment; its closing '/' is read again and ignored", "1 /* 2 3 */ 4 ", {1, 4, 0}},
        {"a block comment that never closes ends the reading", "1 2 /* 3 4", {1, 2, 0}},
        {"a lone '/' is skipped", "1 / 2 ", {1, 2, 0}},
        {"a CR takes the byte after it", "1\r22 3 ", {1, 2, 3}},
        {"a trailing CR is not read past", "1 2\r", {1, 2, 0}},
        {"the last byte never starts a token", "1 2 7", {1, 2, 0}},
        {"signs and text", "-3 +4 x 5x ", {-3, 4, 0, 5}},
        {"a token keeps its first 15 bytes", "000000000000001234 9 ", {1, 9}},
    };
    for (const Case& c : cases) {
        Mgr().Clear();
        Load(c.script);
        EXPECT_EQ(Values(static_cast<int>(c.values.size())), c.values) << c.what;
    }
}

TEST_F(MapProperties, RowsStopAfterMapType29) {
    std::string script;
    // The script holds 837 values, 27 more than the 30 rows of types 0 to 29 take; the 811th,
    // which would open row 30, must not be stored.
    for (int i = 0; i < 31 * 27; ++i) script += "1 ";
    Load(script);
    EXPECT_EQ(Mgr().GetProperty(29, 26), 1);
    EXPECT_EQ(Mgr().GetProperty(30, 0), 0);
}

TEST_F(MapProperties, AMissingScriptShowsABoxOnTheKoreanServiceOnlyAndClearsElsewhere) {
    Mgr().SetProperty(1, 1, 1);
    g_clientContext.MapProperties().LoadMapInfoTable();
    EXPECT_TRUE(m_boxes.boxes.empty());
    EXPECT_EQ(Mgr().GetProperty(1, 1), 0) << "cleared";

    Mgr().SetProperty(1, 1, 1);
    g_serviceSettings.serviceType = 0;
    g_clientContext.MapProperties().LoadMapInfoTable();
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].text, "Load MapInfoTable Failed!");
    EXPECT_EQ(Mgr().GetProperty(1, 1), 1) << "kept";
}

TEST_F(MapProperties, TheFlagWordSetsItsMapTypesPropertiesAndTheMapFlags) {
    CClientContext& c = g_clientContext;
    // Both cells are set beforehand: property 8 of type 12 must be cleared, as the word replaces
    // flags and does not just add them, while property 7 of type 5 must survive.
    Mgr().SetProperty(12, 8, 1);
    Mgr().SetProperty(5, 7, 1);
    c.GameOptionFlags().m_isMinEffect = 1;
    c.MapProperties().m_mapRuleFlags[1] = 1;
    // 0x181 has bits 0, 7 and 8 set, which give properties 7, 19 and 20. Bits 3 to 6 are clear, so
    // m_isMinEffect and the rule flag set above go back to 0.
    c.MapProperties().ApplyMapPropertyFlags(12, 0x181);
    EXPECT_EQ(c.MapProperties().m_mapType, 12);
    for (int id : {7, 19, 20}) EXPECT_EQ(Mgr().GetProperty(12, id), 1) << id;
    for (int id : {8, 9, 15, 16, 17, 18, 40, 41}) EXPECT_EQ(Mgr().GetProperty(12, id), 0) << id;
    EXPECT_EQ(Mgr().GetProperty(5, 7), 1) << "other map types keep theirs";
    EXPECT_EQ(c.MapProperties().GetNonPartyEnemyProperty(), 1);
    EXPECT_EQ(c.MapProperties().GetWorldFlagBProperty(), 1);
    EXPECT_EQ(c.GameOptionFlags().m_isMinEffect, 0);
    EXPECT_EQ(c.MapProperties().m_mapRuleFlags[1], 0);

    c.MapProperties().ApplyMapPropertyFlags(3, 0x78);  // properties 15-18
    EXPECT_EQ(c.GameOptionFlags().m_isMinEffect, 1);
    EXPECT_EQ(c.MapProperties().m_mapRuleFlags[0] + c.MapProperties().m_mapRuleFlags[1] +
                  c.MapProperties().m_mapRuleFlags[2],
              3);
    // The query answers for the map type applied last, now 3, and no longer gives the 1 it gave
    // for type 12.
    EXPECT_EQ(c.MapProperties().GetNonPartyEnemyProperty(), 0);
}

}  // namespace
