// An item grid as the item windows build one: its grip, its scroll bar and, unless told not to, its
// grid size, made in OnCreate; nothing else added to the base.
#pragma once
#include "ui/controls/resizer.h"
#include "ui/controls/scroll_bar.h"
#include "ui/windows/items/item_base_wnd.h"

class TestGridWnd : public UIItemBaseWnd {
public:
    explicit TestGridWnd(bool setsGrid = true) : m_setsGrid(setsGrid) {}
    void OnCreate(int w, int h) override {
        m_resizer = new UIResizer;
        m_resizer->Create(15, 15);
        m_resizer->Move(w - 15, h - 15);
        m_resizer->SetDirection(7);
        AddChild(m_resizer);
        m_scrollBar = new UIScrollBar;
        m_scrollBar->Create(13, h - kFrameHeight);
        m_scrollBar->Move(w - 15, kGridTop);
        AddChild(m_scrollBar);
        if (!m_setsGrid) return;
        m_columnCount = (w - kGridLeft) / kCell;
        m_rowCount = (h - kFrameHeight) / kCell;
    }

    bool m_setsGrid;
};
