// The NPC shop requests of the mode message operation: choosing to buy or sell, the purchase and
// sell lists, buying for points, and closing the shop windows.
#include <span>
#include <utility>
#include <vector>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "core/mode_msgs.h"
#include "game/game_frame_state.h"
#include "game/game_mode.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_msg_rows.h"
#include "game/request_sender.h"
#include "ui/window_mgr.h"

namespace {

constexpr size_t kMaxShopPacket = 2048;
// How long the player waits, unable to walk, for the goods or the buying list a choice asked for.
constexpr uint32_t kShopAnswerMs = 5000;
constexpr int kShopWnds[] = {16, 17, 25, 22, 23, 24, 43, 44, 12, 50, 177, 178, 179};
constexpr int kVendingWnds[] = {43, 44, 12, 177, 178, 179};

// Each list entry as two 16-bit values from the record.
using EntryWords = std::pair<uint16_t, uint16_t> (*)(const InventoryItem&);

std::pair<uint16_t, uint16_t> CountAndId(const InventoryItem& item) {
    return {static_cast<uint16_t>(item.m_num), static_cast<uint16_t>(item.GetItemId())};
}
std::pair<uint16_t, uint16_t> IndexAndCount(const InventoryItem& item) {
    return {static_cast<uint16_t>(item.m_itemIndex), static_cast<uint16_t>(item.m_num)};
}

void PutEntries(PacketBuilder& packet, size_t at, const std::vector<InventoryItem>& list, EntryWords words) {
    for (const InventoryItem& item : list) {
        const auto [first, second] = words(item);
        packet.U16(at, first);
        packet.U16(at + 2, second);
        at += 4;
    }
}

CItemLists& Lists() { return g_clientContext.ItemLists(); }
uint32_t& AnswerDue() { return g_gameFrameStateObject.Object().shopAnswerDue; }

// The NPC's purchase or sell list as the player left it.
template <bool kBuying>
intptr_t TradeWithNpc(CGameMode& mode, const ModeMsg&) {
    g_windowMgr.DeleteWindow(22);
    g_windowMgr.DeleteWindow(kBuying ? 23 : 24);
    const std::vector<InventoryItem>& list = kBuying ? Lists().m_purchaseList : Lists().m_sellList;
    const size_t length = list.size() * 4 + 4;
    // Too long a list stays for the player to shorten.
    if (length > kMaxShopPacket) return 0;
    if (!list.empty() && !mode.Menus().m_uiBusyB) {
        PacketBuilder packet(kBuying ? 0x00C8 : 0x00C9, length);
        packet.U16(2, static_cast<uint16_t>(length));
        PutEntries(packet, 4, list, kBuying ? CountAndId : IndexAndCount);
        SendRequest(packet);
    }
    Lists().ClearShopLists();
    return 0;
}

// The choice between the NPC's goods (0) and selling to it (1).
template <uint8_t kSelling>
intptr_t ChooseBuyOrSell(CGameMode& mode, const ModeMsg& m) {
    if (mode.Menus().m_uiBusyB) return 0;
    PacketBuilder packet(0x00C5, 7);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    packet.U8(6, kSelling);
    SendRequest(packet);
    AnswerDue() = mode.m_clock() + kShopAnswerMs;
    return 0;
}

intptr_t EndShopWait(CGameMode& mode, const ModeMsg& m) {
    uint32_t& answerDue = AnswerDue();
    // a1 = 1: only a wait that is overdue.
    if (answerDue == 0) return 0;
    if (m.a1 == 1 && int32_t(mode.m_clock() - answerDue) < 0) return 0;
    answerDue = 0;
    mode.Menus().m_uiBusyA = 0;
    return 1;
}

// Closes the shop windows, or the player shops' alone; leaving every shop also hides the picture.
template <bool kAllShops>
intptr_t LeaveShops(CGameMode& mode, const ModeMsg&) {
    mode.Menus().m_uiBusyA = 0;
    AnswerDue() = 0;
    for (int id : kAllShops ? std::span<const int>(kShopWnds) : std::span<const int>(kVendingWnds))
        g_windowMgr.DeleteWindow(id);
    if (kAllShops) mode.SendText(mode_msgs::kShowIllustration, "", -1, 0, 0);
    return 0;
}

intptr_t BuyForPoints(CGameMode& mode, const ModeMsg& m) {
    const std::vector<InventoryItem>& list = Lists().m_purchaseList;
    const size_t length = list.size() * 4 + 10;
    if (!list.empty() && !mode.Menus().m_uiBusyB && length < kMaxShopPacket) {
        PacketBuilder packet(0x0288, length);
        packet.U16(2, static_cast<uint16_t>(length));
        packet.U32(4, static_cast<uint32_t>(m.a1));
        packet.U16(8, static_cast<uint16_t>(list.size()));
        PutEntries(packet, 10, list, CountAndId);
        SendRequest(packet);
    }
    Lists().ClearShopLists();
    return 0;
}

intptr_t SellForExchange(CGameMode&, const ModeMsg& m) {
    const std::vector<InventoryItem>& list = Lists().m_sellList;
    const size_t length = list.size() * 4 + 12;
    if (length > kMaxShopPacket) return 0;
    if (!list.empty()) {
        PacketBuilder packet(0x0874, length);
        packet.U16(2, static_cast<uint16_t>(length));
        packet.U32(4, static_cast<uint32_t>(m.a1));
        packet.U32(8, 1);
        PutEntries(packet, 12, list, IndexAndCount);
        SendRequest(packet);
    }
    Lists().ClearShopLists();
    return 0;
}

intptr_t CloseExchangeSale(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x0874, 12);
    packet.U16(2, 12);
    packet.U32(4, static_cast<uint32_t>(m.a1));
    SendRequest(packet);
    return 0;
}

intptr_t GiveUpBuyingStore(CGameMode&, const ModeMsg&) {
    PacketBuilder packet(0x0817, 2);
    SendRequest(packet);
    return 0;
}

}  // namespace

ModeMsgRows ShopRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kBuyFromNpc, &TradeWithNpc<true>),
        MsgRow(mode_msgs::kSellToNpc, &TradeWithNpc<false>),
        MsgRow(mode_msgs::kChooseSell, &ChooseBuyOrSell<1>),
        MsgRow(mode_msgs::kChooseBuy, &ChooseBuyOrSell<0>),
        MsgRow(mode_msgs::kLeaveShops, &LeaveShops<true>),
        MsgRow(mode_msgs::kEndShopWait, &EndShopWait),
        MsgRow(mode_msgs::kLeaveVendingShops, &LeaveShops<false>),
        MsgRow(mode_msgs::kBuyForPoints, &BuyForPoints),
        MsgRow(mode_msgs::kSellForExchange, &SellForExchange),
        MsgRow(mode_msgs::kCloseExchangeSale, &CloseExchangeSale),
        MsgRow(mode_msgs::kGiveUpBuyingStore, &GiveUpBuyingStore),
    };
    return kRows;
}
