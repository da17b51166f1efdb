// The chat windows the window manager talks to: the main chat window with its recent whisper
// names and input panel, the whisper windows, the numbered sub chat windows and the chat room.
#pragma once
#include <string>
#include <vector>

#include "ui/frame_wnd.h"
#include "ui/windows/community/chat_room_wnd.h"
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
