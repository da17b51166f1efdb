// The guild window's shared frame: the tab row, the frame drawing, the one layout record of all seven
// pages (place and current tab) and the tab switch with its rights check. Each page (windows 60-66)
// derives from it and names its tab.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class CGuildInfo;
class UIBitmapButton;
class UIEditCtrlVarId;
class UIScrollBar;
class UIStaticText;
struct WndInfo;

class UIGuildWnd : public UIFrameWnd {
public:
    static constexpr int kPageW = 400, kPageH = 317, kTabs = 6, kTabWidth = 66;

    void StoreInfo() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    virtual int GetTabIndex() = 0;

    // The tab under x in the tab row; 6 right of the six labels.
    static int TabAt(int x);
    // Whether the rights word lets the tab row switch to the tab.
    static bool IsTabAllowed(int tab, int32_t rights);

    WndInfo* m_info = nullptr;
    UIStaticText* m_tabLabels[kTabs] = {};

protected:
    // The frame's part of a left press: the drag above the tab row, a tab click in it. True when a
    // tab switch deleted this page, which must then touch nothing of itself.
    bool ClickFrame(int x, int y);
    // Every page's OnCreate begins here: the labels and the close button, once.
    void MakeTabs();
    // The combo pop-up (26) anew with the rows, reporting the pick to this page (by its id) as message 39, at
    // the page point (x, y) plus (1, 1).
    void OpenPopup(const std::vector<std::string>& rows, int w, int h, int x, int y);
    static CGuildInfo& Guild();
    // The OK button at the page's corner while the master has changes to send, else out of sight.
    void ShowOkWhilePending(UIBitmapButton* ok, bool pending);
    // A 15-pixel label child of the width at (x, y).
    UIStaticText* AddLabel(int w, int x, int y);
    // A 16-pixel field child on the pages' light grey, reporting under the id.
    UIEditCtrlVarId* AddField(int w, int x, int y, int maxBytes, int id);
    // Labels are opaque on the colour under them: a key-coloured child would show the screen behind.
    static void PaintUnder(UIStaticText* label, uint32_t argb);

private:
    // True when the page was deleted for the new one.
    bool SwitchTab(int tab);
};

// A guild page over a scrolling list: the first row shown, the rows shown, the bar, the scroll
// messages (7, 9 and 10, answering the new top minus the old) and the wheel.
class UIGuildListWnd : public UIGuildWnd {
public:
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The range over the list's rows with top kept inside it; nothing without a bar.
    void UpdateScrollBar();

    UIScrollBar* m_scrollBar = nullptr;
    int32_t m_top = 0;
    int32_t m_perRow = 1;
    int32_t m_visibleRows = 0;
    bool m_scrollable = false;

    static constexpr int kTableRowHeight = 19, kTableFirstRowTop = 65;

protected:
    virtual int ListCount() const = 0;
    // The table pages' body: a fill of the height, the header row and eleven rows of cells of the
    // widths one pixel apart, and the header texts.
    void DrawTable(std::span<const int> widths, std::span<const int> headerMsgs, int bodyHeight);
    // The list index of the table row under the page point, -1 for none.
    int HitTestTable(int x, int y) const;

private:
    int ScrollTo(int top);
};
