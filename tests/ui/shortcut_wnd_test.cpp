// The short-cut bar: its hit test and slot places, the refresh from the client context, drops with
// their clocks, the row hot key, uses, the slot numbers the server hears and the delay records it
// frees while it draws.
#include <gtest/gtest.h>

#include <vector>

#include "bar_test_support.h"
#include "core/mode_bridge.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "main/floor_hooks.h"
#include "support/kept_values.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/windows/community/shortcut_wnd.h"
#include "ui_fixture.h"

namespace {

using bar_test::SkillDrag;
using ShortcutSlot = CShortcutSlots::ShortcutSlot;
constexpr int kBarBash = 5, kBarHeal = 28, kBarPotion = 501, kBarArrow = 1750;
constexpr int kBarRowsMsg = 14, kBarUseMsg = 41;

class ShortcutBar : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        bar_test::ResetBarContext();
        s_announced.clear();
        // The slot setter tells the server through the current mode.
        SetModeHooks({[](int message, intptr_t slot, intptr_t, intptr_t, intptr_t, intptr_t& result) {
                          if (message == 253) s_announced.push_back(slot);
                          result = 0;
                          return true;
                      },
                      nullptr});
        bar_test::LearnSkill(kBarBash, 10);
        bar_test::LearnSkill(kBarHeal, 5);
        InventoryItem potion = Item(2, kBarPotion, 7);
        potion.m_type = 0;
        g_clientContext.ItemLists().AddInventoryItemQuiet(potion);
        m_bar = dynamic_cast<UIShortCutWnd*>(g_windowMgr.MakeWindow(36));
        ASSERT_NE(m_bar, nullptr);
        m_sentModeMsgs.clear();
        s_announced.clear();
    }
    void TearDown() override {
        RegisterFloorHooks();
        bar_test::ResetBarContext();
        UITest::TearDown();
    }
    static ShortcutSlot& Stored(int n) { return g_clientContext.ShortcutSlots().m_shortcutSlots[n]; }
    // The slot numbers the server was told of, in order.
    static std::vector<intptr_t> Announced() { return s_announced; }
    static inline std::vector<intptr_t> s_announced;
    // The point of slot n's icon inside the bar.
    static int X(int n) { return 5 + 29 * (n % 9) + 2; }
    static int Y(int n) { return 4 + 33 * (n / 9) + 2; }
    void ShowRows(int rows) {
        m_bar->m_shownRows = rows;
        m_bar->Resize(m_bar->m_w, 33 * rows);
    }

    UIShortCutWnd* m_bar = nullptr;
};

TEST_F(ShortcutBar, HitTestWritesThePageAndSlotsOfHiddenRowsHaveNoPlace) {
    ShowRows(2);
    struct Case {
        int x, y, column, hoveredRow, page;
    };
    // Off the bar the page stays as it was (3).
    for (const Case& c : {Case{5, 5, 0, 0, 0}, Case{34, 40, 1, 1, 1}, Case{31, 10, -1, 0, 0},
                          Case{10, 35, 0, -1, 0}, Case{262, 10, -1, -1, 3}, Case{10, 66, -1, -1, 3}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        g_clientContext.ShortcutSlots().m_shortcutPage = 3;
        EXPECT_EQ(m_bar->HitTest(c.x, c.y), c.column);
        EXPECT_EQ(m_bar->m_hoveredRow, c.hoveredRow);
        EXPECT_EQ(g_clientContext.ShortcutSlots().m_shortcutPage, c.page);
    }
    int x = 0, y = 0;
    EXPECT_TRUE(m_bar->SlotPosition(10, &x, &y));
    EXPECT_EQ(x, 34);
    EXPECT_EQ(y, 37);
    EXPECT_FALSE(m_bar->SlotPosition(18, &x, &y));
    EXPECT_EQ(x, -1);
}

TEST_F(ShortcutBar, RefreshLowersAStoredUseLevelAboveTheSkillsLevel) {
    Stored(0) = {1, kBarHeal, 7};
    Stored(1) = {1, kBarBash, 12};
    Stored(2) = {0, kBarPotion, 0};
    Stored(3) = {0, kBarArrow, 0};  // not in the inventory
    Stored(4) = {1, 99, 1};         // no list knows it
    g_clientContext.PlayerStatus().SetSkillValue(kBarHeal, 7);
    m_bar->SendMsg(nullptr, 23, 0, 0, 0, 0);
    EXPECT_EQ(m_bar->m_slots[0], (ShortcutSlot{1, kBarHeal, 5}));
    EXPECT_EQ(Stored(0), (ShortcutSlot{1, kBarHeal, 5})) << "rewritten through the setter";
    EXPECT_EQ(Announced(), (std::vector<intptr_t>{0, 0})) << "cleared as the same id, then stored";
    EXPECT_EQ(m_bar->m_slots[1], (ShortcutSlot{1, kBarBash, 10})) << "no use level: the skill's own";
    EXPECT_EQ(Stored(1), (ShortcutSlot{1, kBarBash, 12}));
    EXPECT_EQ(m_bar->m_slots[2], (ShortcutSlot{0, kBarPotion, 0}));
    EXPECT_EQ(m_bar->m_slots[3], ShortcutSlot());
    EXPECT_EQ(m_bar->m_slots[4], ShortcutSlot());
    EXPECT_EQ(Stored(4), (ShortcutSlot{1, 99, 1})) << "the stored list stays";
}

TEST_F(ShortcutBar, DropsMoveSkillsAndKeepOneItemPerRow) {
    Stored(0) = {1, kBarBash, 10};
    Stored(2) = {1, kBarPotion, 3};  // a skill with an item's id
    // The same skill and level dropped in its row moves there.
    DragInfo fromBar = SkillDrag(7, kBarBash, 10, 0);
    m_bar->OnDrop(X(3), Y(3), &fromBar);
    EXPECT_EQ(Stored(0), ShortcutSlot());
    EXPECT_EQ(Stored(3), (ShortcutSlot{1, kBarBash, 10}));
    EXPECT_EQ(Announced(), (std::vector<intptr_t>{0, 3}));
    EXPECT_EQ(m_modeMsgs.back(), 18) << "every drop ends the drag";

    // An item twice in one row: only the last slot holds it, and skill 501 stays.
    for (int n : {5, 7}) {
        DragInfo item;
        item.m_kind = kDragItem;
        item.m_id = 2;
        item.m_source = 1;
        m_bar->OnDrop(X(n), Y(n), &item);
    }
    EXPECT_EQ(Stored(5), ShortcutSlot());
    EXPECT_EQ(Stored(7), (ShortcutSlot{0, kBarPotion, 0}));
    EXPECT_EQ(Stored(2), (ShortcutSlot{1, kBarPotion, 3}));

    // Off the bar: a drag from the bar clears its slot, one from the skill window changes nothing.
    s_announced.clear();
    DragInfo fromWindow = SkillDrag(8, kBarBash, 10, -1);
    m_bar->OnDrop(270, 10, &fromWindow);
    EXPECT_TRUE(Announced().empty());
    DragInfo offBar = SkillDrag(7, kBarBash, 10, 3);
    m_bar->OnDrop(270, 10, &offBar);
    EXPECT_EQ(Stored(3), ShortcutSlot());
    ASSERT_FALSE(Announced().empty());
    EXPECT_EQ(Announced().back(), 3);
    // From the quick-slot bar its slot number names none of this bar's.
    Stored(1) = {1, kBarHeal, 5};
    DragInfo fromQuickSlot = SkillDrag(16, kBarHeal, 5, 1);
    m_bar->OnDrop(270, 10, &fromQuickSlot);
    EXPECT_EQ(Stored(1), (ShortcutSlot{1, kBarHeal, 5}));
}

TEST_F(ShortcutBar, ADroppedSkillTakesItsRunningClockAlong) {
    ShowRows(2);
    Stored(0) = {1, kBarBash, 10};
    SkillDelay delay{kBarBash, m_now + 4000, 8000, {}, {}};
    delay.shortcutTimers.emplace_back(0, 5, 4, 8000, m_now - 4000, 0, 0);
    g_clientContext.ShortcutSlots().m_skillCoolDowns.push_back(delay);
    const auto clocks = [] {
        return g_clientContext.ShortcutSlots().m_skillCoolDowns.front().shortcutTimers;
    };

    DragInfo sameRow = SkillDrag(7, kBarBash, 10, 0);
    m_bar->OnDrop(X(4), Y(4), &sameRow);
    ASSERT_EQ(clocks().size(), 1u);
    EXPECT_EQ(clocks()[0].m_index, 4);
    EXPECT_EQ(clocks()[0].m_x, 121);

    // To another row the old clock stays in its row and the new row gets a clock of its own.
    DragInfo otherRow = SkillDrag(7, kBarBash, 10, 4);
    m_bar->OnDrop(X(11), Y(11), &otherRow);
    ASSERT_EQ(clocks().size(), 2u);
    EXPECT_EQ(clocks()[1].m_index, 11);
    EXPECT_EQ(clocks()[1].m_y, 37);
    EXPECT_EQ(clocks()[1].m_total, 8000u);
    EXPECT_EQ(clocks()[1].m_start, m_now - 4000);
}

TEST_F(ShortcutBar, TheRowHotKeyShowsAddsRowsAndHidesAfterFour) {
    g_windowMgr.ShowWindow(36, 0);
    EXPECT_EQ(m_bar->m_show, 0);
    m_bar->SendMsg(nullptr, kBarRowsMsg, 3, 0, 0, 0);
    EXPECT_EQ(m_bar->m_show, 1) << "a hidden bar only shows";
    EXPECT_EQ(m_bar->m_shownRows, 1);
    for (int rows = 2; rows <= 4; ++rows) {
        m_bar->SendMsg(nullptr, kBarRowsMsg, 3, 1, 0, 0);
        EXPECT_EQ(m_bar->m_shownRows, rows);
        EXPECT_EQ(m_bar->m_h, 33 * rows);
    }
    m_bar->SendMsg(nullptr, kBarRowsMsg, 3, 1, 0, 0);
    EXPECT_EQ(m_bar->m_shownRows, 1);
    EXPECT_EQ(m_bar->m_h, 33);
    EXPECT_EQ(m_bar->m_show, 0);

    // The grip: whole rows by the height it asks for, within one and four.
    g_windowMgr.ShowWindow(36, 1);
    m_bar->SendMsg(nullptr, kBarRowsMsg, 7, 280, 33 + 70, 0);
    EXPECT_EQ(m_bar->m_shownRows, 3);
    m_bar->SendMsg(nullptr, kBarRowsMsg, 7, 280, 500, 0);
    EXPECT_EQ(m_bar->m_shownRows, 4);
    m_bar->SendMsg(nullptr, kBarRowsMsg, 7, 280, 1, 0);
    EXPECT_EQ(m_bar->m_shownRows, 1);
}

TEST_F(ShortcutBar, UsesSendTheirRequests) {
    InventoryItem scroll = Item(3, 12000, 1);
    scroll.m_type = 18;
    g_clientContext.ItemLists().AddInventoryItemQuiet(scroll);
    Stored(0) = {1, kBarBash, 4};
    Stored(1) = {0, kBarPotion, 0};
    Stored(2) = {0, 12000, 0};
    m_bar->SendMsg(nullptr, 23, 0, 0, 0, 0);
    m_sentModeMsgs.clear();
    m_bar->SendMsg(nullptr, kBarUseMsg, 0, 0, 0, 0);
    m_bar->SendMsg(nullptr, kBarUseMsg, 1, 0, 0, 0);
    ASSERT_EQ(m_sentModeMsgs.size(), 2u);
    EXPECT_EQ(m_sentModeMsgs[0].msg, mode_msgs::kUseListedSkill);
    EXPECT_EQ(m_sentModeMsgs[0].val2, 10) << "the slot's level";
    EXPECT_EQ(m_sentModeMsgs[1], (testing_support::SentModeMsg{mode_msgs::kUseItem, 2, 0, 0, 0}));
    // A scroll while the use ban runs does nothing.
    g_clientContext.PlayerStatus().m_param4 = -5;
    m_bar->SendMsg(nullptr, kBarUseMsg, 2, 0, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.size(), 2u);
    g_clientContext.PlayerStatus().m_param4 = 0;
    // An empty slot, or one of a hidden row, with nothing behind it does nothing either.
    m_bar->SendMsg(nullptr, kBarUseMsg, 8, 3, 0, 0);
    EXPECT_EQ(m_sentModeMsgs.size(), 2u);
}

TEST_F(ShortcutBar, DrawingFreesEndedDelaysAndTimesTheDrawnSkills) {
    Stored(0) = {1, kBarBash, 10};
    Stored(1) = {1, kBarHeal, 5};
    m_bar->SendMsg(nullptr, 23, 0, 0, 0, 0);
    std::list<SkillDelay>& delays = g_clientContext.ShortcutSlots().m_skillCoolDowns;
    delays.push_back({kBarHeal, m_now, 1000, {}, {}});          // ends now
    delays.push_back({577, m_now + 3000, 5000, {}, {}});        // the shared delay times both
    delays.push_back({kBarBash, m_now - 100000, 500, {}, {}});  // long past
    delays.push_back({kBarBash, m_now + 200, 0, {}, {}});       // no duration: clocks that never show
    m_bar->OnDraw();
    ASSERT_EQ(delays.size(), 2u);
    EXPECT_EQ(delays.front().skillId, 577);
    ASSERT_EQ(delays.front().shortcutTimers.size(), 2u);
    EXPECT_EQ(delays.front().shortcutTimers[1].m_index, 1);
    EXPECT_EQ(delays.front().shortcutTimers[1].m_x, 34);
    EXPECT_EQ(delays.front().shortcutTimers[1].m_start, m_now - 2000);
    EXPECT_EQ(g_clientContext.ShortcutSlots().m_shortcutBarSkills.size(), 2u);
    m_bar->OnDraw();
    EXPECT_EQ(delays.front().shortcutTimers.size(), 2u) << "a slot gets one clock";
}

// Hovering a slot shows its tooltip above the slot's column (no hot key is bound here, so the text
// starts with the empty key and a space); a right click opens the skill's description beside the
// point or the held item's window, and nothing for an empty slot.
TEST_F(ShortcutBar, TooltipsAndRightClicksDescribeTheSlot) {
    struct Balloon {
        std::string text;
        int x, y;
        uint32_t colour;
    };
    std::vector<Balloon> balloons;
    testing_support::KeptValues kept;
    kept.Keep(g_uiMode.showBalloonText) = [&](const std::string& text, int x, int y, uint32_t colour) {
        balloons.push_back({text, x, y, colour});
    };
    LoadMsgStringTable();  // the built-in texts, which hold the item tooltip's
    m_bar->Move(100, 200);
    Stored(0) = {1, kBarBash, 4};
    Stored(2) = {0, kBarPotion, 0};
    m_bar->SendMsg(nullptr, 23, 0, 0, 0, 0);
    const struct {
        int slot;
        std::string text;
    } cases[] = {
        {0, " Unknown-Skill Use Lv 10 (Sp : 10)"},
        {2, " " + Item(2, kBarPotion, 7).GetDisplayName() + " : 7 개"},
        {1, ""},
    };
    for (const auto& c : cases) {
        balloons.clear();
        m_bar->OnMouseHover(X(c.slot) + 5, Y(c.slot));
        ASSERT_EQ(balloons.size(), 1u) << c.slot;
        EXPECT_EQ(balloons[0].text, c.text);
        EXPECT_EQ(balloons[0].x, 100 + 4 + 29 * c.slot);
        EXPECT_EQ(balloons[0].y, 200 - 17);
        EXPECT_EQ(balloons[0].colour, 0xFFFFFFFFu);
    }
    m_bar->OnRBtnDown(X(1), Y(1));
    EXPECT_EQ(g_windowMgr.GetWindow(46), nullptr);
    EXPECT_EQ(g_windowMgr.GetWindow(12), nullptr);
    m_bar->OnRBtnDown(X(0), Y(0));
    UIWindow* skill = g_windowMgr.GetWindow(46);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->m_x, 100 + X(0) + 24);
    EXPECT_EQ(skill->m_y, 200 + Y(0));
    m_bar->OnRBtnDown(X(2), Y(2));
    EXPECT_NE(g_windowMgr.GetWindow(12), nullptr);
    ResetMsgStringTable();
}

}  // namespace
