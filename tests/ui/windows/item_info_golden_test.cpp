// The inventory, the item description windows and the description windows as a player sees them,
// drawn with the demo's pictures: each inventory tab and the rolled-up window, a description with
// and without its card row and with the worn counterpart glued beside it, and the skill, quest,
// card and monster windows.
#include <gtest/gtest.h>

#include <optional>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "context/small_queries.h"
#include "core/msg_string_table.h"
#include "data/item_text_tables.h"
#include "platform/codepage.h"
#include "support/window_harness.h"
#include "ui/controls/tab_control.h"
#include "ui/panel_golden.h"
#include "ui/ui_ports.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/describe_wnds.h"
#include "ui/windows/items/item_collection_wnd.h"
#include "ui/windows/items/item_wnd.h"

namespace {

using testing_support::UIHarness;

// kGQuest is a quest id, the others are items. The beetle's id comes back as the text "4101" for
// the card window.
constexpr int kGPotion = 501, kGKnife = 1201, kGCap = 2201, kGBeetle = 4101, kGMoth = 4102, kGBook = 7010,
              kGEgg = 9010, kGQuest = 3001;

class ItemInfoGolden : public PanelGoldenTest {
public:
    // Runs once for the whole suite. A width of 600 has room for a description at x = 300, which
    // ends at 580, and for the worn counterpart glued at 20.
    static void SetUpTestSuite() { SetUpSizedSuite(600, 460); }

protected:
    void SetUp() override {
        PanelGoldenTest::SetUp();
        LoadMsgStringTable();
        // Built here so that the message strings are loaded first. The list types are written out
        // because emplace cannot deduce them from bare braces.
        m_tables.emplace(
            std::initializer_list<testing_support::ItemTablesFixture::Name>{
                {kGPotion, "Rose Tonic", "Rose Tonic", 0, "rose_tonic", {"A small rose tonic."}},
                {kGKnife, "Knife", "Dagger", 3, "knife", {"A short blade.", "Attack 17"}},
                {kGCap,
                 "Moss Cap",
                 "Cap",
                 1,
                 "moss_cap",
                 {"A cap of woven moss.", "Defence 2"},
                 {"An odd cap."}},
                {kGBeetle, "Beetle Card", "Card", 0, "card", {"Hardens armour a little."}},
                {kGMoth, "Mothwing Card", "Card", 0, "card", {"A light step."}},
                {kGBook, "Meadow Almanac", "Book", 0, "almanac", {"Notes on the meadow."}, {}, true},
                {kGEgg, "Jelly Egg", "Egg", 0, "jelly_egg", {"Something wobbles inside."}}},
            std::initializer_list<testing_support::ItemTablesFixture::Card>{
                {kGBeetle, "Beetle", false, "beetle"}, {kGMoth, "Mothwing", false}});
        // Steps by code page 949, where a Korean character takes two bytes, so that text is not
        // split inside one.
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return platform::CharNextEx(949, text, pos);
        };
        // The quest test replaces both of these, and Restore in TearDown puts them back.
        m_kept.Keep(g_clientContext.SmallQueries().m_questList);
        m_kept.Keep(g_itemTextTables.m_quests);
        g_clientContext.ItemLists() = CItemLists();
    }
    void TearDown() override {
        g_uiPorts = UIPorts{};
        g_clientContext.ItemLists() = CItemLists();
        g_clientContext.EquipmentSets().ClearEquip();
        g_clientContext.Options().m_isItemCompare = 0;
        // Restored by hand, as the tables are reset below, because the fixture's members are
        // destroyed only after the base TearDown has run.
        m_kept.Restore();
        ResetMsgStringTable();
        m_tables.reset();
        PanelGoldenTest::TearDown();
    }
    // The cards are copied from slot 0 upwards with no check of their number, so the list must fit
    // m_slot. A 0 leaves a gap: {kGBeetle, 0, 0, kGMoth} fills slots 0 and 3.
    static InventoryItem Entry(int index, int id, uint32_t type, int count,
                               std::initializer_list<int32_t> cards = {}) {
        InventoryItem item = UIHarness::Item(index, id, count);
        item.m_type = type;
        std::copy(cards.begin(), cards.end(), item.m_slot);
        return item;
    }
    // The demo character's inventory, a pinned card and a new potion among it.
    static void FillInventory() {
        std::vector<InventoryItem>& inventory = g_clientContext.ItemLists().m_inventory;
        inventory = {Entry(2, kGPotion, 0, 12),
                     Entry(3, kGBeetle, 6, 1),
                     Entry(4, kGMoth, 6, 1),
                     Entry(5, kGBook, 3, 1),
                     Entry(10, kGKnife, 4, 1, {kGBeetle, kGMoth}),
                     Entry(13, kGCap, 5, 1),
                     Entry(15, kGEgg, 7, 1)};
        // The subscripts are places in the list above, not the items' own indexes: 0 is the
        // potion, 2 the mothwing card and 5 the cap. A change to the list's order would put these
        // flags on other items.
        inventory[0].m_isNew = 1;
        inventory[2].m_extraFlag = 1;
        inventory[5].m_isIdentified = 0;
    }
    UIItemWnd* Inventory() {
        OpenPanel();
        FillInventory();
        auto* inventory = dynamic_cast<UIItemWnd*>(g_windowMgr.MakeWindow(8));
        inventory->Move(20, 20);
        return inventory;
    }
    UIItemCollectionWnd* Describe(const InventoryItem& item) {
        UIWindow* window = g_windowMgr.MakeWindow(12);
        // Keep is 1, so describing the same item twice does not close the window. The last value
        // is 0, which leaves the comparison to the option.
        window->SendMsg(nullptr, 24, reinterpret_cast<intptr_t>(&item), 1, 0, 0);
        // Moved after the item is set, so that a counterpart opened by the message follows along,
        // to 300 - 280 = 20.
        window->Move(300, 40);
        return dynamic_cast<UIItemCollectionWnd*>(window);
    }

    // Optional, so that the tables live from SetUp to TearDown and not as long as the fixture
    // object.
    std::optional<testing_support::ItemTablesFixture> m_tables;
    testing_support::KeptValues m_kept;
};

TEST_F(ItemInfoGolden, InventoryTabs) {
    UIItemWnd* inventory = Inventory();
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        inventory->SendMsg(nullptr, 22, tab, 0, 0, 0);
        // The message went straight to the window without a click on the tab control, so the
        // control's own selection is set to the same tab before drawing.
        inventory->m_tabControl->m_curTab = tab;
        ExpectFrameMatches("tests/ui/golden/inventory_tab" + std::to_string(tab) + ".png");
    }
}

TEST_F(ItemInfoGolden, InventoryMinimised) {
    UIItemWnd* inventory = Inventory();
    // The button's command is sent directly, so the test does not depend on where the button lies.
    inventory->SendMsg(nullptr, 6, kIdMinimiseButton, 0, 0, 0);
    ExpectFrameMatches("tests/ui/golden/inventory_minimised.png");
}

TEST_F(ItemInfoGolden, ItemInfoWithAndWithoutTheCardRow) {
    OpenPanel();
    Describe(Entry(2, kGPotion, 0, 12));
    ExpectFrameMatches("tests/ui/golden/item_info_plain.png");
    // Deleted so that the knife gets a new window, with nothing left over from the potion's.
    g_windowMgr.DeleteWindow(12);
    // The knife has three slots in its table entry and the mothwing card sits at index 3, so the
    // picture covers a card beyond them as well as two empty places.
    Describe(Entry(10, kGKnife, 4, 1, {kGBeetle, 0, 0, kGMoth}));
    ExpectFrameMatches("tests/ui/golden/item_info_cards.png");
}

TEST_F(ItemInfoGolden, ItemInfoWithTheWornCapGluedBeside) {
    OpenPanel();
    InventoryItem worn = Entry(14, kGCap, 5, 1, {kGBeetle});
    // 256 is 1 << 8, which goes with index 8 of m_equip in the next line.
    worn.m_location = worn.m_wearState = 256;
    g_clientContext.EquipmentSets().m_equip[8] = worn;
    g_clientContext.Options().m_isItemCompare = 1;
    // The same cap as the worn one but without a card, so the two windows can be told apart by
    // their card rows.
    InventoryItem cap = Entry(13, kGCap, 5, 1);
    cap.m_location = 256;
    Describe(cap);
    ExpectFrameMatches("tests/ui/golden/item_info_glued.png");
}

TEST_F(ItemInfoGolden, DescribeSkillAndCard) {
    OpenPanel();
    auto* skill = g_windowMgr.MakeWindow(46);
    skill->SendMsg(nullptr, 61, 5, 0, 0, 0);  // no script: the unknown skill's line
    skill->Move(10, 10);
    auto* card = g_windowMgr.MakeWindow(47);
    // This window takes the card's id as text, so the address of a string is passed and not the
    // number.
    card->SendMsg(nullptr, 62, reinterpret_cast<intptr_t>("4101"), 1, 0, 0);
    card->Move(290, 10);
    ExpectFrameMatches("tests/ui/golden/describe_skill_card.png");
}

TEST_F(ItemInfoGolden, DescribeQuest) {
    OpenPanel();
    // The window is sent only the quest's id. The texts come from this table, the end time and the
    // hunts from the quest list entry, so both have to be filled in under kGQuest.
    g_itemTextTables.m_quests[kGQuest] = QuestDisplayInfo{
        "Jelly Trouble", "", "rose_tonic", "The jellies have eaten the flowers.", "Ask the guide."};
    QuestListEntry quest;
    quest.questId = kGQuest;
    quest.endMonth = 3, quest.endDay = 3, quest.endHour = 14, quest.endMinute = 5;
    // Two of the three names count; the third is empty. Only the first hunt is given a number, 4.
    quest.huntCount = 2;
    quest.huntNames = {"Jelly", "Big Jelly", ""};
    quest.huntCounts[0] = 4;
    g_clientContext.SmallQueries().m_questList = {quest};
    UIWindow* window = g_windowMgr.MakeWindow(135);
    window->SendMsg(nullptr, 61, kGQuest, 0, 0, 0);
    window->Move(10, 10);
    ExpectFrameMatches("tests/ui/golden/describe_quest.png");
}

TEST_F(ItemInfoGolden, DescribeMonsterCutInItsBox) {
    OpenPanel();
    const char* names[] = {"guide", "marsh_worm"};
    for (int i = 0; i < 2; ++i) {
        // Created directly instead of through MakeWindow with an id, so two of the same kind can
        // stand side by side; AddWindow then puts them in the manager's care.
        auto* monster = new UIMonsterDisplayWnd;
        monster->Create(100, 150);
        // The boxes are 100 wide and start at 20 and 140, which leaves 20 pixels between them, so
        // a picture that is not cut at its box would show there.
        monster->Move(20 + 120 * i, 20);
        g_windowMgr.AddWindow(monster);
        monster->SendMsg(nullptr, 62, reinterpret_cast<intptr_t>(names[i]), 0, 0, 0);
    }
    ExpectFrameMatches("tests/ui/golden/describe_monster.png");
}

}  // namespace
