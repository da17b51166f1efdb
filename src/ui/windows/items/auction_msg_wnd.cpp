// The auction's confirmation dialog: a bid, a buy-now, the end of a sale or a bid from the buy tab.
#include <string>

#include "context/client_context.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "ui/controls/button.h"
#include "ui/controls/edit_ctrl.h"
#include "ui/ui_bitmaps.h"
#include "ui/ui_mode_port.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/auction_msg_msgs.h"
#include "ui/windows/items/auction_wnds.h"
#include "ui/windows/items/merchant_wnds.h"

namespace {

// Confirms one auction action, with m_mode choosing both the wording and the request. The opener
// sends kSetMode and kSetData after creating the dialog; each stores its values and repaints. OK
// runs Confirm, which sends the request for the mode, and then the dialog is deleted, as it is on
// cancel and close.
constexpr uint32_t kAuctionMsgBlack = 0x000000, kAuctionMsgWhite = 0xFFFFFF;

struct AuctionMsgLook {
    int title, priceLabel, secondLabel;
    bool edit;  // the second line is the price edit's label
};
// Indexed by m_mode, so a new mode needs a row here as well as a wider range check in SendMsg.
constexpr AuctionMsgLook kAuctionMsgLooks[4] = {
    {1084, 1075, 1076, true}, {1085, 1077, 1078, false}, {1087, 1079, 1083, false}, {1086, 1080, 1081, true}};

}  // namespace

void UIAuctionMsgWnd::OnCreate(int w, int) {
    mail_auction::AddBasicButton(this, "close", kIdCloseButton, w - 20, 4);
    auto* edit = new UIEditCtrl2;
    edit->Create(65, 16);
    edit->SetMaxLength(11);
    edit->SetBackColor(255, 255, 255);
    AddChild(edit);
    m_priceEdit = edit;
    // Parked until kSetMode tells whether this mode takes a typed price.
    mail_auction::PlaceOrPark(m_priceEdit, false, 0, 0);
    mail_auction::AddBasicButton(this, "ok", kIdOk, 122, 129);
    mail_auction::AddBasicButton(this, "cancel", kIdCancel, 180, 129);
}

// The two bidding modes send the number typed in the edit. Buy-now uses the same kAuctionBid
// request but sends the stored price, and ending a sale sends only the auction id.
void UIAuctionMsgWnd::Confirm() {
    if (m_mode == kBid || m_mode == kBidAgain) {
        const int32_t price = mail_auction::EditNumber(m_priceEdit);
        m_priceEdit->SetText(ThousandsText(price).c_str());
        g_uiMode.SendModeMsg(mode_msgs::kAuctionBid, m_auctionId, price, 0, 0);
    } else if (m_mode == kBuyNow) {
        g_uiMode.SendModeMsg(mode_msgs::kAuctionBid, m_auctionId, intptr_t(m_price), 0, 0);
    } else if (m_mode == kEndSale) {
        g_uiMode.SendModeMsg(mode_msgs::kAuctionEndSale, m_auctionId, 0, 0, 0);
    }
}

int UIAuctionMsgWnd::SendMsg(UIWindow* sender, int msg, intptr_t val1, intptr_t val2, intptr_t val3,
                             intptr_t val4) {
    switch (msg) {
        case kMsgCommand:
            if (val1 == kIdOk) Confirm();
            // Deleted only after Confirm, which still reads the price edit.
            if (val1 == kIdOk || val1 == kIdCancel || val1 == kIdCloseButton)
                g_windowMgr.DeleteWindow(window_ids::kAuctionMsgWnd);
            return 0;
        case MsgNo(AuctionMsgWndMsg::kSetMode):
            // A mode outside the range becomes kBid, so m_mode stays a valid index into
            // kAuctionMsgLooks here and in OnDraw.
            m_mode = val1 >= kBid && val1 <= kBidAgain ? int32_t(val1) : int32_t(kBid);
            mail_auction::PlaceOrPark(m_priceEdit, kAuctionMsgLooks[m_mode].edit, 100, 88);
            Invalidate();
            return 0;
        case MsgNo(AuctionMsgWndMsg::kSetData): {
            m_auctionId = int32_t(val1);
            const char* name = reinterpret_cast<const char*>(val2);
            // Kept as a copy, since the auction window passes the text of a local string. Null
            // becomes an empty name.
            m_itemName = name ? name : "";
            // The cast back to unsigned restores a price above 2147483647 where intptr_t has 32
            // bits and carried it as a negative number.
            m_price = uint32_t(val3);
            Invalidate();
            return 0;
        }
        default: return UIFrameWnd::SendMsg(sender, msg, val1, val2, val3, val4);
    }
}

void UIAuctionMsgWnd::OnDraw() {
    ClearDC(0xFFFFFFFF);
    DrawBitmap(0, 0, LoadUIBitmap("유저인터페이스\\basic_interface\\auction_msg.bmp"), 0);
    const AuctionMsgLook& look = kAuctionMsgLooks[m_mode];
    const char* title = GetMsgStr(look.title);
    // White goes first, one pixel right and down, so the black title over it gets a light edge.
    TextOut(11, 4, title, 0, 0, 12, kAuctionMsgWhite);
    TextOut(10, 3, title, 0, 0, 12, kAuctionMsgBlack);
    TextOut(16, 31, FormatStr("%s : %s", GetMsgStr(msg_texts::kItemNameText), m_itemName.c_str()).c_str(), 0,
            0, 12, kAuctionMsgBlack);
    const std::string price = ThousandsText(m_price);
    TextOut(16, 62, FormatStr("%s : %s", GetMsgStr(look.priceLabel), price.c_str()).c_str(), 0, 0, 12,
            kAuctionMsgBlack);
    // Only the label is drawn; the value beside it is the edit that kSetMode placed at 100, 88.
    if (look.edit) {
        TextOut(16, 91, FormatStr("%s : ", GetMsgStr(look.secondLabel)).c_str(), 0, 0, 12, kAuctionMsgBlack);
    } else if (m_mode == kBuyNow) {
        // Buy-now shows the player's money under the price, so the two can be compared before the
        // question is answered.
        const std::string money = ThousandsText(g_clientContext.PlayerStatus().m_money);
        TextOut(16, 91, FormatStr("%s : %s", GetMsgStr(look.secondLabel), money.c_str()).c_str(), 0, 0, 12,
                kAuctionMsgBlack);
        TextOut(16, 130, GetMsgStr(msg_texts::kBuyQuestionMsg), 0, 0, 12, kAuctionMsgBlack);
    } else {
        TextOut(16, 91, GetMsgStr(look.secondLabel), 0, 0, 12, kAuctionMsgBlack);
    }
}
