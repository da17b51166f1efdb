// The chat room window (28): the room's history, its member list, an input line and the members'
// menu; the handlers fill it, and the player's actions go out as requests to the game mode.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/controls/chat_room_record.h"
#include "ui/frame_wnd.h"
#include "ui/menu_entry.h"

class UIBitmapButton;
class UIChatEditCtrl;
class UIChatHisBox2;
class UIMemberListBox;
class UIResizer;
class UIStaticText;
struct WndInfo;

// Member names in unsigned byte order.
struct ChatRoomNameOrder {
    bool operator()(const std::string& a, const std::string& b) const;
};

class UIChatRoomWnd : public UIFrameWnd {
public:
    static constexpr int kMinW = 280, kMinH = 120, kMaxW = 512, kMaxH = 384, kSizeStep = 32;
    static constexpr size_t kSpeakerNameBytes = 24;

    UIChatRoomWnd();
    ~UIChatRoomWnd() override = default;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // Kept on the screen after every move.
    void Move(int x, int y) override;
    void StoreInfo() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    void SaveChatLog();
    // The speaker a room line names: cut to whole characters within 24 bytes, empty for the player.
    static std::string SpeakerName(const std::string& text);

    ChatRoomRecord m_room;
    std::map<std::string, int32_t, ChatRoomNameOrder> m_members;  // 0 owner, 1 member
    std::vector<MenuEntry> m_menu;
    WndInfo* m_info = nullptr;
    std::string m_logFolder;  // the working folder at start; the logs go to its "Chat" folder

    UIResizer* m_grip = nullptr;
    UIChatEditCtrl* m_edit = nullptr;
    UIChatHisBox2* m_history = nullptr;
    UIMemberListBox* m_memberList = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    UIStaticText* m_titleLine = nullptr;

private:
    void SetRoom(const ChatRoomRecord& room);
    void ShowLine(const char* text, uint32_t colour);
    void AddMember(const std::string& name, int32_t role);
    void RelistMembers();
    void ResizeByGrip(int w, int h);
    void Layout();
    void SendTypedLine();
    // The selected member's name, empty without a selection.
    std::string SelectedName() const;
    void OpenMenu();
    void PickMenu(int position);
    void TakeLayout(WndInfo* info);
    void Restore(const uint8_t* bytes, size_t size);
};
