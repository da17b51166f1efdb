// Town information: the town script's marks, their icons and the lookups by map name.
#include "data/town_info_mgr.h"

#include <gtest/gtest.h>

#include "data_hooks_fixture.h"

namespace {

// Runs town scripts written by each test through the manager's Init and checks the marks they
// leave. A script's main calls AddTownInfo for each mark, gathers the answers and returns a
// success flag with a text. Marks are kept by map name in m_towns, and GetTownInfoList reads them
// back by name and index. The fixture swaps in an empty shared manager before each test and
// another after it, so no marks pass between tests.
class TownInfoTest : public DataHooksTest {
protected:
    TownInfoTest() {
        CTownInfoMgr::DestroyInstance();
        EXPECT_TRUE(CTownInfoMgr::CreateInstance());
    }
    ~TownInfoTest() override {
        CTownInfoMgr::DestroyInstance();
        CTownInfoMgr::CreateInstance();
    }
    CTownInfoMgr& Mgr() { return *CTownInfoMgr::GetInstance(); }
    void WriteScript(const std::string& source) {
        testing_support::WriteFile(m_game / "System/Towninfo.lub", source);
    }
};

TEST_F(TownInfoTest, ScriptMarksComeBackInOrderByTheBareMapName) {
    // The coordinates need not be whole numbers: the text '12' is stored as 12, and 7.9 loses its
    // fraction and becomes 7. The calls with a bad icon or name are refused without stopping main,
    // which still returns true.
    WriteScript(
        "function main()\n"
        "  local answers = {}\n"
        "  local function add(...) local ok, text = AddTownInfo(...) answers[#answers + 1] = text end\n"
        "  add('harbour', 'Tool Dealer', 150, 80, 0)\n"
        "  add('harbour', 'Innkeeper', '12', 7.9, 5)\n"
        "  add('seashore.rsw', 'Guide', 1, 2, 4)\n"  // stored with its extension: never found
        "  add('harbour', 'Nobody', 1, 2, 7)\n"      // no such icon
        "  add('harbour', 'Nobody', 1, 2, -1)\n"
        "  add('harbour', 'Nobody', 1, 2, 'x')\n"
        "  add('harbour', {}, 1, 2, 3)\n"
        "  add('harbour', 'Nobody', 1, 2)\n"
        "  return true, table.concat(answers, '|')\n"
        "end\n");
    ASSERT_TRUE(Mgr().Init());
    EXPECT_TRUE(m_boxes.boxes.empty());

    // The name is cut at its first dot before the lookup, so "harbour.gat.x" finds the same marks
    // as "harbour".
    for (const char* name : {"harbour", "harbour.rsw", "harbour.gat.x"}) {
        const TownInfo first = Mgr().GetTownInfoList(name, 0);
        EXPECT_EQ(first.m_npcName, "Tool Dealer") << name;
        EXPECT_EQ(first.m_x, 150);
        EXPECT_EQ(first.m_y, 80);
        EXPECT_EQ(first.m_iconPath, "유저인터페이스\\Information\\Store.bmp");
        const TownInfo second = Mgr().GetTownInfoList(name, 1);
        EXPECT_EQ(second.m_npcName, "Innkeeper");
        EXPECT_EQ(second.m_x, 12);
        EXPECT_EQ(second.m_y, 7);
        EXPECT_EQ(second.m_iconPath, "유저인터페이스\\Information\\Inn.bmp");
        // Only two marks were accepted, so index 2 is the first one past the end and gives an
        // empty icon path.
        EXPECT_EQ(Mgr().GetTownInfoList(name, 2).m_iconPath, "");
    }
    // Even "seashore.rsw" finds nothing, because the lookup cuts it to "seashore" while the stored
    // key keeps the extension.
    for (const auto& [name, index] :
         {std::pair{"seashore", 0}, {"seashore.rsw", 0}, {"hilltop", 0}, {"harbour", -1}}) {
        const TownInfo none = Mgr().GetTownInfoList(name, index);
        EXPECT_EQ(none.m_iconPath, "") << name;
        EXPECT_EQ(none.m_x, -1);
        EXPECT_EQ(none.m_y, -1);
    }
    // Read straight from the map to show that the mark was stored and that only the lookup misses
    // it.
    EXPECT_EQ(Mgr().m_towns.at("seashore.rsw").size(), 1u);
    EXPECT_EQ(Mgr().m_towns.at("harbour").size(), 2u);
}

TEST_F(TownInfoTest, ArgumentFailuresAnswerTheScript) {
    // Each of the first five argument lists has one wrong value, in fifth to first place, and the
    // sixth is good. AddTownInfo answers false and a text instead of raising an error, so the loop
    // gets through all six.
    WriteScript(
        "function main()\n"
        "  local texts = {}\n"
        "  for _, args in ipairs({ {'m', 'n', 1, 2, 'x'}, {'m', 'n', 1, 'x', 3}, {'m', 'n', 'x', 2, 3},\n"
        "                          {'m', {}, 1, 2, 3}, {{}, 'n', 1, 2, 3}, {'m', 'n', 1, 2, 3} }) do\n"
        "    local ok, text = AddTownInfo(unpack(args))\n"
        "    texts[#texts + 1] = tostring(ok) .. ' ' .. text\n"
        "  end\n"
        "  return false, table.concat(texts, '|')\n"
        "end\n");
    // main returns false as its first value, so Init fails and the second value, the joined texts,
    // appears in the box after "error found :".
    EXPECT_FALSE(Mgr().Init());
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "CTownInfoMgr");
    EXPECT_EQ(m_boxes.boxes[0].text,
              "error found :false 5th argment is must number|false 4th argment is must number|"
              "false 3th argment is must number|false 2nd argment is must string|"
              "false 1st argment is must string|true good");
    EXPECT_EQ(Mgr().m_towns.at("m").size(), 1u);  // added before main failed: kept
}

TEST_F(TownInfoTest, AMissingScriptFailsWithTheManagersCaption) {
    EXPECT_FALSE(Mgr().Init());
    ASSERT_EQ(m_boxes.boxes.size(), 1u);
    EXPECT_EQ(m_boxes.boxes[0].caption, "CTownInfoMgr");
    EXPECT_TRUE(Mgr().m_towns.empty());
    // The failed Init leaves the instance in place, so a second create is refused.
    EXPECT_FALSE(CTownInfoMgr::CreateInstance());
}

}  // namespace
