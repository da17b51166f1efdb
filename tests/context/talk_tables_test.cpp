// Pet and monster talk tables: keys, levels, emotions, the speaker line and the XML readers.
#include <set>

#include "context/companions.h"
#include "context/context_owners.h"
#include "context/job_name_tables.h"
#include "context/player_name.h"
#include "context/talk_lines.h"
#include "context/talk_tables.h"
#include "context_fixture.h"
#include "support/test_env.h"

namespace {

// These tests follow pet and monster talk from numeric levels and ids to element names, then to a
// line of text from XML files, and last to a line with the speaker's name in front. The fixture
// installs this name callback, which knows just actor 5, and fills the emotion table. Tests that
// need talk lines call WriteTables, which writes the files, loads them and sets up the monster
// names. The remaining tests cover monster actions, the pet queries that scripts can answer, and
// the demo archive.
std::string TalkActorName(uint32_t id) { return id == 5 ? "Momo" : ""; }

class TalkTablesTest : public ContextTest {
protected:
    TalkTablesTest() {
        g_clientContext.Owners().getActorName = TalkActorName;
        g_clientContext.TalkTables().InitPetEmotionTable();
    }
    // The output starts as "stale" to show that FormatTalkLine replaces or empties it; for a
    // speaker without a name the result must be "" and not the old text.
    std::string Line(const std::string& text, uint32_t actor, int replace) {
        std::string out = "stale";
        g_clientContext.TalkLines().FormatTalkLine(text.c_str(), out, actor, replace);
        return out;
    }
    // The files must be on disk before LoadXmlTalkTables reads them. Monster 1050 is named "GRUNT"
    // while the XML element is "grunt", so lookups through the name table depend on lower-casing.
    void WriteTables() {
        // The feeding element stands between the danger ones, so a pick by position and not by
        // name would sometimes return "x".
        WriteDiskFile("data/PetTalkTable.xml",
                      "<monster_talk_table><jellop><hungry><danger>one</danger><feeding>x</feeding>"
                      "<danger>two</danger><danger>three</danger></hungry></jellop></monster_talk_table>");
        WriteDiskFile("data/MonsterTalkTable.xml",
                      "<enemy_monster_talk_table><grunt><attack>hit!</attack>"
                      "<castskill>cast</castskill><useskill><42>fire!</42></useskill></grunt>"
                      "</enemy_monster_talk_table>");
        // Skill 43 has an action but no loopType, for the test of incomplete entries.
        WriteDiskFile("data/MonsterSkillInfo.xml",
                      "<Monster_Action_Table><grunt><_42><action>3</action><loopType>0</loopType></_42>"
                      "<_43><action>5</action></_43></grunt></Monster_Action_Table>");
        g_clientContext.TalkTables().LoadXmlTalkTables();
        g_clientContext.JobNameTables().m_jobNames.assign(1100, "");
        g_clientContext.JobNameTables().m_jobNames.Set(1050, "GRUNT");
    }
};

TEST_F(TalkTablesTest, LevelsTextsAndKeys) {
    // clang-format off
    const struct { unsigned hunger; int level; } hungers[] = {
        {10, 0}, {11, 1}, {25, 1}, {26, 2}, {75, 2}, {76, 3}, {90, 3}, {91, 4}, {100, 4}, {101, 0}};
    // clang-format on
    for (const auto& h : hungers) EXPECT_EQ(CTalkTables::GetPetHungerLevel(h.hunger), h.level) << h.hunger;
    // 1000 still belongs to the top level, while 1010 is out of range and gives 0, the same number
    // as the lowest level.
    EXPECT_EQ(CTalkTables::GetPetIntimacyLevel(1000), 4);
    EXPECT_EQ(CTalkTables::GetPetIntimacyLevel(1010), 0);
    EXPECT_EQ(CTalkTables::GetPetHungerText(25), "출출함");
    // Out-of-range values get a text of their own, here and for an intimacy of -1, so the text
    // functions tell them apart from level 0.
    EXPECT_EQ(CTalkTables::GetPetHungerText(101), "몰라요.");
    EXPECT_EQ(CTalkTables::GetPetIntimacyText(901), "절친함");
    EXPECT_EQ(CTalkTables::GetPetIntimacyText(-1), "저는 모릅니다아아아.");
    EXPECT_STREQ(CTalkTables::GetPetKindKey(2398), "LITTLE_JELLOP");
    EXPECT_STREQ(CTalkTables::GetPetKindKey(1002), "jellop");
    EXPECT_STREQ(CTalkTables::GetPetHungerKey(4), "so_full");
    EXPECT_STREQ(CTalkTables::GetPetSituationKey(11), "normal");
    // A monster situation without a key gives a null pointer, so callers must check before using
    // it as a string.
    EXPECT_EQ(CTalkTables::GetMonsterSituationKey(7), nullptr);
}

TEST_F(TalkTablesTest, TalkIdsAndEmotions) {
    g_clientContext.PlayerName().SetSex(1);
    // Each part gets its own decimal place: 1002000 + 200 + 0 + 1 = 1002201.
    EXPECT_EQ(g_clientContext.TalkTables().MakePetTalkId(1002, 2, 0), 1002 * 1000 + 2 * 100 + 0 * 10 + 1);
    EXPECT_EQ(g_clientContext.TalkTables().GetPetEmotion(0, 0, 6), 2);
    // These indices are inside the table, so -1 can also mean a combination without an emotion.
    EXPECT_EQ(g_clientContext.TalkTables().GetPetEmotion(0, 2, 2), -1);
    EXPECT_EQ(g_clientContext.TalkTables().GetPetEmotion(4, 4, 6), 302);
    EXPECT_EQ(g_clientContext.TalkTables().GetPetEmotion(3, 4, 5), 222);
    EXPECT_EQ(g_clientContext.TalkTables().GetPetEmotion(5, 0, 0), -1);  // outside the table
}

TEST_F(TalkTablesTest, SpeakerLine) {
    // TalkActorName returns an empty name for 9, so "Fluff" can come just from the pet's own name.
    g_clientContext.Companions().m_petActorId = 9;
    g_clientContext.Companions().m_petName = "Fluff";
    // A text of 5000 characters must come back whole, with no cut at a fixed length.
    const std::string longText(5000, 'a');
    // Words go in the table's order, each searched past the last swap: a word before one swapped
    // earlier in the table's order stays.
    // clang-format off
    const struct { const char* text; uint32_t actor; int replace; std::string line; } cases[] = {
        {"\t형님 그리고 아빠\t", 5, 1, "Momo : 형님 그리고 엄마"},
        {"아빠 그리고 형님",     5, 1, "Momo : 엄마 그리고 누님"},
        {"도련님은 형님",        5, 1, "Momo : 도련님은 누님"},
        {"아빠 아빠 형님",       5, 1, "Momo : 엄마 엄마 누님"},
        {"형님 아빠",            5, 0, "Momo : 형님 아빠"},
        {"hello",                9, 0, "Fluff : hello"},
        {"hello",                7, 0, ""},
        {longText.c_str(),       5, 0, "Momo : " + longText},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(Line(c.text, c.actor, c.replace), c.line) << c.text;
}

TEST_F(TalkTablesTest, PetLinesPickAmongSameNamedSiblingsOnly) {
    WriteTables();
    std::set<std::string> seen;
    std::string text;
    // The pick varies between calls, so the results are gathered in a set. With three equally
    // likely lines, the chance that 200 draws miss one is about 3 × (2/3)^200, practically nil.
    for (int i = 0; i < 200; ++i) {
        // The arguments lead down the document: 1002 to jellop, hunger level 0 to hungry,
        // situation 2 to danger.
        g_clientContext.TalkLines().GetPetTalkText(1002, 0, 2, text);
        seen.insert(text);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"one", "two", "three"}));
    // The text still holds a line from the loop, so the empty result shows that a failed lookup
    // clears it.
    g_clientContext.TalkLines().GetPetTalkText(1002, 1, 2, text);  // no "bit_hungry" element
    EXPECT_EQ(text, "");
}

TEST_F(TalkTablesTest, MonsterLinesWalkTheSkillLevel) {
    WriteTables();
    std::string line;
    // Id 1050 leads to grunt and situation 0 to its attack text; actor 5 then puts "Momo : " in
    // front.
    g_clientContext.TalkLines().GetMonsterTalkText(1050, 0, 0, line, 5);
    EXPECT_EQ(line, "Momo : hit!");
    g_clientContext.TalkLines().GetMonsterTalkText(1050, 0, 0, line,
                                                   5);  // the read left the document as it was
    EXPECT_EQ(line, "Momo : hit!");
    // For situation 2 the text lies one level deeper, in a child element named after skill 42.
    g_clientContext.TalkLines().GetMonsterTalkText(1050, 2, 42, line, 5);
    EXPECT_EQ(line, "Momo : fire!");
    // The situation holds a text of its own, but not the skill's element.
    g_clientContext.TalkLines().GetMonsterTalkText(1050, 1, 42, line, 5);
    EXPECT_EQ(line, "");
    // The name table has 1100 entries, so 5000 has to be refused before it is used as an index.
    g_clientContext.TalkLines().GetMonsterTalkText(5000, 0, 0, line, 5);  // outside the name table
    EXPECT_EQ(line, "");
}

TEST_F(TalkTablesTest, MonsterActionsByLowerCaseName) {
    WriteTables();
    int action = 0, loop = 7;
    g_clientContext.TalkTables().GetMonsterActionInfo("GRUNT", 42, action, loop);
    EXPECT_EQ(action, 3);
    EXPECT_EQ(loop, 0);
    // Setting 7 again shows whether the next call writes the loop at all. Without a loopType the
    // whole entry is refused: the action becomes -1 although the file says 5, and the loop keeps
    // its 7.
    loop = 7;
    g_clientContext.TalkTables().GetMonsterActionInfo("grunt", 43, action, loop);  // no loop type
    EXPECT_EQ(action, -1);
    EXPECT_EQ(loop, 7);
    g_clientContext.TalkTables().GetMonsterActionInfo("grunt", 44, action, loop);
    EXPECT_EQ(action, -1);
}

TEST_F(TalkTablesTest, PetQueriesFallBackWithoutScripts) {
    std::string illust;
    g_clientContext.TalkTables().GetPetIllustName(3, 0, illust);
    // With no script function to ask, a fixed placeholder picture is named.
    EXPECT_EQ(illust, "UserInterface\\illust\\PET_NOIMAGE.bmp");
    EXPECT_FALSE(g_clientContext.TalkTables().IsPetAccessory(10001));
    ASSERT_TRUE(
        Run("function IsPetAccessory(id) return id == 10001 end\n"
            "function GetPetAccActName(id) return 'missing.act' end\n"
            "function GetPetIllustName_V3(id, big) return big and 'pet' .. id .. '.bmp' end"));
    EXPECT_TRUE(g_clientContext.TalkTables().IsPetAccessory(10001));
    EXPECT_FALSE(g_clientContext.TalkTables().IsPetAccessory(10002));
    // The script's answer "missing.act" is not used, as the test wrote no such file; a built-in
    // action name comes back in its place.
    EXPECT_EQ(g_clientContext.TalkTables().GetPetAccActName(10001), "몬스터\\popku_방독면.act");
    g_clientContext.TalkTables().GetPetIllustName(3, 0, illust);
    // The script returns a name just when its second argument is neither nil nor false; in Lua
    // even the number 0 counts as true.
    EXPECT_EQ(illust, "pet3.bmp");
}

// The demo's tables hold mirrored names and texts, which the Korean service reads back.
TEST_F(TalkTablesTest, DemoTablesReadOnTheKoreanService) {
    ASSERT_TRUE(g_archiveSet.AddPak(testing_support::DemoDataArchive()));
    // The service type is set before loading, so that it already holds when the mirrored names and
    // texts are read.
    g_serviceSettings.serviceType = 0;
    g_clientContext.TalkTables().LoadXmlTalkTables();
    std::string text;
    g_clientContext.TalkLines().GetPetTalkText(1002, 0, 0, text);
    EXPECT_EQ(text, "Food, at last!");
    int action = 0, loop = 1;
    g_clientContext.TalkTables().GetMonsterActionInfo("JELLOP", 1, action, loop);
    EXPECT_EQ(action, 3);
    EXPECT_EQ(loop, 0);
    // The archive set is global, so the demo archive is taken out again before other tests open
    // files.
    g_archiveSet.RemoveAll();
    EXPECT_TRUE(m_boxes.boxes.empty());
}

}  // namespace
