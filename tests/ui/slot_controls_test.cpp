// The item and skill slots: the filters, what a drop takes and refuses, emptying, the description
// windows and the hover texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "ui/controls/slot_controls.h"
#include "ui/drag_info.h"
#include "ui/ui_mode_port.h"
#include "ui_fixture.h"

namespace {

// A drag of the item at index (or the skill of that id) from the source window kind.
DragInfo Drag(int index, int source, int isSkill, int level) {
    DragInfo drag;
    drag.m_id = index;
    drag.m_source = source;
    drag.m_kind = isSkill;
    drag.m_level = level;
    return drag;
}

// Builds an inventory entry with only the fields that the filters and lookups here depend on; the
// rest keep their defaults.
InventoryItem OwnedItem(int index, int id, uint32_t type, uint32_t location, int count) {
    InventoryItem item;
    item.m_itemIndex = index;
    item.SetItemId(id);
    item.m_type = type;
    item.m_location = location;
    item.m_num = count;
    return item;
}

class SlotControlsTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Hover texts are collected in m_balloons instead of being shown, so a test can check both
        // their wording and their number.
        g_uiMode.showBalloonText = [this](const std::string& text, int, int, uint32_t) {
            m_balloons.push_back(text);
        };
    }
    void TearDown() override {
        // The inventory lives in the global client context, so items left here would turn up in
        // the next test.
        g_clientContext.ItemLists().ClearInventory();
        UITest::TearDown();
    }
    template <class Slot>
    Slot* PlaceSlot(ProbeWnd* window) {
        auto* slot = new Slot;
        // The slot becomes a child of the window, and the pointer returned is only for looking at
        // it.
        window->AddChild(slot);
        return slot;
    }
    std::vector<std::string> m_balloons;
};

}  // namespace

// A filter of -1 lets everything through. Type filter 6 takes type 6 alone, while 20, 21 and 22
// stand for groups: 21 takes 4 and 13 but not 10. The location needs one shared bit: 257 & 256 is
// 256 and passes, 1 & 256 is 0 and does not, and 3 lets 2 through.
TEST_F(SlotControlsTest, TheFiltersGroupTypesAndMatchLocationBits) {
    UIBasicItemCtrl slot;
    struct Case {
        int typeFilter, locationFilter;
        uint32_t type, location;
        bool accepted;
    };
    // clang-format off
    const Case cases[] = {
        {-1, -1, 7, 0, true},    {20, -1, 18, 0, true},  {20, -1, 3, 0, false}, {21, -1, 13, 0, true},
        {21, -1, 10, 0, false},  {22, -1, 19, 0, true},  {22, -1, 4, 0, false}, {6, -1, 6, 0, true},
        {6, -1, 7, 0, false},    {21, 256, 4, 257, true}, {21, 256, 4, 1, false}, {-1, 3, 0, 2, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        slot.m_typeFilter = c.typeFilter;
        slot.m_locationFilter = c.locationFilter;
        EXPECT_EQ(slot.Accepts(OwnedItem(1, 1201, c.type, c.location, 1)), c.accepted)
            << c.typeFilter << " " << c.locationFilter << " " << c.type << " " << c.location;
    }
}

TEST_F(SlotControlsTest, ADropTakesOnlyAnItemItsFiltersLetThroughAndAlwaysEndsTheDrag) {
    // Both items have type 4, which filter 21 accepts; only their locations differ, so item 4 is
    // refused for its location alone.
    g_clientContext.ItemLists().AddInventoryItemQuiet(OwnedItem(3, 2301, 4, 256, 1));
    g_clientContext.ItemLists().AddInventoryItemQuiet(OwnedItem(4, 2302, 4, 1, 1));
    ProbeWnd* window = TopLevel("window", 0, 0, 100, 100);
    auto* slot = PlaceSlot<UIBasicItemCtrl>(window);
    slot->Setup(2);
    EXPECT_EQ(slot->GetWidth(), 36);
    slot->m_typeFilter = 21;
    slot->m_locationFilter = 256;

    DragInfo refused = Drag(4, 2, 0, 0);
    // The flag is cleared first, so that it shows whether this one drop asked for a redraw.
    window->m_isDirty = 0;
    slot->OnDrop(5, 5, &refused);
    EXPECT_EQ(slot->m_item.m_itemIndex, 0);  // the slot stays as it was
    EXPECT_EQ(window->m_isDirty, 0);
    // Each drag differs from the good one, Drag(3, 2, 0, 0), in a single value, so each refusal
    // has one cause.
    for (DragInfo other : {Drag(3, 1, 0, 0), Drag(3, 2, 1, 0), Drag(99, 2, 0, 0)}) {
        slot->OnDrop(5, 5, &other);  // another source, a skill, no such item
        EXPECT_EQ(slot->m_item.m_itemIndex, 0);
    }
    DragInfo taken = Drag(3, 2, 0, 0);
    slot->OnDrop(5, 5, &taken);
    EXPECT_EQ(slot->m_item.GetItemId(), 2301);
    EXPECT_EQ(window->m_isDirty, 1);
    slot->OnDrop(5, 5, &refused);
    EXPECT_EQ(slot->m_item.GetItemId(), 2301);  // a refused item does not replace a held one
    // Six drops were made: one refused, three unsuitable, one taken and one refused again. Each
    // must end the drag, whatever became of the item.
    EXPECT_EQ(m_modeMsgs, std::vector<int>(6, mode_msgs::kEndDrag));

    // A double click empties the slot, and the slot's own tool tip is then what hovering shows.
    slot->OnLBtnDblClk(5, 5);
    EXPECT_EQ(slot->m_item.GetItemId(), 0);
    slot->m_toolTip = "Drop an armour here";
    slot->OnMouseHover(5, 5);
    EXPECT_EQ(m_balloons, std::vector<std::string>{"Drop an armour here"});
}

TEST_F(SlotControlsTest, SettingByIdKeepsTheIdOfAnItemThePlayerDoesNotOwn) {
    g_clientContext.ItemLists().AddInventoryItemQuiet(OwnedItem(6, 512, 0, 0, 40));
    UIBasicItemCtrl slot;
    // The player owns this item, so the slot takes over the whole inventory entry, including its
    // index 6 and count 40.
    slot.SetItemById(512, true);
    EXPECT_EQ(slot.m_item.m_itemIndex, 6);
    EXPECT_EQ(slot.m_item.m_num, 40);
    // Nothing in the inventory has this id, so the index is 0 and only the id and the identified
    // flag passed in are kept.
    slot.SetItemById(607, false);
    EXPECT_EQ(slot.m_item.m_itemIndex, 0);
    EXPECT_EQ(slot.m_item.GetItemId(), 607);
    EXPECT_EQ(slot.m_item.m_isIdentified, 0);
    slot.SetItemByIndex(6, true);
    EXPECT_EQ(slot.m_item.GetItemId(), 512);
    // A lookup by index has no id to fall back on, so an unknown index empties the slot.
    slot.SetItemByIndex(77, true);
    EXPECT_EQ(slot.m_item.GetItemId(), 0);
}

TEST_F(SlotControlsTest, ASkillSlotRefusesAnUnknownSkillAndShowsItsTextAndWindowWhenHeld) {
    ProbeWnd* window = TopLevel("window", 0, 0, 100, 100);
    auto* slot = PlaceSlot<UIBasicSkillCtrl>(window);
    slot->Setup();
    EXPECT_EQ(slot->GetWidth(), 24);
    DragInfo skill = Drag(28, 0, 1, 3);
    slot->OnDrop(2, 2, &skill);  // no skill list holds it: not valid
    EXPECT_EQ(slot->m_skillId, -1);
    // With -1 as the skill id, neither hovering nor a right click may show anything, so the only
    // message is the end of the drag.
    slot->OnMouseHover(2, 2);
    slot->OnRBtnDown(2, 2);
    EXPECT_TRUE(m_balloons.empty());
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});

    for (int id : {2039, 28}) {
        // The id is set directly, because a drop would refuse a skill that no list holds; the
        // level then reads as 0.
        slot->m_skillId = id;
        slot->OnMouseHover(2, 2);
    }
    ASSERT_EQ(m_balloons.size(), 2u);
    // The cost of 2039 is shown as a percentage, that of 28 as a plain number.
    EXPECT_NE(m_balloons[0].find(" Use Lv 0 (Sp : 0%)"), std::string::npos) << m_balloons[0];
    EXPECT_NE(m_balloons[1].find(" Use Lv 0 (Sp : 0)"), std::string::npos) << m_balloons[1];
    slot->OnLBtnDblClk(2, 2);
    EXPECT_EQ(slot->m_skillId, -1);
}
