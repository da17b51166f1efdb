// Keyboard routing: which key is a hot key, a navigation key, a dialog key or text for the focused
// edit; the Esc cascade, Enter, and the arrow and page keys sent to the windows that answer them.
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/hot_key_wnd.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/dialogs/choose_sell_buy_wnd.h"

namespace {

using namespace platform;

// Command ids that travel as the first argument of kMsgCommand: two for the world map window, one
// for the skill list.
constexpr int kWorldMapAltCommand = 178, kWorldMapTabCommand = 151, kSkillListTabCommand = 175;

// Ctrl is not asked here because the Tab case of ProcessKeyDown has already left when Ctrl is
// held.
bool RouteModifierHeld() { return g_uiInput.IsKeyHeld(VK_SHIFT) || g_uiInput.IsKeyHeld(VK_MENU); }

}  // namespace

// The result is true when a hot key, Enter or the quit question used the key. Whether the focused
// edit may also take it as text is a separate answer, left in m_keyPassesToEdit.
bool UIWindowMgr::OnKeyDown(uint32_t vkey, LParam keyData, int pressed) {
    m_keyPassesToEdit = 1;
    if (!g_uiMode.IsGameMode()) return ProcessKeyDown(vkey, pressed);
    UIWindow* editor = GetWindow(window_ids::kHotKeyWnd);
    // Nothing is being typed, or the hot key window is waiting for a key, so no edit should
    // receive this one.
    if (editor || (!m_isChatInputActive && !IsEditFocusedOutsideChat())) m_keyPassesToEdit = 0;
    // The translation has to come before IsHotKeyEligible, which reads the m_pendingModifier it
    // sets.
    const int translated = TranslateImeKey(vkey, keyData);
    if (editor) {
        // While the hot key window is open it takes the key alone: no binding runs and no window
        // is closed by it.
        if (auto* hotKeys = dynamic_cast<UIHotKeyWnd*>(editor)) hotKeys->OnKeyCaptured(translated);
        return false;
    }
    // VK_F1 + 3 is F4. It is tested before the bindings, so none of them can take Alt+F4.
    if (vkey == VK_F1 + 3 && pressed && g_uiInput.IsKeyHeld(VK_MENU)) return AskBeforeQuitting();
    if (!IsHotKeyEligible(vkey) || !pressed) return ProcessKeyDown(vkey, pressed);
    // Windows are offered Enter first; a binding on Enter gets its turn when SendEnterKey returns
    // false.
    if (vkey == VK_RETURN && SendEnterKey()) return true;
    if (ProcessHotKey(translated)) {
        // A key that ran a hot key must not also appear as text in the focused edit.
        if (IsEditFocusedOutsideChat() || IsChatEditFocused()) m_keyPassesToEdit = 0;
        return true;
    }
    return ProcessKeyDown(vkey, pressed);
}

// While typing in the chat line only reserved keys and non-Shift combinations are hot keys; an
// edit of another window keeps the plain keys for its text.
bool UIWindowMgr::IsHotKeyEligible(uint32_t vkey) const {
    // In the chat line plain F1 and Ctrl+A may be hot keys, while plain A and Shift+A stay text.
    // In an edit of another window Shift+A may be a hot key too, since only plain keys that are
    // not reserved are held back there.
    const bool plain = m_pendingModifier == 0;
    if (m_isChatInputActive) return plain ? IsReservedKey(vkey) : m_pendingModifier != int32_t(VK_SHIFT);
    return !(IsEditFocusedOutsideChat() && plain && !IsReservedKey(vkey));
}

// Gives a key its fixed meaning once no hot key took it. It returns false in every case. Enter,
// Esc and the screenshot keys need pressed to be set; Tab, Alt, the arrows and the page keys act
// without it.
bool UIWindowMgr::ProcessKeyDown(uint32_t vkey, int pressed) {
    switch (vkey) {
        case VK_TAB: {
            if (g_uiInput.IsKeyHeld(VK_CONTROL)) break;
            const bool shift = g_uiInput.IsKeyHeld(VK_SHIFT);
            // Plain Tab belongs to an open world map, then to an open skill list. Shift+Tab and
            // Alt+Tab pass both by and move the focus.
            if (!RouteModifierHeld()) {
                if (UIWindow* map = GetWindow(window_ids::kWorldMapWnd)) {
                    map->SendMsg(nullptr, kMsgCommand, kWorldMapTabCommand, 0, 0, 0);
                    break;
                }
                if (UIWindow* skills = GetWindow(window_ids::kSkillListWnd)) {
                    skills->SendMsg(nullptr, kMsgCommand, kSkillListTabCommand, 0, 0, 0);
                    break;
                }
            }
            // With no focus yet, Tab picks a starting edit. Otherwise it walks the siblings and
            // wraps: from the last focusable child to the first, and with Shift from the first to
            // the last.
            if (!m_focusEdit)
                RestoreFocus();
            else if (shift)
                IsFirstFocusable(m_focusEdit) ? FocusLastEdit() : FocusPrevEdit();
            else
                IsLastFocusable(m_focusEdit) ? FocusFirstEdit() : FocusNextEdit();
            break;
        }
        case VK_RETURN:
            if (pressed) SendEnterKey();
            break;
        case VK_MENU:
            if (!g_uiInput.IsKeyHeld(VK_SHIFT) && !g_uiInput.IsKeyHeld(VK_CONTROL))
                if (UIWindow* map = GetWindow(window_ids::kWorldMapWnd))
                    map->SendMsg(nullptr, kMsgCommand, kWorldMapAltCommand, 0, 0, 0);
            break;
        case VK_ESCAPE:
            if (pressed) ProcessEsc();
            break;
        case VK_PRIOR:
        case VK_NEXT:
            // The page keys act only while the chat line is being typed in, but the message then
            // goes to all frame windows.
            if (IsChatEditFocused() && m_isChatInputActive) vkey == VK_PRIOR ? SendPageUp() : SendPageDown();
            break;
        case VK_LEFT: SendKeyLeft(); break;
        case VK_RIGHT: SendKeyRight(); break;
        case VK_UP: SendKeyUp(); break;
        case VK_DOWN: SendKeyDown(); break;
        case VK_SNAPSHOT:
        case VK_SCROLL:
            if (pressed) g_uiMode.SendModeMsg(mode_msgs::kScreenShot, 0, 0, 0, 0);
            break;
        default: break;
    }
    return false;
}

// The steps run from the most immediate target to the menu, and each one that uses the key
// returns, so one press undoes one thing. Moving a step changes what Esc closes first.
void UIWindowMgr::ProcessEsc() {
    if (GetWindow(window_ids::kAutoMessageWnd)) m_keyContext.autoMessage = 0;
    // Chat counts as the target when one of its edits has the focus or it was the last frame
    // clicked. If its input is not active, or may not be switched, the cascade goes on.
    if (IsChatEditFocused() || m_lastClickedFrameId == window_ids::kChatWnd) {
        if (m_isChatInputActive && m_bCanSetChatMode) {
            m_isChatInputActive = 0;
            if (auto* chat = dynamic_cast<UINewChatWnd*>(GetWindow(window_ids::kChatWnd)))
                chat->LayoutChatInputRow();
            return;
        }
    }
    if (PassEscToChatEdit()) return;
    if (m_modalWnd) {
        // Each box answers Esc with its own cancel id.
        m_modalWnd->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
        return;
    }
    const bool playback = g_uiReplay.IsReplayPlayback();
    const int id = GetLastOpenedId();
    // In a playback Esc may close just the windows flagged as acting on clicks. The range test
    // comes first, so no flag is looked up for an id past the last one.
    if (playback && (id > kWindowIdCount - 1 || GetWndFlag(kFlagActsOnClick, id) == 0)) return;
    if (SendCloseCommand(id)) return;
    // The id is -1 when no opened window is left. Then, or when DeleteWindow finds nothing to
    // delete, Esc goes on to the menu or the quit question.
    if (id != -1 && DeleteWindow(id)) {
        // A playback has no shop to leave: the drop it held back is let go instead.
        if (GetWindow(window_ids::kSayDialogWnd)) return;
        if (playback)
            g_uiReplay.ClearReplayHold();
        else
            g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
        return;
    }
    const bool modeRuns = g_uiMode.IsGameMode() || g_uiMode.IsLoginMode();
    // An open say dialog also keeps the menu away, so Esc cannot put it over a running
    // conversation.
    if (m_keyContext.escBlocked || !modeRuns || GetWindow(window_ids::kSayDialogWnd)) return;
    if (g_uiMode.IsGameMode()) {
        // A nonzero answer to kEndShopWait means that the mode used the Esc itself, so the menu
        // stays closed.
        if (playback || g_uiMode.SendModeMsg(mode_msgs::kEndShopWait, 0, 0, 0, 0)) return;
        ToggleWindow(window_ids::kEscOptionWnd);
    } else if (ErrorMsg(GetMsgStr(msg_texts::kQuitQuestionMsg), 2, 1, 0, 0, "메시지", 280, 120) ==
               kIdAnswerA) {
        g_uiMode.SendModeMsg(mode_msgs::kLoginHangUp, 0, 0, 0, 0);
        g_uiMode.SendModeMsg(mode_msgs::kQuit, 0, 0, 0, 0);
    }
}

// Alt+F4 in the world asks first, as the Esc menu's quit does; a playback has nothing to leave.
bool UIWindowMgr::AskBeforeQuitting() {
    if (g_uiReplay.IsReplayPlayback()) return false;
    // A second Alt+F4 finds the question already open and makes no other, yet still counts as
    // handled.
    if (!GetWindow(window_ids::kQuitWnd)) MakeWindow(window_ids::kQuitWnd);
    return true;
}

// The order of the ids is their priority: the first window that exists gets Enter, and the later
// ones hear nothing.
bool UIWindowMgr::SendEnterToFirstOf(std::initializer_list<int> ids) {
    for (int id : ids) {
        if (UIWindow* window = GetWindow(id)) {
            // The typed texts are recorded before Enter is sent, because the window may clear them
            // or close when it answers.
            if ((id == window_ids::kNpcEditDialogWnd || id == window_ids::kNpcTextEditDialogWnd) &&
                g_uiReplay.IsReplayRecording())
                window->RecordEditTexts();
            window->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
            return true;
        }
    }
    return false;
}

// Looks for one taker in a fixed order: modal window, dialogs by id, front question, focused edit.
// True means that one was found; false lets OnKeyDown try the hot keys.
bool UIWindowMgr::SendEnterKey() {
    if (g_uiReplay.IsReplayPlayback()) return false;
    if (m_modalWnd) {
        m_modalWnd->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
        return true;
    }
    if (SendEnterToFirstOf({window_ids::kQuitWnd, window_ids::kNpcEditDialogWnd,
                            window_ids::kNpcTextEditDialogWnd, window_ids::kChooseWnd,
                            window_ids::kSayDialogWnd, window_ids::kComboBoxWnd, window_ids::kChooseWarpWnd,
                            window_ids::kMakeTargetListWnd, window_ids::kMakeTargetProcessWnd}))
        return true;
    if (SendEnterToFrontQuestion()) return true;
    if (m_focusEdit) {
        const bool inChat = m_focusEdit->GetRoot() == GetWindow(window_ids::kChatWnd);
        if (g_uiReplay.IsReplayRecording() && !inChat) m_focusEdit->GetRoot()->RecordEditTexts();
        // Enter in the chat window is not sent to the edit while the chat mode can be switched;
        // false leaves the key to the hot key bindings.
        if (m_bCanSetChatMode && inChat) return false;
        m_focusEdit->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
        return true;
    }
    // No single window claimed the key, so all shown frame windows hear it and the result stays
    // false.
    SendToFrameWindows(kMsgEnter, true);
    return false;
}

// One press answers one window: the front open question (the shop's buy-or-sell, an invitation or
// another request to accept) hears Enter alone, before an edit that has the focus elsewhere.
bool UIWindowMgr::SendEnterToFrontQuestion() {
    for (auto it = m_drawList.rbegin(); it != m_drawList.rend(); ++it) {
        // Hidden windows are passed over, or an unseen question could be accepted. The cast also
        // matches classes derived from UIChooseSellBuyWnd.
        if (!(*it)->m_show || !dynamic_cast<UIChooseSellBuyWnd*>(*it)) continue;
        (*it)->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
        return true;
    }
    return false;
}

// Enter is sent with shownOnly set; the arrow and page keys also reach hidden frame windows.
void UIWindowMgr::SendToFrameWindows(int msg, bool shownOnly) {
    // A window may queue deletions here but never leaves the list at once.
    for (UIWindow* window : m_drawList) {
        if (!window->IsFrameWnd() || (shownOnly && !window->m_show)) continue;
        if (msg == kMsgEnter && g_uiReplay.IsReplayRecording()) window->RecordEditTexts();
        window->SendMsg(nullptr, msg, 0, 0, 0, 0);
    }
}

// The first open window of firstTakers gets the arrow alone, then the focused edit if
// focusEditTakes allows it. Only when neither exists do all frame windows hear it.
void UIWindowMgr::SendArrow(int msg, std::initializer_list<int> firstTakers, bool focusEditTakes) {
    for (int id : firstTakers) {
        if (UIWindow* window = GetWindow(id)) {
            window->SendMsg(nullptr, msg, 0, 0, 0, 0);
            return;
        }
    }
    if (focusEditTakes && m_focusEdit) {
        m_focusEdit->SendMsg(nullptr, msg, 0, 0, 0, 0);
        return;
    }
    SendToFrameWindows(msg, false);
}

// Open lists and dialogs come before the focused edit, so Up moves their selection even while an
// edit has the focus.
void UIWindowMgr::SendKeyUp() {
    SendArrow(kMsgArrowUp,
              {window_ids::kChooseWnd, window_ids::kSayDialogWnd, window_ids::kComboBoxWnd,
               window_ids::kChooseWarpWnd, window_ids::kMakeTargetListWnd},
              true);
}

void UIWindowMgr::SendKeyDown() {
    SendArrow(kMsgArrowDown,
              {window_ids::kChooseWnd, window_ids::kSayDialogWnd, window_ids::kComboBoxWnd,
               window_ids::kChooseWarpWnd, window_ids::kMakeTargetListWnd},
              true);
}

// Left and Right pass false for the edit, so a focused edit gets no arrow message of its own from
// here.
void UIWindowMgr::SendKeyLeft() {
    SendArrow(kMsgArrowLeft, {window_ids::kChangeNameWnd, window_ids::kBookWnd}, false);
}

void UIWindowMgr::SendKeyRight() {
    SendArrow(kMsgArrowRight, {window_ids::kChangeNameWnd, window_ids::kBookWnd}, false);
}

void UIWindowMgr::SendPageUp() { SendToFrameWindows(kMsgPageUp, false); }

void UIWindowMgr::SendPageDown() { SendToFrameWindows(kMsgPageDown, false); }

// Relies on DeleteWindow returning false when the window was not open.
void UIWindowMgr::ToggleWindow(int id) {
    if (!DeleteWindow(id)) MakeWindow(id);
}
