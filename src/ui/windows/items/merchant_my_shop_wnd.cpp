// The view of the player's own open shop (45 vending, 176 buying): its items, title, limit, the
// close that ends the shop, and its replay block.
#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/tagged_records.h"
#include "core/text_utils.h"
#include "platform/le_bytes.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/button.h"
#include "ui/controls/static_controls.h"
#include "ui/rect_info.h"
#include "ui/ui_mode_port.h"
#include "ui/window_factory_rows.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/npc_window_msgs.h"
#include "ui/windows/items/merchant_wnds.h"

namespace {

// Each pair here is indexed by kind: 0 for a vending shop, 1 for a buying store. The two entries
// must keep that order in all of them.
constexpr int kShopTitleTexts[2] = {226, 1734};
constexpr int kShopCloseModes[2] = {mode_msgs::kCloseOwnShop, mode_msgs::kGiveUpBuyingStore};
constexpr int kShopWindows[2] = {window_ids::kMerchantItemMyShopWnd, window_ids::kBuyingStoreMyShopWnd};
constexpr uint16_t kShopReplayOpen[2] = {21000, 21050};
constexpr uint16_t kShopReplayRefill[2] = {21001, 21051};
// The limit has a single tag because only a buying store shows one.
constexpr uint16_t kShopReplayLimit = 21052;

}  // namespace

UIWindow* NewMerchantItemMyShopWnd(const UIWindowRow& row) { return new UIMerchantItemMyShopWnd(row.kind); }

void UIMerchantItemMyShopWnd::OnCreate(int w, int h) {
    m_titleLabel = MakeTitle(240, GetMsgStr(kShopTitleTexts[m_buying ? 1 : 0]));
    // The limit label exists only for a buying store, so later code tests the pointer. SetLimit
    // follows its creation because it writes the text.
    if (m_buying) {
        m_limitLabel = new UIStaticText;
        m_limitLabel->Create(160, 15);
        m_limitLabel->Move(12, h - 21);
        AddChild(m_limitLabel);
        SetLimit(0);
    }
    MakeGridControls(w, h);
    m_closeButton = AddBitmapButton(this, "유저인터페이스\\btn_close", kIdCloseButton, w - 61, h - 24);
}

void UIMerchantItemMyShopWnd::PlaceExtras(int w, int h) {
    // The offsets repeat those of OnCreate, so the controls keep their distance from the right and
    // bottom edges. ResizeMerchant calls this only when the size has changed. The button is used
    // untested, so OnCreate must have run.
    m_closeButton->Move(w - 61, h - 24);
    if (m_limitLabel) m_limitLabel->Move(12, h - 21);
}

void UIMerchantItemMyShopWnd::Refill() {
    // Empty entries are left out by RefillWith, so the grid shows only real items.
    RefillWith(g_clientContext.ItemLists().GetMyShopCount(), &CItemLists::GetMyShopItemAt);
}

void UIMerchantItemMyShopWnd::SetLimit(int32_t limit) {
    // The value is kept for a vending shop too, where there is no label to show it.
    m_limit = limit;
    if (m_limitLabel)
        m_limitLabel->SetText(FormatCheckedMsg(GetMsgStr(msg_texts::kPriceLimitMsg), {ThousandsText(limit)}),
                              0);
}

void UIMerchantItemMyShopWnd::CloseShop() {
    RecordUIEvent(kIdCloseButton, 0, 0, 0);
    // The kind is read before the window is deleted, and nothing of the window is used after that.
    const int kind = m_buying ? 1 : 0;
    // The shop is ended before the shops are left, with the message that belongs to its kind. The
    // window and the list go last, so a closed shop leaves no items for the next one.
    g_uiMode.SendModeMsg(kShopCloseModes[kind], 0, 0, 0, 0);
    g_uiMode.SendModeMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
    g_windowMgr.DeleteWindow(kShopWindows[kind]);
    g_clientContext.ItemLists().ClearMyShopList();
}

// Only the title bar takes a press: the items stay in the shop.
void UIMerchantItemMyShopWnd::OnLBtnDown(int x, int y) {
    if (y <= 16) UIFrameWnd::OnLBtnDown(x, y);
}

void UIMerchantItemMyShopWnd::OnRBtnDown(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    // A plain right click is enough for the description here, as there is nowhere to send the
    // item.
    if (item.m_itemIndex != 0) ShowDescription(item);
}

void UIMerchantItemMyShopWnd::OnMouseHover(int x, int y) {
    const InventoryItem item = GetItemAtPoint(x, y);
    if (item.m_itemIndex == 0) return;
    // The price is that of one piece. A buying store's balloon adds the count it wants, while a
    // vending shop's has only name and price.
    const std::string name = item.GetDisplayName(), price = ThousandsText(item.m_realPrice);
    ShowCellBalloon(
        x, y,
        m_buying ? FormatCheckedMsg(GetMsgStr(msg_texts::kShopBuyingBalloonText), {name, price, item.m_num})
                 : FormatStr("%s %s Zobe", name.c_str(), price.c_str()),
        item);
}

std::vector<uint8_t> UIMerchantItemMyShopWnd::GetReplayState() {
    std::vector<uint8_t> out;
    // Both tags are taken from the same kind, and the items themselves are not written.
    AppendTagged(out, kShopReplayOpen[m_buying ? 1 : 0]);
    AppendTagged(out, kShopReplayRefill[m_buying ? 1 : 0]);
    return out;
}

void UIMerchantItemMyShopWnd::RestoreReplay(const uint8_t* block, size_t size) {
    if (!block) return;
    TaggedRecordReader reader(std::span(block, size));
    TaggedRecord record;
    // Either kind's opening tag is accepted, whatever kind this window has.
    if (!reader.Next(record) || (record.tag != kShopReplayOpen[0] && record.tag != kShopReplayOpen[1]))
        return;
    while (reader.Next(record)) {
        // The refill mark ends the reading, so a limit counts only if it stands before it. The
        // items are reloaded first, then the title is written from the shared lists.
        if (record.tag == kShopReplayRefill[0] || record.tag == kShopReplayRefill[1]) {
            SendMsg(this, kMsgReloadData, 0, 0, 0, 0);
            SendMsg(this, MsgNo(NpcWindowMsg::kShopMode), 0, 0, 0, 0);
            return;
        }
        // The payload must be exactly four bytes, the size of the number read from it; a record of
        // another length is passed over.
        if (record.tag == kShopReplayLimit && record.payload.size() == 4)
            SendMsg(this, MsgNo(NpcWindowMsg::kSetLimit), int32_t(TaggedU32(record.payload, 0)), 0, 0, 0);
    }
}

int UIMerchantItemMyShopWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                                     intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            // Commands from other controls are taken as handled and have no effect.
            if (val1 == kIdCloseButton) CloseShop();
            return 0;
        case 14: ResizeMerchant(int(val1), int(val2), int(val3)); return 0;
        case kMsgReloadData: Refill(); return 0;
        case kMsgApplyLayout: ApplyMerchantLayout(reinterpret_cast<WndInfo*>(val1)); return 0;
        case MsgNo(NpcWindowMsg::kShopMode): {
            // The message brings no text: the title must already be in the shared lists when it
            // arrives. A long title is shortened with an ellipsis to fit the label.
            const std::string title = g_clientContext.ItemLists().m_shopTitle;
            m_titleLabel->SetTextEllipsis(
                FormatStr("%s : %s", GetMsgStr(kShopTitleTexts[m_buying ? 1 : 0]), title.c_str()));
            return 0;
        }
        case MsgNo(NpcWindowMsg::kSetLimit): SetLimit(int32_t(val1)); return 0;
        case kMsgApplyReplayState:
            RestoreReplay(reinterpret_cast<const uint8_t*>(val1), size_t(val2));
            return 0;
        default: return UIMerchantListWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}
