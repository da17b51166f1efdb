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

}  // namespace

intptr_t ShopRequest(CGameMode& mode, const ModeMsg& m) {
    CItemLists& lists = g_clientContext.ItemLists();
    uint32_t& answerDue = g_gameFrameStateObject.Object().shopAnswerDue;
    switch (m.msg) {
        case mode_msgs::kBuyFromNpc:
        case mode_msgs::kSellToNpc: {
            const bool buying = m.msg == mode_msgs::kBuyFromNpc;
            g_windowMgr.DeleteWindow(22);
            g_windowMgr.DeleteWindow(buying ? 23 : 24);
            const std::vector<InventoryItem>& list = buying ? lists.m_purchaseList : lists.m_sellList;
            const size_t length = list.size() * 4 + 4;
            // Too long a list stays for the player to shorten.
            if (length > kMaxShopPacket) return 0;
            if (!list.empty() && !mode.Menus().m_uiBusyB) {
                PacketBuilder packet(buying ? 0x00C8 : 0x00C9, length);
                packet.U16(2, static_cast<uint16_t>(length));
                PutEntries(packet, 4, list, buying ? CountAndId : IndexAndCount);
                SendRequest(packet);
            }
            lists.ClearShopLists();
            return 0;
        }
        case mode_msgs::kChooseSell:
        case mode_msgs::kChooseBuy: {
            if (mode.Menus().m_uiBusyB) return 0;
            PacketBuilder packet(0x00C5, 7);
            packet.U32(2, static_cast<uint32_t>(m.a1));
            packet.U8(6, m.msg == mode_msgs::kChooseSell ? 1 : 0);
            SendRequest(packet);
            answerDue = mode.m_clock() + kShopAnswerMs;
            return 0;
        }
        case mode_msgs::kEndShopWait:
            // a1 = 1: only a wait that is overdue.
            if (answerDue == 0) return 0;
            if (m.a1 == 1 && int32_t(mode.m_clock() - answerDue) < 0) return 0;
            answerDue = 0;
            mode.Menus().m_uiBusyA = 0;
            return 1;
        case mode_msgs::kLeaveShops:
        case mode_msgs::kLeaveVendingShops:
            mode.Menus().m_uiBusyA = 0;
            answerDue = 0;
            for (int id : m.msg == mode_msgs::kLeaveShops ? std::span<const int>(kShopWnds)
                                                          : std::span<const int>(kVendingWnds))
                g_windowMgr.DeleteWindow(id);
            if (m.msg == mode_msgs::kLeaveShops) mode.SendText(mode_msgs::kShowIllustration, "", -1, 0, 0);
            return 0;
        case mode_msgs::kBuyForPoints: {
            const std::vector<InventoryItem>& list = lists.m_purchaseList;
            const size_t length = list.size() * 4 + 10;
            if (!list.empty() && !mode.Menus().m_uiBusyB && length < kMaxShopPacket) {
                PacketBuilder packet(0x0288, length);
                packet.U16(2, static_cast<uint16_t>(length));
                packet.U32(4, static_cast<uint32_t>(m.a1));
                packet.U16(8, static_cast<uint16_t>(list.size()));
                PutEntries(packet, 10, list, CountAndId);
                SendRequest(packet);
            }
            lists.ClearShopLists();
            return 0;
        }
        case mode_msgs::kSellForExchange: {
            const std::vector<InventoryItem>& list = lists.m_sellList;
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
            lists.ClearShopLists();
            return 0;
        }
        case mode_msgs::kCloseExchangeSale: {
            PacketBuilder packet(0x0874, 12);
            packet.U16(2, 12);
            packet.U32(4, static_cast<uint32_t>(m.a1));
            SendRequest(packet);
            return 0;
        }
        case mode_msgs::kGiveUpBuyingStore: {
            PacketBuilder packet(0x0817, 2);
            SendRequest(packet);
            return 0;
        }
        default: return 0;
    }
}

ModeMsgRows ShopRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kBuyFromNpc, mode_msgs::kSellToNpc, &ShopRequest},
        {mode_msgs::kChooseSell, mode_msgs::kChooseBuy, &ShopRequest},
        {mode_msgs::kLeaveShops, mode_msgs::kLeaveShops, &ShopRequest},
        {mode_msgs::kEndShopWait, mode_msgs::kEndShopWait, &ShopRequest},
        {mode_msgs::kLeaveVendingShops, mode_msgs::kLeaveVendingShops, &ShopRequest},
        {mode_msgs::kBuyForPoints, mode_msgs::kBuyForPoints, &ShopRequest},
        {mode_msgs::kSellForExchange, mode_msgs::kCloseExchangeSale, &ShopRequest},
        {mode_msgs::kGiveUpBuyingStore, mode_msgs::kGiveUpBuyingStore, &ShopRequest}};
    return kRows;
}
