// Text buttons, the second bitmap button and the image menu: sizing, colours, the click messages,
// drops, the menu's cells, its choice and its flags.
#include <gtest/gtest.h>

#include "core/mode_msgs.h"
#include "ui/controls/img_menu.h"
#include "ui/controls/text_button.h"
#include "ui_fixture.h"

namespace {

// Calls the mouse handlers of buttons and menus directly and reads the outcome from the log that
// the probe windows share. MakeButton and ImgMenuTest's MakeMenu build the control under a fresh
// parent and then empty the log, so the strings compared later hold just the effect of the test's
// own clicks. Buttons report to their parent, while the menu reports to a separate target window
// found by its number and then closes the popup around it.
class TextButtonTest : public UITest {
protected:
    UITextButton* MakeButton(const std::string& text, int outlined = 0) {
        m_parent = TopLevel("parent", 0, 0, 300, 200);
        auto* button = new UITextButton;
        button->SetTextAndStyle(text, 0x112233, 0, 12, outlined, 1);
        button->m_hoverColor = 0x445566;
        // The id and the user value come back as the two values of the click messages, logged as
        // "395,7".
        button->m_id = 395;
        button->m_userValue = 7;
        button->Move(10, 10);
        m_parent->AddChild(button);
        TakeLog();
        return button;
    }
    ProbeWnd* m_parent = nullptr;
};

TEST_F(TextButtonTest, SetTextAndStyleSizesByByteCount) {
    EXPECT_EQ(MakeButton("0123456789")->m_w, 72);
    // The outline costs 4 more pixels of width for the same ten bytes, 76 against 72.
    UITextButton* outlined = MakeButton("0123456789", 1);
    EXPECT_EQ(outlined->m_w, 76);
    EXPECT_EQ(outlined->m_h, 14);
}

TEST_F(TextButtonTest, FitToWidthCutsOnlyWhenNarrower) {
    UITextButton* button = MakeButton("A rather long caption");
    const int full = button->GetTextWidth("A rather long caption", 0, 0, 12, 0);
    // With room to spare the button shrinks to the measured text plus 2 and ignores the offered
    // height of 30. When the text has to be cut, as below, it takes the offered size exactly.
    button->FitToWidth(full + 40, 30);
    EXPECT_EQ(button->m_shownText, "A rather long caption");
    EXPECT_EQ(button->m_w, full + 2);
    EXPECT_EQ(button->m_h, 14);
    button->FitToWidth(40, 20);
    EXPECT_EQ(button->m_w, 40);
    EXPECT_EQ(button->m_h, 20);
    // Stops the test before the substr below, where size() - 3 would wrap round on a shorter text
    // and make substr throw.
    ASSERT_GE(button->m_shownText.size(), 3u);
    EXPECT_EQ(button->m_shownText.substr(button->m_shownText.size() - 3), "...");
}

TEST_F(TextButtonTest, ClicksReportTheIdAndUserValueAndHoverTakesItsColour) {
    UITextButton* button = MakeButton("Link");
    button->OnMouseMove(2, 2);
    EXPECT_EQ(button->m_curColor, 0x445566u);
    EXPECT_EQ(button->m_state, UIButton::kHover);
    // An x of -1 is just outside the button, which puts the normal colour back.
    button->OnMouseMove(-1, 2);
    EXPECT_EQ(button->m_curColor, 0x112233u);

    button->OnLBtnDown(2, 2);
    button->OnLBtnUp(2, 2);
    EXPECT_EQ(TakeLog(), "parent:msg98 395,7");
    // Released outside: nothing.
    button->OnLBtnDown(2, 2);
    button->OnLBtnUp(500, 2);
    EXPECT_EQ(TakeLog(), "");

    // The right press reports at once; its release only while the button holds the capture.
    button->OnRBtnDown(2, 2);
    button->OnRBtnUp(2, 2);
    EXPECT_EQ(TakeLog(), "parent:msg99 395,7");

    button->SetDisabled(1);
    button->OnRBtnDown(2, 2);
    // A disabled button stays silent even for the right press, which otherwise reports without
    // waiting for a release.
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(TextButtonTest, HoverReachesTheParentFirstInItsCoordinates) {
    UITextButton* button = MakeButton("Link");
    button->OnMouseHover(3, 4);
    // The button stands at (10, 10), so its own (3, 4) becomes (13, 14) in the parent.
    EXPECT_EQ(TakeLog(), "parent:hover 13,14");
}

// Logs the drops it is handed.
class DropProbe : public ProbeWnd {
public:
    using ProbeWnd::ProbeWnd;
    void OnDrop(int x, int y, DragInfo*) override { Log("drop", x, y); }
};

TEST_F(TextButtonTest, TheSecondBitmapButtonReportsItsOwnMessagesAndPassesDrops) {
    // Built and registered by hand because TopLevel hands out a plain ProbeWnd, which would not
    // log the drop.
    m_parent = new DropProbe("auction", &m_log);
    m_parent->Create(300, 200);
    g_windowMgr.AddWindow(m_parent);
    auto* button = new UIBitmapButton2;
    button->Create(20, 20);
    button->m_id = 150;
    m_parent->AddChild(button);
    TakeLog();
    button->OnLBtnDown(1, 1);
    button->OnLBtnUp(1, 1);
    button->OnRBtnDown(1, 1);
    // Left click and right press are told apart as 100 and 101, where the text button sends 98 and
    // 99.
    EXPECT_EQ(TakeLog(), "auction:msg100 150,0 | auction:msg101 150,0");

    // The drag info can be null because the probe logs the position alone.
    button->OnDrop(5, 6, nullptr);
    EXPECT_EQ(TakeLog(), "auction:drop 5,6");
    // While the trade window is open the drag only ends.
    TopLevel("trade", 0, 0, 10, 10, 31);
    // Opening the trade window may log as well, so the log is emptied before the drop that must
    // leave it empty.
    TakeLog();
    button->OnDrop(5, 6, nullptr);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{mode_msgs::kEndDrag});
    EXPECT_EQ(TakeLog(), "");
}

class ImgMenuTest : public UITest {
protected:
    UIImgMenu* MakeMenu(int w, int h, int horizontal, int count) {
        // The popup is 3 pixels larger each way than the extent given to the menu, as is the menu
        // itself: 103 for 100. Number 122 serves later to see whether the popup is still there.
        m_popup = TopLevel("popup", 0, 0, w + 3, h + 3, 122);
        m_target = TopLevel("target", 0, 0, 10, 10, 60);
        auto* menu = new UIImgMenu;
        menu->Setup(w, h, 0, 0, "유저인터페이스\\basic_interface\\auction_menu");
        m_popup->AddChild(menu);
        // Message 34 carries the direction, the cell count and the bitmap path, the last as a
        // pointer cast to an integer.
        menu->SendMsg(nullptr, 34, horizontal, count,
                      intptr_t("유저인터페이스\\basic_interface\\auction_menu"), 0);
        // Message 83 names window 60 as the target; 102 stores 77, which returns as the second
        // value of the menu's report.
        menu->SendMsg(nullptr, 83, 60, 0, 0, 0);
        menu->SendMsg(nullptr, 102, 77, 0, 0, 0);
        TakeLog();
        return menu;
    }
    ProbeWnd* m_popup = nullptr;
    ProbeWnd* m_target = nullptr;
};

TEST_F(ImgMenuTest, CellsDivideTheInnerExtentAndAClickTellsTheTarget) {
    UIImgMenu* menu = MakeMenu(100, 100, 0, 4);
    EXPECT_EQ(menu->m_w, 103);
    // Four stacked cells share 100 pixels, 25 each, so y 99 is in cell 3. Coordinates 0 and 100
    // already lie outside.
    EXPECT_EQ(menu->HitTest(50, 99), 3);
    EXPECT_EQ(menu->m_cellHeight, 25);
    // clang-format off
    const struct { int x, y, cell; } kPoints[] = {
        {0, 10, -1}, {10, 0, -1}, {100, 10, -1}, {10, 100, -1}, {1, 1, 0}, {10, 24, 0}, {10, 25, 1},
    };
    // clang-format on
    for (const auto& p : kPoints) EXPECT_EQ(menu->HitTest(p.x, p.y), p.cell) << p.x << "," << p.y;

    // 60 / 25 gives cell 2, and the report counts cells from 0.
    menu->OnLBtnUp(10, 60);
    EXPECT_EQ(TakeLog(), "target:msg48 2,77");
    // The window manager gets its turn before the lookup, so that a requested close has been
    // carried out.
    g_windowMgr.ProcessWindows();
    EXPECT_EQ(g_windowMgr.GetWindow(122), nullptr);
}

TEST_F(ImgMenuTest, ADisabledCellNeitherTellsTheTargetNorCloses) {
    UIImgMenu* menu = MakeMenu(100, 100, 1, 4);
    // Messages 105 and 106 count cells from 1, unlike HitTest: cell 2 here sets entry 1 of
    // m_disabled.
    menu->SendMsg(nullptr, 106, 2, 1, 0, 0);
    // Cell numbers outside 1 .. count change nothing.
    menu->SendMsg(nullptr, 106, 0, 1, 0, 0);
    menu->SendMsg(nullptr, 105, 5, 1, 0, 0);
    EXPECT_EQ(menu->m_disabled, (std::vector<uint8_t>{0, 1, 0, 0}));
    EXPECT_EQ(menu->m_shifted, (std::vector<uint8_t>{0, 0, 0, 0}));
    // In a horizontal menu x decides: 30 / 25 is cell 1, the disabled one.
    menu->OnLBtnUp(30, 10);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(g_windowMgr.GetWindow(122), m_popup);
}

TEST_F(ImgMenuTest, AMenuWithNoRoomForItsCellsHasNone) {
    EXPECT_EQ(MakeMenu(100, 100, 0, 0)->HitTest(10, 10), -1);
    // More cells than inner pixels: every cell would be 0 pixels high.
    UIImgMenu* crowded = MakeMenu(20, 20, 0, 30);
    // 20 / 30 rounds down to 0, a cell height that could not be divided by, so the answer has to
    // be -1 for a point inside the menu too.
    EXPECT_EQ(crowded->HitTest(10, 10), -1);
    crowded->OnMouseHover(10, 10);
    crowded->OnLBtnUp(10, 10);
    EXPECT_EQ(crowded->m_hover, -1);
    EXPECT_EQ(TakeLog(), "");
}

}  // namespace
