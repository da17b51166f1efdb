// A trade between two players: the request asked of the player, the answer to the player's own,
// the offers, the locks, and the trade's end by cancel, completion or the final commit.
#include <algorithm>
#include <string>

#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/game_option_flags.h"
#include "context/item_lists.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_item_requests.h"
#include "game/mode_trade_and_shop.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/exchange_msgs.h"

namespace hc = handler_chat;

namespace {

// Turns the trade packets into changes of the mode's trade state, the exchange lists and the two
// trade windows. A request stores the partner's name, and an accepted answer shows that stored
// name while it opens the trade with both lists empty. Offer results then move money or items in,
// using the amount remembered from the player's last offer. Cancel and failure close the trade
// through ApplyExchangeItems, while a success waits for the commit packet.
constexpr int kRefuseAnswer = 4;
constexpr size_t kTradeNameBytes = 24;
constexpr uint8_t kAccepted = 3, kNotNowAnswer = 5;
constexpr uint32_t kTradeRed = 0xFF, kTradeDoneColour = 0xFFFF00;

// Without a window nothing is sent. Value and level are zero when the packet form does not carry
// them.
void SendPartnerName(UIWindow* window, const std::string& name, uint32_t value, uint16_t level) {
    if (window) SendTradePartner(*window, name.c_str(), intptr_t(value), level);
}

}  // namespace

void OnTradeRequest(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // With this switch on the refusal goes out at once, and neither the stored partner name nor a
    // window is touched.
    if (ctx.client.GameOptionFlags().m_switches.noTrade) {
        mode.SendMsg(mode_msgs::kAnswerTrade, kRefuseAnswer, 0, 0, 0);
        return;
    }
    // Both forms hold the name at bytes 2 to 25. Only 0x1f4 is read further, for a 32-bit value at
    // 26 and a 16-bit level at 30.
    const bool newer = U16At(p, 0) == 0x1f4;
    // Kept beyond this packet, because OnTradeResponse reads the partner's name from here and not
    // from its own packet.
    mode.Trade().m_tradePartnerName = TextAt(p, 2, kTradeNameBytes);
    SendPartnerName(ctx.windows.MakeWindow(window_ids::kExchangeAcceptWnd), mode.Trade().m_tradePartnerName,
                    newer ? U32At(p, 26) : 0, newer ? U16At(p, 30) : 0);
}

void OnTradeResponse(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // In 0x1f5 the value at 3 and the level at 7 follow the answer byte; for 0x0e7 zeros are
    // passed instead.
    const bool newer = U16At(p, 0) == 0x1f5;
    const uint8_t answer = U8At(p, 2);
    switch (answer) {
        case kAccepted: {
            mode.SendMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
            mode.Trade().m_tradeOpen = 1;
            CEquipmentSets& sets = ctx.client.EquipmentSets();
            // Both sides are emptied before the window is made, so that nothing from an earlier
            // trade is left in the lists it opens on.
            sets.ClearExchangeItems();
            sets.ClearPartnerExchangeItems();
            ctx.windows.DeleteWindow(window_ids::kExchangeWnd);
            SendPartnerName(ctx.windows.MakeWindow(window_ids::kExchangeWnd), mode.Trade().m_tradePartnerName,
                            newer ? U32At(p, 3) : 0, newer ? U16At(p, 7) : 0);
            return;
        }
        case 0: return hc::MsgLine(ctx, msg_texts::kTradeTooFarMsg, kTradeRed);
        case 1: return hc::MsgLine(ctx, msg_texts::kCannotInviteNowMsg, kTradeRed);
        case 2: return hc::MsgLine(ctx, msg_texts::kTradeAnswerPendingMsg, kTradeRed);
        case 4: return hc::MsgLine(ctx, msg_texts::kTradePartnerBusyMsg, kTradeRed);
        case kNotNowAnswer:
            // Answer 5 has a meaning only in the newer form; in the older one it passes without a
            // line.
            if (!newer) return;
            hc::BringUp(ctx);
            return hc::Line(
                ctx,
                FormatMsgText(GetMsgStr(msg_texts::kTradeRefusedStateMsg), {mode.Trade().m_tradePartnerName}),
                kTradeRed);
        default: return;
    }
}

void OnTradeOfferResult(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    // Both flags are set before the result is looked at, so a refused offer ends the wait just as
    // an accepted one does.
    mode.Trade().m_tradeAddPending = 0;
    mode.Items().m_itemMoveReady = 1;
    const int index = U16At(p, 2);
    // Only result 0 goes on to the transfer below. Results 1, 3 and 4 print their reason, and
    // others end here silently.
    switch (U8At(p, 4)) {
        case 0: break;
        case 1: return hc::MsgLine(ctx, msg_texts::kTradeOverweightMsg, kTradeRed);
        case 3: return hc::MsgLine(ctx, msg_texts::kTradeLimitMsg, kTradeRed);
        case 4: return hc::MsgLine(ctx, msg_texts::kTradeItemLockedMsg, kTradeRed);
        default: return;
    }
    CEquipmentSets& sets = ctx.client.EquipmentSets();
    // No amount is read from the packet, so m_lastTradeAmount must still hold the offer that this
    // result answers.
    const auto amount = int32_t(mode.Trade().m_lastTradeAmount);
    // Index 0 stands for money; other indexes name an inventory item.
    if (index == 0) {
        uint32_t& money = ctx.client.PlayerStatus().m_money;
        // Taking at most what is held keeps the unsigned money from wrapping: 300 held and 500
        // offered leaves 0.
        money -= std::min(money, mode.Trade().m_lastTradeAmount);
        ctx.client.InvalidateWindows();
        sets.SetExchangeAmount(amount + sets.GetExchangeAmount());
        return;
    }
    // An index the inventory does not hold has nothing to offer.
    const CItemLists& lists = ctx.client.ItemLists();
    if (!lists.HasInventoryIndex(index)) return;
    // A copy, so setting its count leaves the inventory entry alone: 10 offered from a stack of 50
    // are passed on as 10.
    InventoryItem offered = lists.GetInventoryItem(index);
    offered.m_num = amount;
    sets.MoveItemToExchange(offered);
}

void OnTradeLocked(HandlerContext& ctx, Packet p) {
    UIWindow* trade = ctx.windows.GetWindow(window_ids::kExchangeWnd);
    const uint8_t side = U8At(p, 2);
    // Side 0 is the player and side 1 the partner; other values, or a lock without an open window,
    // are ignored.
    if (trade && side <= 1)
        trade->SendMsg(nullptr,
                       side == 0 ? MsgNo(ExchangeMsg::kOwnLocked) : MsgNo(ExchangeMsg::kPartnerLocked), 0, 0,
                       0, 0);
}

void OnTradeCancelled(HandlerContext& ctx, Packet) {
    CGameMode& mode = ctx.mode;
    // A cancel can arrive while an offer is still unanswered, so the pending flag is dropped here
    // as well.
    mode.Trade().m_tradeAddPending = 0;
    // The drag ends while the exchange window still exists.
    mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
    ctx.windows.DeleteWindow(window_ids::kExchangeWnd);
    // The request window may still be up if the trade is cancelled before it began, so both
    // windows go.
    ctx.windows.DeleteWindow(window_ids::kExchangeAcceptWnd);
    mode.Trade().m_tradeOpen = 0;
    ctx.client.EquipmentSets().ApplyExchangeItems();
    hc::MsgLine(ctx, msg_texts::kTradeCancelledMsg, kTradeRed);
}

void OnTradeCompleted(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.SendMsg(mode_msgs::kEndDrag, 0, 0, 0, 0);
    ctx.windows.DeleteWindow(window_ids::kExchangeWnd);
    hc::BringUp(ctx);
    // Result 0 prints its line but leaves m_tradeOpen set and the items uncommitted, since
    // OnTradeCommit finishes both. Result 1 closes the trade here in the same way as a cancel.
    switch (U8At(p, 2)) {
        case 0: return hc::Line(ctx, GetMsgStr(msg_texts::kTradeDoneMsg), kTradeDoneColour);
        case 1:
            mode.Trade().m_tradeOpen = 0;
            ctx.client.EquipmentSets().ApplyExchangeItems();
            return hc::Line(ctx, GetMsgStr(msg_texts::kTradeFailedMsg), kTradeRed);
        default: return;
    }
}

void OnTradeCommit(HandlerContext& ctx, Packet) {
    CGameMode& mode = ctx.mode;
    mode.Trade().m_tradeOpen = 0;
    ctx.client.EquipmentSets().CommitPendingItems();
}

PacketRows TradePacketRows() {
    // Request and response each have two ids on one handler, which reads the id again to tell the
    // forms apart. The static table outlives the call that hands it out.
    static constexpr PacketRow kRows[] = {
        {0x0e5, OnTradeRequest}, {0x0e7, OnTradeResponse},  {0x0ea, OnTradeOfferResult},
        {0x0ec, OnTradeLocked},  {0x0ee, OnTradeCancelled}, {0x0f0, OnTradeCompleted},
        {0x0f1, OnTradeCommit},  {0x1f4, OnTradeRequest},   {0x1f5, OnTradeResponse},
    };
    return kRows;
}
