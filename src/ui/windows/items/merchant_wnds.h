// The player's own shops: the cart (40), the mirror of what may still be offered (42, 175, and 179
// for a seller to another player's buying store), and the view of the open shop (45, 176).
#pragma once
#include <cstdint>
#include <string>

#include "context/window_ids.h"
#include "ui/windows/items/item_base_wnd.h"

class CItemLists;
class UIStaticText;
struct UIWindowRow;
struct WndInfo;

// What the cart, the mirror and the own shop share: the saved layout, whole-cell resizing between
// 248 x 120 and 312 x 216, and the refill from one client-context list.
class UIMerchantListWnd : public UIItemBaseWnd {
public:
    UIMerchantListWnd() { m_buttonBarStyle = 1; }
    void StoreInfo() override;

    WndInfo* m_layout = nullptr;

protected:
    // The resizer and the scroll bar; the grid's columns and rows.
    void MakeGridControls(int w, int h);
    // A shadowed title label of that width at (16, 2).
    UIStaticText* MakeTitle(int width, const std::string& text);
    void ResizeMerchant(int edge, int w, int h);
    // The controls that follow the size, beyond the grid's own.
    virtual void PlaceExtras(int, int) {}
    void ApplyMerchantLayout(WndInfo* layout);
    // Copies of a client-context list's entries with an index; redraw and the scroll bar.
    void RefillWith(int count, InventoryItem (CItemLists::*at)(int) const);
    // The description window (12) toggled for the entry.
    void ShowDescription(const InventoryItem& item);
    // A balloon over the cell under the point in the item's name colour.
    void ShowCellBalloon(int x, int y, const std::string& text, const InventoryItem& item);
    // "%s %d %s": name, count and the pieces word.
    static std::string CountBalloon(const InventoryItem& item);
};

class UIMerchantItemWnd : public UIMerchantListWnd {
public:
    static constexpr int kWndId = window_ids::kMerchantItemWnd;
    bool IsRefreshTarget() override { return true; }
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    UIBitmapButton* m_closeButton = nullptr;
    UIStaticText* m_countLabel = nullptr;

private:
    void PlaceExtras(int w, int h) override;
    void Refill();
    void TakeDrop();
    void RewriteCountLabel();
};

// Mode 0: the cart for a vending shop (42); 1: the inventory for a buying store (175); 2: the
// seller's items another player's buying store asks for, at its prices (179).
class UIMerchantMirrorItemWnd : public UIMerchantListWnd {
public:
    explicit UIMerchantMirrorItemWnd(int mode) : m_mode(mode) {}
    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    int32_t m_mode;

private:
    void Refill();
    void TakeBack();
    void RestoreReplay(const uint8_t* block, size_t size);
};

class UIMerchantItemMyShopWnd : public UIMerchantListWnd {
public:
    explicit UIMerchantItemMyShopWnd(int buying) : m_buying(uint8_t(buying)) {}
    void OnCreate(int w, int h) override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    UIBitmapButton* m_closeButton = nullptr;
    int32_t m_limit = 0;
    UIStaticText* m_titleLabel = nullptr;
    UIStaticText* m_limitLabel = nullptr;
    uint8_t m_buying;

private:
    void PlaceExtras(int w, int h) override;
    void Refill();
    void CloseShop();
    void SetLimit(int32_t limit);
    void RestoreReplay(const uint8_t* block, size_t size);
};

// The factory's makers: the row's kind is the mode or the buying flag.
UIWindow* NewMerchantMirrorItemWnd(const UIWindowRow& row);
UIWindow* NewMerchantItemMyShopWnd(const UIWindowRow& row);

// A price or count with grouping commas.
std::string ThousandsText(int64_t value);
