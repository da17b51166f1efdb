// The NPC shop's buy cart (id 23): what the player means to buy, with its total, bought for Zobe or
// for the point shop's two balances.
#pragma once
#include <cstdint>

#include "ui/windows/shop/shop_grid_wnd.h"

class UIEditCtrl;

class UIItemPurchaseWnd : public UIShopGridWnd {
public:
    static constexpr int kBuyId = 143, kCancelId = 144, kCommitId = 230;
    static constexpr int kMaxOfOneItem = 30000, kMaxPointEntries = 10;

    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    // 6: buy, cancel, commit; 14: resize; 23: refill; 34: the layout; 36: the point form; 38: add the
    // dragged item; 123: the replay block.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    // The equipment types, bought one at a time without the amount window.
    static bool IsOneAtATime(int32_t type);

    UIStaticText* m_totalText = nullptr;
    int32_t m_pointMode = 0;
    UIEditCtrl* m_pointEdit = nullptr;

protected:
    void BeginEntryDrag(const InventoryItem& item) override;
    std::string EntryBalloon(const InventoryItem& item) const override;
    std::string EntryPrice(const InventoryItem& item) const override;
    void OnSized() override;
    void OnResizeAsked() override;

private:
    void Refill();
    void ShowTotal(int64_t total);
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4);
    void AddDragged();
    void BuyForPoints();
    // The edit field's number clamped to 0 .. the second balance (and the cap when given), shown back.
    int64_t ClampedPointValue(int64_t cap);
    void RestoreReplayState(const uint8_t* block, size_t size);
};
