// The cash shop (id 184): a catalogue of nine categories, eight items a page, a cart of at most
// eight entries (the NPC shop's purchase list) and one request that buys the whole cart for cash
// and points.
#pragma once
#include <cstdint>
#include <vector>

#include "ui/windows/items/item_base_wnd.h"

class UIEditCtrl2;
struct WndInfo;

class UInCashWnd : public UIItemBaseWnd {
public:
    static constexpr int kCategories = 9, kSearchCategory = 8, kPageItems = 8, kMaxCartEntries = 8;
    static constexpr int kRowHeight = 106, kFirstRowY = 56, kCartColumnX = 444;
    static constexpr int kBuyId = 183, kFindId = 324, kEmptyCartId = 345, kFirstPageId = 346,
                         kLastPageId = 347;
    static constexpr int kPrevPageId = 275, kNextPageId = 276, kFirstCategoryId = 348;
    // Messages: the cart scrolled by a step, the drop completed, opening with the balances, the pages
    // recounted, new balances.

    bool IsRefreshTarget() override { return true; }
    void OnDrop(int x, int y, DragInfo* drag) override;
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The record under a point (a copy; empty for none); m_lastHit tells which row it was.
    InventoryItem HitTest(int x, int y);
    // The saved category clamped to 0-8 (0 when there is none); written on every pick.
    static int ReadSavedCategory();
    static void WriteSavedCategory(int category);

    int32_t m_category = 0;
    int32_t m_pageCount = 1;
    int32_t m_page = 1;
    int32_t m_cartScroll = 0;
    int32_t m_lastHit = 0;  // 0-7 a grid slot, ~index a cart entry
    uint32_t m_cash = 0, m_points = 0;
    int64_t m_cartTotal = 0;
    int32_t m_draggedCategory = 0;
    WndInfo* m_layout = nullptr;
    std::vector<InventoryItem> m_cartView;
    UIEditCtrl2* m_searchEdit = nullptr;
    UIEditCtrl2* m_pointsEdit = nullptr;
    UIBitmapButton* m_categoryButtons[kCategories] = {};

private:
    void MakeControls(int w, int h);
    void OnCommand(int id);
    void PickCategory(int category);
    void RebuildGrid();
    void RebuildCart();
    void EmptyCart();
    void TakeDrop();
    void AddToCart(const DragInfo& drag);
    void RemoveFromCart(const DragInfo& drag);
    void Purchase();
    void SendPurchase();
    void Search();
    void ScrollCart(int position);
    // The cart bar after an entry came or went: shown from 4 entries, its range following them.
    void ShowCartBarAfterAdd();
    void ShowCartBarAfterRemove();
    // The picture at (x0, y0) and the name centred on nameCentre below it.
    void DrawCashEntryHead(const InventoryItem& item, int x0, int y0, int nameCentre);
};
