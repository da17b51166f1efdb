// The target view's labels and the sprite it picks for an NPC or a monster.
#include <initializer_list>
#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "navi_graph_fixture.h"
#include "quest/navigation/navi_text.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "support/game_folder.h"
#include "writers/action_writer.h"
#include "writers/sprite_writer.h"

namespace {

// Checks what the navigation manager derives from a target: the text labels it lays out and the
// sprite and action pair it loads for the preview. Labels() flattens the label list so that text,
// style, position and order are compared together. PutSprite writes a pair into the game folder,
// and the number of images then tells which pair was loaded. Navi() is shared state, so labels and
// sprites last until a later call clears or replaces them.
class NaviTargetView : public NaviGraphTest, protected testing_support::GameFolder {
protected:
    struct Line {
        int32_t style, x, y;
        std::string text;
        bool operator==(const Line&) const = default;
    };
    static std::vector<Line> Labels() {
        std::vector<Line> lines;
        for (const NaviLabel& label : Navi().m_viewLabels)
            lines.push_back({label.m_style, label.m_x, label.m_y, label.m_text});
        return lines;
    }
    // A sprite of count one-pixel images, told apart by their number.
    void PutSprite(const std::string& name, size_t count) {
        SpriteFile sprite;
        sprite.indexed.assign(count, SpriteIndexedImage{1, 1, {1}});
        PutData("sprite\\" + name + ".spr", WriteSprite(sprite));
        ActionFile action;
        // One action with a single default motion is enough, since the tests look at the action
        // only to see that it was loaded along with the sprite.
        action.actions = {{ActMotion{}}};
        PutData("sprite\\" + name + ".act", WriteAction(action));
    }
};

// The opening bracket takes one of the eleven places on the first line, but a closing bracket
// never starts a line here: ten letters stay together as "[abcdefghij]", while an eleventh moves
// down as "k]".
TEST_F(NaviTargetView, LabelsWrapAtElevenCharactersBracketsIncluded) {
    // clang-format off
    const struct { std::string text; std::vector<std::string> lines; } kCases[] = {
        {"abcdefghij",  {"[abcdefghij]"}},
        {"abcdefghijk", {"[abcdefghij", "k]"}},
        {"",            {"[]"}},
        // Double-byte characters count as one each.
        {"가나다라마바사아자차", {"[가나다라마바사아자차]"}},
        {"가나다라마바사아자차카", {"[가나다라마바사아자차", "카]"}},
    };
    // clang-format on
    for (const auto& c : kCases) {
        // The whole label list is compared below, so nothing of the previous case may remain.
        Navi().ClearLabels();
        EXPECT_EQ(Navi().AddWrappedLabel(2, 8, 41, c.text), int32_t(c.lines.size())) << c.text;
        std::vector<Line> expected;
        for (size_t i = 0; i < c.lines.size(); ++i)
            expected.push_back({2, 8, 41 + 14 * int32_t(i), c.lines[i]});
        EXPECT_EQ(Labels(), expected) << c.text;
    }
    // At most 100 characters are shown: ten lines, the last of one character.
    Navi().ClearLabels();
    // The hundred include the opening bracket: nine full lines take 9 * 11 = 99, which leaves one
    // x for the tenth, and the closing bracket follows after the cut.
    EXPECT_EQ(Navi().AddWrappedLabel(1, 0, 0, std::string(150, 'x')), 10);
    EXPECT_EQ(Navi().m_viewLabels.back().m_text, "x]");
}

TEST_F(NaviTargetView, AMonsterShowsItsLevelAndTheBytesOfItsTraits) {
    CNavi_Map* marsh = Map("marsh", 20, 20, "Ash Marsh");
    CNavi_Object* wisp = Monster(marsh, "Wisp", 41);
    // Formed in a 49-byte buffer.
    const auto text = [](int msg, std::initializer_list<MsgArg> args) {
        // Built from the same message table as the labels, so the cases pin message numbers and
        // arguments, not wording.
        return CutToWholeChars(FormatCheckedMsg(GetMsgStr(msg), args), 49);
    };
    // clang-format off
    const struct { int32_t type, traits; int levelMsg, sizeMsg, sizeArg, raceMsg, elementMsg; } kCases[] = {
        // traits: byte 2 its size digit (and a 20th of it), byte 1 its element, byte 0 its race
        {301, 43 << 16 | 2 << 8 | 4, 2261, 2265, 2, 2279, 2274},
        {300, 40 << 16 | 1 << 8 | 0, 2262, 2272, 2, 2285, 2273},
        {300, 9 << 16 | 7 << 8 | 10, 2262, 2271, 0, 2285, 2275},
    };
    // clang-format on
    for (const auto& c : kCases) {
        wisp->m_type = c.type;
        // For a monster m_y carries packed traits, not a cell. In the first case byte 2 is 43: 43
        // / 20 = 2 is the argument, and the last digit 3 selects message 2265. A digit of 0
        // selects 2272, after the 2271 of digit 9.
        wisp->m_y = c.traits;
        ASSERT_TRUE(Navi().BuildTargetLabels(Target(3, wisp), 7, 38, 128));
        // Order counts: the monster's name comes first and the map's name last, both at 8, 41 and
        // told apart by style.
        EXPECT_EQ(Labels(), (std::vector<Line>{{2, 8, 41, "[Wisp]"},
                                               {2, 8, 151, text(c.levelMsg, {41})},
                                               {2, 91, 56, text(c.sizeMsg, {c.sizeArg})},
                                               {2, 98, 72, text(c.raceMsg, {})},
                                               {2, 110, 88, text(c.elementMsg, {})},
                                               {1, 8, 41, "[Ash Marsh]"}}))
            << c.traits;
    }
    EXPECT_FALSE(Navi().BuildTargetLabels(Target(3, nullptr), 7, 38, 128));
    // The loop left six labels behind, so the failed call must have cleared them.
    EXPECT_TRUE(Navi().m_viewLabels.empty());
}

TEST_F(NaviTargetView, NpcsLookAmongNpcSpritesFirstMonstersAmongMonsterSprites) {
    CNavi_Map* marsh = Map("marsh", 20, 20, "Ash Marsh");
    CNavi_Object* keeper = Npc(marsh, "Keeper", 3, 4);
    CNavi_Object* wisp = Monster(marsh, "Wisp", 41);
    keeper->m_subType = wisp->m_subType = 1077;
    // Sub-types index this table, so it has to reach past 1078, the highest one used.
    g_clientContext.JobNameTables().m_jobNames.assign(1100, "");
    g_clientContext.JobNameTables().m_jobNames.Set(1077, "wisp");
    PutSprite("npc\\wisp", 1);
    PutSprite("몬스터\\wisp", 2);
    const auto shown = [](const NaviTargetInfo& target) {
        Navi().m_pendingTarget = target;
        EXPECT_TRUE(Navi().PrepareTargetView());
        EXPECT_EQ(Navi().m_viewKind, 2);
        EXPECT_EQ(Navi().m_viewAct != nullptr, Navi().m_viewSprite != nullptr) << "a pair or nothing";
        return Navi().m_viewSprite ? Navi().m_viewSprite->m_sprites[0].size() : 0;
    };
    // Both targets share the name "wisp", so only the folder searched first decides between one
    // image and two.
    EXPECT_EQ(shown(Target(2, keeper)), 1u);
    EXPECT_EQ(shown(Target(3, wisp)), 2u);
    // Only one pair there: both find it.
    g_clientContext.JobNameTables().m_jobNames.Set(1078, "reed");
    PutSprite("npc\\reed", 3);
    wisp->m_subType = 1078;
    // "reed" exists only under npc, so a monster falls back to that folder when its own has no
    // pair.
    EXPECT_EQ(shown(Target(3, wisp)), 3u);
    // A negative sub-type has no sprite.
    wisp->m_subType = -1;
    // The view is still prepared, but the three-image sprite of the previous call must be gone.
    EXPECT_EQ(shown(Target(3, wisp)), 0u);
}

}  // namespace
