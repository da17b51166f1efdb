// The window manager's messages from outside the windows: chat lines (kept while no chat window
// exists), the loading text, the chat room, the input-method candidates and whisper windows.
#include "context/window_ids.h"
#include "core/msg_string_table.h"
#include "ui/text_wrap.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/chat_room_msgs.h"
#include "ui/windows/community/chat_windows.h"
#include "ui/windows/community/ime_wnds.h"
#include "ui/windows/community/new_chat_msgs.h"
#include "ui/windows/login/loading_msgs.h"

namespace {

using enum window_mgr_msgs::UIMgrMsg;
constexpr uint32_t kChatLineWhite = 0xFFFFFF;
// WrapText gets this limit for text that has to wait for a chat window. kMaxPendingPieces counts
// the resulting pieces, not whole lines, so one long line can take several places.
constexpr int kPendingPieceBytes = 94;
constexpr size_t kMaxPendingPieces = 240;

const char* MgrTextOf(intptr_t value) { return reinterpret_cast<const char*>(value); }

}  // namespace

// What text and the three values hold depends on msg: chat lines and whispers read text as a
// character pointer, while other cases pass the raw number on. Only kMgrOpenWhisper can return
// something other than 0; a number without a case does nothing.
int UIWindowMgr::SendMsg(int msg, intptr_t text, intptr_t val1, intptr_t val2, intptr_t val3) {
    // A message for a window that does not exist is dropped here. Chat lines do not go this way,
    // because they have to wait for their window.
    const auto tell = [this](int id, int windowMsg, intptr_t v1, intptr_t v2 = 0, intptr_t v3 = 0,
                             intptr_t v4 = 0) {
        if (UIWindow* window = GetWindow(id)) window->SendMsg(nullptr, windowMsg, v1, v2, v3, v4);
    };
    switch (msg) {
        case kMgrChatLine:
        case kMgrOtherKindChatLine:
            ShowChatLine(msg == kMgrOtherKindChatLine, MgrTextOf(text), uint32_t(val1), val2, val3);
            break;
        case kMgrChatNotice: tell(window_ids::kChatWnd, MsgNo(NewChatMsg::kSetCount), text); break;
        case kMgrShowChat:
            // Shown in place, not made: making the chat window belongs to the key routing.
            if (UIWindow* chat = GetWindow(window_ids::kChatWnd)) {
                chat->SetShow(1);
                chat->SendMsg(nullptr, MsgNo(NewChatMsg::kShowOneLine), 0, 0, 0, 0);
            }
            break;
        case kMgrLoadingText: tell(window_ids::kLoadingWnd, MsgNo(LoadingWndMsg::kPercent), text); break;
        case kMgrChatRoomLine: tell(window_ids::kChatRoomWnd, MsgNo(ChatRoomMsg::kLine), text, val1); break;
        case kMgrSaveChatLogs:
            // The cast gives null both for a missing window and for one of another class, so
            // either way nothing is saved.
            if (auto* chat = dynamic_cast<UINewChatWnd*>(GetWindow(window_ids::kChatWnd)))
                chat->SaveChatLogs();
            break;
        case kMgrSaveChatRoomLog:
            if (auto* room = dynamic_cast<UIChatRoomWnd*>(GetWindow(window_ids::kChatRoomWnd)))
                room->SaveChatLog();
            break;
        case kMgrCandidates:
        case kMgrCandidatesAlias:
            // MakeWindow instead of GetWindow: candidates must appear even when their window is
            // not there yet.
            if (UIWindow* candidates = MakeWindow(window_ids::kCandidateWnd))
                candidates->SendMsg(nullptr, UICandidateWnd::kMsgCandidates, text, val1, 0, 0);
            break;
        case kMgrDeleteCandidates: DeleteWindow(window_ids::kCandidateWnd); break;
        case kMgrOpenWhisper: return OpenWhisperWnd(MgrTextOf(text), MgrTextOf(val1));
        default: break;
    }
    return 0;
}

void UIWindowMgr::ShowChatLine(bool secondKind, const char* text, uint32_t colour, intptr_t val2,
                               intptr_t val3) {
    // Lines hidden during playback are dropped before the queue, so they cannot turn up later when
    // a chat window appears.
    if (g_uiReplay.IsReplayPlayback() && !g_uiReplay.IsReplayChatShown()) return;
    if (!text) return;
    const std::string_view line(text);
    // The message table's "missing" texts; other spellings are real lines.
    if (line == "No Msg" || line == "NO MSG") return;
    // Colour 0 means that no colour was chosen, so pure black cannot be asked for with 0.
    if (colour == 0) colour = kChatLineWhite;
    if (UIWindow* chat = GetWindow(window_ids::kChatWnd)) {
        // The waiting lines go first, otherwise the new line would stand above older ones.
        FlushPendingChatLines();
        SendChatLine(*chat, secondKind ? NewChatMsg::kOtherKindLine : NewChatMsg::kLine, text, colour, val2,
                     val3);
        return;
    }
    std::vector<std::string> pieces;
    WrapText(text, pieces, kPendingPieceBytes);
    for (std::string& piece : pieces) {
        // Each piece carries the colour, kind and values of its line, so it can later be sent by
        // itself. The limit is checked after each push: with 239 pieces waiting, a line of three
        // pieces pushes out the two oldest.
        m_pendingChatLines.push_back({std::move(piece), colour, secondKind, val2, val3});
        // The oldest lines give way: the chat window shows the newest.
        if (m_pendingChatLines.size() > kMaxPendingPieces) m_pendingChatLines.pop_front();
    }
}

void UIWindowMgr::FlushPendingChatLines() {
    // Without a chat window the queue is left untouched for a later call.
    UIWindow* chat = GetWindow(window_ids::kChatWnd);
    if (!chat) return;
    std::deque<UIPendingChatLine> lines;
    // The queue is emptied before anything is sent, so a line queued during the sending neither
    // disturbs this loop nor gets cleared with the old ones.
    lines.swap(m_pendingChatLines);
    for (const UIPendingChatLine& line : lines)
        SendChatLine(*chat, line.secondKind ? NewChatMsg::kOtherKindLine : NewChatMsg::kLine,
                     line.text.c_str(), line.colour, line.val2, line.val3);
}
