// The character selection window's messages: slot clicks and paging, the buttons' commands, the
// context menu and the requests it sends as packets.
#include <algorithm>
#include <cstring>
#include <string>

#include "context/character_info.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/play_wave.h"
#include "context/player_name.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/login_ui_names.h"
#include "ui/windows/login/select_char_ids.h"
#include "ui/windows/login/select_char_msgs.h"
#include "ui/windows/login/select_char_wnd.h"

using namespace select_char;

namespace {

// Turns input on the character selection into state changes and requests to the login mode.
// SendMsg is the entry: slot clicks go to OnSlotClicked, commands to OnCommand and arrows to
// OnStep, which itself ends in OnSlotClicked, so boxes, texts and buttons are refreshed in one
// place. Handlers fetch the selected record through Record, where null means an empty slot. m_busy
// holds off the arrows while a request is under way, and m_moveSource keeps the slot picked for a
// move from one command to the next.
constexpr int kSelectCharPasswordEditCommand = 251;

// Returns the box's answer, which callers compare with kIdAnswerA. Quitting passes true for
// enterIsYes; deleting and moving pass false.
int AskSelectCharQuestion(const std::string& text, bool enterIsYes) {
    return g_windowMgr.ErrorMsg(text.c_str(), 2, enterIsYes, 0, 0, kLoginMessageCaption, kLoginBoxWidth,
                                kLoginBoxHeight);
}

void TellSelectCharText(const std::string& text) {
    g_windowMgr.ErrorMsg(text.c_str(), 0, 1, 0, 0, kLoginMessageCaption, kLoginBoxWidth, kLoginBoxHeight);
}

}  // namespace

int UISelectCharWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    // While one of these windows is open each message ends here with 0, so the selected slot can't
    // change under it through messages.
    for (int id :
         {window_ids::kSecondPasswordInputWnd, window_ids::kSecondPasswordEditWnd, window_ids::kMakeCharWnd})
        if (g_windowMgr.GetWindow(id)) return 0;
    switch (msg) {
        case kMsgCommand:
            if (val1 == kSlotBoxCommand) {
                OnSlotClicked(sender, val2);
            } else {
                OnCommand(int(val1));
            }
            return 0;
        case kCtlSetState:
            // Clamped at full width before the cast, so m_position stays a valid index into the
            // three boxes.
            m_position = int32_t(std::clamp<intptr_t>(val1, 0, 2));
            return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
        case kMsgArrowLeft:
        case kMsgArrowRight: OnStep(msg == kMsgArrowRight); return 0;
        case MsgNo(SelectCharMsg::kDelete): OnCommand(kDeleteButton); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UISelectCharWnd::OnSlotClicked(UIWindow* box, intptr_t how) {
    // A modal window keeps the selection, the buttons and the saved slot as they are.
    if (g_windowMgr.m_modalWnd) return;
    Invalidate();
    // A sender that is none of the three boxes leaves m_position alone, and the current slot is
    // simply refreshed.
    for (int i = 0; i < 3; ++i) {
        if (m_slotBoxes[i] == box) m_position = i;
    }
    const int slot = SelectedSlot();
    g_clientContext.LoginValues().m_selectedSlot = uint8_t(slot);
    for (int i = 0; i < 3; ++i) {
        // The chosen box gets state 0, the other two state 1.
        m_slotBoxes[i]->SendMsg(this, kCtlSetState, i != m_position, 0, 0, 0);
        m_slotBoxes[i]->Invalidate();
    }
    ShowCharacterInfo();
    const bool occupied = Record(slot) != nullptr;
    if (BelowPlayable(slot)) {
        if (!occupied) {
            if (BelowCreatable(slot)) {
                // Showing the make button also hides OK and delete, so an empty slot needs no
                // further calls.
                ShowButton(kMakeButton);
            } else {
                for (int id : {kOkButton, kMakeButton, kDeleteButton}) HideButton(id);
            }
        } else {
            ShowButton(kOkButton);
            HideButton(kMakeButton);
            ShowButton(kDeleteButton);
        }
    } else {
        HideButton(kOkButton);
        HideButton(kMakeButton);
        if (occupied) {
            ShowButton(kDeleteButton);
            ShowButton(kOkButton);
        }
    }
    // Must come after the ShowButton calls: they enable the delete button whatever the record
    // says, and this sets it again from the deletion date.
    UpdateDeleteButtons();
    if (how == kSlotRightPress) BuildContextMenu();
    SaveCurSlot();
}

void UISelectCharWnd::BuildContextMenu() {
    const int slot = SelectedSlot();
    const CHARACTER_INFO* record = Record(slot);
    bool added = false;
    // The slot already picked as source gets no move entries. Other slots qualify inside the
    // account's total or when they hold a character: with 9 slots in all, an empty slot 10 gets
    // none, an occupied one does.
    if (m_moveSource != slot && (slot < m_totalSlots || record)) {
        if (m_moveSource >= 0) added = g_uiMode.AddCharacterMenuItem(kMenuMoveHere, added);
        if (record && record->moveValue > 0) added = g_uiMode.AddCharacterMenuItem(kMenuMove, added);
    }
    // The running flag tells each call whether an entry was added before it; nothing follows this
    // one, so its answer is dropped.
    if (record && record->renameValue > 0) g_uiMode.AddCharacterMenuItem(kMenuRename, added);
}

void UISelectCharWnd::OnStep(bool forward) {
    // The menu was built for the slot being left, so it closes even when the step itself is then
    // refused.
    g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    if (g_windowMgr.m_modalWnd || m_busy) return;
    if (forward) {
        if (++m_position > 2) {
            m_position = 0;
            // Stepping past the third box goes to the next page's first box, and from the last
            // page back to page 0. m_pageCount is at least 1, so the remainder is defined.
            m_page = (m_page + 1) % m_pageCount;
        }
    } else if (--m_position < 0) {
        m_position = 2;
        // Adding m_pageCount first keeps the dividend from going negative: from page 0 of 3, (0 +
        // 3 - 1) % 3 gives page 2.
        m_page = (m_page + m_pageCount - 1) % m_pageCount;
    }
    OnSlotClicked(m_slotBoxes[m_position], 0);
}

// Returns true after telling the player until when the character is blocked, so callers only have
// to stop. The first matching entry decides.
bool UISelectCharWnd::RefuseBlocked(uint32_t charId) {
    const CClientContext& c = g_clientContext;
    // The count is held to the array's size, so a negative or oversized one can't lead the loop
    // outside it.
    const int count =
        std::clamp(c.LoginValues().m_blockedCount, 0, int(std::size(c.LoginValues().m_blocked)));
    for (int i = 0; i < count; ++i) {
        if (c.LoginValues().m_blocked[i].charId != charId) continue;
        TellSelectCharText(
            FormatCheckedMsg(GetMsgStr(msg_texts::kBlockedMsg), {c.LoginValues().m_blocked[i].until}));
        return true;
    }
    return false;
}

void UISelectCharWnd::OnEnter() {
    // Without an OK button in place the slot can't be entered, so the key falls through to the
    // make command, which does its own checks.
    if (!IsShown(kOkButton)) {
        OnCommand(kMakeButton);
        return;
    }
    const CHARACTER_INFO* record = Record(SelectedSlot());
    // A character marked for deletion can't be entered.
    if (!record || record->deleteDate > 0) return;
    const std::string name(record->name, strnlen(record->name, sizeof record->name));
    g_clientContext.PlayerName().SetPlayerName(name.c_str());
    // Set before the blocked check, whose message box would otherwise leave the arrows active. It
    // is cleared on refusal but stays set once the selection request is sent.
    m_busy = 1;
    if (RefuseBlocked(record->charId)) {
        m_busy = 0;
        return;
    }
    PlayWave(kLoginButtonSound);
    g_uiMode.SendModeMsg(mode_msgs::kLoginCommand, kModeSelect, 0, 0, 0);
}

void UISelectCharWnd::OnDelete() {
    const CHARACTER_INFO* record = Record(SelectedSlot());
    // The blocked check comes last because it shows a message; a hidden button or an empty slot
    // ends silently before it.
    if (!IsShown(kDeleteButton) || !record || RefuseBlocked(record->charId)) return;
    if (AskSelectCharQuestion(GetMsgStr(msg_texts::kDeleteQuestionMsg), false) != kIdAnswerA) return;
    m_busy = 1;
    if (g_windowMgr.EmailAddressMsg() == kIdOk) {
        g_uiMode.SendModeMsg(mode_msgs::kLoginCommand, kModeDelete, 0, 0, 0);
        g_windowMgr.RemoveWindow(this);
    }
    m_busy = 0;
}

void UISelectCharWnd::OnMoveHere() {
    if (AskSelectCharQuestion(GetMsgStr(msg_texts::kMoveQuestionMsg), false) == kIdAnswerA) {
        // The source is looked up again after the question, since its record supplies the move
        // value sent along. An empty source sends nothing.
        if (const CHARACTER_INFO* source = Record(m_moveSource)) {
            g_uiMode.SendModeMsg(mode_msgs::kLoginMoveCharacter, m_moveSource, SelectedSlot(),
                                 intptr_t(source->moveValue), 0);
        }
    }
    // The pick is used up whatever the answer was; -1 stands for no source.
    m_moveSource = -1;
}

void UISelectCharWnd::OnRenameDone() {
    const CClientContext& c = g_clientContext;
    CHARACTER_INFO* record = Record(SelectedSlot());
    // The new name is written only if the selected slot still holds the character that was
    // renamed.
    if (!record || record->charId != c.LoginValues().m_renameCharId) return;
    std::memcpy(record->name, c.LoginValues().m_renameNewName, sizeof record->name);
    m_infoTexts[0]->SetTextEllipsis(std::string(record->name, strnlen(record->name, sizeof record->name)));
}

void UISelectCharWnd::OnCommand(int id) {
    const CHARACTER_INFO* record = Record(SelectedSlot());
    switch (id) {
        case kOkButton: OnEnter(); break;
        case kMakeButton:
            // OnEnter also sends this command when OK is hidden, so the button's presence has to
            // be checked here as well as the empty slot.
            if (IsShown(kMakeButton) && !record && BelowPlayable(SelectedSlot()))
                g_windowMgr.MakeWindow(window_ids::kMakeCharWnd);
            break;
        case kIdCancel:
            if (AskSelectCharQuestion(GetMsgStr(msg_texts::kQuitQuestionMsg), true) == kIdAnswerA) {
                g_uiMode.SendModeMsg(mode_msgs::kQuit, 0, 0, 0, 0);
                g_windowMgr.RemoveWindow(this);
            }
            break;
        case kDeleteButton: OnDelete(); break;
        case kRightArrow:
        case kLeftArrow:
            // Goes back through SendMsg, so the arrow buttons and the arrow messages share one
            // path and its guards.
            if (!m_busy) SendMsg(this, id == kRightArrow ? kMsgArrowRight : kMsgArrowLeft, 0, 0, 0, 0);
            break;
        case kChargeButton:
        case kChargeButtonTwin: {
            char text[1024] = {};
            g_uiMode.SendModeText(mode_msgs::kLoginBillingText, text, 0, 0, 0);
            // Forces an end on the text even if the answer filled all 1024 bytes.
            text[sizeof text - 1] = '\0';
            TellSelectCharText(text);
            break;
        }
        case kRenameCommand:
            // An open rename window is dropped first, so the new one is set up with the record
            // selected now.
            g_windowMgr.DeleteWindow(window_ids::kChangeNameWnd);
            if (UIWindow* rename = g_windowMgr.MakeWindow(window_ids::kChangeNameWnd))
                rename->SendMsg(this, kMsgApplyLayout, reinterpret_cast<intptr_t>(record), 0, 0, 0);
            break;
        case kRenameDoneCommand: OnRenameDone(); break;
        case kReserveDeleteButton:
            if (record)
                g_uiMode.SendModeMsg(mode_msgs::kLoginReserveDelete, intptr_t(record->charId), 0, 0, 0);
            break;
        case kCancelReserveButton: {
            // Uses the id remembered when the slot's preview was made, not the current record; a
            // slot without one sends 0.
            const auto found = m_slotCharIds.find(SelectedSlot());
            g_uiMode.SendModeMsg(mode_msgs::kLoginCancelReservedDelete,
                                 found == m_slotCharIds.end() ? 0 : intptr_t(found->second), 0, 0, 0);
            break;
        }
        case kPasswordMakeButton:
            if (UIWindow* edit = g_windowMgr.MakeWindow(window_ids::kSecondPasswordEditWnd)) {
                edit->SendMsg(this, kMsgCommand, kSelectCharPasswordEditCommand, 0, 0, 0);
                edit->SendMsg(this, kMsgCommand, kIdOk, 1, 0, 0);
            }
            break;
        case kPasswordChangeButton: g_windowMgr.MakeWindow(window_ids::kSecondPasswordEditWnd); break;
        case kPasswordRequestButton:
            g_uiMode.SendModeMsg(mode_msgs::kLoginAskSecondPassword, 0, 0, 0, 0);
            break;
        case kPickMoveCommand: m_moveSource = SelectedSlot(); break;
        case kMoveHereCommand: OnMoveHere(); break;
        case kPickSlotBoxCommand:
        case kPickSlotBoxCommand + 1:
        case kPickSlotBoxCommand + 2:
            // The id less the base is the box index: 394 - 392 picks box 2. The slot is read only
            // after the press, so the pick follows whatever the press selected.
            m_slotBoxes[id - kPickSlotBoxCommand]->OnLBtnDown(0, 0);
            m_moveSource = SelectedSlot();
            break;
        default: break;
    }
}

void UISelectCharWnd::OnProcess() {
    const UIMouseInput mouse = g_uiInput.ReadMouse();
    if (mouse.primary == 3) g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
    // Any nonzero primary state asks for a redraw; at 0 the window is left as it is.
    if (mouse.primary != 0) Invalidate();
}
