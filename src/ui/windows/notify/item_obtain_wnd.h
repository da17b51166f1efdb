// The notice of an item or an amount of money just obtained (id 58): one window near the top of
// the screen that the mouse passes through, gone five seconds after the last notice.
#pragma once
#include <cstdint>
#include <string>

#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

class UINotifyItemObtainWnd : public UIFrameWnd {
public:
    static constexpr uint32_t kShownMs = 5000;

    bool IsHitTarget() override { return false; }
    void OnCreate(int, int) override {}
    void OnProcess() override;
    void OnDraw() override;
    // 34: the item record; 36: a notice (money flag, count or amount, item id text); 76: identified.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The notice's width for a text this many pixels wide: whole steps of 28, at least 56 in effect.
    static int WidthFor(int textWidth);

    std::string m_itemIdText;
    std::string m_noticeText;
    uint32_t m_shownTime = 0;
    int32_t m_isMoney = 0;
    InventoryItem m_item;
    bool m_identified = false;

private:
    void ShowNotice(int money, int amount, const char* itemId);
};
