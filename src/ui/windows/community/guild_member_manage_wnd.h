// The guild window's member page (61, tab 1): the members in a seven-column table, five rows at a
// time with the heads of those online; the master collects position changes and sends them with OK,
// and a menu offers a member's information, expelling, leaving and a party invitation.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/guild_info.h"
#include "ui/menu_entry.h"
#include "ui/windows/community/guild_wnd.h"

class UIBitmapButton;
class UIScrollBar;

// A position change the page collects before OK.
struct GuildMemberPosChange {
    int32_t accountId = 0, charId = 0, positionId = 0;
};

class UIGuildMemberManageWnd : public UIGuildWnd {
public:
    static constexpr int kRows = 5, kRowHeight = 35, kFirstRowTop = 81;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    int GetTabIndex() override { return 1; }

    // The list index of the member under the page point, -1 for none.
    int HitTestRow(int x, int y) const;
    void UpdateScrollBar();
    // The job's name as the page shows it: on some services chosen by the member's sex.
    static std::string JobDisplayName(int32_t job, int32_t sex);

    UIStaticText* m_memoTexts[kRows] = {};
    UIStaticText* m_nameTexts[kRows] = {};
    UIStaticText* m_positionTexts[kRows] = {};
    UIStaticText* m_jobTexts[kRows] = {};
    UIBitmapButton* m_positionButtons[kRows] = {};  // the master's only
    UIScrollBar* m_scrollBar = nullptr;
    UIBitmapButton* m_okButton = nullptr;
    std::vector<MenuEntry> m_menu;
    int32_t m_top = 0;
    int32_t m_selected = 10;
    int32_t m_perRow = 1;
    int32_t m_visibleRows = kRows;
    bool m_scrollable = false;
    std::vector<GuildMemberInfo> m_members;
    std::map<int32_t, GuildMemberPosChange> m_pending;  // by character id

private:
    // The selected member in the page's list, or null.
    const GuildMemberInfo* Selected() const;
    int ScrollTo(int top);
    void PlaceOkButton();
    void OpenPositionPopup(UIWindow* button);
    void PickPosition(int32_t positionId);
    void SendChanges();
    void OpenMenu();
    void PickMenu(int index);
    void Refresh();
    void DrawRow(const GuildMemberInfo& member, int index, int row);
    void DrawHead(const GuildMemberInfo& member, int y);
};
