// The controls on the screen through the real display device, with the demo data's pictures:
// labels with shadow, outline and ellipsis, bitmap buttons in their three states, a check box,
// radio buttons, a tab strip, flat colour buttons, a sprite button, a focused edit with a
// selection, a plain edit and a password edit, against a golden image.
#include <gtest/gtest.h>

#include <string>

#include "panel_golden.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/sprite_button.h"
#include "ui/controls/static_controls.h"
#include "ui/text_input.h"
#include "ui/ui_input_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_mgr.h"

namespace {

// 50000 / 500 is 100, an even count of half seconds. A fixed clock also keeps the blinking parts
// the same on every run.
constexpr uint32_t kEvenHalfSecond = 50000;  // the caret and the composition highlight show

// The typed text of the focused edit, with a selection over its middle.
class FixedInput : public UITextInput {
public:
    // There is never a composition here, so the plain text is the whole answer and agrees with the
    // composition length of 0.
    std::string GetTextWithComposition() const override { return m_text; }
    int GetTextLength() const override { return int(m_text.size()); }
    int GetCompositionLength() const override { return 0; }
    void GetSelection(int& anchor, int& caret) const override { anchor = m_anchor, caret = m_caret; }
    void SetSelection(int anchor, int caret) override { m_anchor = anchor, m_caret = caret; }
    void ResetInput() override { m_text.clear(), m_anchor = m_caret = 0; }
    // Appends at the end whatever is selected, then collapses the selection behind the new text.
    void InsertText(std::string_view text) override {
        m_text.append(text), m_anchor = m_caret = int(m_text.size());
    }
    void SetPasswordMode(bool) override {}
    std::string GetCharsetTag() const override { return {}; }

    std::string m_text;
    int m_anchor = 0, m_caret = 0;
};

// Returns the control with its own type, so a caller can set further fields in the same statement.
// The parent takes the raw pointer.
template <class Control>
Control* Place(UIWindow* parent, Control* control, int x, int y, int w, int h) {
    control->Create(w, h);
    control->Move(x, y);
    parent->AddChild(control);
    return control;
}

class ControlsGoldenTest : public PanelGoldenTest {
protected:
    // The base set-up runs first, so the fixed clock and the test's own text input replace
    // whatever it installed.
    void SetUp() override {
        PanelGoldenTest::SetUp();
        g_uiInput.now = [] { return kEvenHalfSecond; };
        g_uiText.textInput = [this] { return &m_input; };
    }

    FixedInput m_input;
};

}  // namespace

TEST_F(ControlsGoldenTest, EveryLookOnOnePanel) {
    // A fatal failure inside a helper only leaves that helper. This wrapper ends the test too,
    // before m_panel is used.
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    UIWindow* panel = m_panel;

    auto* shadowed = Place(panel, new UIStaticText, 8, 6, 110, 14);
    shadowed->m_hasShadow = 1;
    shadowed->SetTextColor(40, 60, 160);
    shadowed->SetText("Shadowed label", 0);
    Place(panel, new UIStaticText, 8, 24, 110, 14)->SetText("Outlined label", 1);
    // 60 pixels are too few for this text, which forces the ellipsis.
    Place(panel, new UIStaticText, 8, 42, 60, 14)->SetTextEllipsis("A label far too long to fit");

    // Each button gets all three pictures and then a different state, so the states stand side by
    // side at x 130, 174 and 218. The names must be set before Place, because the control's size
    // comes from the loaded bitmap.
    for (int state = 0; state < 3; ++state) {
        auto* ok = new UIBitmapButton;
        for (const auto& [kind, name] :
             {std::pair{0, "유저인터페이스\\btn_ok.bmp"}, std::pair{1, "유저인터페이스\\btn_ok_a.bmp"},
              std::pair{2, "유저인터페이스\\btn_ok_b.bmp"}})
            ok->SetBitmapName(name, kind);
        Place(panel, ok, 130 + state * 44, 6, ok->m_bitmapWidth, ok->m_bitmapHeight)->SetState(state);
    }
    auto* plain = Place(panel, new UIButton, 130, 30, 60, 18);
    plain->m_caption = "Plain";
    for (int state = 0; state < 3; ++state) {
        auto* colour = Place(panel, new UIColorButton, 100 + state * 50, 140, 46, 20);
        colour->m_caption = "Flat";
        colour->SetState(state);
    }
    // The sprite is named before placing for the same reason: its frame size, plus 8 pixels each
    // way, becomes the control's size.
    auto* sprite = new UISpriteButton;
    sprite->SetSpriteName("sprite\\cursors.spr");
    Place(panel, sprite, 200, 30, sprite->GetFrameWidth(0, 0) + 8, sprite->GetFrameHeight(0, 0) + 8);

    auto* box = new UICheckBox;
    box->SetBitmaps("유저인터페이스\\radiobtn_on.bmp", "유저인터페이스\\radiobtn_off.bmp");
    box->m_caption = "Checked";
    Place(panel, box, 8, 62, 80, 12)->m_state = 1;
    // Of the three, the second is chosen and the third disabled.
    for (int i = 0; i < 3; ++i) {
        auto* radio = Place(panel, new UIRadioBtn, 8, 80 + i * 16, 80, 12);
        radio->SetCaption(i == 2 ? "Disabled" : "Choice");
        radio->m_state = i == 1 ? 1 : 0;
        radio->m_isEnabled = i == 2 ? 0 : 1;
    }
    Place(panel, new UITab, 230, 60, 16, 60)->m_state = 1;

    auto* selected = Place(panel, new UIEditCtrl, 100, 62, 110, 18);
    selected->m_isBorderless = 0;
    selected->SetText("selected words");
    Place(panel, new UIEditCtrl, 100, 86, 110, 18)->SetText("unfocused");
    auto* password = Place(panel, new UIEditCtrl, 100, 110, 110, 18);
    password->m_passwordChar = '*';
    password->SetText("secret");

    // Focus comes before the selection, because inserting or resetting text in the input moves
    // both anchor and caret and would lose a selection made earlier.
    g_windowMgr.SetFocusEdit(selected);
    // In "selected words" the offsets 2 to 9 cover "lected" and the space after it.
    m_input.SetSelection(2, 9);

    ExpectFrameMatches("tests/ui/golden/controls.png");
}
