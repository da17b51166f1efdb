// The chat windows the window manager talks to: the main chat window with its recent whisper
// names and input panel, the whisper windows, the numbered sub chat windows and the chat room.
#pragma once
#include <string>
#include <vector>

#include "ui/controls/actor_titles.h"
#include "ui/frame_wnd.h"
#include "ui/windows/community/new_chat_wnd.h"
#include "ui/windows/community/sub_chat_his_wnd.h"

class UIWhisperWnd : public UIFrameWnd {
public:
    // 34: the layout record puts the window in its place.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void OnDraw() override;

    std::string m_name;
    std::string m_title;
};

// Least stand-in until the chat room window is built: it keeps the room with its caption (34), the
// members (43 empties them, 44 adds, 45 removes and 46 changes a role) and its lines (37).
class UIChatRoomWnd : public UIFrameWnd {
public:
    struct Member {
        std::string name;
        int32_t role = 0;
    };
    void SaveChatLog() {}
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    ChatRoomRecord m_room;
    std::string m_caption;
    std::vector<Member> m_members;
    std::vector<std::string> m_lines;
};
