// The NPC shop's sell cart (id 24), the items the player sells for Zobe, and the exchange NPC's cart
// (id 161), the items handed in.
#pragma once
#include <cstdint>

#include "ui/windows/shop/shop_grid_wnd.h"

class UIItemSellWnd : public UIShopGridWnd {
public:
    static constexpr int kSellId = 143, kCancelId = 144;

    UIItemSellWnd() = default;
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    // 6: sell or exchange, cancel; 14: resize; 23: refill (the exchange mode); 34: the layout;
    // 38: take the dragged item; 123: the replay block.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    UIStaticText* m_totalText = nullptr;
    int32_t m_exchangeMode = 0;

protected:
    explicit UIItemSellWnd(bool exchange) : m_isExchange(exchange) {}
    void BeginEntryDrag(const InventoryItem& item) override;
    std::string EntryBalloon(const InventoryItem& item) const override;
    std::string EntryPrice(const InventoryItem& item) const override;
    void OnSized() override;
    void OnResizeAsked() override;

private:
    int ShopId() const;
    void Refill();
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4);
    void Close(bool exchanged);
    void TakeDragged();
    void RestoreReplayState(const uint8_t* block, size_t size);

    bool m_isExchange = false;
};

class UIItemSellWnd2 : public UIItemSellWnd {
public:
    UIItemSellWnd2() : UIItemSellWnd(true) {}
};
