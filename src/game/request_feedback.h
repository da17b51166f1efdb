// The feedback a refused request gives: a chat line from the message table or a modal box.
#pragma once
#include <cstdint>

#include "core/msg_string_table.h"
#include "game/game_mode_ids.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

inline constexpr uint32_t kRequestRed = 0x0000FF;

inline void ChatLineOfText(const char* text, uint32_t colour, int kind = 0) {
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, text, colour, kind, 0);
}
inline void ChatLineInRed(int msgNumber, int kind = 0) {
    ChatLineOfText(GetMsgStr(msgNumber), kRequestRed, kind);
}
// The chat input is cleared first, as the item windows' refusals do.
inline void ClearChatAndLineInRed(int msgNumber) {
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrShowChat, 0, 0, 0, 0);
    ChatLineInRed(msgNumber);
}
inline void ModalBoxOf(int msgNumber) {
    g_windowMgr.ErrorMsg(GetMsgStr(msgNumber), 0, 1, 0, 0, "메시지", 280, 120);
}
