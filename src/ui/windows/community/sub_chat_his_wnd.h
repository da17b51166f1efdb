// A chat tab floating on its own, an entry of the chat layout's sub-window map under its index, and
// the two fixed panes (130, 131) that keep their place in the saved layout instead.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "context/chat_layout.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIChatHisBox;
class UIEditCtrl2;
class UIResizer;
struct WndInfo;

class UISubChatHisWnd : public UIFrameWnd {
public:
    static constexpr int kTitleHeight = 16, kBottomMargin = 15;
    static constexpr int kMinW = 280, kMaxW = 512, kMinH = 74, kMaxH = 384, kSizeStep = 32;

    UISubChatHisWnd();
    void OnCreate(int w, int h) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void Resize(int w, int h) override;
    void Move(int x, int y) override;
    void StoreInfo() override;
    bool HasCustomBackdrop(UIBackdrop* backdrop) override;
    void DrawBackdrop() override;
    void OnDraw() override;
    void LayoutButtons();
    // The entry of this window in the sub-window map, or null (the fixed panes have none).
    ChatTabInfo* Entry() const;

    UIChatHisBox* m_box = nullptr;
    WndInfo* m_savedRect = nullptr;
    UIResizer* m_grip = nullptr;
    UIBackdrop m_backdrop;
    UIBitmapButton* m_attachButton = nullptr;
    UIBitmapButton* m_filterButton = nullptr;
    UIBitmapButton* m_closeButton = nullptr;
    int32_t m_labelWidth = 71;
    int32_t m_index = -1;
    std::array<uint8_t, kChatLineKinds> m_flags{};
    std::string m_name;
    UIEditCtrl2* m_captionEdit = nullptr;

private:
    void SetName(const std::string& name);
    void FinishRename();
    void Close();
    void SnapSize(int w, int h);
    void AddLine(const char* text, uint32_t colour, const char* name);
    void PlaceBackdrop();
};

// The two toggle icons at the main chat window's bottom-right corner.
class UISubChatMiniWnd : public UIFrameWnd {
public:
    static constexpr int kIcons = 2, kIconW = 32, kIconH = 32;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
};
