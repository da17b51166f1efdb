// The chat room creation window (27) and the room settings window (30): title, password, public or
// private and the member limit, sent to the game mode as a room record.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/mode_msgs.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIEditCtrl;
class UIRadioBtn;
class UIStaticText;
struct ChatRoomRecord;

class UIChatRoomMakeWnd : public UIFrameWnd {
public:
    static constexpr int kMakeId = 27, kChangeId = 30;

    UIChatRoomMakeWnd();
    ~UIChatRoomMakeWnd() override = default;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    std::string m_caption;
    UIEditCtrl* m_titleEdit = nullptr;
    UIEditCtrl* m_passwordEdit = nullptr;
    UIRadioBtn* m_radios[2] = {};
    UIStaticText* m_limitLabel = nullptr;
    UIStaticText* m_typeLabel = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    int32_t m_privacy = 0;   // 0 public, 1 private
    int32_t m_openList = 0;  // 0 limits, 1 types
    int32_t m_limit = 20;
    int32_t m_type = 0;
    std::vector<std::string> m_limitLabels, m_typeLabels;
    std::vector<int32_t> m_limitValues, m_typeValues;

protected:
    // The window's own id and the request its OK sends.
    virtual int OwnId() const { return kMakeId; }
    virtual int Request() const { return mode_msgs::kMakeChatRoom; }
    void SelectRadio(int position);
    void Fill(const ChatRoomRecord& room);

private:
    void Submit();
    void OpenDropDown(int list);
    void Pick(int position);
};

class UIChatRoomChangeWnd : public UIChatRoomMakeWnd {
public:
    UIChatRoomChangeWnd();
    ~UIChatRoomChangeWnd() override = default;
    // 34 fills the window from the open room's record.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

protected:
    int OwnId() const override { return kChangeId; }
    int Request() const override { return mode_msgs::kChangeChatRoom; }
};
