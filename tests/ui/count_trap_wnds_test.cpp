// The number prompt and the talk-box trap's message: what each sends, when it closes and what it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/skill_use_record.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/count_wnd.h"
#include "ui/windows/dialogs/talkbox_trap_input_msgs.h"
#include "ui/windows/dialogs/talkbox_trap_input_wnd.h"
#include "ui_fixture.h"

namespace count_trap_wnds_test {
namespace {

using testing_support::SentModeMsg;

// Runs the two prompts inside the global window manager. A test opens a window, fills its line
// through m_edit, sends it Enter, a command or Esc, and then reads what reached the mode from the
// inherited m_sentModeMsgs. OpenCount and Open serve only the number prompt. The trap's window is
// made and looked up by its window id instead.
class CountTrapWnds : public UITest {
protected:
    // The window manager is a global that outlives each test, so its windows are removed while the
    // base fixture is still set up.
    void TearDown() override {
        g_windowMgr.RemoveAllWindows();
        UITest::TearDown();
    }
    // A count window made and filled the way its openers do.
    static UICntWnd* OpenCount(int modeMsg) {
        auto* window = new UICntWnd;
        window->Create(UICntWnd::kWidth, UICntWnd::kHeight);
        g_windowMgr.AddWindow(window);
        // The prompt has no request of its own: it sends whatever message number arrives here, so
        // this comes before any answer is given.
        window->SendMsg(nullptr, UICntWnd::kSetModeMsg, modeMsg, 0, 0, 0);
        window->SendMsg(nullptr, UICntWnd::kSetLabel, reinterpret_cast<intptr_t>("Minutes"), 0, 0, 0);
        window->SendMsg(nullptr, UICntWnd::kSetNumber, 1, 0, 0, 0);
        return window;
    }
    // Compares addresses only and never reads through the pointer, so it can be asked about a
    // window that has already been destroyed.
    static bool Open(UIWindow* window) {
        const auto& list = g_windowMgr.m_drawList;
        return std::find(list.begin(), list.end(), window) != list.end();
    }
};

TEST_F(CountTrapWnds, TheCountSendsTheLeadingNumberOfTheLineAndCloses) {
    // Digits are read up to the first character that isn't one, so "12a" gives 12. A line that is
    // empty or starts with a letter gives 0, and it is still sent. A minus sign counts, and -3
    // goes out without being raised to 0.
    const struct {
        const char* typed;
        intptr_t sent;
    } cases[] = {{"12a", 12}, {"", 0}, {"-3", -3}, {"x9", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_sentModeMsgs.clear();
        // The 151 passed here has to come back as kShortenChatBan in the expected message, which
        // shows that the window sends the number it was told.
        UICntWnd* window = OpenCount(151);
        EXPECT_EQ(std::string(window->m_edit->GetText()), "1");
        EXPECT_EQ(g_windowMgr.GetFocusEdit(), window->m_edit);
        window->m_edit->SetText(c.typed);
        window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
        EXPECT_EQ(m_sentModeMsgs, (std::vector<SentModeMsg>{{mode_msgs::kShortenChatBan, c.sent, 0, 0, 0}}));
        // The draw list is looked at after an input pass, so a close that is queued during the
        // message counts as well as an immediate one.
        g_windowMgr.ProcessInput();
        EXPECT_FALSE(Open(window));
    }
}

TEST_F(CountTrapWnds, EscClosesTheCountWithoutARequest) {
    UICntWnd* window = OpenCount(152);
    // A usable number is in the line, so the empty message list can only come from Esc and not
    // from a lack of input.
    window->m_edit->SetText("40");
    window->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    g_windowMgr.ProcessInput();
    EXPECT_TRUE(m_sentModeMsgs.empty());
    EXPECT_FALSE(Open(window));
}

TEST_F(CountTrapWnds, TheCountLineHoldsSixCharacters) {
    UICntWnd* window = OpenCount(151);
    // The limit holds for text set from code too: of eight characters the first six stay and the
    // tail is dropped.
    window->m_edit->SetText("12345678");
    EXPECT_EQ(std::string(window->m_edit->GetText()), "123456");
}

TEST_F(CountTrapWnds, TheTrapSendsItsSkillWithTheTextEvenWhenEmpty) {
    for (const std::string typed : {"", "Mind the gap"}) {
        SCOPED_TRACE(typed);
        std::vector<std::vector<intptr_t>> records;
        std::vector<std::string> texts;
        // The first value is the address of a SkillUseRecord. Its fields and text are copied
        // inside the call, because the inherited list would keep only the address.
        g_uiMode.sendModeMsg = [&](int msg, intptr_t v1, intptr_t, intptr_t, intptr_t) {
            const auto* record = reinterpret_cast<const SkillUseRecord*>(v1);
            records.push_back({msg, record->skillId, record->x, record->y, record->level});
            // A missing text gets a mark of its own, so it can't pass for the empty text that the
            // first round expects.
            texts.push_back(record->text ? record->text : "(null)");
            return intptr_t{0};
        };
        auto* window =
            static_cast<UITalkboxTrapInputWnd*>(g_windowMgr.MakeWindow(window_ids::kTalkboxTrapInputWnd));
        ASSERT_NE(window, nullptr);
        // The order is skill id, x, y and level. The same four numbers must follow message 131 in
        // the record below.
        SendTrapSkill(*window, {125, 40, 51, 3});
        window->m_edit->SetText(typed.c_str());
        window->SendMsg(nullptr, kMsgCommand, kIdOk, 0, 0, 0);
        EXPECT_EQ(records, (std::vector<std::vector<intptr_t>>{{131, 125, 40, 51, 3}}));
        EXPECT_EQ(texts, std::vector<std::string>{typed});
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kTalkboxTrapInputWnd), nullptr);
    }
}

TEST_F(CountTrapWnds, TheTrapCancelsByButtonOrEscAndIgnoresOtherIds) {
    // One round cancels by the button's command and the other by the Esc message. Each first sends
    // an id the window doesn't know and checks that it stays open.
    for (const int msg : {kMsgCommand, kMsgCancel}) {
        auto* window =
            static_cast<UITalkboxTrapInputWnd*>(g_windowMgr.MakeWindow(window_ids::kTalkboxTrapInputWnd));
        window->SendMsg(nullptr, kMsgCommand, kIdCloseButton, 0, 0, 0);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kTalkboxTrapInputWnd), window) << "other ids do nothing";
        window->SendMsg(nullptr, msg, kIdCancel, 0, 0, 0);
        g_windowMgr.ProcessInput();
        EXPECT_EQ(g_windowMgr.GetWindow(window_ids::kTalkboxTrapInputWnd), nullptr);
    }
    EXPECT_TRUE(m_sentModeMsgs.empty());
}

TEST_F(CountTrapWnds, TheTrapLineHoldsSeventyEightBytes) {
    auto* window =
        static_cast<UITalkboxTrapInputWnd*>(g_windowMgr.MakeWindow(window_ids::kTalkboxTrapInputWnd));
    // Ninety bytes are well over the limit, so the length read back is the limit itself, 78.
    window->m_edit->SetText(std::string(90, 't').c_str());
    EXPECT_EQ(window->m_edit->GetTextLength(), 78);
    EXPECT_EQ(g_windowMgr.GetFocusEdit(), window->m_edit);
}

}  // namespace
}  // namespace count_trap_wnds_test
