// The guild window's read-only table pages: the banished members (64, tab 4) with their reasons and
// the guild summary (66, tab 6) with each guild's level, members and ranking. Both share one table
// of 19-pixel rows under a header row, a selection and the list scrolling.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "ui/windows/community/guild_wnd.h"

class UIGuildTableWnd : public UIGuildListWnd {
public:
    static constexpr int kMaxRows = 12;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The list index of the entry under the page point, -1 for none.
    int HitTest(int x, int y) const { return HitTestTable(x, y); }

    UIStaticText* m_nameTexts[kMaxRows] = {};
    int32_t m_selected = 0;

protected:
    struct TableLayout {
        int rows;
        std::span<const int> widths;
        std::span<const int> headerMsgs;
        int bodyHeightCut;  // the body fill is the page height less this
        int nameWidth;
        int askedKind;  // the guild list asked for on creation
    };
    virtual const TableLayout& Layout() const = 0;
    virtual const std::string& NameAt(int index) const = 0;
    // What the row shows beside the name, the row's texts at y.
    virtual void ShowCells(int index, int row, int y, uint32_t under) = 0;
    virtual void MakeRowControls(int) {}
    virtual void HideRowControls(int) {}
    // Placed by each drawing: a text control out of sight, or at (x, y) on the colour under it.
    static void PlaceText(UIStaticText* text, const std::string& value, int x, int y, uint32_t under);
};

class UIGuildBanishedMemberWnd : public UIGuildTableWnd {
public:
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    int GetTabIndex() override { return 4; }

    UIStaticText* m_reasonTexts[kMaxRows] = {};

private:
    const TableLayout& Layout() const override;
    int ListCount() const override;
    const std::string& NameAt(int index) const override;
    void ShowCells(int index, int row, int y, uint32_t under) override;
    void MakeRowControls(int row) override;
    void HideRowControls(int row) override;
};

class UIGuildTotalInfoWnd : public UIGuildTableWnd {
public:
    int GetTabIndex() override { return 6; }

private:
    const TableLayout& Layout() const override;
    int ListCount() const override;
    const std::string& NameAt(int index) const override;
    void ShowCells(int index, int row, int y, uint32_t under) override;
};
