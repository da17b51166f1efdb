// The command list (112): the chat commands on three tabs, two to a row, with the switches' lamps;
// a click runs a command, hovering shows its help.
#pragma once
#include <cstdint>
#include <string>

#include "ui/frame_wnd.h"

class UIScrollBar;
class UITab;

class UICommandListWnd : public UIFrameWnd {
public:
    static constexpr int kRowHeight = 20, kTop = 17;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnWheel(int delta) override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    // 6 close (160); 7, 9, 10 scroll by rows, a page up, a page down; 22 a tab.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Rows of the shown tab, the bar's range and the first row within it.
    virtual void UpdateScrollRange();
    // The entry of the shown tab under a window point, or -1.
    int HitTestEntry(int x, int y) const;
    // The shown tab's number of entries.
    int EntryCount() const;
    int ShownTab() const;

    UITab* m_tab = nullptr;
    UIScrollBar* m_scrollBar = nullptr;
    int32_t m_selected = -1;
    int32_t m_columns = 2;
    int32_t m_visibleRows = 0;
    bool m_isScrolling = false;
    int32_t m_firstRow = 0;

private:
    int ScrollTo(int first);
    void Select(int entry);
    void RunEntry(int entry);
    std::string HelpText(int entry) const;
    void DrawEntry(int entry, int x, int y);
};
