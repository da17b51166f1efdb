// The buttons, check boxes, radio buttons, tabs and static controls against a parent that logs
// what reaches it.
#include <gtest/gtest.h>

#include <tuple>

#include "core/service_settings.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui_fixture.h"

namespace {

// Fixture with a logging parent placed off the origin, so that a mix-up of control, parent and
// screen coordinates shows in the expected numbers. Balloons are collected separately from the
// messages.
class ControlTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Keeps the text and position as one string, such as "Close 110,50", and drops the last
        // argument.
        g_uiMode.showBalloonText = [this](const std::string& text, int x, int y, uint32_t) {
            m_balloons.push_back(text + " " + std::to_string(x) + "," + std::to_string(y));
        };
        m_parent = TopLevel("parent", 100, 50, 300, 200);
    }
    // Made as a window makes its controls: created, placed, added.
    template <class Control>
    Control* Add(Control* control, int x, int y, int w, int h) {
        control->Create(w, h);
        control->Move(x, y);
        m_parent->AddChild(control);
        return control;
    }

    ProbeWnd* m_parent = nullptr;
    std::vector<std::string> m_balloons;
};

}  // namespace

TEST_F(ControlTest, AButtonReportsOnlyAPressAndReleaseInside) {
    auto* button = Add(new UINoneVisibleButton, 10, 10, 40, 20);
    button->m_id = 150;
    // Travels as the second number of the click message, after the button's id.
    button->m_valueWord = 7;
    struct Step {
        const char* what;
        std::vector<std::tuple<char, int, int>> moves;  // d press, m move, u release
        int endState;
        std::string log;
    };
    // The button is 40 x 20, so (39, 19) is its last inside point, while x 50 and x -1 are
    // outside. Leaving cancels the press only for as long as the pointer stays out, and a release
    // without a press does nothing.
    const Step steps[] = {
        {"click", {{'d', 5, 5}, {'u', 5, 5}}, UIButton::kHover, "parent:msg6 150,7"},
        {"out and release", {{'d', 5, 5}, {'m', 50, 5}, {'u', 50, 5}}, UIButton::kNormal, ""},
        {"out and back",
         {{'d', 5, 5}, {'m', -1, 5}, {'m', 39, 19}, {'u', 39, 19}},
         UIButton::kHover,
         "parent:msg6 150,7"},
        {"release alone", {{'u', 5, 5}}, UIButton::kNormal, ""},
    };
    for (const Step& step : steps) {
        // The steps share one button and a click leaves it in the hover state, so each step starts
        // from normal.
        button->m_state = UIButton::kNormal;
        for (const auto& [kind, x, y] : step.moves) {
            if (kind == 'd') button->OnLBtnDown(x, y);
            if (kind == 'u') button->OnLBtnUp(x, y);
            if (kind == 'm') {
                button->OnMouseMove(x, y);
                // Checking x is enough, since the y values in the table are all within the button.
                EXPECT_EQ(button->m_state, x >= 0 && x < 40 ? UIButton::kPressed : 0) << step.what;
            }
        }
        EXPECT_EQ(button->m_state, step.endState) << step.what;
        EXPECT_EQ(TakeLog(), step.log) << step.what;
        // The capture must be given up even when the release falls outside, or later mouse input
        // would keep going to this button.
        EXPECT_EQ(g_windowMgr.GetCapture(), nullptr) << step.what;
    }
}

TEST_F(ControlTest, DisabledOrOrphanOrReplayedButtons) {
    auto* button = Add(new UINoneVisibleButton, 0, 0, 40, 20);
    button->SetEnable(0);
    EXPECT_EQ(button->m_show, 0) << "disabling this way hides";
    button->OnLBtnDown(5, 5);
    button->OnLBtnUp(5, 5);
    EXPECT_EQ(button->m_state, 0);
    button->OnMouseShape(5, 5);
    EXPECT_EQ(m_cursors.back(), 0);
    button->SetEnable(1);
    button->OnMouseShape(5, 5);
    EXPECT_EQ(m_cursors.back(), 2);

    // Playback clears the parent's flag: the click is swallowed after the button redrew.
    m_playback = true;
    // The flag is looked up by the parent's window id, so it belongs to the window and not to the
    // button.
    g_windowMgr.m_wndFlags[m_parent->m_id][kFlagActsOnClick] = 0;
    button->OnLBtnDown(5, 5);
    button->OnLBtnUp(5, 5);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(button->m_state, UIButton::kHover);
    m_playback = false;

    // A button without a parent has nowhere to send its click. The mode receives message 0
    // instead, and the button's id 77 does not appear there.
    UINoneVisibleButton orphan;
    orphan.Create(10, 10);
    orphan.m_id = 77;
    orphan.OnLBtnDown(1, 1);
    orphan.OnLBtnUp(1, 1);
    EXPECT_EQ(m_modeMsgs, std::vector<int>{0});
}

TEST_F(ControlTest, ButtonsOfTheBasicInformationWindowReportHovering) {
    // Id 0 is what makes the parent the basic information window. Its buttons send 230 with 1 when
    // the pointer enters and 0 when it leaves.
    m_parent->m_id = 0;
    auto* button = Add(new UINoneVisibleButton, 0, 0, 40, 20);
    button->OnMouseMove(5, 5);
    button->OnMouseMove(60, 5);
    EXPECT_EQ(TakeLog(), "parent:msg6 230,1 | parent:msg6 230,0");
    // The leave point is in the parent's coordinates, right and bottom edges inside.
    button->Move(10, 10);
    button->m_state = UIButton::kHover;
    // The button now covers x 10 to 50 and y 10 to 30, so (50, 30) still counts as inside and x 51
    // is the first point out.
    button->OnMouseLeave(50, 30);
    EXPECT_EQ(button->m_state, UIButton::kHover);
    button->OnMouseLeave(51, 30);
    EXPECT_EQ(button->m_state, UIButton::kNormal);
}

TEST_F(ControlTest, ToolTipsShowAtTheirOffsets) {
    auto* button = Add(new UINoneVisibleButton, 10, 20, 40, 20);
    button->SetToolTip("Close");
    // A null tip is ignored, and the balloon below still says "Close".
    button->SetToolTip(nullptr);
    button->OnMouseHover(1, 1);
    auto* box = Add(new UICheckBox, 30, 40, 12, 12);
    box->SetToolTip("Tick");
    box->OnMouseHover(1, 1);
    auto* label = Add(new UIStaticText, 5, 6, 40, 14);
    label->OnMouseHover(1, 1);
    // Both balloons sit 20 pixels above their control's screen position: the button is at (110,
    // 70) and the box at (130, 90).
    EXPECT_EQ(m_balloons, (std::vector<std::string>{"Close 110,50", "Tick 130,70"}))
        << "an uncut label shows no balloon";
}

TEST_F(ControlTest, CheckBoxesRadioButtonsAndTabs) {
    auto* box = Add(new UICheckBox, 0, 0, 12, 12);
    // Turns on the second message, number 2, which carries m_notifyValue.
    box->m_notifyFlag = 1;
    box->m_notifyValue = 9;
    box->OnLBtnDown(1, 1);
    EXPECT_EQ(box->m_state, 1);
    EXPECT_EQ(TakeLog(), "parent:msg6 172,1 | parent:msg2 9,0") << "the state change first, then the notice";
    // A press during playback neither toggles the box nor reports anything.
    m_playback = true;
    box->OnLBtnDown(1, 1);
    m_playback = false;
    // Disabling blocks the program's SetCheck as well as the mouse, so the box stays checked.
    box->m_isDisabled = 1;
    box->SetCheck(0);
    box->OnLBtnDown(1, 1);
    EXPECT_EQ(box->m_state, 1);
    EXPECT_EQ(TakeLog(), "");

    auto* radio = Add(new UIRadioBtn, 0, 20, 12, 12);
    radio->OnLBtnDown(1, 1);
    EXPECT_EQ(radio->m_state, 0) << "the window decides";
    // The press only reported. The button changes when its window answers with message 13, here
    // with 1 for chosen.
    radio->SendMsg(m_parent, 13, 1, 0, 0, 0);
    EXPECT_EQ(radio->m_state, 1);
    EXPECT_EQ(TakeLog(), "parent:msg6 174,0");

    auto* tabs = Add(new UITab, 0, 40, 20, 60);
    // 60 pixels over three tabs makes 20 each, so y 39 is the last pixel of tab 1 and 59 the last
    // of tab 2. The repeated 59 picks the tab already chosen.
    for (const auto& [y, tab] : {std::pair{39, 1}, std::pair{59, 2}, std::pair{59, 2}, std::pair{0, 0}}) {
        tabs->OnLBtnDown(1, y);
        EXPECT_EQ(tabs->m_state, tab) << y;
    }
    EXPECT_EQ(TakeLog(), "parent:msg22 1,0 | parent:msg22 2,0 | parent:msg22 0,0")
        << "the chosen tab sends nothing";
    // Height 2 over three tabs gives a row height of 0 in whole numbers, and dividing y by it must
    // be avoided. The press keeps the current tab.
    tabs->Resize(20, 2);
    tabs->OnLBtnDown(1, 1);
    EXPECT_EQ(tabs->m_state, 0) << "a strip lower than its tab count has no rows to divide";
}

TEST_F(ControlTest, SlotBitmapsAndStaticTexts) {
    auto* slot = Add(new UISlotBitmap(4), 0, 0, 24, 24);
    slot->m_id = 150;
    slot->OnRBtnDown(1, 1);
    slot->OnLBtnDblClk(1, 1);
    slot->OnLBtnDown(1, 1);
    EXPECT_EQ(
        TakeLog(),
        "parent:msg13 4,0 | parent:msg6 150,185 | parent:msg6 143,0 | parent:msg13 4,0 | parent:msg6 150,0");
    // Cleared by hand to show that message 13 changes the state without asking for a redraw.
    slot->m_isDirty = 0;
    slot->SendMsg(m_parent, 13, 1, 0, 0, 0);
    EXPECT_EQ(slot->m_state, 1);
    EXPECT_EQ(slot->m_isDirty, 0) << "hidden only at the next redraw";

    auto* label = Add(new UIStaticText, 20, 30, 40, 14);
    // The label passes mouse input on in the parent's coordinates: (3, 4) plus its position (20,
    // 30) gives 23,34. The wheel distance passes unchanged.
    label->OnLBtnDown(3, 4);
    label->OnRBtnUp(0, 0);
    label->OnWheel(-120);
    EXPECT_EQ(TakeLog(), "parent:ldown 23,34 | parent:rup 20,30 | parent:wheel -120,0");
}

TEST_F(ControlTest, EllipsisStepsBackWholeCharacters) {
    // Character boundaries depend on the code page, and in 949 a Korean character takes two bytes.
    m_kept.Keep(g_serviceSettings.codePage) = 949;
    UIStaticText unmade;
    unmade.SetTextEllipsis("a text far too wide for any control");
    EXPECT_EQ(unmade.m_isCut, 0) << "without a surface the whole text shows";

    auto* label = Add(new UIStaticText, 0, 0, 40, 14);
    label->SetTextEllipsis("A text far wider than forty pixels");
    EXPECT_EQ(label->m_isCut, 1);
    const std::string& shown = label->m_shownText;
    // Room for the three dots and at least one character. The assertion also keeps the substr
    // below from starting before the string.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LE(label->GetTextWidth(shown.c_str(), int(shown.size()), 0, 12, 0), 40);
    label->OnMouseHover(0, 0);
    // The balloon shows the full text and not the cut one, 6 pixels left of and 4 above the
    // label's screen position (100, 50).
    EXPECT_EQ(m_balloons, std::vector<std::string>{"A text far wider than forty pixels 94,46"});
    label->SetText("short", 0);
    EXPECT_EQ(label->m_isCut, 0);

    // Korean whose trail bytes are plain letters: each step drops a whole character.
    const std::string korean = "갂갃갅갆갋갌갍갎갏갘갞갟갡갢갣갥";
    label->SetTextEllipsis(korean);
    // Takes off the three dots, leaving what was kept of the original. It must be a prefix of the
    // text.
    const std::string head = label->m_shownText.substr(0, label->m_shownText.size() - 3);
    EXPECT_EQ(korean.compare(0, head.size(), head), 0);
    // With two bytes to a character, an odd length would mean that half of one was left behind.
    EXPECT_EQ(head.size() % 2, 0u) << "no lead byte stranded";
}

TEST_F(ControlTest, SpriteButtonsNameBothFilesAndPassPressesToTheirWindow) {
    UISpriteButton named;
    named.SetSpriteName("sprite\\npc\\guide.spr");
    EXPECT_EQ(named.m_sprName, "sprite\\npc\\guide.spr");
    // The caller names only the .spr file, and the .act name is made from it by changing the
    // extension.
    EXPECT_EQ(named.m_actName, "sprite\\npc\\guide.act");
    EXPECT_EQ(named.GetFrameWidth(0, 0), 0) << "no files, no size";

    auto* button = Add(new UISpriteButton, 30, 40, 20, 20);
    // The window receives the press at (2, 3) plus the button's position (30, 40), which is 32,43,
    // and the move is converted the same way.
    button->OnLBtnDown(2, 3);
    button->OnMouseMove(4, 5);
    EXPECT_EQ(button->m_state, UIButton::kPressed);
    EXPECT_EQ(TakeLog(), "parent:ldown 32,43 | parent:move 34,45") << "the move does not change the state";
}
