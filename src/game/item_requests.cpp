// The item, trade, shop, storage and vending requests of the mode message operation. Taking off is
// built; the rest is a least stand-in until it is built: nothing is sent.
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "game/game_mode.h"
#include "game/request_sender.h"

namespace {
constexpr uint16_t kTakeOffRequest = 0x00AB;
}  // namespace

intptr_t CGameMode::ItemRequest(const ModeMsg&) { return 0; }

// The guards have run. The client context keeps no second equipment set yet: nothing to take off.
intptr_t CGameMode::MsgTakeOffItem(const ModeMsg& m) {
    if (m.a2 != 0) return 0;
    const InventoryItem item = g_clientContext.EquipmentSets().GetEquippedItem(static_cast<int>(m.a1));
    if (item.m_itemIndex == 0 || item.m_num <= 0) return 0;
    m_lastTakeOffTime = m_clock();
    PacketBuilder packet(kTakeOffRequest, 4);
    packet.U16(2, static_cast<uint16_t>(item.m_itemIndex));
    SendRequest(packet);
    return 1;
}
