// The tab control in its four styles, the chat-room and shop titles, the item and skill slots, a
// grip, the battlefield marker and the balloons on the screen through the real display device,
// against a golden image; the slot counts' place is checked on the slots' own surfaces.
#include <gtest/gtest.h>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_states.h"
#include "panel_golden.h"
#include "render/dc.h"
#include "ui/controls/actor_markers.h"
#include "ui/controls/actor_titles.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/name_balloon_text.h"
#include "ui/controls/resizer.h"
#include "ui/controls/slot_controls.h"
#include "ui/controls/tab_control.h"
#include "ui/controls/trans_balloon_text.h"
#include "ui/window_mgr.h"

namespace {

template <class Window>
Window* TopAt(Window* window, int x, int y, int w, int h) {
    window->Create(w, h);
    window->Move(x, y);
    g_windowMgr.AddWindow(window);
    return window;
}

UITabControl* PlaceTabs(UIWindow* panel, int style, int x, int y) {
    auto* tabs = new UITabControl;
    tabs->Setup(style, 17, 10, false, false, false, 0, 0xE0E0E0, 0, 0, 0x000000, 0x606060);
    tabs->Move(x, y);
    panel->AddChild(tabs);
    for (const char* caption : {"One", "Two", "Three"}) tabs->AddTab(caption);
    tabs->SelectTab(1);
    return tabs;
}

// The leftmost column holding a black pixel in the slot's count rows, -1 without one.
int LeftmostBlack(const UIWindow& slot) {
    for (int x = 0; x < slot.m_w; ++x)
        for (int y = 14; y < slot.m_h; ++y)
            if ((slot.m_dc->Pixels()[y * slot.m_w + x] & 0xFFFFFF) == 0) return x;
    return -1;
}

class TabsTitlesGoldenTest : public PanelGoldenTest {
protected:
    void TearDown() override {
        g_clientContext.ItemLists().ClearInventory();
        PanelGoldenTest::TearDown();
    }
};

}  // namespace

TEST_F(TabsTitlesGoldenTest, TabsTitlesSlotsAndBalloonsOnOnePanel) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    PlaceTabs(m_panel, 1, 8, 8);
    PlaceTabs(m_panel, 3, 8, 32);
    PlaceTabs(m_panel, 0, 200, 8);
    PlaceTabs(m_panel, 2, 226, 8);

    auto* room = TopAt(new UIChatRoomTitle, 8, 56, 140, 34);
    ChatRoomRecord record{"Meet here", "", 1, 3, 20, 9};
    room->SendMsg(nullptr, kCtlSetup, reinterpret_cast<intptr_t>(&record), 0, 0, 0);
    g_clientContext.WindowStates().m_storeSearchChosenOwner = 41;
    for (int kind = 0; kind < 2; ++kind) {
        auto* shop = TopAt(new UIMerchantShopTitle(kind), 8 + kind * 96, 96, 92, 34);
        shop->SendMsg(nullptr, kCtlBindTitle, 40 + kind, 0, 0, 0);
        shop->SendMsg(nullptr, kCtlSetup, reinterpret_cast<intptr_t>(kind ? "Buying" : "Selling"), 0, 0, 0);
    }

    InventoryItem owned;
    owned.m_itemIndex = 2;
    owned.SetItemId(501);
    owned.m_num = 5;
    g_clientContext.ItemLists().AddInventoryItemQuiet(owned);
    owned.m_itemIndex = 3;
    owned.SetItemId(502);
    owned.m_num = 1500;
    g_clientContext.ItemLists().AddInventoryItemQuiet(owned);
    UIBasicItemCtrl* slots[3];
    for (int i = 0; i < 3; ++i) {
        slots[i] = new UIBasicItemCtrl;
        slots[i]->Setup(0);
        slots[i]->Move(8 + i * 40, 140);
        m_panel->AddChild(slots[i]);
    }
    slots[0]->SetItemById(501, true);
    slots[1]->SetItemById(502, true);
    slots[2]->SetItemById(503, true);  // not owned
    auto* skill = new UIBasicSkillCtrl;
    skill->Setup();
    skill->Move(132, 144);
    m_panel->AddChild(skill);

    auto* grip = new UIResizer;
    grip->Create(12, 12);
    grip->Move(236, 172);
    grip->SetColors(0xFF303848, 0xFFB8C0D0);
    m_panel->AddChild(grip);
    TopAt(new UIWordDisplayWnd, 170, 150, 24, 24);

    auto* tip = TopAt(new UITransBalloonText, 156, 96, 8, 8);
    tip->SetBackdropColor(0x88000000);
    tip->SetColoredText("Tooltip", 0x0000FFFF);
    tip->AddLine("second line");
    tip->Move(156, 96);
    auto* name = TopAt(new UINameBalloonText, 156, 128, 8, 8);
    name->FormatName({"Hero#7", "Crew", "", ""}, true);

    ExpectFrameMatches("tests/ui/golden/tabs_titles.png");

    // Counts below 1000 stand 14 pixels right of the larger ones; a missing item has no count.
    EXPECT_EQ(LeftmostBlack(*slots[0]) - LeftmostBlack(*slots[1]), 14);
    EXPECT_EQ(slots[2]->m_item.m_itemIndex, 0);
}
