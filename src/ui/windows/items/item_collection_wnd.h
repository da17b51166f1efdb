// The item information windows: the description of an item (12), the worn counterpart glued to its
// left (256), a card taken from a slot (82) and that slot's card of the worn counterpart (272).
#pragma once
#include <cstdint>
#include <string>

#include "context/window_ids.h"
#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

class UIBitmapButton;
class UIResizer;
class UISpriteButton;
class UITextViewer;
struct PetDescription;
struct WndInfo;

class UIItemCollectionWnd : public UIFrameWnd {
public:
    static constexpr int kCardSlots = 4;
    static constexpr int kInfoWnd = window_ids::kItemCollectionWnd,
                         kCompareWnd = window_ids::kItemCollectionCompareWnd,
                         kCardWnd = window_ids::kCombinedCardItemCollectionWnd,
                         kCardCompareWnd = window_ids::kCombinedCardCompareWnd;

    void Move(int x, int y) override;
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnProcess() override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    // 6: a control; 14: the grip's height; 24: show an item; 29: pet egg lines; 34: placement.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    bool IsSameItem(const InventoryItem& item) const;
    void SetHeight(int h);
    // The slot under the point with a card in it, -1 for none; the balloon's anchor in screen points.
    int HitCardSlot(int x, int y, int* anchorX, int* anchorY) const;
    // The card of the slot as window 272 shows it, when the slot holds one.
    void ShowCardComparison(int slot);

    InventoryItem m_item;
    uint32_t m_expireTime = 0;
    int32_t m_hasCardRow = 0;
    std::string m_picturePath;
    int32_t m_wndId = 12;
    WndInfo* m_rect = nullptr;
    int16_t m_petLevel = -1, m_petFullness = 0, m_petIntimacy = 0;
    uint16_t m_petAccessory = 0;
    int32_t m_petNameChanged = 0;
    std::string m_petName;
    UITextViewer* m_textViewer = nullptr;
    UIBitmapButton* m_pictureButton = nullptr;
    UISpriteButton* m_bookButtons[2] = {};
    UIBitmapButton* m_closeButton = nullptr;
    UIResizer* m_resizer = nullptr;
    uint32_t m_bookFrameTime = 0;

protected:
    // The comparison windows (256, 272) draw in their own colours, keep no place and follow a partner.
    bool IsComparison() const { return m_wndId == kCompareWnd || m_wndId == kCardCompareWnd; }
    // The comparison window that follows this one: 272 follows 82, 256 the others.
    int FollowerId() const { return m_wndId == kCardWnd ? kCardCompareWnd : kCompareWnd; }
    // Moves the follower window (256 or 272) to this window's left edge.
    void GlueFollower(int followerId);
    // The window 12 or 82 that the comparison window sits beside.
    void GlueToPartner(int partnerId);
    // Drags of window 12 or 82 hand their fade to the follower, so the pair fades together.
    void PassFade(int followerId);
    void OpenCard(int slot, bool compare);

private:
    void ShowItem(const InventoryItem& item, int keep, int noComparison);
    void ShowPetLines(const PetDescription* pet);
    void Place(WndInfo* rect, int defaultY);
    void PlaceBookButtons(bool shown, bool animate);
    void PlacePictureButton(bool hidden);
    void AddExpiryLine();
    void OpenBook(int control);
    // The item table's slot count; the slot count of the drawing rule is kCardSlots.
    int TableSlots() const;
    InventoryItem CardInSlot(int slot) const;
    void DrawCardRow(int body);
};

class UIItemCollection_CoparisonWnd : public UIItemCollectionWnd {
public:
    void Move(int, int) override {}
    void OnCreate(int w, int h) override;
    void OnLBtnDown(int, int) override {}
    void OnLBtnUp(int, int) override {}
    void OnRBtnDown(int x, int y) override;
};

class UICombinedCardItemCollectionWnd : public UIItemCollectionWnd {
public:
    void OnCreate(int w, int h) override;
};

class UICombinedCardItemCollection_CoparisonWnd : public UIItemCollectionWnd {
public:
    void OnCreate(int w, int h) override;
    void OnLBtnDown(int, int) override {}
    void OnLBtnUp(int, int) override {}
};
