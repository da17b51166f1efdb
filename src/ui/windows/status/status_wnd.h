// The status window (id 11): the six base stats with their bonuses and raise costs, the derived
// combat values, the unspent points and the guild, docked under the equipment window.
#pragma once
#include <cstdint>

#include "ui/frame_wnd.h"

class UIBitmapButton;
struct WndInfo;

// Rolls a frame up to its title bar or back down to fullHeight (kept while rolled up), records its
// rectangle, brings it to the front and lets the docked windows follow.
void ToggleFrameRolledUp(UIWindow& window, int32_t& fullHeight);

class UIStatusWnd : public UIFrameWnd {
public:
    static constexpr int kStats = 6, kFirstRaiseCommand = 164;
    static constexpr int kButtonXOffset = 11, kTextXOffset = 16;

    bool IsRefreshTarget() override { return true; }
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int, int) override {}
    void OnLBtnDblClk(int, int) override {}
    void OnMouseHover(int x, int y) override;
    // 6: close, minimise, raise; 34: the saved layout; 35: the raise buttons follow the points.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The row of stat i.
    static int RowY(int i) { return 6 + 16 * i; }
    // A raise is offered while the points cover a cost that is not 0.
    static bool CanRaise(int stat);

    UIBitmapButton* m_raiseButtons[kStats] = {};
    int32_t m_fullHeight = 0;
    WndInfo* m_layout = nullptr;

private:
    void PlaceRaiseButtons();
    void DrawStatRows();
};
