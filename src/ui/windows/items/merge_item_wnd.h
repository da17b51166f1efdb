// The item merge window (232): the server's offer of inventory items that may be merged, in a grid of
// tick boxes that fits its size to whole cells; Ctrl-click ticks every item of a kind. It speaks to
// the server itself.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UICheckBox;
class UIResizer;
class UIScrollBar;

class CMergeItemWnd : public UIFrameWnd {
public:
    static constexpr int kCell = 35;

    void Resize(int w, int h) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnWheel(int delta) override;
    // 2: the Ctrl selection for an index; 6: ok, cancel or close; 7: scroll; 14: the grip; 34: the
    // offered indexes (val1, the count val2); 60: a merged entry's new count (index, count).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Fits the grid to a wanted size: 5 to 10 columns, 3 to 6 rows.
    void FitGrid(int w, int h);
    void UpdateScrollRange();
    // The inventory index of the item whose icon is under the point, -1 for none.
    int HitItem(int x, int y) const;
    // With Ctrl held: the items of the clicked kind become the ticked ones, or none when all were.
    void CtrlSelect(int index);

    struct Offer {
        UICheckBox* box;
        int32_t index;
    };
    std::vector<Offer> m_offers;  // in the server's order
    int32_t m_columns = 0, m_visibleRows = 0, m_visibleCells = 0;
    int32_t m_scrollPos = 0, m_maxScroll = 0;
    UIScrollBar* m_scrollBar = nullptr;

private:
    void TakeOffer(const uint16_t* indexes, size_t count);
    void SendChoice();
    void SendCancel();
    void SetCount(int index, int count);
    void PlaceBoxes();

    UIBitmapButton* m_ok = nullptr;
    UIBitmapButton* m_cancel = nullptr;
    UIBitmapButton* m_close = nullptr;
    UIResizer* m_resizer = nullptr;
};
