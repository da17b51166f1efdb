// The equipment window: the player's own equipment (id 10), where items are worn and taken off, and
// another character's equipment sent for viewing (id 139), read-only. Ten slots and the arrow around
// the character, on two pages.
#pragma once
#include <cstdint>

#include "data/inventory_item.h"
#include "ui/frame_wnd.h"

class CActRes;
class CMotion;
class CPaletteRes;
class CSprRes;
class UIBitmapButton;
class UICheckBox;
class UITabControl;
class UITextButton;
struct WndInfo;

class UIEquipWnd : public UIFrameWnd {
public:
    static constexpr int kSlotTop = 20, kMinimised = 17, kArrowSlot = 15, kNoSlot = -1;
    static constexpr int kTakeOffCommand = 207, kCartCommand = 208, kStatusButtonCommand = 325;
    static constexpr int kButtonHiddenDrop = 230;

    bool IsRefreshTarget() override { return true; }
    void Move(int x, int y) override;
    void OnDrop(int x, int y, DragInfo* drag) override;
    void StoreInfo() override;
    void OnCreate(int w, int h) override;
    void OnDraw() override;
    void OnLBtnDown(int x, int y) override;
    void OnLBtnDblClk(int x, int y) override;
    void OnMouseMove(int x, int y) override;
    void OnMouseHover(int x, int y) override;
    void OnLBtnUp(int x, int y) override;
    void OnRBtnDown(int x, int y) override;
    // 6: close, minimise, public switch, take-off, cart; 22: page; 34: saved layout; 60: the switch
    // and buttons follow the context; 98: the status window attached or detached.
    int SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                intptr_t val4) override;

    // The slot under a point: 0-9, 15 for the arrow (own ordinary page only), or -1.
    int SlotAt(int x, int y) const;
    // The record shown in a slot of the current page.
    InventoryItem SlotItem(int slot) const;
    // What the take-off button does now: its hover text and mode message (0 for none).
    struct TakeOff {
        int textMsg = 0;
        int modeMsg = 0;
    };
    static TakeOff GetTakeOffRule();
    // The look the figure is drawn in: the character's, and the views of its worn headgear and garment.
    struct PreviewLook {
        int job = 0, sex = 0, hair = 0, top = 0, middle = 0, low = 0, bodyPalette = 0, headPalette = 0,
            garment = 0;
    };
    PreviewLook ReadPreviewLook() const;
    // The look number of the item worn in a slot of the shown page, 0 for an empty slot.
    int SlotView(int slot) const;
    bool IsViewed() const { return m_viewed != 0; }

    int32_t m_viewed = 0;
    int32_t m_highlighted[3] = {kNoSlot, kNoSlot, kNoSlot};
    int32_t m_fullHeight = 0;
    WndInfo* m_layout = nullptr;
    UIBitmapButton* m_takeOffButton = nullptr;
    UIBitmapButton* m_cartButton = nullptr;
    uint32_t m_previewClock = 0;
    int32_t m_barHeight = 0;
    UICheckBox* m_publicCheck = nullptr;
    UITextButton* m_statusButton = nullptr;
    bool m_statusAttached = true;
    UITabControl* m_tabs = nullptr;
    int32_t m_page = 0;

private:
    void ToggleMinimised();
    void PlaceButtons();
    void DockStatusWindow();
    void FadeStatusWindow(uint32_t alpha);
    void OnTakeOff();
    void ToggleStatusWindow();
    // The first slot of the item's worn location, or the clicked slot when the location maps to none.
    static int WornSlot(const InventoryItem& item, int clicked);
    void DrawSlots();
    void DrawHighlights();
    void DrawOwnFooter();
    enum PreviewLayer {
        kPreviewBody,
        kPreviewHead,
        kPreviewLow,
        kPreviewMiddle,
        kPreviewTop,
        kPreviewLayers
    };
    // Where the figure stands and what the later layers fit onto.
    struct PreviewPose {
        int footX = 0, footY = 0, headX = 0, headY = 0;
        CActRes* bodyAct = nullptr;
        const CMotion* body = nullptr;
        const CMotion* head = nullptr;
    };
    void DrawPreview();
    void DrawPreviewLayer(PreviewPose& pose, int layer, CActRes* act, CSprRes* spr,
                          const CPaletteRes* palette, int raise);
};
