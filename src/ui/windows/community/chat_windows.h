// The chat windows the window manager talks to: the main chat window with its recent whisper
// names and input panel, the whisper windows, the numbered sub chat windows and the chat room.
#pragma once
#include <string>
#include <vector>

#include "ui/controls/actor_titles.h"
#include "ui/frame_wnd.h"

class UIChatEditCtrl;
class UIWhisperEditCtrl;

// Least stand-ins until the chat windows are built: they keep what the manager hands them and
// draw a titled frame.
class UINewChatWnd : public UIFrameWnd {
public:
    void SaveChatLogs() {}
    void OnDraw() override;
    // The chat line along the bottom; Enter in it hands the typed line to the game as a talk type.
    void OnCreate(int w, int h) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    UIChatEditCtrl* m_chatEdit = nullptr;  // a child
    // The whisper target's name, a child after the chat line: with a name in it a typed line that
    // is no command goes to that name.
    UIWhisperEditCtrl* m_nameEdit = nullptr;

    // The name box's list of recent whisper names and how many of them it shows.
    UIWindow* m_nameBox = nullptr;
    std::vector<std::string> m_whisperNames;
    int m_shownWhisperNames = 0;
    // The panel that holds the chat window's edit boxes.
    UIWindow* m_inputPanel = nullptr;
};

class UIWhisperWnd : public UIFrameWnd {
public:
    // 34: the layout record puts the window in its place.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void OnDraw() override;

    std::string m_name;
    std::string m_title;
};

class UISubChatHisWnd : public UIFrameWnd {
public:
    void OnDraw() override;

    int32_t m_index = 0;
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
