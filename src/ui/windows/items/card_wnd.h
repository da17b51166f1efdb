// The card board: six places where the player lays card items from the inventory to see their
// pictures side by side. It only keeps the cards' ids: nothing is sent and no item moves.
#pragma once
#include <cstdint>
#include <map>

#include "ui/frame_wnd.h"

// A place's number to what it holds.
using IntIntMap = std::map<int32_t, int32_t>;

class UICardWnd : public UIFrameWnd {
public:
    static constexpr int kPlaces = 6, kResetId = 322;
    static constexpr int32_t kEmpty = -1;

    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    // 6: the reset button; 38: the pending item dropped at (val1, val2).
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The place under the point; a point in no place gives place 0.
    static int PlaceAt(int x, int y);

    IntIntMap m_places;

private:
    void TakeDrop(int x, int y);
};
