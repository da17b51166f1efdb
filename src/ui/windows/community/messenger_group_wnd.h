// The friend and party list window (id 34, opened on its saved page as 69): one name per row with the
// party members' HP gauges, the bottom action buttons, a context menu, and the friend options or party
// window kept beside it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "context/party_friends.h"
#include "ui/frame_wnd.h"
#include "ui/menu_entry.h"

class UIBitmapButton;
class UIPcGage;
class UIRadioBtn;
class UIResizer;
class UIScrollBar;
class UIStaticText;
struct WndInfo;

class UIMessengerGroupWnd : public UIFrameWnd {
public:
    enum Page { kFriendPage = 0, kPartyPage = 1 };
    static constexpr int kGauges = 40, kButtons = 10, kRowHeight = 23;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void StoreInfo() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Selects the row under (x, y) in the window; false when the selection did not change.
    bool HitTestRow(int x, int y);
    // The entry at a list position, null beyond the list.
    const FriendInfo* EntryAt(int position) const;
    const FriendInfo* Selected() const { return EntryAt(m_selected); }
    std::string TitleText() const;

    // Set by the lock button: the action buttons, double clicks and right clicks do nothing. It
    // outlives the window.
    static inline uint8_t s_restricted = 0;

    int32_t m_page = kPartyPage;
    std::vector<FriendInfo> m_list;
    int32_t m_firstRow = 0, m_visibleRows = 5, m_columns = 1;
    bool m_scrollable = false;
    int32_t m_selected = -1;
    std::vector<MenuEntry> m_menu;
    UIScrollBar* m_scrollBar = nullptr;
    std::array<UIRadioBtn*, 2> m_radios{};
    std::array<UIBitmapButton*, kButtons> m_buttons{};
    UIBitmapButton* m_closeButton = nullptr;
    UIResizer* m_grip = nullptr;
    UIStaticText* m_title = nullptr;
    std::array<UIPcGage*, kGauges> m_gauges{};
    WndInfo* m_info = nullptr;

private:
    void Refresh();
    void UpdateScrollBar();
    void LayoutGauges();
    int ScrollTo(int first);
    void ResizeByGrip(int w, int h);
    void SwitchPage(UIWindow* sender, int radio);
    int UpdateHp(uint32_t accountId, int hp, int maxHp);
    void SetPageToolTips();
    void PlaceCompanion();
    void PlaceBeside(int id);
    int CompanionId() const;
    // The gauge pair of an online entry whose character is on screen; false without one.
    bool EntryHp(const FriendInfo& entry, int* hp, int* maxHp) const;
    void RunCommand(int id, UIWindow* sender);
    void SwapLock(UIWindow* sender);
    void OpenMenu();
    void PickMenu(int position);
    void DrawRows();
    void PlacePartyButtons();
};
