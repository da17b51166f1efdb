// The inventory window's controls, tabs, layout record, sizes and the messages it takes.
#include "ui/windows/items/item_wnd.h"

#include <algorithm>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/options.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/button.h"
#include "ui/controls/choice_controls.h"
#include "ui/controls/control_messages.h"
#include "ui/controls/tab_control.h"
#include "ui/rect_info.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

// Shows one tab of the inventory as a grid of cells. Refill copies from the client context the
// entries that IsShownInTab accepts, so the current tab and its sub-filter must be set before it
// runs. ResizeTo snaps the window to whole cells and keeps the column and row counts in step with
// its size. ApplyLayout restores a layout record and StoreInfo writes one back. m_orgHeight holds
// the full height, which is needed to minimise and unfold the window.
constexpr int kInvCornerGrip = 7;
constexpr int kInvMinH = 102, kInvMaxH = 240;
constexpr int kDropLockId = 172, kCompareId = 414;
constexpr int kDropLockX = 20, kCompareCreateX = 140, kCompareX = 150, kCheckRise = 16;
// Text ids in tab order; the position here is the m_curTab value that IsShownInTab tests.
constexpr int kTabCaptions[UIItemWnd::kTabs] = {1465, 2050, 1471, 2051};
constexpr uint32_t kTabColour = 0xFFDECE;
constexpr char kInvChecked[] = "유저인터페이스\\checkbox_1.bmp";
constexpr char kInvUnchecked[] = "유저인터페이스\\checkbox_0.bmp";

bool InvTypeIn(uint32_t type, std::initializer_list<uint32_t> types) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

UICheckBox* InvCheckBox(UIWindow* parent, int id, int w, int x, int y, const std::string& caption,
                        int state) {
    auto* box = new UICheckBox;
    box->Create(w, 12);
    box->SetBitmapsAndCaption(kInvChecked, kInvUnchecked, caption);
    box->m_id = id;
    box->Move(x, y);
    // Written straight to the field, so no command is sent. For the drop lock a command would flip
    // the option the box is meant to show.
    box->m_state = state;
    parent->AddChild(box);
    return box;
}

}  // namespace

bool UIItemWnd::IsShownInTab(const InventoryItem& item) const {
    // The pinned flag keeps an entry in the fourth tab whatever its type.
    if (item.m_extraFlag) return m_curTab == kPinnedTab;
    const uint32_t type = item.m_type;
    // Each of the first three tabs has its own sub-filter, and a value not listed shows nothing.
    // Entries without the pinned flag fall to the default in the fourth tab, so it holds pinned
    // ones only.
    switch (m_curTab) {
        case 0:
            switch (m_subFilter1) {
                case 0: return type == 0;
                case 2: return InvTypeIn(type, {1, 2});
                // The widest choice of this tab: the types of cases 0 and 2 together, plus 18.
                case 3: return InvTypeIn(type, {0, 1, 2, 18});
                default: return false;
            }
        case 1:
            switch (m_subFilter2) {
                case 0: return InvTypeIn(type, {5, 8, 9});
                case 1: return InvTypeIn(type, {4, 11, 12, 13, 14});
                // Again the widest choice: the types of cases 0 and 1 together, plus 15.
                case 3: return InvTypeIn(type, {4, 5, 8, 9, 11, 12, 13, 14, 15});
                default: return false;
            }
        case 2: return m_subFilter3 == 4 && InvTypeIn(type, {3, 6, 7, 10, 16, 17, 19});
        default: return false;
    }
}

void UIItemWnd::OnCreate(int w, int h) {
    // The scroll bar must exist before Refill, which updates it.
    MakeGripAndScrollBar(w, h, h - kFrameHeight);
    m_baseButton = MakeBaseButton();
    m_miniButton = MakeMiniButton("Ctrl+E", w);
    m_closeButton = MakeCloseButton("Alt+E", w);
    m_orgHeight = h;
    // Integer division counts whole cells only; a partial column or row at the edge is not used.
    m_columnCount = (w - kGridLeft) / kCell;
    m_rowCount = (h - kFrameHeight) / kCell;
    Refill();
    const COptions& options = g_clientContext.Options();
    m_dropLockCheckBox = InvCheckBox(this, kDropLockId, 120, kDropLockX, h - kCheckRise,
                                     GetMsgStr(msg_texts::kDropLockText), options.m_isLockItemDrop);
    m_tabControl = new UITabControl;
    m_tabControl->Create(1, 1);
    m_tabControl->Move(3, 18);
    AddChild(m_tabControl);
    m_tabControl->Setup(0, 17, 10, true, false, true, 0, 0, 0, 0, 0, 0);
    for (int caption : kTabCaptions) m_tabControl->AddTab(GetMsgStr(caption));
    // std::fill only overwrites entries that exist, so the tabs are added before this.
    std::fill(m_tabControl->m_tabColors.begin(), m_tabControl->m_tabColors.end(), int32_t(kTabColour));
    m_compareCheckBox = InvCheckBox(this, kCompareId, 80, kCompareCreateX, h - kCheckRise, "아이템 비교",
                                    options.m_isItemCompare);
}

void UIItemWnd::StoreInfo() {
    if (!m_layout) return;
    // h is the height at this moment and ORGHEIGHT the full height. A difference between them
    // tells ApplyLayout that the window was minimised.
    m_layout->x = m_x, m_layout->y = m_y, m_layout->w = m_w, m_layout->h = m_h;
    int32_t* fields[] = {m_layout->Field("ORGHEIGHT"), m_layout->Field("CURTAB"),
                         m_layout->Field("CURRADIO1"), m_layout->Field("CURRADIO2"),
                         m_layout->Field("CURRADIO3")};
    const int32_t values[] = {m_orgHeight, m_curTab, m_subFilter1, m_subFilter2, m_subFilter3};
    // The two arrays run in parallel and must keep the same order. A named field that the record
    // lacks is skipped.
    for (size_t i = 0; i < std::size(fields); ++i)
        if (fields[i]) *fields[i] = values[i];
}

void UIItemWnd::ClearNewMarks(bool redraw) {
    // The marks are cleared in the context's lists and again in m_itemList, because this window
    // holds copies that would otherwise keep their mark until the next Refill.
    g_clientContext.ItemLists().ClearInventoryHighlights();
    for (InventoryItem& item : m_itemList) item.m_isNew = 0;
    if (redraw) Invalidate();
}

InventoryItem UIItemWnd::GetItemAtPoint(int x, int y) const {
    // Points outside the grid, including the rightmost 20 pixels, give an empty item.
    if (x < kGridLeft || x >= m_w - 20 || y < kGridTop || y >= kCell * m_rowCount + kGridTop) return {};
    // Cells are counted row by row. With 5 columns, the third column of the second row is cell 2 +
    // 1 * 5 = 7, which EntryInCell turns into a list entry.
    return GetItemAt(EntryInCell((x - kGridLeft) / kCell + (y - kGridTop) / kCell * m_columnCount));
}

// Rebuilds the whole list, so references to earlier entries of m_itemList are invalid afterwards.
void UIItemWnd::Refill() {
    m_itemList.clear();
    const CItemLists& lists = g_clientContext.ItemLists();
    for (int i = 0; i < lists.GetInventoryCount(); ++i) {
        InventoryItem item = lists.GetInventoryItemAt(i);
        // Entries with item index 0 are left out, whatever the tab.
        if (item.m_itemIndex != 0 && IsShownInTab(item)) m_itemList.push_back(std::move(item));
    }
    Invalidate();
    UpdateScrollBar();
}

void UIItemWnd::ResizeTo(int w, int h) {
    const int width = SnapGridWidth(w);
    // Counts as 0 until the tab control has been created.
    const int tabs = m_tabControl ? m_tabControl->m_h : 0;
    // The floor is at least the tab strip plus the frame, so the cell count computed below cannot
    // become negative.
    const int floor = std::max(kInvMinH, tabs + kFrameHeight);
    const int clamped = std::max(std::min(h, kInvMaxH), floor);
    // Only the space left under tabs and frame is cut to whole cells. A request of 500 is first
    // clamped to 240, provided the floor is not higher, and then loses any partial cell.
    const int height = tabs + kFrameHeight + kCell * ((clamped - tabs - kFrameHeight) / kCell);
    if (width != m_w || height != m_h) {
        Resize(width, height);
        m_columnCount = (width - kGridLeft) / kCell;
        m_rowCount = (height - kFrameHeight) / kCell;
        PlaceGripAndScrollBar(height - kFrameHeight);
        UpdateScrollBar();
        Invalidate();
        m_baseButton->Move(3, 3);
        m_miniButton->Move(width - 28, 3);
        m_closeButton->Move(width - 14, 3);
    }
    // Set even when the size did not change, so the full height always matches the last snapped
    // value.
    m_orgHeight = height;
    g_windowMgr.UpdateWindowRect(this);
    m_dropLockCheckBox->Move(kDropLockX, height - kCheckRise);
    m_compareCheckBox->Move(kCompareX, height - kCheckRise);
}

void UIItemWnd::ApplyLayout(WndInfo* layout) {
    if (!layout) return;
    m_layout = layout;
    if (!layout->IsValid()) layout->Reset();
    const int32_t orgHeight = *layout->Field("ORGHEIGHT");
    // The window is laid out at its full height first, even if it was saved minimised, so that
    // m_orgHeight is right when it is folded further down.
    ResizeTo(layout->w, orgHeight);
    // A stored tab outside 0 to 3 is pulled to the nearest valid one: 9 becomes 3.
    m_curTab = std::clamp(*layout->Field("CURTAB"), 0, kTabs - 1);
    // These values accept the largest set of types in each tab, and they must be in place before
    // Refill.
    m_subFilter1 = 3, m_subFilter2 = 3, m_subFilter3 = 4;
    m_tabControl->m_curTab = m_curTab;
    Invalidate();
    Refill();
    // With h 40 and ORGHEIGHT 200 the window was saved minimised, so it is folded again after the
    // full layout.
    if (layout->h != orgHeight) ToggleMinimised(m_orgHeight);
    Move(layout->x, layout->y);
}

void UIItemWnd::OnCommand(int id) {
    COptions& options = g_clientContext.Options();
    switch (id) {
        case kIdCloseButton: g_windowMgr.DeleteWindow(kWndId); break;
        case kIdMinimiseButton: ToggleMinimised(m_orgHeight); break;
        // The lock is flipped from the option's own value, while the compare option below is
        // copied from its box.
        case kDropLockId: options.m_isLockItemDrop = options.m_isLockItemDrop ? 0 : 1; break;
        case kCompareId: options.m_isItemCompare = m_compareCheckBox->m_state > 0; break;
        default: break;
    }
}

int UIItemWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                       intptr_t val4) {
    switch (msg) {
        case kMsgCommand: OnCommand(int(val1)); return 0;
        case kCtlResizing:
            // Grips other than the corner one are ignored, but the message still counts as
            // handled.
            if (val1 == kInvCornerGrip) ResizeTo(int(val2), int(val3));
            return 0;
        case kCtlTabChosen:
            // Set before Refill, which filters by it.
            m_curTab = std::clamp(int(val1), 0, kTabs - 1);
            Refill();
            return 0;
        case kMsgReloadData: Refill(); return 0;
        case kMsgApplyLayout: ApplyLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case kMsgTakeDrop: TakeDrop(); return 0;
        default: return UIItemBaseWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
