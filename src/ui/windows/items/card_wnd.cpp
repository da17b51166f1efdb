// The card board's places, its drops, drags and reset, and its drawing.
#include "ui/windows/items/card_wnd.h"

#include <iterator>
#include <string>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "data/item_desc.h"
#include "data/item_tables.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/control_support.h"
#include "ui/drag_info.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"

namespace {

// Keeps a map from place number to card id and draws the cards' pictures from it. PlaceAt turns a
// point into a place for both drops and presses. An inventory drop goes from OnDrop through a
// message to TakeDrop, which reads the pending drag and writes the id into m_places, while the
// reset command empties the places. Both end in a redraw, where OnDraw looks the ids up again.
struct CardPlace {
    int left, top, right, bottom;
};
constexpr CardPlace kCardPlaces[UICardWnd::kPlaces] = {{23, 37, 98, 137},   {134, 37, 209, 137},
                                                       {219, 37, 294, 137}, {304, 37, 379, 137},
                                                       {415, 37, 490, 137}, {500, 37, 575, 137}};
struct CardBox {
    int x, y, w, h;
};
// The groups hold place 0, places 1 to 3 and places 4 to 5. Each frame lies 3 pixels inside its
// fill: 10 + 3 = 13 and 101 - 6 = 95. OnDraw pairs the two arrays by index, so they need equal
// lengths.
constexpr CardBox kCardGroupFills[] = {{10, 27, 101, 120}, {121, 27, 271, 120}, {402, 27, 186, 120}};
constexpr CardBox kCardGroupFrames[] = {{13, 30, 95, 114}, {124, 30, 265, 114}, {405, 30, 180, 114}};
constexpr int kCardFromInventory = 1, kCardFromBoard = 23, kCardItemType = 6, kCardTitleStrip = 16,
              kCardMinimised = 17;
// The fill is a colour reference that OnDraw converts, while the frame grey is ARGB already.
constexpr uint32_t kGroupFillRef = 0xFFF0F0, kCardFrameGrey = 0xFFC0C0C0;

}  // namespace

int UICardWnd::PlaceAt(int x, int y) {
    for (int place = 0; place < kPlaces; ++place) {
        const CardPlace& p = kCardPlaces[place];
        // Edges count as inside: at y 50, x 98 is still place 0 and x 134 already place 1.
        if (p.left <= x && x <= p.right && p.top <= y && y <= p.bottom) return place;
    }
    return 0;
}

void UICardWnd::OnCreate(int, int) {
    const std::string base = "유저인터페이스\\btn_reset";
    AddButtonWithLooks(this, {base + ".bmp", base + "_a.bmp", base + "_b.bmp", base + ".bmp"}, kResetId, 600,
                       37);
    // Needed before any read through m_places[place], which would insert 0 for a missing key, and
    // 0 is not kEmpty.
    for (int place = 0; place < kPlaces; ++place) m_places[place] = kEmpty;
}

void UICardWnd::OnDrop(int x, int y, DragInfo* drag) {
    // Sent before kEndDrag, because TakeDrop reads the drag from g_uiDrag. A board card dropped
    // back here stays in its place.
    if (drag && drag->m_source == kCardFromInventory) SendMsg(this, kMsgTakeDrop, x, y, 0, 0);
    g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
}

void UICardWnd::TakeDrop(int x, int y) {
    const DragInfo* drag = g_uiDrag.PendingItem();
    if (!drag) return;
    if (drag->m_source == kCardFromInventory) {
        const InventoryItem item = g_clientContext.ItemLists().GetInventoryItem(drag->m_id);
        // Other item types are ignored. Just the id is stored, replacing what lay there, so one
        // card may lie in several places.
        if (item.m_type == kCardItemType) m_places[PlaceAt(x, y)] = item.GetItemId();
    } else if (drag->m_source == kCardFromBoard) {
        // Only the board's own places: the drag's source is a place number.
        if (const auto place = m_places.find(drag->m_value2); place != m_places.end()) place->second = kEmpty;
    }
}

void UICardWnd::OnLBtnDown(int x, int y) {
    if (y <= kCardTitleStrip) UIFrameWnd::OnLBtnDown(x, y);
    const int place = PlaceAt(x, y);
    const InventoryItem card = g_clientContext.ItemLists().FindInventoryItemById(m_places[place], false);
    g_uiDrag.BeginDragItem(kCardFromBoard, card, 1, place);
}

int UICardWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                       intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kResetId)
                for (auto& [place, card] : m_places) card = kEmpty;
            Invalidate();
            return 0;
        case kMsgTakeDrop:
            TakeDrop(int(val1), int(val2));
            Invalidate();
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UICardWnd::OnDraw() {
    ClearDC(0xFFFFFFFF);
    DrawTitleBar(1, GetMsgStr(msg_texts::kCardBoardTitle), m_w);
    if (m_h == kCardMinimised) return;
    for (size_t i = 0; i < std::size(kCardGroupFills); ++i) {
        const CardBox& fill = kCardGroupFills[i];
        const CardBox& frame = kCardGroupFrames[i];
        FillRoundRect(fill.x, fill.y, fill.w, fill.h, ColourRefToArgb(kGroupFillRef));
        DrawRoundFrame(frame.x, frame.y, frame.w, frame.h, kCardFrameGrey);
    }
    for (int place = 0; place < kPlaces; ++place) {
        const CardPlace& p = kCardPlaces[place];
        const int card = m_places[place];
        // An empty place, or a card without an illustration name, shows just the frame, which is
        // drawn last so that it stays over the picture.
        if (card != kEmpty)
            if (const char* name = GetCardTableEntry(card).m_illustName)
                DrawBitmapScaled(
                    p.left, p.top, p.right - p.left, p.bottom - p.top,
                    LoadUIBitmap((std::string("유저인터페이스\\cardBmp\\") + name + ".bmp").c_str()), 0);
        DrawRectFrame(p.left, p.top, p.right - p.left, p.bottom - p.top, kCardFrameGrey);
    }
}
