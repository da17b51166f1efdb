// The chat windows' stand-in faces and the whisper window's layout.
#include "ui/windows/community/chat_windows.h"

#include <algorithm>
#include <string>

#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "ui/rect_info.h"

namespace {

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

int UIWhisperWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                          intptr_t val4) {
    if (msg != kMsgApplyLayout) return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    if (const auto* info = reinterpret_cast<const WndInfo*>(val1)) UIWindow::Move(info->x, info->y);
    return 0;
}

void UIWhisperWnd::OnDraw() { DrawChatFrame(this, m_title.c_str()); }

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
