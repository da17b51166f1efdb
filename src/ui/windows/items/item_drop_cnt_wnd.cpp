// The amount window's controls, show and hide, and its messages.
#include "ui/windows/items/item_drop_cnt_wnd.h"
#include "core/mode_msgs.h"
#include "ui/windows/community/new_chat_msgs.h"
#include "ui/windows/items/item_drop_cnt_msgs.h"

#include <string>

#include "context/window_ids.h"
#include "core/text_utils.h"
#include "data/inventory_item.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/controls/static_controls.h"
#include "ui/drag_info.h"
#include "ui/ui_drag_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_drop_cnt_modes.h"

namespace {

// Asks how many pieces of the pending item to take and hands the answer to RunAmountMode. The
// pending drag record supplies the first number and the name, and ClampCount writes the accepted
// count back into it. A mode message says what the amount is for and must arrive before the
// confirmation that uses it. The OK command goes through SendMsg to Confirm, which runs the mode,
// ends the drag and hides the window.
constexpr int kCashShopMode = 20;
constexpr int kReplayedPress = 100;
constexpr int kEditX = 15, kEditY = 22, kEditW = 80, kEditH = 16, kEditMaxLength = 6;
constexpr int kEditGrey = 232;
constexpr int kLabelX = 15, kLabelY = 6, kLabelH = 15, kLabelMargin = 30;
constexpr int kOkFromRight = 55, kOkFromBottom = 32;
constexpr char kAmountOkPicture[] = "유저인터페이스\\btn_ok";

// With nothing pending the count is 0, so the edit shows "0".
int PendingCount() {
    const DragInfo* drag = g_uiDrag.PendingItem();
    return drag ? drag->m_value : 0;
}

}  // namespace

void UIItemDropCntWnd::OnCreate(int w, int h) {
    m_okId = kOkId;
    m_amountEdit = new UIEditCtrl;
    m_amountEdit->Create(kEditW, kEditH);
    m_amountEdit->Move(kEditX, kEditY);
    m_amountEdit->SetMaxLength(kEditMaxLength);
    m_amountEdit->SetBackColor(kEditGrey, kEditGrey, kEditGrey);
    AddChild(m_amountEdit);
    m_amountEdit->SetText(std::to_string(PendingCount()).c_str());
    g_windowMgr.SetFocusEdit(m_amountEdit);
    m_amountEdit->SelectAll();
    m_nameLabel = new UIStaticText;
    m_nameLabel->Create(w - kLabelMargin, kLabelH);
    m_nameLabel->Move(kLabelX, kLabelY);
    AddChild(m_nameLabel);
    // Needs the label made above, since RefreshName writes to it without a check.
    RefreshName();
    AddBitmapButton(this, kAmountOkPicture, kOkId, w - kOkFromRight, h - kOkFromBottom);
}

void UIItemDropCntWnd::RefreshName() {
    const std::string id = g_uiDrag.PendingItemIdText();
    if (id.empty()) {
        m_nameLabel->SetText("", 0);
        return;
    }
    const DragInfo* drag = g_uiDrag.PendingItem();
    // A temporary item lets GetDisplayName build the text from the name and identified state; the
    // refining level is set to 0 for it.
    InventoryItem item;
    item.m_itemName = id;
    item.m_isIdentified = drag ? drag->m_isIdentified : 0;
    item.m_refiningLevel = 0;
    m_nameLabel->SetText(item.GetDisplayName(), 0);
}

void UIItemDropCntWnd::SetShow(int flag) {
    // Read before the base call, so nothing that call does to the focus can change the answer.
    const bool hadFocus = m_amountEdit && g_windowMgr.GetFocusEdit() == m_amountEdit;
    UIFrameWnd::SetShow(flag);
    // Before OnCreate has made the edit, only the frame's own show state changes.
    if (!m_amountEdit) return;
    if (flag) {
        m_amountEdit->SetText(std::to_string(PendingCount()).c_str());
        g_windowMgr.SetFocusEdit(m_amountEdit);
        m_amountEdit->SelectAll();
        RefreshName();
        Invalidate();
        g_windowMgr.UpdateWindowRect(this);
        return;
    }
    // The chat gets the focus only if this edit held it; a focus that has moved elsewhere is left
    // alone.
    if (hadFocus)
        if (UIWindow* chat = g_windowMgr.GetWindow(window_ids::kChatWnd))
            chat->SendMsg(this, MsgNo(NewChatMsg::kFocusChat), 0, 0, 0, 0);
    g_windowMgr.RemoveWindowRect(this);
}

void UIItemDropCntWnd::OnDraw() { DrawSysBox(0, 0, 0, 0); }

int UIItemDropCntWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                              intptr_t val4) {
    switch (msg) {
        case MsgNo(AmountWndMsg::kSetMode):
            m_state = int32_t(val1);
            // Showing the window rewrites the edit with the pending count, so this number lasts
            // only if the mode message comes after SetShow.
            if (m_state == kCashShopMode) m_amountEdit->SetText(std::to_string(int(val2)).c_str());
            return 0;
        case MsgNo(AmountWndMsg::kSetName):
            if (val2) m_nameLabel->SetText(reinterpret_cast<const char*>(val2), 0);
            Invalidate();
            return 0;
        case kMsgCommand:
            // An empty edit makes OK do nothing, and the window stays open.
            if (val1 == kOkId && m_amountEdit->GetTextLength() > 0) Confirm(val2, val3, val4);
            return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIItemDropCntWnd::Confirm(intptr_t replayed, intptr_t replayedAmount, intptr_t replayedMode) {
    int amount = ParseThousands(m_amountEdit->GetText());
    // Records the typed amount and current mode before a replay can replace them, in the order in
    // which Confirm's parameters take them back.
    RecordUIEvent(kOkId, kReplayedPress, amount, m_state);
    // Both playback and the marker 100 are needed; otherwise the typed amount and stored mode
    // stand.
    if (g_uiReplay.IsReplayPlayback() && replayed == kReplayedPress) {
        m_state = int32_t(replayedMode);
        amount = int(replayedAmount);
        g_uiReplay.ClearReplayHold();
    }
    RunAmountMode(m_state, amount);
    // Follows RunAmountMode, which still reads and writes the pending record.
    g_uiMode.SendModeMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
    g_windowMgr.ShowWindow(kWindowId, 0);
}

void UIItemDropCntWnd::ClampCount(int amount, int limit) {
    DragInfo* drag = g_uiDrag.PendingItem();
    // Amount 50 with limit 30 stores 30. Only the upper end is bounded, so a caller that needs at
    // least 1 must raise the amount first.
    if (drag && limit != 0) drag->m_value = amount < limit ? amount : limit;
}
