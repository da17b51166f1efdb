// The character server's second-password answers.
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "login/login_codes.h"
#include "login/login_mode.h"
#include "net/packet_fields.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/select_char_wnd.h"

namespace {

// Turns the server's second-password packets into a new m_secondPasswordState or into a message
// box with a follow-up state. OnSecondPasswordState records which password step is due and sends
// the mode to kStateCharList, whose entry code opens the window for that step. The edit and input
// answers look their result up in a table of message numbers and share AnswerPasswordWindow to
// close the window and report. What links the packets to the windows is the value, seed and state
// kept in LoginValues.
constexpr int kPasswordButton = 376;
constexpr int kAllowedFailures = 3;

// Looks the window up without making it, so nothing happens while the character list is not open.
void SetCharWindowButton(bool shown) {
    auto* window = dynamic_cast<UISelectCharWnd*>(g_windowMgr.GetWindow(window_ids::kSelectCharWnd));
    if (!window) return;
    if (shown)
        window->ShowButton(kPasswordButton);
    else
        window->HideButton(kPasswordButton);
}

// Closes the password window and shows the result's message; every result but 0 brings the character
// list back. False for a result the table does not hold, which changes nothing.
bool AnswerPasswordWindow(CLoginMode& mode, int window, std::span<const CodeMessage> messages, int result) {
    // 0 is the fallback for an unknown result, so no table may map a result to message 0.
    const int message = LookupMessage(messages, result, 0);
    if (!message) return false;
    g_windowMgr.DeleteWindow(window);
    mode.ShowMsgBox(message, 0);
    if (result != 0) mode.m_nextState = kStateCharList;
    return true;
}

}  // namespace

void CLoginMode::OnSecondPasswordState(Packet p) {
    CClientContext& c = g_clientContext;
    // The value is stored before the result is looked at, so it changes even for a result that the
    // switch does not know.
    c.LoginValues().m_secondPasswordValue = U32At(p, 2);
    const uint32_t seed = U32At(p, 6);
    const uint16_t result = U16At(p, 10);
    // The results 1 to 4 open the password windows in these states.
    constexpr int kStates[] = {0, 2, 4, 3, 5};
    switch (result) {
        case 0:
            g_windowMgr.DeleteWindow(window_ids::kSecondPasswordInputWnd);
            c.LoginValues().m_secondPasswordState = 0;
            break;
        case 1:
        case 2:
        case 3:
        case 4:
            c.LoginValues().m_secondPasswordSeed = seed;
            // Result 2 gives kStates[2] = 4, for which EnterCharacterList opens window 200. Entry
            // 0 only keeps the results lined up with their indexes; result 0 has its own case.
            c.LoginValues().m_secondPasswordState = kStates[result];
            if (result == 1) m_secondPasswordFailures = 0;
            break;
        case 5:
        case 6:
            g_windowMgr.DeleteWindow(window_ids::kSecondPasswordInputWnd);
            m_nextState = kStateCharList;
            ShowMsgBox(result == 5 ? msg_texts::kPasswordNotUsableMsg : msg_texts::kIdNumberNotUsableMsg, 0);
            return;
        // State 1 has no case in EnterCharacterList, so the list comes back without a password
        // window.
        case 7: c.LoginValues().m_secondPasswordState = 1; break;
        case 8:
            g_windowMgr.DeleteWindow(window_ids::kSecondPasswordInputWnd);
            ++m_secondPasswordFailures;
            m_nextState = kStateCharList;
            // The counter is raised first: the first failure shows 3 - 1 = 2 tries left, and the
            // third leaves 0 and quits. m_secondPasswordState keeps its value, so the list entered
            // next opens the same password step again.
            if (kAllowedFailures - m_secondPasswordFailures > 0) {
                ShowBox(FormatCheckedMsg(GetMsgStr(msg_texts::kWrongPasswordTriesMsg),
                                         {kAllowedFailures - m_secondPasswordFailures}),
                        0);
            } else {
                ShowMsgBox(msg_texts::kPasswordTriesOverMsg, 0);
                SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
            }
            return;
        default: return;
    }
    m_nextState = kStateCharList;
}

void CLoginMode::OnSecondPasswordEditAnswer(Packet p) {
    static constexpr CodeMessage kResults[] = {{0, 1889}, {1, 1898}, {2, 1896}, {3, 1897}, {4, 1893}};
    // Stored before the box opens. The box runs frames with nested polls, so a later packet's
    // newer value is not overwritten by this one.
    g_clientContext.LoginValues().m_secondPasswordValue = U32At(p, 4);
    AnswerPasswordWindow(*this, window_ids::kSecondPasswordEditWnd, kResults, U16At(p, 2));
}

void CLoginMode::OnSecondPasswordEditAnswer2(Packet p) {
    static constexpr CodeMessage kResults[] = {{0, 1890}, {1, 1894}};
    g_clientContext.LoginValues().m_secondPasswordValue = U32At(p, 4);
    AnswerPasswordWindow(*this, window_ids::kSecondPasswordEditWnd, kResults, U16At(p, 2));
}

void CLoginMode::OnSecondPasswordInputAnswer(Packet p) {
    static constexpr CodeMessage kResults[] = {{0, 1891}, {1, 1895}, {2, 1896}, {3, 1897}};
    g_clientContext.LoginValues().m_secondPasswordValue = U32At(p, 4);
    AnswerPasswordWindow(*this, window_ids::kSecondPasswordInputWnd, kResults, U16At(p, 2));
}

void CLoginMode::OnSecondPasswordInputAnswer2(Packet p) {
    static constexpr CodeMessage kResults[] = {{0, 1901}, {1, 1902}};
    g_clientContext.LoginValues().m_secondPasswordValue = U32At(p, 4);
    const int result = U16At(p, 2);
    // The result alone is not enough: both conditions together mean that the table knew it and
    // that it was a success. A success does not re-enter the list, so the button is changed on the
    // window already open.
    if (AnswerPasswordWindow(*this, window_ids::kSecondPasswordInputWnd, kResults, result) && result == 0) {
        SetCharWindowButton(true);
        g_clientContext.LoginValues().m_secondPasswordState = 1;
    }
}

void CLoginMode::OnSecondPasswordInputAnswer3(Packet p) {
    static constexpr CodeMessage kResults[] = {{0, 1903}, {1, 1904}};
    const int result = U16At(p, 2);
    if (AnswerPasswordWindow(*this, window_ids::kSecondPasswordInputWnd, kResults, result) && result == 0)
        SetCharWindowButton(false);
}
