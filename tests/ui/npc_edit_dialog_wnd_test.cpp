// The NPC's number and text questions: the value a typed number sends, the lengths the lines take,
// the word filter and the playback text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_messages.h"
#include "ui/windows/dialogs/npc_edit_dialog_wnd.h"
#include "ui_fixture.h"

namespace npc_edit_dialog_test {
namespace {

// Handed to each window by message 28 and expected back in every answer, which shows that the
// window kept it.
constexpr uint32_t kNpc = 110093;

// The value is held as text so that number and text answers fit one list and compare in one step.
struct Sent {
    int msg;
    intptr_t npc;
    std::string value;
    bool operator==(const Sent&) const = default;
};

// Lets a failed comparison print readable values. It has to stay in the namespace of Sent, where
// the test library's printer finds it by argument lookup.
std::ostream& operator<<(std::ostream& out, const Sent& m) {
    return out << '{' << m.msg << ", " << m.npc << ", " << m.value << '}';
}

class NpcEditDialogTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Message 165 carries a pointer to the text, so the text is copied during the call and
        // does not depend on the window's buffer afterwards. Other messages carry the number
        // itself. The hook captures the fixture and records into m_sent.
        g_uiMode.sendModeMsg = [this](int msg, intptr_t npc, intptr_t value, intptr_t, intptr_t) {
            m_sent.push_back(
                {msg, npc,
                 msg == 165 ? std::string(reinterpret_cast<const char*>(value)) : std::to_string(value)});
            return intptr_t{0};
        };
    }
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    // The NPC's id has to be sent before OK, since the answer carries it.
    UINpcEditDialogWnd* Make(int id) {
        auto* window = static_cast<UINpcEditDialogWnd*>(g_windowMgr.MakeWindow(id));
        window->SendMsg(nullptr, 28, kNpc, 0, 0, 0);
        return window;
    }
    void Ok(UIWindow* window) { window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0); }

    std::vector<Sent> m_sent;
};

TEST_F(NpcEditDialogTest, TheNumberSentIsTheLeadingDecimalValueHeldInTheIntRange) {
    struct Case {
        const char* typed;
        const char* sent;
    };
    // Leading spaces and a minus are accepted, reading stops at the first other character, and no
    // digits at all give 0. Values outside the int range are held at its ends. The longest case
    // has 12 characters, just what the line takes.
    for (const Case& c : {Case{"12a", "12"}, Case{"abc", "0"}, Case{"  -7", "-7"},
                          Case{"99999999999", "2147483647"}, Case{"-99999999999", "-2147483648"}}) {
        m_sent.clear();
        UINpcEditDialogWnd* number = Make(56);
        EXPECT_STREQ(number->m_edit->GetText(), "0");
        number->m_edit->SetText(c.typed);
        Ok(number);
        EXPECT_EQ(m_sent, (std::vector<Sent>{{99, kNpc, c.sent}})) << c.typed;
        // The window must be gone, so that the next round gets a new one starting at "0".
        EXPECT_EQ(g_windowMgr.GetWindow(56), nullptr);
    }
}

TEST_F(NpcEditDialogTest, AnEmptyLineAnswersNothingAndTheLinesHoldTheirLengths) {
    UINpcEditDialogWnd* number = Make(56);
    number->m_edit->SetText("");
    // An empty line differs from "abc": it sends no 0, and the window stays open.
    Ok(number);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(56), number);
    // Of 13 digits the first 12 are kept; longer input is cut, not refused. The text question does
    // the same at 70.
    number->m_edit->SetText("1234567890123");
    EXPECT_STREQ(number->m_edit->GetText(), "123456789012");

    UINpcEditDialogWnd* text = Make(100);
    text->m_edit->SetText(std::string(70, 'a').c_str());
    EXPECT_EQ(text->m_edit->GetTextLength(), 70);
    text->m_edit->SetText(std::string(71, 'a').c_str());
    EXPECT_EQ(text->m_edit->GetTextLength(), 70);
}

TEST_F(NpcEditDialogTest, ARefusedTextStaysOpenInRedAndACleanOneIsSent) {
    // Stands in for the word filter: a text is refused if it contains "rude" anywhere.
    g_uiText.isTextClean = [](std::string_view text) { return text.find("rude") == std::string_view::npos; };
    UINpcEditDialogWnd* text = Make(100);
    text->m_edit->SetText("so rude");
    Ok(text);
    EXPECT_TRUE(m_sent.empty());
    EXPECT_EQ(g_windowMgr.GetWindow(100), text);
    EXPECT_EQ(text->m_edit->m_textRed, 255);
    EXPECT_EQ(text->m_edit->m_textGreen, 0);

    // The same window is used again after the refusal, and the single entry in m_sent shows that
    // the refused text was never sent.
    text->m_edit->SetText("kind words");
    Ok(text);
    EXPECT_EQ(m_sent, (std::vector<Sent>{{165, kNpc, "kind words"}}));
    EXPECT_EQ(g_windowMgr.GetWindow(100), nullptr);
}

TEST_F(NpcEditDialogTest, PlaybackAnswersWithItsStandInText) {
    // Set before the window is made. Nothing is typed, yet OK sends an answer, so playback does
    // not wait for input.
    m_playback = true;
    UINpcEditDialogWnd* text = Make(100);
    Ok(text);
    EXPECT_EQ(m_sent, (std::vector<Sent>{{165, kNpc, "임시"}}));
}

}  // namespace
}  // namespace npc_edit_dialog_test
