// The short-cut bar with one and with four rows and the quick-slot bar as a player sees them: a
// skill with its level, an item with its count and a half-swept clock over the skill.
#include <gtest/gtest.h>

#include "bar_test_support.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/shortcut_slots.h"
#include "context/skill_lists.h"
#include "data/item_text_tables.h"
#include "panel_golden.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/quick_slot_wnd.h"
#include "ui/windows/status/cooltimer_mgr.h"

namespace {

// Draws the short-cut bar and the quick-slot bar from a prepared client context and compares the
// frames with golden pictures. SetUp fixes the clock and stores one skill, one item, their slots
// and a running cool-down; TearDown takes them out again. Each test opens the panel, places its
// bar, lets it process once and then compares.
constexpr int kGoldenBarSkill = 1, kGoldenBarPotion = 501;
constexpr uint32_t kGoldenBarNow = 50000;

class BarsGoldenTest : public PanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(320, 240); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        // A fixed clock keeps the sweep over the skill the same in each run.
        g_uiInput.now = [] { return kGoldenBarNow; };
        if (!CCooltimerMgr::GetInstance()) CCooltimerMgr::CreateInstance();
        // The reset comes before anything is stored, since it would empty the skills, inventory
        // and slots again.
        bar_test::ResetBarContext();
        bar_test::LearnSkill(kGoldenBarSkill, 3, "DEMO_BASICS");
        InventoryItem potion;
        potion.m_itemIndex = 2;
        potion.SetItemId(kGoldenBarPotion);
        potion.m_num = 12;
        potion.m_isIdentified = 1;
        g_clientContext.ItemLists().AddInventoryItemQuiet(potion);
        // The entry is made by this access if it is missing, and TearDown erases it. Both names
        // are the same, so the picture doesn't depend on which one is used.
        ITEM_DESC& desc = g_itemTextTables.m_items[kGoldenBarPotion];
        desc.m_identifiedResourceName = desc.m_unidentifiedResourceName = "rose_tonic";
        CShortcutSlots& slots = g_clientContext.ShortcutSlots();
        // A slot holds its kind, an id and a level: 1 marks a skill, 0 an item.
        slots.m_shortcutSlots[0] = {1, kGoldenBarSkill, 3};
        slots.m_shortcutSlots[1] = {0, kGoldenBarPotion, 0};
        slots.m_shortcutSlots[30] = {1, kGoldenBarSkill, 2};
        slots.m_extraShortcutSlots[0] = {1, kGoldenBarSkill, 3};
        slots.m_extraShortcutSlots[1] = {0, kGoldenBarPotion, 0};
        // The delay ends at 55000 and lasts 10000, so at 50000 half of it has passed.
        slots.m_skillCoolDowns.push_back({kGoldenBarSkill, kGoldenBarNow + 5000, 10000, {}, {}});
    }
    void TearDown() override {
        bar_test::ResetBarContext();
        g_itemTextTables.m_items.erase(kGoldenBarPotion);
        g_uiInput.now = nullptr;
        PanelGoldenTest::TearDown();
    }
};

}  // namespace

TEST_F(BarsGoldenTest, TheShortcutBarWithOneAndFourRows) {
    OpenPanel();
    UIWindow* bar = g_windowMgr.MakeWindow(36);
    ASSERT_NE(bar, nullptr);
    bar->Move(10, 30);
    // As every frame's processing does, so the clocks are laid out while the bar is drawn.
    bar->OnProcess();
    ExpectFrameMatches("tests/ui/golden/shortcut_bar_1.png");
    // One row is 34 high and each further row adds 33, so 34 + 3 * 33 = 133 asks for four rows.
    bar->SendMsg(nullptr, 14, 7, 280, 34 + 3 * 33, 0);
    // The resized bar is processed again so that its clocks are laid out for the new rows before
    // it is drawn.
    bar->OnProcess();
    ExpectFrameMatches("tests/ui/golden/shortcut_bar_4.png");
}

TEST_F(BarsGoldenTest, TheQuickSlotBar) {
    OpenPanel();
    auto* bar = new UIQuikSlotWnd;
    bar->Create(77, 34);
    bar->Move(40, 30);
    g_windowMgr.AddWindow(bar);
    bar->SendMsg(nullptr, 23, 0, 0, 0, 0);
    bar->OnProcess();
    ExpectFrameMatches("tests/ui/golden/quick_slot.png");
}
