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

// A position change the page collects before OK.
struct GuildMemberPosChange {
    int32_t accountId = 0, charId = 0, positionId = 0;
};

class UIGuildMemberManageWnd : public UIGuildListWnd {
public:
    static constexpr int kRows = 5, kRowHeight = 35, kFirstRowTop = 81;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    int GetTabIndex() override { return 1; }

    // The list index of the member under the page point, -1 for none.
    int HitTestRow(int x, int y) const;
    // The job's name as the page shows it: on some services chosen by the member's sex.
    static std::string JobDisplayName(int32_t job, int32_t sex);

    UIStaticText* m_memoTexts[kRows] = {};
    UIStaticText* m_nameTexts[kRows] = {};
    UIStaticText* m_positionTexts[kRows] = {};
    UIStaticText* m_jobTexts[kRows] = {};
    UIBitmapButton* m_positionButtons[kRows] = {};  // the master's only
    UIBitmapButton* m_okButton = nullptr;
    std::vector<MenuEntry> m_menu;
    int32_t m_selected = 10;
    std::vector<GuildMemberInfo> m_members;
    std::map<int32_t, GuildMemberPosChange> m_pending;  // by character id

private:
    int ListCount() const override { return int(m_members.size()); }
    // The selected member in the page's list, or null.
    const GuildMemberInfo* Selected() const;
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
