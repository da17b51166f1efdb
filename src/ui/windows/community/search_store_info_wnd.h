// The store search window (window id 181): the search form, the server's results ten to a page, and
// the way to open a found store. The results live in the client context's window states.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/frame_wnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;
class UIRadioBtn;
class UITextButton;
struct InventoryItem;
struct ShopSearchResult;
struct StoreSearchRequest;
class CWindowStates;

// The window states that hold the results.
CWindowStates& StoreSearchStates();

// A typed price: empty is 0; otherwise the text must be exactly the decimal form of a 32-bit value
// (no sign, leading zero or space), else false.
bool ReadStorePrice(const std::string& text, int32_t* value);

class UISerachStoreInfoWnd : public UIFrameWnd {
public:
    static constexpr int kRowsPerPage = 10, kRowHeight = 25, kListTop = 100;

    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The result under a point (setting the hovered row), or null with the hovered row -1.
    const ShopSearchResult* GetItemAt(int x, int y);

    int32_t m_page = 1;
    int32_t m_hoveredRow = -1;
    int32_t m_storeType = 0;  // 0 selling stores, 1 buying stores
    int32_t m_searching = 0;
    int32_t m_contains = 0;
    std::string m_status;
    UIRadioBtn* m_typeButtons[2] = {};
    UIEditCtrl *m_itemEdit = nullptr, *m_cardEdit = nullptr, *m_lowestEdit = nullptr,
               *m_highestEdit = nullptr;
    UICheckBox* m_containsBox = nullptr;
    UIBitmapButton* m_findButton = nullptr;
    UITextButton *m_previousButton = nullptr, *m_nextButton = nullptr;

private:
    void Search();
    // Why a search cannot go out, as a status message id; 0 when it can, with the request filled
    // (its ids held in items and cards).
    int BuildSearch(std::vector<uint16_t>* items, std::vector<uint16_t>* cards, StoreSearchRequest* request);
    void OnStatus(intptr_t status);
    void Refresh();
    void NextPage();
    void OpenStore(const ShopSearchResult& result);
    // The item name decides whether the rest of the form takes input.
    void EnableByItemName();
    void DrawList();
};
