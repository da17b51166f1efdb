// The vending purchase's confirmation (235): the total at the first prices, buy or cancel; either
// answer closes it and empties the shop lists.
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "ui/controls/bitmap_button_set.h"
#include "ui/controls/static_controls.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/merchant_purchase_wnds.h"
#include "ui/windows/shop/shop_texts.h"

namespace {

// Asks the customer to confirm a vending purchase and passes the answer on. OnCreate builds the
// buttons and three text lines, Setup then stores the two ids and fills the middle line with the
// total, and SendMsg acts on the button pressed. Setup has to follow OnCreate, or there is no line
// yet to take the total.
constexpr int kPmFirstLineMsg = 2327, kPmQuestionMsg = 2329;
constexpr int kPmBuy = 143, kPmCancel = 144;

}  // namespace

void UIMerchantItemPurchaseMSGWnd::OnCreate(int w, int h) {
    auto* title = new UIStaticText;
    title->Create(100, 15);
    title->Move(16, 2);
    AddChild(title);
    title->SetTextEllipsis(GetMsgStr(msg_texts::kPmTitleMsg));
    const std::string folder = "유저인터페이스\\";
    AddBitmapButton(this, folder + "btn_buy", kPmBuy, w - 106, h - 24);
    AddBitmapButton(this, folder + "btn_cancel", kPmCancel, w - 61, h - 24);
    // The -1 leaves the middle line blank until Setup writes the total into it.
    const int texts[3] = {kPmFirstLineMsg, -1, kPmQuestionMsg};
    for (int i = 0; i < 3; ++i) {
        m_lines[i] = new UIStaticText;
        m_lines[i]->Create(200, 15);
        m_lines[i]->Move(10, 20 + 20 * i);
        AddChild(m_lines[i]);
        if (texts[i] >= 0) m_lines[i]->SetText(GetMsgStr(texts[i]), 0);
    }
}

void UIMerchantItemPurchaseMSGWnd::Setup(uint32_t ownerId, uint32_t shopId) {
    m_ownerId = ownerId;
    m_shopId = shopId;
    // Summed in 64 bits from m_price, not m_realPrice: 3 pieces at 1500 and 2 at 400 give 5300.
    // Entries with index 0 are skipped.
    int64_t total = 0;
    for (const InventoryItem& item : g_clientContext.ItemLists().m_merchantPurchaseList)
        if (item.m_itemIndex != 0) total += int64_t{item.m_num} * item.m_price;
    if (m_lines[1]) m_lines[1]->SetText(shop_texts::Thousands(total) + GetMsgStr(msg_texts::kPmZobeMsg), 0);
    Invalidate();
}

void UIMerchantItemPurchaseMSGWnd::OnDraw() {
    ClearDC(0xFFFFFFFF);
    DrawTitleBar(0, nullptr, m_w);
    DrawButtonBar(2, m_w, 1);
}

int UIMerchantItemPurchaseMSGWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2,
                                          intptr_t val3, intptr_t val4) {
    // Only the two button commands are handled here; everything else goes to the frame.
    if (msg != kMsgCommand || (val1 != kPmBuy && val1 != kPmCancel))
        return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    // The request is sent while the ids and the purchase list are still there; the window and both
    // lists go only afterwards, for buy and cancel alike.
    if (val1 == kPmBuy)
        g_uiMode.SendModeMsg(mode_msgs::kBuyFromVendorShop, intptr_t(m_ownerId), intptr_t(m_shopId), 0, 0);
    g_windowMgr.DeleteWindow(window_ids::kMerchantItemPurchaseMsgWnd);
    CItemLists& lists = g_clientContext.ItemLists();
    lists.ClearMerchantPurchaseList();
    lists.ClearMerchantShopList();
    return 0;
}
