// The quick-slot bar: its hit test with the dead point at x = 59, the stored level it keeps, drops
// with their clocks and the item uses without a box.
#include <gtest/gtest.h>

#include <vector>

#include "bar_test_support.h"
#include "core/mode_msgs.h"
#include "ui/windows/community/quick_slot_msgs.h"
#include "ui/windows/community/quick_slot_wnd.h"
#include "ui_fixture.h"

namespace {

using bar_test::SkillDrag;
using ShortcutSlot = CShortcutSlots::ShortcutSlot;
constexpr int kQuickBash = 5, kQuickHeal = 28, kQuickJar = 12802;

class QuickSlotBar : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        bar_test::ResetBarContext();
        bar_test::LearnSkill(kQuickBash, 10);
        bar_test::LearnSkill(kQuickHeal, 5);
        InventoryItem jar = Item(4, kQuickJar, 3);
        jar.m_type = 2;
        g_clientContext.ItemLists().AddInventoryItemQuiet(jar);
        m_bar = new UIQuikSlotWnd;
        m_bar->Create(77, 34);
        m_bar->Move(500, 0);
        g_windowMgr.AddWindow(m_bar);
        m_sentModeMsgs.clear();
    }
    void TearDown() override {
        bar_test::ResetBarContext();
        UITest::TearDown();
    }
    static ShortcutSlot& Stored(int c) { return g_clientContext.ShortcutSlots().m_extraShortcutSlots[c]; }

    UIQuikSlotWnd* m_bar = nullptr;
};

TEST_F(QuickSlotBar, TheHitTestLeavesTheGapAndX59ToNoSlot) {
    struct Case {
        int x, y, slot;
    };
    for (const Case& c : {Case{5, 5, 0}, Case{30, 23, 0}, Case{31, 5, -1}, Case{33, 5, 1}, Case{58, 5, 1},
                          Case{59, 5, -1}, Case{60, 5, -1}, Case{10, 24, -1}, Case{10, -1, -1}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(m_bar->HitTest(c.x, c.y), c.slot);
    }
    EXPECT_EQ(UIQuikSlotWnd::SlotX(1), 34);
    EXPECT_EQ(UIQuikSlotWnd::SlotX(2), -1);
    // A press at x = 59 neither drags the window nor starts a drag.
    Stored(1) = {1, kQuickBash, 10};
    m_bar->SendMsg(nullptr, 23, 0, 0, 0, 0);
    m_bar->OnLBtnDown(59, 5);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
}

TEST_F(QuickSlotBar, AStoredLevelAboveTheSkillsStaysAsStored) {
    Stored(0) = {1, kQuickHeal, 9};
    Stored(1) = {1, kQuickBash, 3};
    g_clientContext.PlayerStatus().SetSkillValue(kQuickHeal, 9);
    m_bar->SendMsg(nullptr, 23, 0, 0, 0, 0);
    EXPECT_EQ(m_bar->m_slots[0], (ShortcutSlot{1, kQuickHeal, 9}));
    EXPECT_EQ(Stored(0), (ShortcutSlot{1, kQuickHeal, 9}));
    EXPECT_EQ(m_bar->m_slots[1], (ShortcutSlot{1, kQuickBash, 10})) << "no use level: the skill's own";
    EXPECT_TRUE(m_sentModeMsgs.empty());
}

TEST_F(QuickSlotBar, DropsClearTheSourceMoveClocksAndKeepOneItem) {
    // A skill dragged off one of this bar's slots onto the gap clears that slot; from the skill
    // window it changes nothing.
    Stored(0) = {1, kQuickBash, 10};
    DragInfo fromWindow = SkillDrag(8, kQuickBash, 10, -1);
    m_bar->OnDrop(31, 5, &fromWindow);
    EXPECT_EQ(Stored(0), (ShortcutSlot{1, kQuickBash, 10}));
    DragInfo fromBar = SkillDrag(16, kQuickBash, 10, 0);
    m_bar->OnDrop(31, 5, &fromBar);
    EXPECT_EQ(Stored(0), ShortcutSlot());
    EXPECT_EQ(m_modeMsgs.back(), 18);

    // A running delay's clock follows its skill to the other slot.
    Stored(0) = {1, kQuickBash, 10};
    SkillDelay delay{kQuickBash, m_now + 1000, 2000, {}, {}};
    delay.quickSlotTimers.emplace_back(0, 5, 5, 2000, m_now - 1000, 0, 0);
    g_clientContext.ShortcutSlots().m_skillCoolDowns.push_back(delay);
    DragInfo across = SkillDrag(16, kQuickBash, 10, 0);
    m_bar->OnDrop(40, 5, &across);
    EXPECT_EQ(Stored(1), (ShortcutSlot{1, kQuickBash, 10}));
    const std::vector<CoolTimeSlot>& clocks =
        g_clientContext.ShortcutSlots().m_skillCoolDowns.front().quickSlotTimers;
    ASSERT_EQ(clocks.size(), 1u);
    EXPECT_EQ(clocks[0].m_index, 1);
    EXPECT_EQ(clocks[0].m_x, 34);

    // The same item on both slots ends up in the last one only.
    for (int x : {10, 40}) {
        DragInfo item;
        item.m_kind = kDragItem;
        item.m_id = 4;
        m_bar->OnDrop(x, 5, &item);
    }
    EXPECT_EQ(Stored(0), ShortcutSlot());
    EXPECT_EQ(Stored(1), (ShortcutSlot{0, kQuickJar, 0}));
}

TEST_F(QuickSlotBar, ItemsOfTheFirstTypesAreUsedWithoutABox) {
    Stored(1) = {0, kQuickJar, 0};
    m_bar->SendMsg(nullptr, 23, 0, 0, 0, 0);
    m_sentModeMsgs.clear();
    m_bar->SendMsg(nullptr, MsgNo(QuickSlotMsg::kUse), 1, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs, (std::vector<testing_support::SentModeMsg>{{mode_msgs::kUseItem, 4, 0, 0, 0}}));
}

}  // namespace
