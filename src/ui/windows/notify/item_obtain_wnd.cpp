// The obtained-item notice: its text, width, drawing and five-second life.
#include "ui/windows/notify/item_obtain_wnd.h"

#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/item_name_parts.h"
#include "ui/windows/notify/item_obtain_msgs.h"

namespace {

// Keeps a short-lived notice that other code fills through SendMsg, measures it and removes it by
// time. The identified flag has to arrive before the notice message, because ShowNotice builds the
// item's name from it there and then. The composed text only sets the width here, while OnDraw
// draws from the stored item record, so the record must be sent as well.
constexpr int kObWidthStep = 28, kObTextMargin = 54, kObLeastWidth = 34;
constexpr int kObIconX = 13, kObIconY = 5, kObMoneyTextX = 13, kObItemTextX = 41, kObTextY = 10,
              kObTextInset = 50;

}  // namespace

int UINotifyItemObtainWnd::WidthFor(int textWidth) {
    // A text 100 wide gives 154, which is 14 past a step, so the width becomes 168; an empty text
    // gives 54 and ends at 56.
    int width = textWidth + kObTextMargin;
    if (width % kObWidthStep != 0) width += kObWidthStep - width % kObWidthStep;
    return std::max(width, kObLeastWidth);
}

void UINotifyItemObtainWnd::ShowNotice(int money, int amount, const char* itemId) {
    m_isMoney = money;
    if (money != 0) {
        char grouped[32];
        m_noticeText =
            FormatCheckedMsg(GetMsgStr(msg_texts::kObMoneyMsg), {FormatThousands(amount, grouped)});
        // An empty id is what keeps OnDraw from drawing an icon beside money.
        m_itemIdText.clear();
    } else {
        m_itemIdText = itemId ? itemId : "";
        InventoryItem named;
        named.m_itemName = m_itemIdText;
        named.m_isIdentified = m_identified;
        m_noticeText = FormatCheckedMsg(GetMsgStr(msg_texts::kObtainedMsg), {named.GetDisplayName(), amount});
    }
    const int width = WidthFor(GetTextWidth(m_noticeText.c_str(), int(m_noticeText.size()), 0, 12, 0));
    if (width != m_w) Resize(width, m_h);
    Invalidate();
    // Restarts the life of a window already on screen, so a new notice gets the full time.
    m_shownTime = g_uiInput.Now();
}

int UINotifyItemObtainWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                   intptr_t val4) {
    switch (msg) {
        case MsgNo(ItemObtainMsg::kItem):
            // The record is copied, so the sender's need not outlive the call; a null pointer
            // keeps the previous one.
            if (val1) m_item = *reinterpret_cast<const InventoryItem*>(val1);
            Invalidate();
            return 0;
        case MsgNo(ItemObtainMsg::kNotice):
            ShowNotice(int(val1), int(val2), reinterpret_cast<const char*>(val3));
            return 0;
        case MsgNo(ItemObtainMsg::kIdentified): m_identified = val1 != 0; return 0;
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UINotifyItemObtainWnd::OnProcess() {
    if (g_uiInput.Now() - m_shownTime > kShownMs) g_windowMgr.DeleteWindow(window_ids::kNotifyItemObtainWnd);
}

void UINotifyItemObtainWnd::OnDraw() {
    DrawBody(0, 0, nullptr);
    if (!m_itemIdText.empty()) DrawItemIconByName(kObIconX, kObIconY, m_itemIdText.c_str(), m_identified);
    DrawItemNameCountBox(*this, m_isMoney ? kObMoneyTextX : kObItemTextX, kObTextY, m_w - kObTextInset,
                         m_item, 0, 0, 12);
}
