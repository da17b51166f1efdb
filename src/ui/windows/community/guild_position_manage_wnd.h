// The guild window's position page (62, tab 2): the positions with rank, name, the join and punish
// rights and the tribute, eleven rows at a time; the master edits them in place and sends the
// collected changes with OK, everyone else reads them.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "data/guild_info.h"
#include "ui/windows/community/guild_wnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrlVarId;

class UIGuildPositionManageWnd : public UIGuildListWnd {
public:
    static constexpr int kRows = 11, kRowHeight = 19, kFirstRowTop = 65;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // Every redraw request takes the focus from the edits, so an edit keeps only what Enter sent.
    void Invalidate() override;
    int GetTabIndex() override { return 2; }

    // The page's position at the list index, or null.
    GuildPositionInfo* GetPositionAt(int index);
    // The list index of the position under the page point, -1 for none.
    int HitTestRow(int x, int y) const;

    UICheckBox* m_joinBoxes[kRows] = {};    // the master's only
    UICheckBox* m_punishBoxes[kRows] = {};  // the master's only
    UIEditCtrlVarId* m_percentEdits[kRows] = {};
    UIEditCtrlVarId* m_nameEdits[kRows] = {};
    UIStaticText* m_percentTexts[kRows] = {};  // everyone else's
    UIStaticText* m_nameTexts[kRows] = {};
    UIBitmapButton* m_okButton = nullptr;
    int32_t m_selected = 0;
    std::vector<GuildPositionInfo> m_positions;
    std::map<int32_t, GuildPositionInfo> m_pending;  // by position id

private:
    int ListCount() const override { return int(m_positions.size()); }
    void PlaceOkButton();
    // The visible row whose control sent, -1 for none.
    template <class Control>
    int RowOf(Control* const (&controls)[kRows], const UIWindow* sender) const;
    // The OK button and a redraw after an edit.
    void AfterChange();
    void TickBox(const UIWindow* sender, int state);
    void TakeEdit(const UIWindow* sender, bool percent);
    void SendChanges();
    void Refresh();
    void DrawRow(const GuildPositionInfo& position, int index, int row);
    void DrawRightBox(UICheckBox* box, int32_t flag, int x, int y);

    bool m_droppingFocus = false;
};
