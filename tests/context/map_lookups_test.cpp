// Map lookups by file name, the world-map scaling, price texts, NPC shadows and the emblem cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "context/resource_names.h"
#include "context/text_tables.h"
#include "context_fixture.h"
#include "core/msg_string_table.h"

namespace {

// Checks the lookups from a map file name to its title, music and indoor state, the fitting of
// world-map rectangles to the screen, a few small text and job rules, and the files of the emblem
// cache. Tables are loaded from files written by the test or filled in directly, and ResourceNames
// is then asked for the results. The display size is global, so the constructor hands it to m_kept
// before a test changes it.
class MapLookups : public ContextTest {
protected:
    MapLookups() { m_kept.Keep(g_clientContext.m_display.width, g_clientContext.m_display.height); }

    // The file names of the emblem cache.
    std::set<std::string> EmblemFiles() {
        // The directory iterator throws if the folder does not exist, so an emblem has to be
        // stored first.
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_game / "_tmpEmblem"))
            names.insert(entry.path().filename().string());
        return names;
    }
    void Emblem(int guild, int version, const std::string& bytes) {
        g_clientContext.ResourceNames().MakeEmblemTempFiles(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                            bytes.size(), guild, version);
    }
};

TEST_F(MapLookups, NamesMusicAndIndoorWithTheInstanceTrim) {
    WriteDiskFile("data/mapNameTable.txt", "prt.rsw#Town#1@tower.rsw#Tower#abc@x.rsw#Short#");
    WriteDiskFile("data/mp3NameTable.txt", "prt.rsw#bgm\\08.mp3#1@tower.rsw#bgm\\77.mp3#");
    WriteDiskFile("data/indoorRswTable.txt", "1@tower.rsw#in.rsw#");
    CClientContext& c = g_clientContext;
    ASSERT_TRUE(c.TextTables().LoadMapNameTable() && c.TextTables().LoadMp3NameTable() &&
                c.TextTables().LoadIndoorRswTable());

    EXPECT_STREQ(c.ResourceNames().GetMapDisplayName("prt.rsw"), "Town");
    // four digits before the sign lose their first three; three digits are looked up unchanged
    EXPECT_STREQ(c.ResourceNames().GetMapDisplayName("0001@tower.rsw"), "Tower");
    EXPECT_STREQ(c.ResourceNames().GetMapDisplayName("abc@x.rsw"), "Short");
    // The extension is part of the key; without it the title falls back to message 187.
    EXPECT_STREQ(c.ResourceNames().GetMapDisplayName("prt"), GetMsgStr(187));
    EXPECT_STREQ(c.ResourceNames().GetMapBgm("9991@tower.rsw"), "bgm\\77.mp3");
    EXPECT_STREQ(c.ResourceNames().GetMapBgm("nowhere.rsw"), "bgm\\01.mp3");
    EXPECT_TRUE(c.ResourceNames().IsIndoorMap("2221@tower.rsw"));
    EXPECT_TRUE(c.ResourceNames().IsIndoorMap("in.rsw"));
    EXPECT_FALSE(c.ResourceNames().IsIndoorMap("in"));
    EXPECT_FALSE(c.ResourceNames().IsIndoorMap("1@tower.rs"));
}

TEST_F(MapLookups, WorldMapRectanglesScaleOncePerRun) {
    g_clientContext.m_display.width = 1280;
    g_clientContext.m_display.height = 1041;
    MapPosRect rect{10, 20, 1279, 1023, 1};
    // Here x stays as it is and y moves down by 17: 1041 - 17 leaves 1024 rows, which is scale 1,
    // so 20 becomes 37 and 1023 becomes 1040.
    CResourceNames::ScaleRectToScreen(rect);
    EXPECT_EQ(rect, (MapPosRect{10, 37, 1279, 1040, 1}));

    g_clientContext.m_display.width = 640;
    g_clientContext.m_display.height = 529;
    CClientContext& c = g_clientContext;
    c.TextTables().m_mapPosAll["a"] = {100, 100, 201, 301, 1};
    c.TextTables().m_mapPosGroups = {{{"a", {100, 100, 201, 301, 1}}}, {{"b", {2, 2, 4, 4, 1}}}};
    c.TextTables().m_mapPosGroupBounds[0] = {0, 0, 1280, 1024, 1};
    c.TextTables().m_mapPosGroupCount = 1;  // the second group was never read
    EXPECT_EQ(c.ResourceNames().ScaleMapPositions(), 1);
    // At 640 by 529 both factors are one half, as 529 - 17 is 512. The 17 is added after scaling
    // y: 100 gives 50 + 17 = 67, and 301 gives 150.5 + 17, rounded up to 168.
    EXPECT_EQ(c.TextTables().m_mapPosGroups[0]["a"], (MapPosRect{50, 67, 101, 168, 1}));
    EXPECT_EQ(c.TextTables().m_mapPosGroups[1]["b"], (MapPosRect{2, 2, 4, 4, 1}));
    EXPECT_EQ(c.TextTables().m_mapPosGroupBounds[0], (MapPosRect{0, 17, 640, 529, 1}));
    EXPECT_EQ(c.TextTables().m_mapPosAll["a"], (MapPosRect{100, 100, 201, 301, 1}));
    // A second call returns the group count again but must leave the rectangles alone; scaled
    // twice, the left edge 50 would become 25.
    EXPECT_EQ(c.ResourceNames().ScaleMapPositions(), 1);
    EXPECT_EQ(c.TextTables().m_mapPosGroups[0]["a"], (MapPosRect{50, 67, 101, 168, 1}));
}

TEST_F(MapLookups, PriceTextsAndShadows) {
    const struct {
        const char* text;
        bool price;
        const char* after;
    } cases[] = {
        {"1,000", true, "1000 "}, {"1,,2", true, "12  "}, {"12a", false, "12a"},
        {"", true, ""},           {" 5 ", true, " 5 "},   {"-1", false, "-1"},
    };
    for (const auto& k : cases) {
        // IsPriceText edits its argument, so each case works on a copy. In a valid text the digits
        // close up over the commas and spaces fill the end, keeping the length: 1,000 becomes 1000
        // and one space. A rejected text comes back unchanged.
        std::string text = k.text;
        EXPECT_EQ(CResourceNames::IsPriceText(text), k.price) << k.text;
        EXPECT_EQ(text, k.after) << k.text;
    }
    for (int job : {45, 104, 111}) EXPECT_FALSE(CResourceNames::HasNpcShadow(job)) << job;
    for (int job : {0, 46, 1002}) EXPECT_TRUE(CResourceNames::HasNpcShadow(job)) << job;
    EXPECT_EQ(CResourceNames::MakeRswName("prt."), "prt.");
    EXPECT_EQ(CResourceNames::MakeRswName("prt.gat"), "prt.rsw");
}

TEST_F(MapLookups, EmblemFilesReplaceOlderVersions) {
    CClientContext& c = g_clientContext;
    c.ResourceNames().m_emblemPrefix = "srv";
    EXPECT_EQ(c.ResourceNames().MakeEmblemFileName(7, 0), "..\\data\\texture\\effect\\flagGraffiti7.ebm");
    EXPECT_EQ(c.ResourceNames().MakeEmblemFileName(7, 3), "srv_7_3.ebm");

    Emblem(7, 1, "one");
    Emblem(8, 1, "other guild");
    Emblem(77, 2, "longer id");
    Emblem(7, 3, "three");
    // Storing version 3 removes version 1 of guild 7 only. Guild 77 stays although its number
    // starts with 7, so the whole id has to match.
    EXPECT_EQ(EmblemFiles(), (std::set<std::string>{"srv_7_3.ebm", "srv_8_1.ebm", "srv_77_2.ebm"}));
    EXPECT_EQ(ReadDiskFile("_tmpEmblem/srv_7_3.ebm"), "three");
}

TEST_F(MapLookups, HostileEmblemPrefixStaysInTheCache) {
    CClientContext& c = g_clientContext;
    std::filesystem::create_directory(m_game / "keep");
    // Taken as a path from the cache folder, the first two prefixes would lead to this file as
    // version 1 of guild 7, the version that storing version 2 removes.
    WriteDiskFile("keep/x_7_1.ebm", "not an emblem");
    for (const char* prefix : {"..\\keep\\x", "../keep/x", "C:x", "*"}) {
        c.ResourceNames().m_emblemPrefix = prefix;
        Emblem(7, 1, "a");
        Emblem(7, 2, "b");
        const std::string name = c.ResourceNames().MakeEmblemFileName(7, 2);
        EXPECT_EQ(name.find_first_of("\\/:*?"), std::string::npos) << prefix;
        EXPECT_EQ(name.find(".."), std::string::npos) << prefix;
        EXPECT_EQ(ReadDiskFile("_tmpEmblem/" + name), "b") << prefix;
    }
    EXPECT_EQ(ReadDiskFile("keep/x_7_1.ebm"), "not an emblem");
    EXPECT_FALSE(std::filesystem::exists(m_game / "x_7_2.ebm"));
    // "*" would have deleted every guild 7 file; made safe it deletes only its own
    EXPECT_EQ(EmblemFiles(), (std::set<std::string>{"___keep_x_7_2.ebm", "C_x_7_2.ebm", "__7_2.ebm"}));
}

}  // namespace
