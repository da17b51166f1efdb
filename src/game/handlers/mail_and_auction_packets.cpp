// The mail and auction windows opened and closed by the server, their lists, new mail, and the
// results of receiving, sending, attaching, returning, registering, bidding and closing.
#include <algorithm>
#include <iterator>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/mail_auction_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/mail_list_refresh.h"
#include "game/handlers/packet_rows.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/items/auction_wnds.h"
#include "ui/windows/items/mail_list_msgs.h"
#include "ui/windows/items/mail_wnds.h"

namespace hc = handler_chat;

namespace {

// Sent as a command to the mail view window when the items stay in the mail.
constexpr intptr_t kMailKeepButton = 144;
constexpr uint32_t kMailDoneColour = 0xFFFFFF, kMailFailColour = 255, kNewMailColour = 0x4FC6FE;
// Bytes before the first record. The list handlers compare the packet's size with these before
// they take the part after the header.
constexpr size_t kMailListHeader = 8, kAuctionListHeader = 12;

// Returns a reference to the shared state, so what one handler stores, such as the pending flag or
// the new mail, is there for later ones.
MailAuctionLists& Mail(HandlerContext& ctx) { return ctx.client.WindowStates().m_mailAuction; }

// Looks the window up without making it, so a message to a closed window is dropped and a server
// answer never opens one.
void MailSend(HandlerContext& ctx, int window, int msg, intptr_t v1 = 0, intptr_t v2 = 0) {
    if (UIWindow* w = ctx.windows.GetWindow(window)) w->SendMsg(nullptr, msg, v1, v2, 0, 0);
}

// A count field names at most the records the packet holds, and none when negative.
size_t CountedRecords(int32_t count) { return count > 0 ? size_t(count) : 0; }

// 0 sends the window's first request, then makes it; 1 closes it; other values do nothing.
void ServerOpensWindow(HandlerContext& ctx, CGameMode& mode, int32_t open, int window, int requestMsg,
                       intptr_t page) {
    if (open == 0) {
        // The page is the third value of the request: the mail list passes 0 and the auction
        // search 1.
        mode.SendMsg(requestMsg, 0, 0, page, 0);
        ctx.windows.MakeWindow(window);
    } else if (open == 1) {
        ctx.windows.DeleteWindow(window);
    }
}

}  // namespace

void OnMailList(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    ServerOpensWindow(ctx, mode, S32At(p, 2), window_ids::kMailListWnd, mode_msgs::kMailListRequest, 0);
}

void OnMailListData(HandlerContext& ctx, Packet p) {
    MailAuctionLists& mail = Mail(ctx);
    // Cleared before any test, so each early return below leaves an empty list and not the old
    // one.
    mail.mails.clear();
    const bool windowOpen = ctx.windows.GetWindow(window_ids::kMailListWnd) != nullptr;
    const int32_t count = S32At(p, 4);
    // A count of 0 goes straight to the refresh, even with the window closed. Any other count
    // needs the open window and some bytes after the header.
    if (count != 0) {
        if (!windowOpen || p.size() == kMailListHeader) return;
        // A negative count is passed on as 0 records.
        if (p.size() > kMailListHeader) mail.FillMails(p.subspan(kMailListHeader), CountedRecords(count));
    }
    handler_mail::RefreshMailList(ctx);
}

void OnNewMail(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const int32_t mailId = S32At(p, 2);
    // A mail id of 0 is ignored: the stored new mail stays as it was and no line is shown.
    if (mailId == 0) return;
    // The two texts are fixed fields laid end to end: 40 bytes from byte 6, then 24 bytes from
    // byte 46.
    Mail(ctx).newMail = {mailId, TextAt(p, 6, 40), TextAt(p, 46, 24)};
    hc::Line(ctx, GetMsgStr(msg_texts::kNewMailMsg), kNewMailColour);
    // The mail list is requested again, and its answer arrives later through OnMailListData.
    mode.SendMsg(mode_msgs::kMailListRequest, 0, 0, 0, 0);
}

void OnMailItemReceived(HandlerContext& ctx, Packet p) {
    switch (U8At(p, 2)) {
        case 0:
            hc::Line(ctx, GetMsgStr(msg_texts::kMailItemTakenMsg), kMailDoneColour);
            // The open mail view reloads its data now that the item has been taken. On result 1 it
            // is left alone.
            return MailSend(ctx, window_ids::kMailViewWnd, kMsgReloadData);
        case 1: return hc::Line(ctx, GetMsgStr(msg_texts::kMailItemNotTakenMsg), kMailFailColour);
        case 2:
            hc::Line(ctx, GetMsgStr(msg_texts::kItemsKeptInMailMsg), kMailFailColour);
            return MailSend(ctx, window_ids::kMailViewWnd, kMsgCommand, kMailKeepButton);
        default: return;
    }
}

void OnMailSendResult(HandlerContext& ctx, Packet p) {
    // Both flags are cleared before the result is read, so a failed or unknown answer also lets
    // the player send again.
    Mail(ctx).mailSendBusy = 0;
    Mail(ctx).requestPending = 0;
    const uint8_t result = U8At(p, 2);
    if (result == 0) {
        hc::Line(ctx, GetMsgStr(msg_texts::kMailSentMsg), kMailDoneColour);
        // The list window stays open and is refreshed, while the view window is closed.
        MailSend(ctx, window_ids::kMailListWnd, kMsgRefresh);
        ctx.windows.DeleteWindow(window_ids::kMailViewWnd);
    } else if (result == 1) {
        hc::Line(ctx, GetMsgStr(msg_texts::kMailNoReceiverMsg), kMailFailColour);
        // The attachments went back; title and body stay for another try.
        if (auto* list = dynamic_cast<UIMailListWnd*>(ctx.windows.GetWindow(window_ids::kMailListWnd)))
            list->ResetForm(false);
    }
}

void OnMailAttachResult(HandlerContext& ctx, Packet p) {
    const uint16_t index = U16At(p, 2);
    const uint8_t result = U8At(p, 4);
    // The packet does not repeat the amount, so it comes from the value stored in the item lists.
    // That value must still belong to this request when the answer arrives.
    const uint32_t amount = ctx.client.ItemLists().m_auctionAmount;
    // A non-zero index means an item was attached. Index 0 with the same result means money,
    // handled in the next branch.
    if (result == 0 && index != 0) {
        // The decrease takes a signed count, so the amount is capped first: 3000000000 would
        // otherwise turn negative in the cast.
        ctx.client.ItemLists().DecreaseInventoryItem(index, int(std::min<uint32_t>(amount, INT32_MAX)));
    } else if (result == 0) {
        uint32_t& money = ctx.client.PlayerStatus().m_money;
        // Money is unsigned, so at most what is held is taken off. With 500 held and an amount of
        // 700 it ends at 0 instead of wrapping to a huge value.
        money -= std::min(money, amount);
        ctx.client.InvalidateWindows();
    } else if (result == 1) {
        hc::MsgLine(ctx, msg_texts::kCannotAttachToMailMsg, kMailFailColour);
        MailSend(ctx, window_ids::kMailListWnd, MsgNo(MailListMsg::kDropAttached));
    }
}

void OnMailReturned(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // Any non-zero result counts as failure; the view window then stays open and no new list is
    // requested.
    if (U16At(p, 6) != 0) return hc::Line(ctx, GetMsgStr(msg_texts::kNoSuchMailMsg), kMailFailColour);
    hc::Line(ctx, GetMsgStr(msg_texts::kMailReturnedMsg), kMailDoneColour);
    ctx.windows.DeleteWindow(window_ids::kMailViewWnd);
    // The list is requested again after the view closes, so that it no longer relies on what was
    // loaded before the return.
    mode.SendMsg(mode_msgs::kMailListRequest, 0, 0, 0, 0);
}

void OnAuctionWindow(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // The first search is the first page of everything.
    ServerOpensWindow(ctx, mode, S32At(p, 2), window_ids::kAuctionWnd, mode_msgs::kAuctionSearch, 1);
}

void OnAuctionList(HandlerContext& ctx, Packet p) {
    MailAuctionLists& mail = Mail(ctx);
    mail.auctions.clear();
    const int32_t count = S32At(p, 8);
    // A count without any records leaves the list empty and the window as it was. A count of 0
    // goes on to the refresh, which shows the empty list.
    if (count != 0 && p.size() == kAuctionListHeader) return;
    if (p.size() > kAuctionListHeader)
        mail.FillAuctions(p.subspan(kAuctionListHeader), CountedRecords(count));
    // Passes 1 and the packet's value at byte 4 along with the refresh, unlike the plain refresh
    // sent by OnAuctionResult.
    MailSend(ctx, window_ids::kAuctionWnd, kMsgRefresh, 1, S32At(p, 4));
}

void OnAuctionResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    struct Shown {
        int message;
        uint32_t colour;
    };
    // The result code is the position in the table: result 1 prints message 1035 in white, and
    // result 4 prints 1103 in the failure colour.
    static constexpr Shown kShown[] = {{1034, 255}, {1035, 0xFFFFFF}, {1036, 255}, {1037, 255}, {1103, 255},
                                       {1111, 255}, {1088, 0xFFFFFF}, {1089, 255}, {1090, 255}, {1104, 255}};
    // Cleared for every result, including those outside the table, so the next auction request is
    // not held back.
    Mail(ctx).requestPending = 0;
    const uint8_t result = U8At(p, 2);
    if (result < std::size(kShown)) hc::Line(ctx, GetMsgStr(kShown[result].message), kShown[result].colour);
    // After result 6 the last search is sent again with its own kind and value, but from page 1.
    if (result == 6) {
        const AuctionSearch& search = Mail(ctx).lastSearch;
        mode.SendMsg(mode_msgs::kAuctionSearch, search.kind, search.Value(), 1, 0);
    }
    MailSend(ctx, window_ids::kAuctionWnd, kMsgRefresh);
}

void OnAuctionRegisterResult(HandlerContext& ctx, Packet p) {
    const uint16_t index = U16At(p, 2);
    const uint8_t result = U8At(p, 4);
    // A registration takes exactly one of the item, unlike a mail attachment, which takes the
    // stored amount.
    if (result == 0 && index != 0) ctx.client.ItemLists().DecreaseInventoryItem(index, 1);
    if (result != 1) return;
    // On result 1 the register item is cleared through the window's own type. Otherwise a refresh
    // is sent by id, which does nothing when no auction window exists.
    if (auto* auction = dynamic_cast<UIAuctionWnd*>(ctx.windows.GetWindow(window_ids::kAuctionWnd)))
        auction->ClearRegisterItem();
    else
        MailSend(ctx, window_ids::kAuctionWnd, kMsgRefresh);
}

// The result is a signed 16-bit value here, not the single byte of the other auction results.
// Values outside 0 to 2 print nothing.
void OnAuctionCloseResult(HandlerContext& ctx, Packet p) {
    switch (S16At(p, 2)) {
        case 0: return hc::Line(ctx, GetMsgStr(msg_texts::kAuctionEndedMsg), kMailDoneColour);
        case 1: return hc::Line(ctx, GetMsgStr(msg_texts::kAuctionNotEndedMsg), kMailFailColour);
        case 2: return hc::Line(ctx, GetMsgStr(msg_texts::kAuctionNumberWrongMsg), kMailFailColour);
        default: return;
    }
}

// The ids for opening a window and for filling it are separate rows: 0x260 and 0x25f open or
// close, while 0x240 and 0x252 bring the records.
PacketRows MailAndAuctionPacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x240, OnMailListData},       {0x245, OnMailItemReceived},
        {0x249, OnMailSendResult},     {0x24a, OnNewMail},
        {0x250, OnAuctionResult},      {0x252, OnAuctionList},
        {0x255, OnMailAttachResult},   {0x256, OnAuctionRegisterResult},
        {0x25d, OnAuctionCloseResult}, {0x25f, OnAuctionWindow},
        {0x260, OnMailList},           {0x274, OnMailReturned},
    };
    return kRows;
}
