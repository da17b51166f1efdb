// The auction windows: the auction house with its view, add, sell and buy tabs (120), and the small
// dialog that confirms a bid, a buy-now or the end of a sale (121).
#pragma once
#include <cstdint>
#include <string>

#include "data/inventory_item.h"
#include "ui/frame_wnd.h"
#include "ui/windows/items/mail_auction_texts.h"

class UIBitmapButton;
class UIBitmapButton2;
class UIButton;
class UIEditCtrl;
class UIRadioBtn;
class UITextButton;
struct AuctionEntry;

class UIAuctionWnd : public UIFrameWnd {
public:
    static constexpr int kRows = 5, kCategories = 4;
    static constexpr int32_t kMaxPrice = 999999999, kMaxHours = 48, kFeePerHour = 12000;
    enum Tab { kViewTab = 0, kAddTab = 1, kSellTab = 2, kBuyTab = 3 };

    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnUp(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // Places the controls of the current tab.
    void Layout();
    // The add tab's edits brought back within their limits, as every draw does.
    void CorrectEdits();
    // The fee beside the currency mark: the hours, within 0 to 48, times 12,000.
    static int32_t Fee(int hours);
    // The item to register emptied and the window redrawn.
    void ClearRegisterItem();
    // An entry's item as the windows draw and describe it.
    static InventoryItem GetEntryItem(const AuctionEntry& entry);

    int32_t m_tab = kViewTab;
    int32_t m_page = 1;
    int32_t m_pageCount = 0;
    int32_t m_category = 0;
    int32_t m_searchMode = 0;
    int32_t m_selectedId = 0;  // 0: none
    int32_t m_selectedRow = 0;
    InventoryItem m_registerItem;
    uint8_t m_searching = 0;
    // The search that paging repeats: its type, number, and name cut for the following pages.
    int32_t m_lastType = 0;
    intptr_t m_lastNumber = 0;
    mail_auction::NameRecord m_lastName{};

    UIBitmapButton2* m_pictures[kRows] = {};
    UITextButton* m_names[kRows] = {};
    UITextButton* m_sellers[kRows] = {};
    UITextButton* m_bidders[kRows] = {};
    UITextButton* m_prevPage = nullptr;
    UITextButton* m_nextPage = nullptr;
    UIRadioBtn* m_categoryButtons[kCategories] = {};
    UIRadioBtn* m_modeButtons[2] = {};
    UIEditCtrl* m_searchEdit = nullptr;
    UIButton* m_searchButton = nullptr;
    UIBitmapButton2* m_registerPicture = nullptr;
    UITextButton* m_registerName = nullptr;
    UITextButton* m_playerName = nullptr;
    UIEditCtrl* m_startEdit = nullptr;
    UIEditCtrl* m_buyNowEdit = nullptr;
    UIEditCtrl* m_hoursEdit = nullptr;
    UIButton* m_tabButtons[4] = {};
    UIButton* m_addButton = nullptr;
    UIButton* m_cancelButton = nullptr;
    UIButton* m_finishButton = nullptr;
    UIButton* m_buyButton = nullptr;

private:
    void OnButton(UIWindow* sender, int id);
    void OnRadio(UIWindow* sender);
    void OnTextButton(int id, intptr_t data);
    void ChooseTab(int tab);
    void Register();
    void Search();
    void TakePendingItem();
    void RepeatSearch(int page);
    void OpenMsgWnd(int mode, bool buyNowPrice);
    void OpenPopUp(intptr_t auctionId);
    void ClosePopUp();
    void ShowDescription(intptr_t auctionId);
    void PlaceRegisterItem();
    void MarkRadios();
    const AuctionEntry* SelectedEntry() const;
    void DrawRows();
    void DrawAddTab();
};

class UIAuctionMsgWnd : public UIFrameWnd {
public:
    enum Mode { kBid = 0, kBuyNow = 1, kEndSale = 2, kBidAgain = 3 };

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    int32_t m_mode = kBid;
    int32_t m_auctionId = 0;
    std::string m_itemName;
    uint32_t m_price = 0;  // as the list carries it
    UIEditCtrl* m_priceEdit = nullptr;

private:
    void Confirm();
};
