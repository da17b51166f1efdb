// The NPC talk window: paging the server's talk, the answer buttons and the 300 ms answer guard,
// the saved place, and the replay state of its page.
#include "ui/windows/dialogs/say_dialog_wnd.h"

#include <algorithm>
#include <string>

#include "core/mode_msgs.h"
#include "core/tagged_records.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/text_viewer.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_answer_guard.h"
#include "ui/windows/dialogs/npc_window_parts.h"
#include "ui/windows/dialogs/say_dialog_msgs.h"

namespace {

// Shows an NPC's talk page by page and sends the player's answers back to the mode. Incoming
// messages add text and choose which button is offered and which mode message it will send; a
// click or Enter then arrives as a command and sends that message with the NPC's id. An answer
// does not clear the page at once but marks it, and the next text to arrive clears it. The text
// rows and that mark can also be saved to a tagged block and restored for a replay.
constexpr int kAnswerButtonId = 177;
constexpr int kTextLeft = 10, kTextTop = 10, kTextMarginW = 20, kTextMarginH = 40;
constexpr int kButtonRowAbove = 24, kButtonGap = 4;
constexpr char kButtonFolder[] = "유저인터페이스\\";

constexpr uint16_t kSayOpen = 22500, kSayClose = 22501, kSayLine = 22503, kSayNewPage = 22504;

}  // namespace

void UISayDialogWnd::OnCreate(int w, int h) {
    m_textView = new UITextViewer;
    // The view is 20 narrower and 40 lower than the window: 280 by 180 leaves it 260 by 140, with
    // the button row below.
    m_textView->Setup(kTextLeft, kTextTop, w - kTextMarginW, h - kTextMarginH, 0);
    AddChild(m_textView);
    m_npcId = 0;
    m_newPage = 0;
    // The default id means no answer: OnCommand returns on it, so Enter does nothing until a
    // button is offered.
    m_okId = kDefaultWindowId;
}

void UISayDialogWnd::Resize(int w, int h) {
    UIFrameWnd::Resize(w, h);
    // A resize may come before OnCreate has made the view.
    if (m_textView) m_textView->Resize(w - kTextMarginW, h - kTextMarginH);
}

void UISayDialogWnd::StoreInfo() { StoreWindowRect(*this, m_info); }

// The item window's body over the whole window.
void UISayDialogWnd::OnDraw() { DrawSysBox(0, 0, 0, 0); }

int UISayDialogWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                            intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1), val2, val3, val4); return 0;
        case kMsgArrowUp:
        case kMsgArrowDown: return m_textView->SendMsg(this, msg, 0, 0, 0, 0);
        case MsgNo(SayDialogMsg::kNextPage):
            ShowAnswerButton(kAnswerButtonId, mode_msgs::kNpcNext, "btn_next");
            return 0;
        case MsgNo(SayDialogMsg::kAddText):
            AddText(reinterpret_cast<const char*>(val1), uint32_t(val2), int(val3));
            return 0;
        case MsgNo(SayDialogMsg::kRemoveAnswer):
            // Enter must lose its answer together with the button, or it could still answer a page
            // that has none.
            m_okId = kDefaultWindowId;
            RemoveButton(kAnswerButtonId);
            Invalidate();
            return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case MsgNo(SayDialogMsg::kClosePage):
            // The button itself keeps id 177; only Enter uses the close id. A click therefore
            // passes the answer guard in OnCommand, while Enter takes the direct branch and sends
            // the close id.
            ShowAnswerButton(kIdCloseButton, mode_msgs::kEndNpcTalk, "btn_close");
            return 0;
        case MsgNo(SayDialogMsg::kClear): m_textView->Clear(); return 0;
        case MsgNo(SayDialogMsg::kSetAnswer): m_answerMsg = int32_t(val1); return 0;
        case MsgNo(SayDialogMsg::kAddButton):
            AddButton(int(val1), reinterpret_cast<const char*>(val2));
            return 0;
        case MsgNo(SayDialogMsg::kRemoveButton): RemoveButton(int(val1)); return 0;
        case kMsgApplyReplayState:
            if (val1 && val2 > 0) RestoreReplayState(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UISayDialogWnd::OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t replayAnswer) {
    // Recorded before any early return, with the answer message as the fourth value. Playback
    // hands that value back as replayAnswer, so the replayed command sends what was sent then,
    // whatever m_answerMsg holds now.
    RecordUIEvent(id, int(val2), int(val3), m_answerMsg);
    if (g_uiReplay.IsReplayPlayback()) m_answerMsg = int32_t(replayAnswer);
    if (id == kDefaultWindowId) return;
    // Buttons with other ids send their id at once, with no guard, and leave the page and its
    // buttons as they are.
    if (id != kAnswerButtonId) {
        g_uiMode.SendModeMsg(m_answerMsg, m_npcId, id, 0, 0);
        return;
    }
    // A refused answer is dropped whole: nothing is sent, and the button stays for another try.
    if (!TakeNpcAnswer()) return;
    g_uiMode.SendModeMsg(m_answerMsg, m_npcId, kAnswerButtonId, 0, 0);
    // The old text stays readable until AddText brings the next page. Removing the button right
    // away keeps the same page from being answered twice.
    m_newPage = 1;
    SendMsg(this, MsgNo(SayDialogMsg::kRemoveAnswer), 0, 0, 0, 0);
}

void UISayDialogWnd::AddText(const char* text, uint32_t npcId, int lineWidth) {
    if (text) {
        // Only the first text after an answer clears the view; the lines that follow are added to
        // the same page.
        if (m_newPage) {
            m_textView->Clear();
            m_newPage = 0;
        }
        // Flag 1: a carriage return in the text starts a new line.
        m_textView->SendText(this, kCtlAppendText, text, lineWidth, 1, 0);
    }
    // The NPC id is taken even when the text is null, so later answers go to the latest speaker.
    m_npcId = npcId;
}

// A next or close page: Enter answers as okId, every answer sends answerMsg.
void UISayDialogWnd::ShowAnswerButton(int okId, int answerMsg, const char* name) {
    m_okId = okId;
    m_answerMsg = answerMsg;
    AddButton(kAnswerButtonId, name);
    Invalidate();
}

void UISayDialogWnd::AddButton(int id, const char* name) {
    if (!name) return;
    // Right-aligned in one row: each new button stands left of the ones already there.
    const int right = m_buttons.empty() ? m_w : m_buttons.back()->m_x;
    const std::string base = std::string(kButtonFolder) + name;
    // The width comes with the pictures, so x stays 0 until the Move below can use it.
    UIBitmapButton* button = AddBitmapButton(this, base, id, 0, m_h - kButtonRowAbove);
    button->Move(right - kButtonGap - button->m_w, m_h - kButtonRowAbove);
    m_buttons.push_back(button);
}

void UISayDialogWnd::RemoveButton(int id) {
    const auto it = std::find_if(m_buttons.begin(), m_buttons.end(),
                                 [id](const UIBitmapButton* button) { return button->m_id == id; });
    // Removing an id that is not there does nothing, so callers need not check first.
    if (it == m_buttons.end()) return;
    // The press that removes it may still run in the button, so it goes with the manager's queue.
    (*it)->Move(m_w, m_h);
    g_windowMgr.RemoveWindow(*it);
    // The pointer leaves the row at once, so the next AddButton does not line up against a button
    // about to go. The remaining buttons are not moved.
    m_buttons.erase(it);
}

void UISayDialogWnd::ApplyLayout(WndInfo* info) { m_info = ApplyWindowRecord(*this, info); }

// The block holds one record per row of the view, then the flag, between an open and a close tag.
// Buttons, NPC id and answer message are not part of it.
std::vector<uint8_t> UISayDialogWnd::GetReplayState() {
    std::vector<uint8_t> out;
    AppendTagged(out, kSayOpen);
    for (const std::string& line : m_textView->m_rows)
        AppendTagged(out, kSayLine, std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    std::vector<uint8_t> flag;
    AppendU32(flag, uint32_t(m_newPage));
    // The flag must follow the lines. Restoring adds each line through AddText, which clears the
    // page and resets the flag when it is set; read first, a saved 1 would be used up by the first
    // line.
    AppendTagged(out, kSayNewPage, flag);
    AppendTagged(out, kSayClose);
    return out;
}

void UISayDialogWnd::RestoreReplayState(const uint8_t* block, size_t size) {
    WalkTaggedBlock(std::span(block, size), kSayOpen, kSayClose, [this](const TaggedRecord& record) {
        if (record.tag == kSayLine) {
            char line[kRestoredTextBuffer];
            CopyRecordText(record.payload, line);
            // Lines take the same path as live text, so a page already marked as answered is
            // cleared before the first restored line.
            SendText(this, MsgNo(SayDialogMsg::kAddText), line, 0, 0, 0);
        } else if (record.tag == kSayNewPage) {
            m_newPage = int32_t(TaggedU32(record.payload, 0));
        }
    });
}
