// The set-up window of the player's own shop: the vending shop (41) or the buying store (174),
// with its name, one price (and amount) edit per offer row, the buying store's limit, and the
// opening checks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "context/window_ids.h"
#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

class UIEditCtrl;
class UIScrollBar;
struct UIWindowRow;
struct WndInfo;

class UIMerchantShopMakeWnd : public UIFrameWnd {
public:
    static constexpr int kMaxVendingRows = 13, kMaxBuyingRows = 5, kVisibleRows = 4;

    explicit UIMerchantShopMakeWnd(int buying) : m_buying(uint8_t(buying)) {}
    void OnDrop(int x, int y, DragInfo* drag) override;
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int delta) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    void UpdateScrollBar();
    // The offer entry whose icon is under the point; the empty record elsewhere.
    InventoryItem GetItemAt(int x, int y) const;
    // The buying store's offer as chat lines, when the server reports the store opened.
    static void PrintBuyList();

    std::string m_titleText;
    UIEditCtrl* m_nameEdit = nullptr;
    UIEditCtrl* m_priceEdits[kMaxVendingRows] = {};
    int32_t m_rowCount = 0;
    UIEditCtrl* m_amountEdits[kMaxBuyingRows] = {};
    UIEditCtrl* m_limitEdit = nullptr;
    uint8_t m_buying;
    UIScrollBar* m_scrollBar = nullptr;
    int32_t m_firstRow = 0;
    int32_t m_columns = 1;
    int32_t m_visibleRows = kVisibleRows;
    int32_t m_scrolled = 0;
    std::vector<InventoryItem> m_itemList;
    WndInfo* m_layout = nullptr;

private:
    int WndId() const;
    void OpenShop();
    void GiveUp();
    void TakeOffer();
    int Scroll(int rows);
    // Puts "0" into an empty edit with the focus and the text selected; false when it held text.
    static bool PrimeEmptyEdit(UIEditCtrl* edit);
    void RestoreReplay(const uint8_t* block, size_t size);
    void DrawBuyingBars();
};

UIWindow* NewMerchantShopMakeWnd(const UIWindowRow& row);
