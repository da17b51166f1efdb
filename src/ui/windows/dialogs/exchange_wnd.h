// The trade window (31): the player's offer on the left, the partner's on the right, ten rows each
// with the money below; lock, execute and cancel go to the game mode.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UICheckBox;
class UIEditCtrl;

class UIExchangeWnd : public UIFrameWnd {
public:
    static constexpr int kOkId = 143, kCancelId = 144, kExchangeId = 189, kCommitMoneyId = 185, kShotId = 172;
    static constexpr int kRows = 10, kRowHeight = 30, kPartnerColumnX = 280;

    void OnDrop(int x, int y, DragInfo* drag) override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnMouseHover(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    void OnWheel(int) override {}
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;
    std::vector<uint8_t> GetReplayState() override;

    // The money edit leaves once the own side is locked; the chat input takes the keys back.
    void DropMoneyEdit();
    // The buttons of the state shown, the others moved below the bottom edge.
    void PlaceButtons();
    // The entry under a window point, or null.
    const InventoryItem* ItemAt(int x, int y) const;

    UIBitmapButton* m_buttons[3] = {};  // ok, exchange, cancel
    UIEditCtrl* m_moneyEdit = nullptr;
    int32_t m_ownLocked = 0, m_partnerLocked = 0, m_okSent = 0, m_exchangeSent = 0, m_cancelSent = 0;
    // The money is offered once per trade: a second commit would count it twice.
    bool m_moneyCommitted = false;
    std::vector<InventoryItem> m_ownItems, m_partnerItems;
    std::string m_partnerName;
    int32_t m_partnerNumber = 0;
    int16_t m_partnerLevel = 0;
    int16_t m_lastHoverX = 0;
    UICheckBox* m_shotBox = nullptr;
    uint8_t m_takeScreenshot = 0;

private:
    void OnCommand(int id, intptr_t state);
    void CommitMoney();
    void Refill();
    std::string PartnerLabel() const;
    void DrawOffers();
    void RestoreReplay(const uint8_t* block, size_t size);
};
