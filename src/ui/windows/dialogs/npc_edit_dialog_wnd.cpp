// The NPC's number and text questions: the edit line, the caption and the answer.
#include "ui/windows/dialogs/npc_edit_dialog_wnd.h"
#include "core/mode_msgs.h"

#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "core/text_utils.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/ui_text_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/dialogs/input_line_parts.h"
#include "ui/windows/dialogs/npc_window_msgs.h"

namespace {

constexpr int kInputOkFromBottom = 32;
constexpr int kInputRedChatLine = 255;
// What playback types in place of the recorded text.
constexpr char kInputPlaybackText[] = "임시";

// Service 12 has a fixed caption and service 15 takes its own from the message table; all the
// others share the English text.
const char* InputNumberCaption() {
    switch (g_serviceSettings.serviceType) {
        case 12: return "Insira o Numero";
        case 15: return GetMsgStr(msg_texts::kNpcInputPromptText);
        default: return "Input number ";
    }
}

}  // namespace

// Both input windows build their line here. It has to run before any command arrives, because the
// handlers use m_edit directly.
void UINpcEditDialogWnd::MakeEdit(int w, int maxLength, const char* text) {
    m_edit = AddInputLine(this, InputLineWidth(w), maxLength, text, true);
    AddInputOkButton(this, kInputOkFromBottom);
}

// The line starts as "0", so pressing OK at once answers 0 rather than being ignored as empty.
void UINpcEditDialogWnd::OnCreate(int w, int) { MakeEdit(w, kNumberMaxLength, "0"); }

void UINpcEditDialogWnd::OnDraw() { DrawInputBody(this, InputNumberCaption()); }

int UINpcEditDialogWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            // Every command is recorded, even an OK that the empty line then keeps from answering.
            RecordUIEvent(int(val1), int(val2), int(val3), int(val4));
            // Answer is virtual, so this one handler also serves the text window, which sends a
            // different message and deletes a different window.
            if (val1 == kIdOk && m_edit->GetTextLength() > 0) Answer();
            return 0;
        case MsgNo(NpcWindowMsg::kSetNpc): m_npcId = uint32_t(val1); return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UINpcEditDialogWnd::Answer() {
    // Digits past the 32-bit range read as its end rather than wrapping.
    g_uiMode.SendModeMsg(mode_msgs::kNpcNumberInput, m_npcId, ParseIntText(m_edit->GetText()), 0, 0);
    // Deletion comes last, after the NPC id and the typed number have been read from this window.
    g_windowMgr.DeleteWindow(window_ids::kNpcEditDialogWnd);
}

void UINpcTextEditDialogWnd::OnCreate(int w, int) { MakeEdit(w, kTextMaxLength, ""); }

void UINpcTextEditDialogWnd::OnDraw() { DrawInputBody(this, nullptr); }

int UINpcTextEditDialogWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                    intptr_t val4) {
    // Playback does not record what was typed, so a stand-in text answers.
    if (msg == kMsgCommand && g_uiReplay.IsReplayPlayback()) m_edit->SetText(kInputPlaybackText);
    // The replaced text is not empty, so a replayed OK passes the base's length test and reaches
    // Answer.
    return UINpcEditDialogWnd::SendMsg(sender, msg, val1, val2, val3, val4);
}

void UINpcTextEditDialogWnd::Answer() {
    const char* text = m_edit->GetText();
    // A refused text turns red and puts a red line in the chat. Nothing is sent and the window
    // stays open, so the player can change the text and press OK again.
    if (!g_uiText.IsTextClean(text)) {
        m_edit->SetTextColor(255, 0, 0);
        g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msg_texts::kInputRefusedWordMsg),
                             kInputRedChatLine, 0, 0);
        return;
    }
    g_uiMode.SendModeText(mode_msgs::kNpcTextInput, m_npcId, text, 0, 0);
    g_windowMgr.DeleteWindow(window_ids::kNpcTextEditDialogWnd);
}
