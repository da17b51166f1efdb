// The chat windows' stand-in faces, the chat line's road to the game and the whisper window's layout.
#include "ui/windows/community/chat_windows.h"

#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/slash_commands.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "ui/controls/chat_edit_ctrl.h"
#include "ui/rect_info.h"
#include "ui/ui_services.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kChatTalkTypeMsg = 42, kWhisperMsg = 11;
constexpr int kChatEditHeight = 16, kChatEditMargin = 4, kChatEditLeft = 110;
constexpr int kNameEditLeft = 6, kNameEditWidth = 90, kNameEditBytes = 24;
constexpr int kRoomSetMsg = 34, kRoomLineMsg = 37, kRoomClearMsg = 43, kRoomAddMsg = 44, kRoomRemoveMsg = 45,
              kRoomRoleMsg = 46;
constexpr int kPublicRoomMsg = 90, kPrivateRoomMsg = 89;

const char* TextOf(intptr_t value) {
    const char* text = reinterpret_cast<const char*>(value);
    return text ? text : "";
}

void DrawChatFrame(UIFrameWnd* window, const char* title) {
    const int top = window->DrawTitleBar(0, title, 0);
    if (window->m_h > top) window->DrawBody(top, 0, nullptr);
}

}  // namespace

void UINewChatWnd::OnDraw() { DrawChatFrame(this, ""); }

void UINewChatWnd::OnCreate(int w, int h) {
    const int top = h - kChatEditHeight - kChatEditMargin;
    m_chatEdit = new UIChatEditCtrl;
    m_chatEdit->Create(w - kChatEditLeft - kChatEditMargin, kChatEditHeight);
    m_chatEdit->Move(kChatEditLeft, top);
    AddChild(m_chatEdit);
    m_nameEdit = new UIWhisperEditCtrl;
    m_nameEdit->Create(kNameEditWidth, kChatEditHeight);
    m_nameEdit->Move(kNameEditLeft, top);
    m_nameEdit->SetMaxLength(kNameEditBytes);
    AddChild(m_nameEdit);
}

// With a whisper name a line that is no command goes to that name; otherwise the typed line becomes
// the talk type and arguments the command table makes of it, and what follows a command word is the
// chat input the talk type reads.
int UINewChatWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    const bool fromAnEdit = sender && (sender == m_chatEdit || sender == m_nameEdit);
    if (msg != kMsgEnter || !fromAnEdit) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // Enter in the name goes on as in the chat line, which takes the focus back.
    g_windowMgr.SetFocusEdit(m_chatEdit);
    const std::string line = m_chatEdit->GetText();
    if (line.empty()) return 0;
    m_chatEdit->PushHistory();
    const std::string name = m_nameEdit ? m_nameEdit->GetText() : std::string();
    if (!name.empty() && line.front() != '/') {
        g_windowMgr.m_chatText = line;
        g_uiServices.SendModeMsg(kWhisperMsg, reinterpret_cast<intptr_t>(name.c_str()), 0, 0, 0);
        return 0;
    }
    int talkType = 0;
    TalkArgs args;
    const int offset = g_clientContext.SlashCommands().ParseSlashCommand(line.c_str(), talkType, args.text);
    g_windowMgr.m_chatText = line.substr(std::min(line.size(), size_t(std::max(offset, 0))));
    g_uiServices.SendModeMsg(kChatTalkTypeMsg, talkType, reinterpret_cast<intptr_t>(&args), 0, 0);
    return 0;
}

int UIWhisperWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    if (msg != kMsgApplyLayout) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    if (const auto* info = reinterpret_cast<const WndInfo*>(val1)) UIWindow::Move(info->x, info->y);
    return 0;
}

void UIWhisperWnd::OnDraw() { DrawChatFrame(this, m_title.c_str()); }

void UISubChatHisWnd::OnDraw() { DrawChatFrame(this, ""); }

void UIChatRoomWnd::OnDraw() { DrawChatFrame(this, m_caption.c_str()); }

int UIChatRoomWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                           intptr_t val4) {
    const auto member = [this](intptr_t name) {
        return std::find_if(m_members.begin(), m_members.end(),
                            [name](const Member& m) { return m.name == TextOf(name); });
    };
    switch (msg) {
        case kRoomSetMsg:
            if (const auto* room = reinterpret_cast<const ChatRoomRecord*>(val1)) {
                m_room = *room;
                m_caption = FormatMsgText("%s%s (%d/%d)",
                                          {GetMsgStr(m_room.kind == 1 ? kPublicRoomMsg : kPrivateRoomMsg),
                                           m_room.title, m_room.current, m_room.maximum});
            }
            return 0;
        case kRoomLineMsg: m_lines.emplace_back(TextOf(val1)); return 0;
        case kRoomClearMsg: m_members.clear(); return 0;
        case kRoomAddMsg: m_members.push_back({TextOf(val1), int32_t(val2)}); return 0;
        case kRoomRemoveMsg:
            if (auto it = member(val1); it != m_members.end()) m_members.erase(it);
            return 0;
        case kRoomRoleMsg:
            if (auto it = member(val1); it != m_members.end()) it->role = int32_t(val2);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
