// The trade requests of the mode message operation: asking a player to trade, answering, offering
// items or money, and the trade's three steps.
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/item_lists.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "game/game_mode.h"
#include "game/mode_msg_rows.h"
#include "game/mode_trade_and_shop.h"
#include "game/plain_requests.h"
#include "game/request_feedback.h"
#include "game/request_sender.h"
#include "replay/replay_mgr.h"

namespace {

// Turns the trade messages of the game mode into request packets. Asking and offering run their
// own checks and build their packets by hand, while answering, locking, cancelling and confirming
// are sent from the rows of kTradeRows. The state kept between calls is in mode.Trade(): the
// partner's name, the pending offer flag and the last amount.
constexpr int kTradeAnswerService = 6;
constexpr int kTradeItemLimit = 10;
// The interface record of an offered amount: its kind, the trade window's id and its length.
constexpr uint16_t kTradeRecordKind = 2222, kTradeRecordWnd = 903, kTradeRecordLength = 10;
constexpr int kTradeRecordTiming = 42;

constexpr PlainRequest kTradeRows[] = {
    {mode_msgs::kAnswerTrade, 0x00E6, 3, {{1, 2, 1}}},
    {mode_msgs::kLockTrade, 0x00EB, 2},
    {mode_msgs::kCancelTrade, 0x00ED, 2},
    {mode_msgs::kConfirmTrade, 0x00EF, 2},
};

// Writes the record byte by byte, low byte first, so the layout does not depend on the machine:
// three words in bytes 0 to 5 and the amount in bytes 6 to 9. An amount of 1000 becomes E8 03 00
// 00.
void RecordTradeAmount(uint32_t amount) {
    uint8_t record[kTradeRecordLength];
    const uint16_t words[3] = {kTradeRecordKind, kTradeRecordWnd, kTradeRecordLength};
    for (int i = 0; i < 3; ++i) {
        record[2 * i] = static_cast<uint8_t>(words[i]);
        record[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    for (int i = 0; i < 4; ++i) record[6 + i] = static_cast<uint8_t>(amount >> (8 * i));
    GetReplayMgr()->RecordPacket(kTradeRecordLength, record, kTradeRecordTiming, 0);
}

// Locking, cancelling and confirming are the packet alone.
intptr_t SendTradeRow(CGameMode&, const ModeMsg& m) {
    SendPlainRow(kTradeRows, m);
    return 0;
}

// Shops are left and their lists cleared before the answer goes out, as when asking.
intptr_t AnswerTrade(CGameMode& mode, const ModeMsg& m) {
    mode.SendMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
    g_clientContext.ItemLists().ClearShopLists();
    return SendTradeRow(mode, m);
}

intptr_t AskToTrade(CGameMode& mode, const ModeMsg& m) {
    // Under this service type, an open accept window blocks a new request; the check comes first,
    // so a refusal leaves the shops untouched.
    if (g_serviceSettings.serviceType == kTradeAnswerService &&
        g_windowMgr.GetWindow(window_ids::kExchangeAcceptWnd)) {
        ClearChatAndLineInRed(msg_texts::kTradeAnswerPendingMsg);
        return 0;
    }
    mode.SendMsg(mode_msgs::kLeaveShops, 0, 0, 0, 0);
    g_clientContext.ItemLists().ClearShopLists();
    const std::string name = mode.GetActorName(static_cast<uint32_t>(m.a1));
    // Without a name no request is sent, and the stored partner name keeps its earlier value.
    if (name.empty()) return 0;
    mode.Trade().m_tradePartnerName = name;
    PacketBuilder packet(0x00E4, 6);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    SendRequest(packet);
    return 0;
}

intptr_t OfferToTrade(CGameMode& mode, const ModeMsg& m) {
    const CEquipmentSets& sets = g_clientContext.EquipmentSets();
    const auto index = static_cast<int>(m.a1);
    // An index found in m_equip is refused. Index 0 skips this check and the item limit below, as
    // it names no item.
    for (const InventoryItem& worn : sets.m_equip)
        if (index != 0 && worn.m_itemIndex == index) {
            ClearChatAndLineInRed(msg_texts::kItemAlreadyOfferedMsg);
            return 0;
        }
    // With 10 items already in the exchange an eleventh is refused.
    if (m.a1 != 0 && sets.GetExchangeItemCount() >= kTradeItemLimit) {
        ClearChatAndLineInRed(msg_texts::kTradeItemLimitMsg);
        return 0;
    }
    // One offer at a time: while the flag is set, further offers are dropped without a notice.
    // Setting it before the send keeps a second call from slipping in.
    if (mode.Trade().m_tradeAddPending) return 0;
    mode.Trade().m_tradeAddPending = 1;
    mode.Trade().m_lastTradeAmount = static_cast<uint32_t>(m.a2);
    PacketBuilder packet(0x00E8, 8);
    packet.U16(2, static_cast<uint16_t>(m.a1));
    packet.U32(4, static_cast<uint32_t>(m.a2));
    SendRequest(packet);
    // The record is made only after the request is sent, so refused offers never reach the replay.
    if (GetReplayMgr()->IsRecording()) RecordTradeAmount(static_cast<uint32_t>(m.a2));
    return 0;
}

}  // namespace

// Lock, cancel and confirm share one handler, which passes the message on for SendPlainRow to
// match with its row.
ModeMsgRows TradeRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kAskToTrade, &AskToTrade),     MsgRow(mode_msgs::kAnswerTrade, &AnswerTrade),
        MsgRow(mode_msgs::kOfferToTrade, &OfferToTrade), MsgRow(mode_msgs::kLockTrade, &SendTradeRow),
        MsgRow(mode_msgs::kCancelTrade, &SendTradeRow),  MsgRow(mode_msgs::kConfirmTrade, &SendTradeRow),
    };
    return kRows;
}
