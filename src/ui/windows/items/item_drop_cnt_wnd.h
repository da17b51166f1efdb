// The amount window (id 15): how many pieces of the dragged stack a move takes, checked against the
// limit of the request kind (the amount mode) before the target window hears of it.
#pragma once
#include <cstdint>

#include "context/window_ids.h"
#include "ui/frame_wnd.h"

class UIEditCtrl;
class UIStaticText;

class UIItemDropCntWnd : public UIFrameWnd {
public:
    static constexpr int kWindowId = window_ids::kItemDropCntWnd;
    static constexpr int kOkId = 143;

    // Shown: the pending count selected in the focused edit and the item's name; hidden: the chat
    // window takes the focus back.
    void SetShow(int flag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 13: the mode (and for mode 20 the edit's number); 29: a name text; 6 with 143: confirm.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The pending count becomes min(amount, limit) unless the limit is 0.
    static void ClampCount(int amount, int limit);

    UIEditCtrl* m_amountEdit = nullptr;
    UIStaticText* m_nameLabel = nullptr;

private:
    void Confirm(intptr_t replayed, intptr_t replayedAmount, intptr_t replayedMode);
    void RefreshName();
};
