// Shortcut slots: what placing an entry takes off the bar, the numbers told to the game mode, the
// quick-slot bar and the named slots.
#include <gtest/gtest.h>

#include <vector>

#include "context/shortcut_slots.h"
#include "context_fixture.h"
#include "core/mode_bridge.h"
#include "main/floor_hooks.h"

namespace {

// Replaces the game mode with hooks that record what the slots announce, and works on bar 1. With
// nine slots to a bar, that is slots 9 to 17, which the tests fill and check.
class ShortcutSlots : public ContextTest {
protected:
    ShortcutSlots() {
        s_announced.clear();
        // Message 253 has its slot number recorded, and any message gets 40 plus the slot as its
        // result. That makes the return value traceable: placing into slot 11 must give 51.
        SetModeHooks({[](int message, intptr_t slot, intptr_t, intptr_t, intptr_t, intptr_t& result) {
                          if (message == 253) s_announced.push_back(static_cast<int>(slot));
                          result = 40 + static_cast<int>(slot);
                          return true;
                      },
                      [] { return true; }});
        // Skill 5 has levels; every other id has none.
        Run("function IsLevelUseSkill(id) return id == 5 end");
        g_clientContext.ShortcutSlots().m_shortcutPage = 1;
    }
    // The mode hooks outlive the fixture, so others are registered again for the tests that
    // follow.
    ~ShortcutSlots() override { RegisterFloorHooks(); }
    // Static because the hook is a lambda without captures and cannot reach a member of the
    // fixture object. The constructor clears it, since it would otherwise keep the numbers of the
    // test before.
    static inline std::vector<int> s_announced;
};

using Slot = CShortcutSlots::ShortcutSlot;

// Slot 13 holds the same skill at the same level and is emptied, announced before the target slot
// 11. Slot 14 stays because its level is 2, and slot 4 because it is on another bar.
TEST_F(ShortcutSlots, ALevelledSkillStandsOncePerLevelOnABar) {
    CClientContext& c = g_clientContext;
    c.ShortcutSlots().m_shortcutSlots[13] = {1, 5, 3};
    c.ShortcutSlots().m_shortcutSlots[14] = {1, 5, 2};
    c.ShortcutSlots().m_shortcutSlots[4] = {1, 5, 3};  // bar 0: left alone
    // Only slots with id 0 are filled, so 13 and 14 keep their skill. Slot 11 gets a filler too,
    // which the placement then overwrites.
    for (int i = 9; i < 18; ++i)
        if (c.ShortcutSlots().m_shortcutSlots[i].id == 0)
            c.ShortcutSlots().m_shortcutSlots[i] = {0, 909, 0};  // no empty slots on the bar
    EXPECT_EQ(c.ShortcutSlots().SetShortcutSlot(1, 5, 3, 11), 51);
    EXPECT_EQ(s_announced, (std::vector<int>{13, 11}));
    EXPECT_EQ(c.ShortcutSlots().m_shortcutSlots[11], (Slot{1, 5, 3}));
    EXPECT_EQ(c.ShortcutSlots().m_shortcutSlots[13], Slot{});
    EXPECT_EQ(c.ShortcutSlots().m_shortcutSlots[14], (Slot{1, 5, 2}));
    EXPECT_EQ(c.ShortcutSlots().m_shortcutSlots[4], (Slot{1, 5, 3}));
}

TEST_F(ShortcutSlots, AnItemAndASkillOfOneIdBothStay) {
    CClientContext& c = g_clientContext;
    c.ShortcutSlots().m_shortcutSlots[9] = {1, 501, 1};  // skill 501, without levels
    c.ShortcutSlots().m_shortcutSlots[10] = {0, 501, 0};
    // Slot 17, the target, is filled as well, so the item has to replace an entry there.
    for (int i = 11; i < 18; ++i) c.ShortcutSlots().m_shortcutSlots[i] = {0, 909, 0};
    c.ShortcutSlots().SetShortcutSlot(0, 501, 0,
                                      17);  // item 501 moves: its old slot empties, the skill stays
    EXPECT_EQ(s_announced, (std::vector<int>{10, 17}));
    EXPECT_EQ(c.ShortcutSlots().m_shortcutSlots[9], (Slot{1, 501, 1}));
    EXPECT_EQ(c.ShortcutSlots().m_shortcutSlots[10], Slot{});
    s_announced.clear();
    // Slot 12 held item 909 and is overwritten, but the same items in 11 and 13 to 16 are of the
    // other kind. Only slot 12 is announced.
    c.ShortcutSlots().SetShortcutSlot(1, 909, 0, 12);  // skill 909 leaves the items 909 alone
    EXPECT_EQ(s_announced, (std::vector<int>{12}));
}

// An empty slot has id 0, so placing id 0 matches the empty slots as if they held the same entry.
// Slot 15 is announced for that reason, then slot 12 as the target.
TEST_F(ShortcutSlots, PlacingIdZeroEmptiesAndAnnouncesEveryEmptySlot) {
    CClientContext& c = g_clientContext;
    for (int i = 9; i < 18; ++i) c.ShortcutSlots().m_shortcutSlots[i] = {0, 600 + i, 0};
    c.ShortcutSlots().m_shortcutSlots[15] = {};
    c.ShortcutSlots().SetShortcutSlot(0, 0, 0, 12);
    EXPECT_EQ(s_announced, (std::vector<int>{15, 12}));
    EXPECT_EQ(c.ShortcutSlots().m_shortcutSlots[12], Slot{});
    s_announced.clear();
    // Slots run from 0 to 35, so 36 is the first one outside. Slots 12 and 15, both empty by now,
    // are still announced, in slot order, but 36 is not and the answer is 0.
    EXPECT_EQ(c.ShortcutSlots().SetShortcutSlot(0, 0, 0, 36),
              0);  // past the slots: the bar still empties, nothing placed
    EXPECT_EQ(s_announced, (std::vector<int>{12, 15}));
}

// The two quick slots follow the 36 ordinary ones in the announced numbers: quick slot 0 is 36 and
// quick slot 1 is 37. The result is therefore 40 + 37 = 77.
TEST_F(ShortcutSlots, QuickSlotsAreAnnouncedFrom36) {
    CClientContext& c = g_clientContext;
    c.ShortcutSlots().m_extraShortcutSlots[0] = {0, 501, 0};
    EXPECT_EQ(c.ShortcutSlots().SetExtraShortcutSlot(0, 501, 0, 1), 77);
    EXPECT_EQ(s_announced, (std::vector<int>{36, 37}));
    EXPECT_EQ(c.ShortcutSlots().m_extraShortcutSlots[1], (Slot{0, 501, 0}));
    c.ShortcutSlots().ClearExtraShortcutSlots();
    c.ShortcutSlots().m_shortcutSlots[0] = {1, 5, 1};
    c.ShortcutSlots().ClearShortcutSlots();
    EXPECT_EQ(c.ShortcutSlots().m_extraShortcutSlots[1], Slot{});
    EXPECT_EQ(c.ShortcutSlots().m_shortcutSlots[0], Slot{});
}

// Text and level together make an entry: "heal" at level 3 moves from slot 10 to 12, while level 2
// stays in 11. An emptied slot reads "nothing" with level 0.
TEST_F(ShortcutSlots, NamedSlotsStandOncePerTextAndLevel) {
    CClientContext& c = g_clientContext;
    c.ShortcutSlots().SetNamedSlot("heal", 3, 10);
    c.ShortcutSlots().SetNamedSlot("heal", 2, 11);
    c.ShortcutSlots().SetNamedSlot("heal", 3, 12);  // takes the text and level off slot 10
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(10), "nothing");
    EXPECT_EQ(c.ShortcutSlots().GetNamedSlotLevel(10), 0);
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(11), "heal");
    EXPECT_EQ(c.ShortcutSlots().GetNamedSlotLevel(12), 3);
    // An empty text empties the slot, and the level 4 passed with it is not kept.
    c.ShortcutSlots().SetNamedSlot("", 4, 11);
    EXPECT_EQ(c.ShortcutSlots().GetShortcutText(11), "nothing");
    EXPECT_EQ(c.ShortcutSlots().GetNamedSlotLevel(11), 0);
    // The level comes first and the slot second: this is level 9 for slot 40. Reading that slot
    // back gives 0.
    c.ShortcutSlots().SetNamedSlotLevel(9, 40);  // outside the slots: nothing
    EXPECT_EQ(c.ShortcutSlots().GetNamedSlotLevel(40), 0);
    c.ShortcutSlots().ClearNamedSlotLevels();
    EXPECT_EQ(c.ShortcutSlots().GetNamedSlotLevel(12), 0);
}

}  // namespace
