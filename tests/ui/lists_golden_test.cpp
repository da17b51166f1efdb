// The list controls on the screen through the real display device, with the demo data's pictures:
// a list box with coloured rows, its selection and its bar, an open combo control, and the tiled,
// chat-box, light and slider scroll bars, against a golden image.
#include <gtest/gtest.h>

#include <string>

#include "panel_golden.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/list_box.h"
#include "ui/controls/scroll_bar.h"
#include "ui/window_mgr.h"

namespace {

template <class Bar>
Bar* PlaceBar(UIWindow* parent, int x, int y, int orientation, int length, int position) {
    auto* bar = new Bar;
    bar->Setup(x, y, orientation, length);
    parent->AddChild(bar);
    bar->SetRange(10, 5, 15);
    bar->SetPos(position);
    return bar;
}

using ListsGoldenTest = PanelGoldenTest;

}  // namespace

TEST_F(ListsGoldenTest, ListComboAndBarsOnOnePanel) {
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* panel = m_panel;

    auto* list = new UIListBox;
    list->Create(8, 8, 120, 96, 0);
    panel->AddChild(list);
    for (const char* row : {"First row", "^2040C0Blue runs on", "still blue", "^000000Black again", "Fifth",
                            "Sixth", "Seventh", "Eighth"})
        list->AddItem(row);
    list->SendMsg(nullptr, 40, 2, 0, 0, 0);
    list->SendMsg(nullptr, 7, 1, 0, 0, 0);

    auto* combo = new UIComboBoxDefWnd;
    combo->m_dropHeight = 50;
    combo->Create(100, 18);
    combo->Move(140, 8);
    panel->AddChild(combo);
    for (const auto& [text, colour] : {std::pair{"Northgate", 0x000000u}, std::pair{"Ashford", 0x0000C0u},
                                       std::pair{"Millbrook", 0x008000u}, std::pair{"Saltmere", 0xC00000u}})
        combo->AddItem(text, colour);
    combo->SelectItem(1);
    combo->SendMsg(nullptr, 6, 232, 0, 0, 0);

    PlaceBar<UIScrollBar>(panel, 8, 116, UIScrollBar::kHorizontal, 120, 4);
    PlaceBar<UIScrollBar2>(panel, 140, 90, UIScrollBar::kVertical, 90, 3);
    PlaceBar<UIScrollBar3>(panel, 160, 90, UIScrollBar::kVertical, 90, 10);
    PlaceBar<UIScrollBar4>(panel, 8, 140, UIScrollBar::kHorizontal, 60, 5);

    ExpectFrameMatches("tests/ui/golden/lists.png");
}
