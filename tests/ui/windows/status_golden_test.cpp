// The character windows as a player sees them: the basic information window compact and full (with
// and without its experience bars), the equipment pages with the status window docked, another
// character's equipment, and the two settings windows.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/job_name_tables.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/shortcut_slots.h"
#include "context/ui_resource_mgr.h"
#include "data/guild_info.h"
#include "item_panel_golden.h"
#include "support/kept_values.h"
#include "support/window_harness.h"
#include "ui/ui_input_port.h"
#include "ui/ui_ports.h"
#include "ui/window_mgr.h"
#include "ui/windows/status/basic_info_wnd.h"
#include "ui/windows/status/equip_wnd.h"

namespace status_golden_test {
namespace {

// Fills the player's status, worn items and name tables with fixed values, opens the character
// windows on them and compares each frame with a stored picture. SetUp saves the globals it is
// about to change in m_kept and then writes a common character, which the tests adjust before or
// between frames. A test that changes state after a frame redraws the window before the next
// comparison. TearDown empties the equipment and lists and gives the saved values back, so the
// order of the tests does not matter to them.
constexpr int kCap = 2201, kKnife = 1201, kMantle = 2501, kRing = 2601, kArrow = 1750;

// The fake clock of the figure's looping headgear (the layer frames read a plain function).
uint32_t g_figureClock = 0;
uint32_t FigureClock() { return g_figureClock; }

class StatusGolden : public ItemPanelGoldenTest {
public:
    static void SetUpTestSuite() { SetUpSizedSuite(600, 420); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadItems({{kCap, "Moss Cap", "Cap", 1, "moss_cap"},
                   {kKnife, "Knife", "Dagger", 3, "knife"},
                   {kMantle, "Wool Mantle", "Mantle", 0, "moss_cap"},
                   {kRing, "Copper Ring", "Ring", 0, "rose_tonic"},
                   {kArrow, "Reed Arrow", "Arrow", 0, "knife"}});
        // These have to be saved before the lines below overwrite them, since Restore can only
        // give back what stood here at this moment.
        m_kept.Keep(g_clientContext.PlayerStatus(), g_clientContext.PlayerName(),
                    g_clientContext.JobNameTables().m_jobNameTable, g_guildInfoObject.Object().m_guildName,
                    g_clientContext.EquipmentSets().m_inspectedLook);
        CPlayerStatus& status = g_clientContext.PlayerStatus();
        g_clientContext.PlayerName().SetPlayerName("Wren");
        g_clientContext.JobNameTables().m_jobNameTable[7] = "Smith";
        g_clientContext.JobNameTables().m_jobNameTable[4060] = "Grand Hammerwright of the Vale";
        status.SetJob(7);
        status.m_baseLevel = 42, status.m_jobLevel = 17;
        status.m_baseExp = 1234, status.m_nextBaseExp = 5000;
        status.m_jobExp = 300, status.m_nextJobExp = 900;
        // 96 of 400 is 24 percent, low enough for the red HP of the compact picture. The SP, 20 of
        // 80, stands at exactly 25 percent.
        status.SetMaxHp(400), status.SetHp(96);
        status.SetMaxSp(80), status.SetSp(20);
        status.m_money = 12345, status.m_weight = 600, status.m_maxWeight = 1200;
    }
    void TearDown() override {
        g_uiPorts = UIPorts{};
        g_clientContext.EquipmentSets().ClearEquip();
        g_clientContext.EquipmentSets().ClearViewedEquip();
        // The special equipment has no clearing call used here, so each slot is overwritten with
        // an empty record.
        for (InventoryItem& slot : g_clientContext.ShortcutSlots().m_specialEquip) slot = InventoryItem();
        g_clientContext.ItemLists() = CItemLists();
        // The saved values go back before the base class tears down, rather than later when the
        // fixture object is destroyed.
        m_kept.Restore();
        ItemPanelGoldenTest::TearDown();
    }
    UIBasicInfoWnd* Basic(int height) {
        OpenPanel();
        // Window 0 is the basic information window, and making it can bring up the chat window
        // too.
        auto* basic = static_cast<UIBasicInfoWnd*>(g_windowMgr.MakeWindow(0));
        // The chat window it brings back would cover the panel.
        if (UIWindow* chat = g_windowMgr.GetWindow(1)) chat->SetShow(0);
        basic->ApplyHeight(height);
        basic->Move(8, 8);
        return basic;
    }
    // The count defaults to one because a worn item has to have exactly that count; the ring and
    // the arrows below pass their own.
    static InventoryItem Worn(int index, int id, uint32_t worn, int count = 1) {
        InventoryItem item = testing_support::UIHarness::Item(index, id, count);
        item.m_type = 5;
        item.m_wearState = worn;
        return item;
    }

    testing_support::KeptValues m_kept;
};

TEST_F(StatusGolden, BasicInfoCompactWithTheRedHpAndTheShortFormOfALongJobName) {
    UIBasicInfoWnd* basic = Basic(55);
    ExpectFrameMatches("tests/ui/golden/basic_info_compact.png");
    g_clientContext.PlayerStatus().SetJob(4060);
    // The window has already been drawn with the old job, so it is asked to draw again before the
    // second comparison.
    basic->Invalidate();
    ExpectFrameMatches("tests/ui/golden/basic_info_compact_short.png");
}

TEST_F(StatusGolden, BasicInfoFullWithAndWithoutTheExperienceBars) {
    UIBasicInfoWnd* basic = Basic(134);
    ExpectFrameMatches("tests/ui/golden/basic_info_full.png");
    g_clientContext.PlayerStatus().m_baseLevel = 99;
    g_clientContext.PlayerStatus().m_jobLevel = 50;
    // The height is the same as before, but applying it again makes the window lay itself out anew
    // for the changed levels, this time without the bars.
    basic->ApplyHeight(134);
    ExpectFrameMatches("tests/ui/golden/basic_info_full_limits.png");
}

TEST_F(StatusGolden, OwnEquipmentPagesWithTheStatusWindowDocked) {
    OpenPanel();
    CEquipmentSets& sets = g_clientContext.EquipmentSets();
    sets.SetEquipItem(Worn(3, kCap, 0x100));
    sets.SetEquipItem(Worn(4, kKnife, 0x2));
    sets.SetEquipItem(Worn(5, kMantle, 0x4));
    // The ring is written straight into its slot, past SetEquipItem. Slot 6 matches its position
    // 0x40, which is bit 6.
    sets.m_equip[6] = Worn(6, kRing, 0x40, 2);  // a count other than one is no worn item
    InventoryItem arrow = Worn(9, kArrow, 0x8000, 30);
    g_clientContext.ItemLists().m_inventory.push_back(arrow);
    // The arrows are not in an equipment slot: they stay in the inventory, and this index of 9
    // points to the record pushed above.
    sets.m_arrowIndex = 9;
    // Slot 8 matches the cap's position 0x100, which is bit 8.
    g_clientContext.ShortcutSlots().m_specialEquip[8] = Worn(7, kCap, 0x100);
    CPlayerStatus& status = g_clientContext.PlayerStatus();
    // The stats cover one, two and three digits, with and without a bonus. Against the 5 points
    // set below, costs of 2 and 3 can be paid and 6 cannot; the stat at 100 has a cost of 0.
    const int stats[6] = {9, 99, 100, 5, 12, 1}, bonuses[6] = {0, 3, 3, 0, 2, 0},
              costs[6] = {2, 6, 0, 2, 3, 2};
    for (int i = 0; i < 6; ++i)
        status.m_stats[i] = stats[i], status.m_statBonuses[i] = bonuses[i],
        status.m_statRaiseCosts[i] = costs[i];
    status.m_statusPoints = 5;
    const int32_t combat[13] = {40, 12, 9, 14, 8, 2, 4, 1, 77, 30, 3, 6, 1500};
    std::copy(std::begin(combat), std::end(combat), status.m_combatValues);
    g_guildInfoObject.Object().m_guildName = "Reedfolk";
    UIWindow* equip = g_windowMgr.MakeWindow(10);
    // Window 11 is fetched without being made here, because the equipment window brings the status
    // window with it.
    g_windowMgr.GetWindow(11)->SendMsg(nullptr, 35, 0, 0, 0, 0);
    equip->Move(8, 8);
    ExpectFrameMatches("tests/ui/golden/equip_own_page0.png");
    // Message 22 turns the same window to page 1, so the second picture shows the special
    // equipment set above.
    equip->SendMsg(nullptr, 22, 1, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/equip_own_page1.png");
}

TEST_F(StatusGolden, ViewedEquipmentIsNamedForItsOwner) {
    OpenPanel();
    g_clientContext.EquipmentSets().SetViewedEquipItem(Worn(3, kKnife, 0x2));
    // The owner's name comes from the inspected look, not from the viewed items, so it is set on
    // its own.
    g_clientContext.EquipmentSets().m_inspectedLook.name = "Bramble";
    UIWindow* viewed = g_windowMgr.MakeWindow(139);
    viewed->Move(8, 8);
    ExpectFrameMatches("tests/ui/golden/equip_viewed.png");
}

// Two characters in the demo figure: the player with the first hair style, a plume that loops over
// four motions on top and a band raised 7 pixels (look 181) in the middle; the viewed one with the
// second hair style, a cap and the band at its own height. The plume moves on as the clock does.
TEST_F(StatusGolden, TheFiguresWearTheirHeadgearAndTheLoopingOneMoves) {
    OpenPanel();
    CClientContext& c = g_clientContext;
    // SetUp saved only the job names; this test also replaces the sex, sprite, head and accessory
    // names, so the whole set is saved.
    m_kept.Keep(c.JobNameTables());
    m_kept.Keep(c.PlayerStatus().m_nowMs) = &FigureClock;
    // The manager is destroyed only if this test created it. Doing so in a destructor covers an
    // early return from the test as well.
    struct PathBuilderGone {
        bool made;
        ~PathBuilderGone() {
            if (made) DestroyUIResourceMgr();
        }
    } pathBuilder{CUIResourceMgr::CreateInstance()};
    c.JobNameTables().m_sexNames = {"여", "남"};
    c.JobNameTables().m_jobSpriteNames = NameTable(8, "견본");
    c.JobNameTables().m_maleHeadNames = NameTable(30, "견본");
    c.JobNameTables().m_maleHeadNames.Set(4, "견본둘");
    // The table needs more than 501 entries, since the plume's look number is used as an index
    // into it.
    c.JobNameTables().m_accessoryNames = NameTable(600);
    const int plume = 501, cap = 500, raisedBand = 181, band = 30;
    c.JobNameTables().m_accessoryNames.Set(plume, "_견본깃");
    c.JobNameTables().m_accessoryNames.Set(cap, "_견본모자");
    // Both bands use the same picture name, so any difference in height between the figures comes
    // from the look number alone, 181 against 30.
    c.JobNameTables().m_accessoryNames.Set(raisedBand, "_견본띠");
    c.JobNameTables().m_accessoryNames.Set(band, "_견본띠");
    c.PlayerName().SetSex(1);
    c.PlayerStatus().m_head = 1;
    auto wear = [](int index, uint32_t worn, int view) {
        InventoryItem item = Worn(index, kCap, worn);
        // The look number travels in this field. The four items share the cap's id, so the figures
        // can differ only by it and by the position worn.
        item.m_extraValue2 = view;
        return item;
    };
    c.EquipmentSets().SetEquipItem(wear(3, 0x100, plume));
    c.EquipmentSets().SetEquipItem(wear(4, 0x200, raisedBand));
    c.EquipmentSets().SetViewedEquipItem(wear(5, 0x100, cap));
    c.EquipmentSets().SetViewedEquipItem(wear(6, 0x200, band));
    InspectedLook& viewed = c.EquipmentSets().m_inspectedLook;
    viewed.name = "Bramble", viewed.job = 7, viewed.sex = 1, viewed.hairStyle = 4;
    g_figureClock = 1000;
    // The window clock and the status clock read the same counter, so one change of g_figureClock
    // moves both together.
    g_uiInput.now = [] { return g_figureClock; };
    UIWindow* own = g_windowMgr.MakeWindow(10);
    own->SendMsg(nullptr, 98, UIEquipWnd::kStatusButtonCommand, 0, 0, 0);  // the status window away
    own->Move(8, 8);
    g_windowMgr.MakeWindow(139)->Move(300, 8);
    ExpectFrameMatches("tests/ui/golden/equip_figures.png");
    // Two steps of the plume (96 ms each at its delay of 4 ticks): it stands 6 pixels further right.
    g_figureClock += 2 * 96;
    // Only the player's own window is redrawn: the viewed figure wears no looping headgear, so its
    // picture stays the same.
    own->Invalidate();
    ExpectFrameMatches("tests/ui/golden/equip_figures_later.png");
}

TEST_F(StatusGolden, TheSoundAndGraphicsSettings) {
    OpenPanel();
    g_windowMgr.MakeWindow(13)->Move(8, 8);
    g_windowMgr.MakeWindow(57)->Move(8, 90);
    ExpectFrameMatches("tests/ui/golden/settings_wnds.png");
}

}  // namespace
}  // namespace status_golden_test
