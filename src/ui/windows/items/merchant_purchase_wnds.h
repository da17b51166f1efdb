// Another player's shops as a customer sees them: the goods of a vending shop or the wants of a
// buying store (43, 177), the purchase or sell list (44, 178) and the purchase confirmation (235).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"
#include "ui/windows/shop/shop_grid_wnd.h"

class UIStaticText;
struct UIWindowRow;

// Mode 0: a vending shop's goods; 1: a buying store's wants with its spending limit.
class UIMerchantItemShopWnd : public UIShopGridWnd {
public:
    explicit UIMerchantItemShopWnd(int mode) : m_mode(mode) {}
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    // Over an icon as the grid; over a row's text the name beside the row.
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    uint32_t m_ownerId = 0;
    UIStaticText* m_limitLabel = nullptr;
    int32_t m_limit = 0;
    int32_t m_mode;

protected:
    void BeginEntryDrag(const InventoryItem& item) override;
    std::string EntryBalloon(const InventoryItem& item) const override;
    void OnSized() override;
    int SnapWidth(int w) const override;

private:
    void SetLimit(int32_t limit);
    void TakeBack();
    void DrawShopRows();
    void RestoreReplay(const uint8_t* block, size_t size);
};

// Mode 0: what the player means to buy from a vending shop; 1: what the player sells to a store.
class UIMerchantItemPurchaseWnd : public UIShopGridWnd {
public:
    static constexpr int kMaxOfOneItem = 30000;

    explicit UIMerchantItemPurchaseWnd(int mode);
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    UIStaticText* m_totalLabel = nullptr;
    uint32_t m_ownerId = 0;
    uint32_t m_shopId = 0;
    int32_t m_mode;

protected:
    void BeginEntryDrag(const InventoryItem& item) override;
    std::string EntryBalloon(const InventoryItem& item) const override;
    std::string EntryPrice(const InventoryItem& item) const override;
    void OnSized() override;
    void OnResizeAsked() override;

private:
    void Refill();
    void OnCommand(int id, intptr_t val2, intptr_t val3, intptr_t val4);
    void Buy();
    void Sell();
    void Close();
    void AddDragged();
    // The count cut to the stock and to the per-item cap, with their red lines.
    int32_t CutToStockAndCap(const InventoryItem& item, int32_t held) const;
    void RestoreReplay(const uint8_t* block, size_t size);
};

// The last question before a vending purchase is sent; a new window on every call.
class UIMerchantItemPurchaseMSGWnd : public UIFrameWnd {
public:
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    // The ids the purchase goes to and the total of count x first price over the purchase list.
    void Setup(uint32_t ownerId, uint32_t shopId);

    UIStaticText* m_lines[3] = {};
    uint32_t m_ownerId = 0;
    uint32_t m_shopId = 0;
};

// The factory's makers: the row's kind is the mode.
UIWindow* NewMerchantItemShopWnd(const UIWindowRow& row);
UIWindow* NewMerchantItemPurchaseWnd(const UIWindowRow& row);
