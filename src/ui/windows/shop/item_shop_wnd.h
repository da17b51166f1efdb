// The NPC shop's list (id 22): the NPC's goods or the player's items it buys, in Zobe or points;
// and the exchange NPC's list (id 160), always the player's items, without prices.
#pragma once
#include <cstdint>

#include "ui/windows/shop/shop_grid_wnd.h"

class UICheckBox;

class UIItemShopWnd : public UIShopGridWnd {
public:
    static constexpr int kQuickId = 172;

    UIItemShopWnd() = default;
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    // 6: the quick check box; 14: resize; 23: refill; 34: the saved layout; 36: the form; 38: take back.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UICheckBox* m_quickCheck = nullptr;
    int32_t m_sellMode = 0;
    int32_t m_bottomMargin = 29;
    int32_t m_pointLineHeight = 0;
    int32_t m_pointShop = 0;

protected:
    explicit UIItemShopWnd(bool exchange) : m_isExchange(exchange) {}
    void BeginEntryDrag(const InventoryItem& item) override;
    std::string EntryBalloon(const InventoryItem& item) const override;
    std::string EntryPrice(const InventoryItem& item) const override;
    void OnSized() override;

private:
    int GridLength() const { return m_h - m_pointLineHeight - 46; }
    int CartId() const;
    void SetForm(bool selling, bool pointShop);
    void OnQuickCheck(int state);
    void TakeBack(int fromSellCart);
    void DrawPointLines();

    bool m_isExchange = false;
};

class UIItemShopWnd2 : public UIItemShopWnd {
public:
    UIItemShopWnd2() : UIItemShopWnd(true) {}
};
