// The edit controls against a scripted text input standing in for the language object: the
// hand-over of the text, clamping, scrolling, the Enter behaviours and the two histories.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/codepage.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/text_input.h"
#include "ui/ui_text_port.h"
#include "ui_fixture.h"

namespace {

// Holds the typed text as the language object would, without an input method.
class ScriptedInput : public UITextInput {
public:
    // Without an input method there is no composition, so this is the typed text itself and agrees
    // with the zero from GetCompositionLength.
    std::string GetTextWithComposition() const override { return m_text; }
    int GetTextLength() const override { return int(m_text.size()); }
    int GetCompositionLength() const override { return 0; }
    void GetSelection(int& anchor, int& caret) const override { anchor = m_anchor, caret = m_caret; }
    // Both ends are held within 0 and the text's length, but the anchor may lie behind the caret.
    // InsertText sorts them before it uses them as positions.
    void SetSelection(int anchor, int caret) override {
        m_anchor = std::clamp(anchor, 0, int(m_text.size()));
        m_caret = std::clamp(caret, 0, int(m_text.size()));
    }
    // The selection has to go with the text: an anchor left past the end of the emptied string
    // would make the replace in InsertText throw.
    void ResetInput() override { m_text.clear(), m_anchor = m_caret = 0; }
    // Sorting the ends keeps high - low from going negative, which as a size_t would be a huge
    // count. The selection then collapses behind the new text: with "secret" selected from 0 to 6,
    // "x" replaces six bytes and leaves both ends at 1.
    void InsertText(std::string_view text) override {
        const int low = std::min(m_anchor, m_caret), high = std::max(m_anchor, m_caret);
        m_text.replace(size_t(low), size_t(high - low), text);
        m_anchor = m_caret = low + int(text.size());
    }
    void SetPasswordMode(bool on) override { m_password = on; }
    std::string GetCharsetTag() const override { return {}; }
    // What typing does: the selection is replaced.
    void Type(const std::string& text) { InsertText(text); }

    std::string m_text;
    int m_anchor = 0, m_caret = 0;
    bool m_password = false;
};

class EditTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The port gets the address of a fixture member, so this hook holds only while the fixture
        // lives.
        g_uiText.textInput = [this] { return &m_input; };
        // Code page 949 steps over a two-byte Korean character as one, which the cutting test
        // needs to tell a whole character from half of one.
        g_uiText.charNext = [](std::string_view text, size_t pos) {
            return platform::CharNextEx(949, text, pos);
        };
        m_window = TopLevel("window", 10, 10, 300, 200);
    }
    // Returns the concrete type, so a test can reach the control's own fields without a cast. The
    // position is relative to m_window, which itself stands at (10, 10).
    template <class Edit>
    Edit* AddEdit(int x, int y, int w = 100) {
        auto* edit = new Edit;
        edit->Create(w, 18);
        edit->Move(x, y);
        m_window->AddChild(edit);
        return edit;
    }

    ScriptedInput m_input;
    ProbeWnd* m_window = nullptr;
};

}  // namespace

TEST_F(EditTest, TextsAreCutAtAWholeCharacterAndPaddedToTheMaximum) {
    auto* edit = AddEdit<UIEditCtrl>(0, 0);
    edit->m_maxLength = 6;
    // With a maximum of 6, the sixth byte of the second text would be just the first byte of the
    // Korean character. The character is dropped whole and a blank fills its place. "ab" shows
    // that a text within the limit is not padded.
    for (const auto& [given, held] : {std::pair<std::string, std::string>{"abcdefgh", "abcdef"},
                                      {"abcde"
                                       "가",
                                       "abcde "},
                                      {"ab", "ab"}}) {
        edit->SetText(given.c_str());
        EXPECT_EQ(std::string(edit->GetText()), held) << given;
    }
}

TEST_F(EditTest, TheFocusHandsTheTextToTheLanguageAndBack) {
    auto* edit = AddEdit<UIEditCtrl>(0, 0);
    // Set before the click, because taking the focus is the moment the input is told to switch to
    // password mode.
    edit->m_passwordChar = '*';
    edit->SetText("secret");
    edit->OnLBtnDown(5, 5);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), edit);
    EXPECT_EQ(m_input.m_text, "secret");
    EXPECT_EQ(m_input.m_anchor, 0) << "the whole text is selected";
    EXPECT_EQ(m_input.m_caret, 6);
    EXPECT_TRUE(m_input.m_password);
    // This reaches the input alone and no sync follows, so GetText of a focused edit has to answer
    // from the input, not from a text of its own.
    m_input.Type("x");
    EXPECT_EQ(std::string(edit->GetText()), "x") << "typing replaced the selection";

    // Enter goes up, then the line is cleared for the next one.
    edit->SendMsg(edit, 0, 0, 0, 0, 0);
    // The parent logs the message number and the first two values it received.
    EXPECT_EQ(TakeLog(), "window:msg0 0,0");
    EXPECT_EQ(m_input.m_text, "");

    auto* disabled = AddEdit<UIEditCtrl>(0, 30);
    // A click on a disabled edit must leave the focus with the edit that had it, not clear it.
    disabled->m_isDisabled = 1;
    disabled->OnLBtnDown(5, 5);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), edit);
    EXPECT_FALSE(disabled->CanTakeFocus());
}

TEST_F(EditTest, ALongLineScrollsToKeepTheCaretInSightAndBack) {
    auto* edit = AddEdit<UIEditCtrl>(0, 0);
    g_windowMgr.SetFocusEdit(edit);
    // The sync after each letter lets the scroll follow the caret step by step, as it would during
    // real typing.
    for (int i = 0; i < 40; ++i) {
        m_input.Type("w");
        edit->SyncFromInputMethod();
    }
    EXPECT_GT(edit->m_scrollIndex, 0);
    // m_scrollIndex is an index into m_text, so the rest from there is what the field shows. It
    // has to fit into 88 of the field's 100 pixels.
    const std::string rest = edit->m_text.substr(size_t(edit->m_scrollIndex));
    EXPECT_LE(edit->GetTextWidth(rest.c_str(), int(rest.size()), 0, 12, 0), 100 - 12)
        << "the end stays in sight";
    m_input.SetSelection(0, 0);
    edit->SyncFromInputMethod();
    EXPECT_EQ(edit->m_scrollIndex, 0);

    // A shorter text on a field without the focus leaves no scroll past its end.
    for (int i = 0; i < 40; ++i) {
        m_input.Type("w");
        edit->SyncFromInputMethod();
    }
    // The focus goes first, so that SetText works on the edit's own text with no caret to scroll
    // to. The old scroll would lie far past the two letters.
    g_windowMgr.SetFocusEdit(nullptr);
    edit->SetText("ab");
    EXPECT_LE(edit->m_scrollIndex, 2);
}

// The focused edit and the window showing it redraw when their picture changes (the typed text, the
// selection, the caret's blink while a caret shows), not every frame: an unchanged window draws from
// what it uploaded.
TEST_F(EditTest, TheFocusedEditRedrawsOnlyWhenItsPictureChanges) {
    auto* edit = AddEdit<UIEditCtrl>(0, 0);
    g_windowMgr.SetFocusEdit(edit);
    // Whether the frame after a change left the edit and its window to be redrawn, flags cleared.
    const auto redrawn = [&](UIWindow* window) {
        // The pointer stays outside both windows, so no hover can cause a redraw.
        Frame(400, 400);
        const bool dirty = window->m_isDirty && edit->m_isDirty;
        window->m_isDirty = edit->m_isDirty = 0;
        return dirty;
    };
    EXPECT_TRUE(redrawn(m_window)) << "the first frame of the focus";
    EXPECT_FALSE(redrawn(m_window)) << "nothing changed";
    // A step of 500 crosses one half-second boundary wherever the clock started, so the caret
    // changes its state. The 100 after it stays in that state.
    m_now += 500;
    EXPECT_TRUE(redrawn(m_window)) << "the caret blinked";
    m_now += 100;
    EXPECT_FALSE(redrawn(m_window)) << "within the same half second";
    m_input.Type("a");
    EXPECT_TRUE(redrawn(m_window)) << "typed";
    m_input.SetSelection(0, 1);
    EXPECT_TRUE(redrawn(m_window)) << "selected";
    m_now += 500;
    EXPECT_FALSE(redrawn(m_window)) << "no caret blinks over a selection";

    // The chat line hides its caret while the chat input is closed: no blink to show.
    auto* chat = TopLevel("chat", 0, 250, 300, 40, 1);
    edit = new UIChatEditCtrl;
    edit->Create(100, 18);
    chat->AddChild(edit);
    g_windowMgr.SetFocusEdit(edit);
    EXPECT_TRUE(redrawn(chat)) << "another edit took the focus";
    m_now += 500;
    EXPECT_FALSE(redrawn(chat)) << "the hidden caret";
    g_windowMgr.m_isChatInputActive = 1;
    EXPECT_TRUE(redrawn(chat)) << "the chat input opened";
    // The window manager is global, so the chat flag and the focus are put back before the next
    // test.
    g_windowMgr.m_isChatInputActive = 0;
    g_windowMgr.SetFocusEdit(nullptr);
}

TEST_F(EditTest, EnterMovesOnOrReports) {
    auto* first = AddEdit<UIEditCtrl2>(0, 0);
    auto* second = AddEdit<UIEditCtrl2>(0, 30);
    g_windowMgr.SetFocusEdit(first);
    // Enter does two things here: it moves the focus to the next edit and still passes message 0
    // to the parent, which is why the log below holds two entries.
    first->SendMsg(first, 0, 0, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), second);
    second->SendMsg(second, 0, 0, 0, 0, 0);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), first) << "after the last, the first";
    EXPECT_EQ(TakeLog(), "window:msg0 0,0 | window:msg0 0,0");

    auto* field = AddEdit<UIEditCtrlVarId>(0, 60);
    field->m_id = 77;
    g_windowMgr.SetFocusEdit(field);
    g_windowMgr.SetFocusEdit(first);
    // The log holds just what came after the last TakeLog, so the two Enters are gone from it.
    EXPECT_EQ(TakeLog(), "window:msg6 77,0") << "leaving the field reports it";

    UIShowAndEditTimeCtrl time;
    time.Create();
    time.m_minutesEdit->SetText("75");
    // Message 6 is the report a field sends on losing the focus, as above. The time control
    // answers it by bringing 75 minutes down to 60.
    time.SendMsg(time.m_minutesEdit, 6, 143, 0, 0, 0);
    EXPECT_STREQ(time.m_minutesEdit->GetText(), "60");
}

TEST_F(EditTest, TheChatLineRemembersThirtyLines) {
    auto* chat = AddEdit<UIChatEditCtrl>(0, 0);
    g_windowMgr.SetFocusEdit(chat);
    for (int i = 1; i <= 31; ++i) {
        m_input.ResetInput();
        m_input.Type("line " + std::to_string(i));
        chat->PushHistory();
        EXPECT_STREQ(chat->GetText(), "") << "the field is cleared for the next line";
    }
    ASSERT_EQ(chat->m_history.size(), 30u);
    EXPECT_EQ(chat->m_history.front(), "line 2");
    m_input.Type("unsent");
    chat->SendMsg(chat, 18, 0, 0, 0, 0);
    EXPECT_STREQ(chat->GetText(), "line 31");
    chat->SendMsg(chat, 18, 0, 0, 0, 0);
    chat->SendMsg(chat, 19, 0, 0, 0, 0);
    chat->SendMsg(chat, 19, 0, 0, 0, 0);
    EXPECT_STREQ(chat->GetText(), "unsent") << "walking past the newest gives the unsent line back";

    // Thirty steps reach the oldest entry from the unsent line; the thirty-first must stay there.
    for (int i = 0; i < 31; ++i) chat->SendMsg(chat, 18, 0, 0, 0, 0);
    EXPECT_STREQ(chat->GetText(), "line 2");
    m_input.ResetInput();
    m_input.Type("line 2 edited");
    chat->PushHistory();
    EXPECT_EQ(chat->m_history.front(), "line 2 edited") << "a recalled line is overwritten";
    EXPECT_STREQ(chat->GetText(), "line 3") << "then the next newer entry shows";
}

TEST_F(EditTest, TheWhisperFieldKeepsThirtyDistinctNames) {
    auto* whisper = AddEdit<UIWhisperEditCtrl>(0, 0);
    auto* other = AddEdit<UIEditCtrl>(0, 30);
    // A name is taken when the focus leaves the field. The field needs the focus first, since that
    // hands its old text to the input; the reset then clears that text before the new name is
    // typed.
    const auto leaveWith = [&](const std::string& name) {
        g_windowMgr.SetFocusEdit(whisper);
        m_input.ResetInput();
        m_input.Type(name);
        g_windowMgr.SetFocusEdit(other);
    };
    for (int i = 1; i <= 30; ++i) leaveWith("name" + std::to_string(i));
    leaveWith("name5");
    EXPECT_EQ(whisper->m_history.size(), 30u) << "a known name changes nothing";
    EXPECT_STREQ(whisper->GetText(), "name5");
    // The list is full, so the new name costs the oldest one, "name1".
    leaveWith("newcomer");
    EXPECT_EQ(whisper->m_history.front(), "name2");
    EXPECT_EQ(whisper->m_history.back(), "newcomer");
    EXPECT_STREQ(whisper->GetText(), "newcomer");

    // An older entry edited into a new name adds it without passing thirty.
    g_windowMgr.SetFocusEdit(whisper);
    // Stepping back comes before the reset, because recalling an entry replaces the typed text.
    // The edited name then goes to the back as the newest, whereas the chat line overwrites the
    // recalled entry in place.
    whisper->SendMsg(whisper, 18, 0, 0, 0, 0);
    whisper->SendMsg(whisper, 18, 0, 0, 0, 0);
    m_input.ResetInput();
    m_input.Type("edited");
    g_windowMgr.SetFocusEdit(other);
    EXPECT_EQ(whisper->m_history.size(), 30u);
    EXPECT_EQ(whisper->m_history.back(), "edited");
    EXPECT_STREQ(whisper->GetText(), "edited");
}
