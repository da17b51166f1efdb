// The multi-line edit against the language object: display rows, the scroll bar and wheel, the view
// following typed rows, Up and Down by pixel column, the row keys and the Shift-Enter mode.
#include <gtest/gtest.h>

#include <string>

#include "app/language.h"
#include "platform/codepage.h"
#include "platform/window.h"
#include "ui/controls/multi_line_edit.h"
#include "ui/ui_text_port.h"
#include "ui_fixture.h"

namespace {

class MultiLineEditTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_previousLanguage = GetLanguage();
        SelectLanguageObject(LanguageClass::Base)->ResetInput();
        g_uiText.textInput = [this] { return &m_input; };
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return platform::CharNextEx(949, text, pos);
        };
        m_window = TopLevel("window", 10, 10, 300, 200);
        // Three visible rows of 14 pixels.
        m_edit = new UIEditCtrl3;
        m_edit->Create(150, 42);
        m_window->AddChild(m_edit);
        g_windowMgr.SetFocusEdit(m_edit);
        TakeLog();
    }
    void TearDown() override {
        HoldShift(false);
        g_windowMgr.SetFocusEdit(nullptr);
        GetLanguage()->ResetInput();
        g_languageStateObject.Object().language = m_previousLanguage;
        UITest::TearDown();
    }
    static void HoldShift(bool held) {
        platform::PostMessage(nullptr, held ? platform::WM_KEYDOWN : platform::WM_KEYUP, platform::VK_SHIFT,
                              0);
        platform::Message message;
        while (platform::PeekMessage(message)) {
        }
    }
    void Type(const std::string& text) {
        m_input.InsertText(text);
        m_edit->OnDraw();
    }
    void Put(const std::string& text, int caret) {
        m_input.ResetInput();
        m_input.InsertText(text);
        m_input.SetSelection(caret, caret);
        m_edit->OnDraw();
    }
    int Caret() const {
        int anchor = 0, caret = 0;
        m_input.GetSelection(anchor, caret);
        return caret;
    }
    void Key(uint32_t key) { EXPECT_EQ(m_edit->SendMsg(nullptr, 256, key, 0, 0, 0), 3); }

    LanguageTextInput m_input;
    CLanguage* m_previousLanguage = nullptr;
    ProbeWnd* m_window = nullptr;
    UIEditCtrl3* m_edit = nullptr;
};

TEST_F(MultiLineEditTest, TypedRowsScrollIntoViewAndTheBarShowsByTheHiddenRows) {
    Type("one\r\ntwo\r\nthree");
    EXPECT_EQ(m_edit->m_rows.size(), 3u);
    EXPECT_EQ(m_edit->m_barShown, 0);
    Type("\r\nfour");
    // One row hidden: the view scrolls to it and the bar shows because the view is scrolled.
    EXPECT_EQ(m_edit->m_firstRow, 1);
    EXPECT_EQ(m_edit->m_barShown, 1);
    Type("\r\nfive");
    EXPECT_EQ(m_edit->m_firstRow, 2);
    EXPECT_EQ(m_edit->m_barShown, 1);

    m_edit->OnWheel(120);
    EXPECT_EQ(m_edit->m_firstRow, 0);
    m_edit->OnDraw();  // the player's scroll holds until the next key
    EXPECT_EQ(m_edit->m_firstRow, 0);
    m_edit->OnWheel(-120);
    EXPECT_EQ(m_edit->m_firstRow, 2);

    Put("a\r\nb", 4);
    EXPECT_EQ(m_edit->m_barShown, 0);
    m_edit->OnWheel(-120);
    EXPECT_EQ(m_edit->m_firstRow, 0);
}

TEST_F(MultiLineEditTest, LongRowsWrapToTheWidthWithoutABreakFlag) {
    Put("word word word word word word word word word word", 0);
    ASSERT_GT(m_edit->m_rows.size(), 1u);
    for (size_t i = 0; i < m_edit->m_rows.size(); ++i) {
        EXPECT_FALSE(m_edit->m_hardBreaks[i]);
        EXPECT_LE(m_edit->GetTextWidth(m_edit->m_rows[i].c_str(), 0, 0, 12, 0), 150 - 6);
    }
}

TEST_F(MultiLineEditTest, UpAndDownKeepThePixelColumn) {
    const std::string narrow = "iiiiiiiiiiiiiiii", wide = "WWWWW";
    Put(narrow + "\r\n" + wide + "\r\n" + narrow, int(narrow.size() + 2 + 3));
    const int x = m_edit->GetTextWidth("WWW", 3, 0, 12, 0), i = m_edit->GetTextWidth("i", 1, 0, 12, 0);
    ASSERT_EQ(m_edit->m_caretX, x);
    m_edit->SendMsg(nullptr, 18, 0, 0, 0, 0);
    const int nearest = (x + i / 2) / i;
    EXPECT_EQ(Caret(), nearest);

    // From the end of a long row down to a short one and on: the first column is kept.
    Put(narrow + "\r\nWW\r\n" + narrow, int(narrow.size()));
    m_edit->SendMsg(nullptr, 19, 0, 0, 0, 0);
    EXPECT_EQ(Caret(), int(narrow.size() + 2 + 2));
    m_edit->OnDraw();
    m_edit->SendMsg(nullptr, 19, 0, 0, 0, 0);
    EXPECT_EQ(Caret(), int(narrow.size() + 2 + 4 + narrow.size()));
    // Nothing below the last row, nothing above the first.
    m_edit->SendMsg(nullptr, 19, 0, 0, 0, 0);
    EXPECT_EQ(Caret(), int(narrow.size() + 2 + 4 + narrow.size()));
    Put("top", 1);
    m_edit->SendMsg(nullptr, 18, 0, 0, 0, 0);
    EXPECT_EQ(Caret(), 1);
}

TEST_F(MultiLineEditTest, RowKeysStepOverLineBreaksAsOne) {
    Put("abcdef\r\nxyz", 3);
    Key(platform::VK_END);
    EXPECT_EQ(Caret(), 6);  // before the "\r\n"
    Key(platform::VK_RIGHT);
    EXPECT_EQ(Caret(), 8);
    Key(platform::VK_LEFT);
    EXPECT_EQ(Caret(), 6);
    Key(platform::VK_HOME);
    EXPECT_EQ(Caret(), 0);

    // Backspace at the start of the second row: the key takes one byte, the typed backspace the other.
    Put("abc\r\ndef", 5);
    Key(platform::VK_BACK);
    m_input.OnChar(platform::VK_BACK);
    EXPECT_EQ(m_input.GetTextWithComposition(), "abcdef");
    EXPECT_EQ(Caret(), 3);
}

TEST_F(MultiLineEditTest, TheShiftEnterModeSendsEnterUpAndBreaksOnShiftEnter) {
    Put("line", 4);
    m_edit->SendMsg(nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(m_input.GetTextWithComposition(), "line\r\n");

    m_edit->m_shiftEnterMode = 1;
    Put("line", 4);
    TakeLog();
    m_edit->SendMsg(nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(TakeLog(), "window:msg0 0,0");
    EXPECT_EQ(m_input.GetTextWithComposition(), "line");
    HoldShift(true);
    m_edit->SendMsg(nullptr, 0, 0, 0, 0, 0);
    EXPECT_EQ(m_input.GetTextWithComposition(), "line\r\n");
    EXPECT_EQ(TakeLog(), "");
}

// "ab" typed with "WW" being composed after it.
class ComposingInput : public UITextInput {
public:
    std::string GetTextWithComposition() const override { return "abWW"; }
    int GetTextLength() const override { return 2; }
    int GetCompositionLength() const override { return 2; }
    void GetSelection(int& anchor, int& caret) const override { anchor = caret = 2; }
    void SetSelection(int, int) override {}
    void ResetInput() override {}
    void InsertText(std::string_view) override {}
    void SetPasswordMode(bool) override {}
    std::string GetCharsetTag() const override { return {}; }
};

TEST_F(MultiLineEditTest, ACompositionPushesTheCaretAndPlacesTheInputMethodWindows) {
    ComposingInput composing;
    testing_support::KeptValues kept;  // goes before composing, which the hook hands out
    kept.Keep(g_uiText.textInput) = [&composing] { return &composing; };
    ProbeWnd* candidates = TopLevel("candidates", 0, 0, 50, 50, 51);
    ProbeWnd* strokes = TopLevel("strokes", 0, 0, 50, 50, 85);
    m_edit->OnDraw();
    const int ab = m_edit->GetTextWidth("ab", 2, 0, 12, 0), all = m_edit->GetTextWidth("abWW", 4, 0, 12, 0);
    EXPECT_EQ(m_edit->m_caretX, all + 2);
    EXPECT_EQ(candidates->GetX(), 10 + 3 + ab);
    EXPECT_EQ(strokes->GetX(), 10 + 3 + all);
    EXPECT_EQ(candidates->GetY(), 10 + 42 + 6);
}

}  // namespace
