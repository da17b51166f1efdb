// The item information windows' drawing and their card row: slots, card names and card windows.
#include "data/item_tables.h"
#include "ui/controls/control_support.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_collection_msgs.h"
#include "ui/windows/items/item_collection_wnd.h"
#include "ui/windows/items/item_name_parts.h"

namespace {

// Draws the item information window and handles the mouse on its card row. OnDraw paints the body
// and leaves the row at the bottom to DrawCardRow when m_hasCardRow is set; hovering and right
// clicks ask HitCardSlot for the slot and then show the card's name or open its window. Drawing
// and hit test share the slot constants, so a change to the layout has to suit both. The slot
// count from the item tables separates the item's regular slots from those beyond it.
constexpr int kDrawCardRow = 29, kSlotStep = 25, kSlotLeft = 4, kSlotRise = 26, kAnchorRise = 50;
constexpr uint32_t kDrawWhite = 0xFFFFFF, kPlainFrame = 0xC0C0C0, kCompareFill = 0xF7DFC6,
                   kCompareFrame = 0xDFBD9D;
constexpr uint32_t kGreyName = 0x808080;
constexpr int kDrawCardType = 6;
constexpr char kDrawBasic[] = "유저인터페이스\\basic_interface\\";

std::string DrawBasic(const char* name) { return std::string(kDrawBasic) + name; }

}  // namespace

int UIItemCollectionWnd::TableSlots() const { return GetItemSlotCount(m_item); }

// Builds a card record from the item id stored in the slot. The slot must be within the array and
// should hold a card, which the callers here check first.
InventoryItem UIItemCollectionWnd::CardInSlot(int slot) const {
    InventoryItem card;
    card.m_type = kDrawCardType;
    card.m_isIdentified = 1;
    card.SetItemId(m_item.m_slot[slot]);
    return card;
}

void UIItemCollectionWnd::OnDraw() {
    // The row is taken off the bottom: a window 149 high has a body of 120, the height of a window
    // without cards.
    const int body = m_h - (m_hasCardRow ? kDrawCardRow : 0);
    const bool compare = IsComparison();
    FillRoundRect(0, 0, m_w, body, ColourRefToArgb(kDrawWhite));
    // The inset of 3 leaves a white rim around the comparison colour.
    if (compare) FillRoundRect(3, 3, m_w - 6, body - 6, ColourRefToArgb(kCompareFill));
    DrawRoundFrame(3, 3, m_w - 6, body - 6, ColourRefToArgb(compare ? kCompareFrame : kPlainFrame));
    DrawBitmap(0, 0,
               LoadUIBitmap(compare ? DrawBasic("collection_Coparison_bg.bmp").c_str()
                                    : DrawBasic("collection_bg.bmp").c_str()),
               0);
    // The path is empty until an item has been shown.
    if (!m_picturePath.empty()) DrawBitmap(10, 11, LoadBitmapAsNamed(m_picturePath), 0);
    DrawItemName(*this, 90, 10, m_item, m_item.m_isIdentified ? 0 : kGreyName, 0, 12, false);
    if (m_hasCardRow) DrawCardRow(body);
}

void UIItemCollectionWnd::DrawCardRow(int body) {
    const bool compare = m_wndId == kCompareWnd;
    if (compare)
        DrawBox(DrawBasic("sysbox_coparison_").c_str(), 0, body, m_w, kDrawCardRow,
                ColourRefToArgb(kCompareFill), 1);
    else
        DrawSysBox(0, body, m_w, kDrawCardRow);
    const int tableSlots = TableSlots();
    for (int i = 0; i < kCardSlots; ++i) {
        // Slots start at x 4, 29, 54 and so on. y is counted from the bottom edge, so the row
        // stays in place when long texts make the window taller.
        const int x = kSlotLeft + kSlotStep * i, y = m_h - kSlotRise;
        // The card is tested before the table count, so a card beyond the item's regular slots
        // still shows its icon. With two table slots and a card only in slot 0, slot 0 shows the
        // icon, slot 1 the empty picture and later ones the disabled picture.
        if (m_item.m_slot[i] != 0) {
            DrawItemIconByName(x, y, std::to_string(m_item.m_slot[i]).c_str(), true);
        } else if (i < tableSlots) {
            DrawBitmap(x, y,
                       LoadUIBitmap(compare ? DrawBasic("coparison_empty_card_slot.bmp").c_str()
                                            : "유저인터페이스\\empty_card_slot.bmp"),
                       0);
        } else {
            DrawBitmap(x, y,
                       LoadUIBitmap(compare ? DrawBasic("coparison_disable_card_slot.bmp").c_str()
                                            : "유저인터페이스\\disable_card_slot.bmp"),
                       0);
        }
    }
}

int UIItemCollectionWnd::HitCardSlot(int x, int y, int* anchorX, int* anchorY) const {
    // The anchor is worked out for any point, also when the result is -1. For x 40, c is 37 and 37
    // / 25 = 1, so the anchor is at 29, the left edge of slot 1. Negative c is handled apart
    // because division would round it to slot 0.
    const int c = x - 3;
    *anchorX = (c >= 0 ? c / kSlotStep : -1) * kSlotStep + kSlotLeft;
    *anchorY = m_h - kAnchorRise;
    ClientToScreen(anchorX, anchorY);
    if (y <= m_h - kSlotRise) return -1;
    // Both bounds are exclusive, so the pixel between two slots hits neither: x 28 gives c 25,
    // which is not below 25 for slot 0 nor above 25 for slot 1. A slot without a card also gives
    // -1.
    for (int i = 0; i < kCardSlots; ++i)
        if (kSlotStep * i < c && c < kSlotStep * i + kSlotStep) return m_item.m_slot[i] != 0 ? i : -1;
    return -1;
}

void UIItemCollectionWnd::OnMouseHover(int x, int y) {
    if (!m_hasCardRow) return;
    int ax = 0, ay = 0;
    const int slot = HitCardSlot(x, y, &ax, &ay);
    if (slot < 0) return;
    // A card in a regular slot passes -1 as the colour; one beyond the table count takes the
    // colour the item gives its cards.
    const uint32_t colour = slot < TableSlots() ? uint32_t(-1) : uint32_t(m_item.GetCardColour());
    g_uiMode.ShowBalloonText(CardInSlot(slot).GetDisplayName(), ax, ay, colour);
}

void UIItemCollectionWnd::OpenCard(int slot, bool compare) {
    const InventoryItem card = CardInSlot(slot);
    // The card is a local record sent by address, so the receiver can use that address only during
    // the call.
    if (UIWindow* window = g_windowMgr.MakeWindow(kCardWnd))
        SendShowItem(*window, card, this, slot >= TableSlots() ? 1 : 0);
    if (!compare) return;
    // The cast gives null when no comparison window is open. Otherwise the worn item's card in the
    // same slot opens too, for a side-by-side view.
    if (auto* worn = dynamic_cast<UIItemCollectionWnd*>(g_windowMgr.GetWindow(kCompareWnd)))
        worn->ShowCardComparison(slot);
}

void UIItemCollectionWnd::ShowCardComparison(int slot) {
    // The slot was chosen on the other item, so this one may have no card there.
    if (slot < 0 || slot >= kCardSlots || m_item.m_slot[slot] == 0) return;
    const InventoryItem card = CardInSlot(slot);
    if (UIWindow* window = g_windowMgr.MakeWindow(kCardCompareWnd)) SendShowItem(*window, card, this, 1);
}

void UIItemCollectionWnd::OnRBtnDown(int x, int y) {
    if (!m_hasCardRow) return;
    int ax = 0, ay = 0;
    const int slot = HitCardSlot(x, y, &ax, &ay);
    if (slot >= 0) OpenCard(slot, true);
}

void UIItemCollection_CoparisonWnd::OnRBtnDown(int x, int y) {
    if (!m_hasCardRow) return;
    int ax = 0, ay = 0;
    const int slot = HitCardSlot(x, y, &ax, &ay);
    // Passing false opens only the card itself, without looking for a worn counterpart.
    if (slot >= 0) OpenCard(slot, false);
}
