// The main chat window's messages: chat lines into the tabs, the typed line to the game, the
// line-count steps and the whisper-name and talk-target pop-ups.
#include <algorithm>

#include "context/chat_layout.h"
#include "context/chat_macros.h"
#include "context/client_context.h"
#include "context/player_name.h"
#include "context/slash_commands.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/service_settings.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/controls/chat_his_box.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/tab_control.h"
#include "ui/text_markup.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"
#include "ui/windows/community/new_chat_msgs.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/dialogs/combo_box_wnd.h"

namespace {

// Takes the messages sent to the main chat window and turns them into chat lines, sent text, line
// counts and pop-ups. SendMsg is the entry: its first switch answers messages by number, and only
// commands go on to the second switch, which goes by control id. Incoming lines pass through
// AddChatLine to each tab and sub-window whose filter shows their kind, while typed lines leave
// through SendTypedLine to the current game mode. The whisper-name and talk-target lists share one
// pop-up window, so m_popupMode must be set when one opens for PickFromPopup to read the chosen
// row rightly. Every change of the line count ends in SetLineCount.
constexpr int kIdSend = 143, kIdFilter = 152, kIdLineStep = 171, kIdNameList = 184, kIdTalkTarget = 197,
              kIdSelectName = 306, kIdOpenHistory = 316, kIdDetach = 317, kIdCloseTab = 161, kIdNewTab = 333;
constexpr int kMsgEnglishOnly = 190, kMsgNoWhisperNames = 192, kMsgToAll = 85, kMsgToParty = 86,
              kMsgToGuild = 437;
constexpr uint32_t kRedLineColour = 0x0000FF;
constexpr int kPieceBytes = 94;
constexpr size_t kSpeakerNameBytes = 24;
// With rows of 16 pixels, the name list shows at most five rows and the talk-target list exactly
// three.
constexpr int kPopupWidth = 112, kPopupRow = 16, kPopupMaxHeight = 80, kTalkPopupHeight = 48;

const char* TextArg(intptr_t value) {
    const char* text = reinterpret_cast<const char*>(value);
    return text ? text : "";
}

// The display pieces of a line: at most 94 bytes each, never ending inside a double-byte character,
// and broken after the last space of a piece where it has one.
std::vector<std::string> ChatPieces(std::string_view rest) {
    std::vector<std::string> pieces;
    while (rest.size() > size_t(kPieceBytes)) {
        std::string_view head = ShortenText(rest, kPieceBytes);
        const size_t space = head.find_last_of(' ');
        // A space at the very start is no break point, as it would make a piece of one blank. With
        // the last space at byte 80, a line of 100 bytes gives pieces of 81 and 19 bytes.
        if (space != std::string_view::npos && space > 0) head = head.substr(0, space + 1);
        pieces.emplace_back(head);
        // The rest loses exactly the bytes the piece took, so the pieces joined together give the
        // whole line again.
        rest.remove_prefix(head.size());
    }
    if (!rest.empty()) pieces.emplace_back(rest);
    return pieces;
}

void ChatLine(int msgId) {
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, GetMsgStr(msgId), kRedLineColour, 0, 0);
}

UIWindow* NewPopup(UIWindow* owner) {
    // Both lists use the same window id, so an open one is deleted before the new one is made.
    // Callers must test the result for null.
    g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
    UIWindow* popup = g_windowMgr.MakeWindow(window_ids::kComboBoxWnd);
    if (auto* combo = dynamic_cast<UIComboBoxWnd*>(popup)) combo->SetOwner(owner);
    return popup;
}

void AddPopupItem(UIWindow* popup, const char* text) { popup->SendText(nullptr, kCtlAddRow, text, 0, 0, 0); }

// Call it after the rows are added, since it selects one of them. The popup must not be null.
void ShowPopup(UIWindow* popup, int selected, int height, int x, int y) {
    popup->SendMsg(nullptr, kCtlSelectRow, selected, 0, 0, 0);
    popup->Resize(kPopupWidth, height);
    popup->SendMsg(nullptr, kCtlSetTarget, window_ids::kChatWnd, 0, 0, 0);
    popup->Move(x, y);
}

}  // namespace

int UINewChatWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    // During a replay with its chat hidden, the window swallows every message, commands included.
    if (g_uiReplay.IsReplayPlayback() && !g_uiReplay.IsReplayChatShown()) return 1;
    switch (msg) {
        case MsgNo(NewChatMsg::kStep):
            // A first value of 0 means grow, any other value shrink; with the history closed
            // nothing happens.
            if (IsHistoryOpen()) StepLineCount(val1 == 0);
            return 0;
        case kMsgPageUp:
        case kMsgPageDown:
            // The index is checked because the current tab may have no box, and a box may have no
            // scroll bar.
            if (m_currentTab >= 0 && m_currentTab < int(m_boxes.size()) &&
                m_boxes[size_t(m_currentTab)]->m_vScroll)
                m_boxes[size_t(m_currentTab)]->SendMsg(this, msg == kMsgPageUp ? kCtlPageUpV : kCtlPageDownV,
                                                       0, 0, 0, 0);
            return 0;
        // The only message that leaves this switch for the command switch below.
        case kMsgCommand: break;
        case kCtlResizing:
            if (val1 == 2 && IsHistoryOpen()) ResizeByTopEdge(int(val3));
            return 0;
        case MsgNo(NewChatMsg::kSetCount): SetLineCount(int(val1)); return 0;
        case MsgNo(NewChatMsg::kShowOneLine):
            // Opens a single line only if none are shown, so a larger count is kept.
            if (IsHistoryOpen() && m_state == 0) SetLineCount(1);
            return 0;
        case kCtlTabChosen: SelectTab(int(val1)); return 0;
        case kCtlDrawStarting:
            // From the tab strip, the values carry a caption, a tab index and a width. From any
            // other sender they are not read, and the history area is cleared.
            if (sender && sender == m_tabStrip)
                RenameTab(reinterpret_cast<const char*>(val1), int(val2), int(val3));
            else
                ClearHistoryArea();
            return 0;
        case MsgNo(NewChatMsg::kDetach): DetachTab(sender, int(val1)); return 0;
        case MsgNo(NewChatMsg::kAttach): AttachSubWnd(sender); return 0;
        case kMsgApplyLayout: RestoreLayout(); return 0;
        case MsgNo(NewChatMsg::kLine):
            AddChatLine(reinterpret_cast<const char*>(val1), uint32_t(val2), int(val3),
                        reinterpret_cast<const char*>(val4));
            return 0;
        case MsgNo(NewChatMsg::kPick): PickFromPopup(int(val1)); return 0;
        case MsgNo(NewChatMsg::kFocusChat): g_windowMgr.SetFocusEdit(m_chatEdit); return 0;
        case MsgNo(NewChatMsg::kForgetName): RemoveWhisperName(TextArg(val1)); return 0;
        // Answered here so that it does not reach the frame window.
        case MsgNo(NewChatMsg::kOtherKindLine): return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
    switch (val1) {
        case kIdSend: SendTypedLine(); break;
        case kIdFilter:
            if (UIWindow* filter = g_windowMgr.MakeWindow(window_ids::kBattleMsgOptionWnd))
                filter->SendMsg(this, kMsgCommand, kIdFilter, m_currentTab, 1, 0);
            break;
        // The value 0 means grow, so the button only steps upwards, and past 13 lines it comes
        // round to 0.
        case kIdLineStep: SendMsg(this, MsgNo(NewChatMsg::kStep), 0, 0, 0, 0); break;
        case kIdNameList: OpenWhisperNames(); break;
        case kIdTalkTarget: OpenTalkTargets(); break;
        case kIdSelectName: g_windowMgr.SelectOrAddListText(TextArg(val2)); break;
        case kIdOpenHistory: SetHistoryOpen(1); break;
        case kIdDetach: SendMsg(this, MsgNo(NewChatMsg::kDetach), m_currentTab, 0, 0, 0); break;
        case kIdCloseTab: CloseTab(); break;
        case kIdNewTab: NewTab(); break;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
    return 0;
}

// Public, party and guild lines arrive as "name : text"; the speaker name holds at most 24 bytes.
void UINewChatWnd::AddChatLine(const char* raw, uint32_t colour, int kind, const char* given) {
    if (!raw) return;
    const std::string text = raw;
    std::string name = given ? given : "";
    if (kind == 1 || kind == 3 || kind == 4) {
        // "Ann : hello" has the separator at 3, which gives the speaker "Ann". Without a
        // separator, or with one at the very start, the given name stays.
        const size_t p = text.find(" :");
        if (p != std::string::npos && p > 0) name = text.substr(0, p);
    }
    // Services 10 and 15 drop the whole line when the name is too long; elsewhere the name is cut
    // and the line is shown.
    if (name.size() > kSpeakerNameBytes) {
        const int service = g_serviceSettings.serviceType;
        if (service == 10 || service == 15) return;
        name = std::string(ShortenText(name, kSpeakerNameBytes));
    }
    // The player's own lines carry an empty name.
    if (name == g_clientContext.PlayerName().GetPlayerName()) name.clear();
    const std::vector<std::string> pieces = ChatPieces(StripColorCodes(text));
    // Red lines of kind 0 go to all tabs and sub-windows, whatever their filters say.
    const bool everyTab = kind == kChatLineEveryTab || (kind == 0 && colour == kRedLineColour);
    CChatLayout& layout = g_clientContext.ChatLayout();
    size_t position = 0;
    for (const auto& [key, tab] : layout.m_tabs) {
        // The position advances before any tab is skipped; otherwise a filtered tab would shift
        // the later lines into the wrong boxes.
        const size_t at = position++;
        if (!(everyTab || tab.Shows(kind)) || at >= m_boxes.size()) continue;
        UIChatHisBox* box = m_boxes[at];
        // The record keeps the full text with its colour codes, while the shown pieces are cut
        // from the stripped text.
        box->AddRecord(text, colour, name);
        for (const std::string& piece : pieces) box->AddLine(piece, colour, name);
    }
    for (const auto& [key, sub] : layout.m_subWnds) {
        if (!(everyTab || sub.Shows(kind))) continue;
        // A sub-window in the layout may have no window at the moment, and is then passed over.
        const auto it = g_windowMgr.m_subChatWnds.find(key);
        // The sub-window gets the raw line and not the pieces. The name pointer belongs to a local
        // string, so it is valid only during this call.
        if (it != g_windowMgr.m_subChatWnds.end())
            it->second->SendText(this, MsgNo(NewChatMsg::kLine), raw, colour,
                                 reinterpret_cast<intptr_t>(name.c_str()), 0);
    }
}

void UINewChatWnd::SendTypedLine() {
    UIWindowMgr& mgr = g_windowMgr;
    // A closed input row sends nothing, except where the chat mode cannot change and the row
    // counts as open.
    if (!mgr.m_isChatInputActive && mgr.m_bCanSetChatMode) return;
    if (!m_chatEdit) return;
    const std::string line = m_chatEdit->GetText();
    // Comes before the checks below, so refused lines are pushed to the history too.
    m_chatEdit->PushHistory();
    m_focusEdit = m_chatEdit;
    mgr.SetFocusEdit(m_chatEdit);
    // An empty line still moved the focus to the chat edit, and does no more than that.
    if (line.empty()) return;
    // Service 1 accepts only bytes below 0x80. The cast matters because a plain char may be
    // negative, and the comparison would then fail.
    if (g_serviceSettings.serviceType == 1 &&
        std::any_of(line.begin(), line.end(), [](char c) { return uint8_t(c) >= 0x80; })) {
        ChatLine(kMsgEnglishOnly);
        return;
    }
    const std::string name = m_nameEdit ? m_nameEdit->GetText() : std::string();
    if (!name.empty() && line.front() != '/') {
        // The text travels in m_chatText and only the name in the message, so it must be set
        // before the send.
        mgr.m_chatText = line;
        g_uiMode.SendModeText(mode_msgs::kWhisper, name.c_str(), 0, 0, 0);
        return;
    }
    // A line taken as an emotion macro ends here and is not sent as talk.
    if (g_clientContext.ChatMacros().ReqEmotionByMsgStr(line.c_str())) return;
    int talkType = 0;
    TalkArgs args;
    const int index = g_clientContext.SlashCommands().ParseSlashCommand(line.c_str(), talkType, args.text);
    // The index is where the text to send begins, and -1 leaves m_chatText as it was. It is kept
    // within the line because substr throws beyond the end: index 9 in a line of 5 bytes gives an
    // empty text.
    if (index != -1) mgr.m_chatText = line.substr(std::min(line.size(), size_t(std::max(index, 0))));
    // Sent whatever the parser returned. The arguments live on the stack, so the pointer holds
    // only during the call.
    g_uiMode.SendModeMsg(mode_msgs::kTalkType, talkType, reinterpret_cast<intptr_t>(&args), 0, 0);
}

void UINewChatWnd::OpenWhisperNames() {
    m_popupMode = 0;
    if (m_whisperNames.empty()) {
        g_windowMgr.DeleteWindow(window_ids::kComboBoxWnd);
        g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
        ChatLine(kMsgNoWhisperNames);
        return;
    }
    UIWindow* popup = NewPopup(this);
    if (!popup) return;
    for (const std::string& name : m_whisperNames) AddPopupItem(popup, name.c_str());
    // The blank last row stands for no name; its index equals the count of names.
    AddPopupItem(popup, "");
    // Three names and the blank row need 64 pixels; from four names on the height stays at 80.
    const int height = std::min(kPopupRow * (int(m_whisperNames.size()) + 1), kPopupMaxHeight);
    ShowPopup(popup, m_shownWhisperNames, height, m_x + 1, m_y + m_h - kInputRowHeight - height + 1);
}

void UINewChatWnd::OpenTalkTargets() {
    m_popupMode = 1;
    UIWindow* popup = NewPopup(this);
    if (!popup) return;
    // The order of the rows gives the value of chatTarget: 0 all, 1 party, 2 guild.
    for (int text : {kMsgToAll, kMsgToParty, kMsgToGuild}) AddPopupItem(popup, GetMsgStr(text));
    ShowPopup(popup, g_windowMgr.m_keyContext.chatTarget, kTalkPopupHeight, m_x + m_w - 115 + 1,
              m_y + m_h - kInputRowHeight - 47);
}

void UINewChatWnd::PickFromPopup(int index) {
    if (m_popupMode == 0) {
        const int count = int(m_whisperNames.size());
        // An index equal to the count is valid, as it is the blank row.
        if (index < 0 || index > count) return;
        if (m_nameEdit) m_nameEdit->SetText(index == count ? "" : m_whisperNames[size_t(index)].c_str());
        m_shownWhisperNames = index;
        g_windowMgr.SetFocusEdit(m_nameEdit);
        // The second call leaves the keys with the chat edit, ready for typing the whisper.
        g_windowMgr.SetFocusEdit(m_chatEdit);
        return;
    }
    g_windowMgr.m_keyContext.chatTarget = index;
    if (m_chatEdit) {
        // The text colour shows the target: black for all, purple for party, teal for guild.
        if (index == 0) m_chatEdit->SetTextColor(0, 0, 0);
        if (index == 1) m_chatEdit->SetTextColor(128, 0, 128);
        if (index == 2) m_chatEdit->SetTextColor(0, 128, 128);
    }
    Invalidate();
}

void UINewChatWnd::RemoveWhisperName(const char* name) {
    // Compares text with text, so the name must not be null; SendMsg passes it through TextArg for
    // that.
    const auto it = std::find(m_whisperNames.begin(), m_whisperNames.end(), name);
    if (it == m_whisperNames.end()) return;
    const int at = int(it - m_whisperNames.begin());
    m_whisperNames.erase(it);
    // Removing the chosen name selects the blank row, and a choice further down moves up by one.
    // With four names and none chosen, 4 becomes 3, which again equals the count.
    if (m_shownWhisperNames == at)
        m_shownWhisperNames = int(m_whisperNames.size());
    else if (m_shownWhisperNames > at)
        --m_shownWhisperNames;
}

// Grow: 0, 1, 4, 7, 10, 13, 0; shrink: 0, 15, 13, 10, 7, 4, 1, 0.
void UINewChatWnd::StepLineCount(int grow) {
    const int step = grow ? 1 : -1, count = m_state;
    const int target = count == 0 ? step : count + 3 * step;
    // Rounds to the steps 1, 4, 7, 10 and 13: shrinking from 15 gives target 12 and count 13.
    // Growing from 13 asks for 16, which SetLineCount wraps to 0.
    if (target > 0)
        SetLineCount(3 * (target / 3) + 1);
    else
        SetLineCount(count == 0 && !grow ? kMaxLineCount : 0);
}

void UINewChatWnd::ResizeByTopEdge(int height) {
    // The floor is 72 pixels, the least height for one line.
    const int floor = kTabStripHeight + 56;
    if (height < floor) {
        if (m_state != 0) SetLineCount(0);
        return;
    }
    // Each further 14 pixels add a line: 130 gives 58 / 14 + 1 = 5. The limit is needed because
    // SetLineCount would turn 16 into 0 and close the history in the middle of a drag.
    const int count = std::min((height - floor) / kLineHeight + 1, kMaxLineCount);
    // An unchanged count is skipped, which spares a full layout for each small mouse step.
    if (count != m_state) SetLineCount(count);
}

void UINewChatWnd::RestoreLayout() {
    UIRectInfo& info = g_windowMgr.m_rectInfo;
    const int sw = g_windowMgr.GetScreenWidth(), sh = g_windowMgr.GetScreenHeight();
    // A stored place that would put the window partly off the screen, as after a change to a
    // smaller screen, is replaced by the bottom left corner.
    if (info.m_chatWndX < 0 || info.m_chatWndY < 0 || info.m_chatWndX > sw - m_w ||
        info.m_chatWndY > sh - m_h)
        info.m_chatWndX = 0, info.m_chatWndY = sh - m_h;
    // The position must be set first, because SetLineCount keeps the bottom edge it finds. This
    // base call leaves the backdrop and the mini window alone; the last Move brings both up to
    // date, even if SetLineCount returned early.
    UIWindow::Move(info.m_chatWndX, info.m_chatWndY);
    SetLineCount(info.m_chatWndStatus);
    Move(m_x, m_y);
}
