// The pending skill's answers, the walk to a cell and the turn of the mode message operation.
#include "game/game_mode.h"
#include "game/packed_cells.h"
#include "game/request_sender.h"

namespace {

constexpr uint16_t kWalkRequest = 0x0437, kTurnRequest = 0x07EC;

}  // namespace

intptr_t CGameMode::MsgPendingSkillKind(const ModeMsg&) { return m_targetMode; }
intptr_t CGameMode::MsgPendingSkillLevel(const ModeMsg&) { return m_targetSkillLevel; }

intptr_t CGameMode::MsgWalkRequest(const ModeMsg& m) {
    uint8_t cell[3] = {};
    PackCellDir(static_cast<int32_t>(m.a1), static_cast<int32_t>(m.a2), 0, cell);
    PacketBuilder packet(kWalkRequest, 5);
    packet.Bytes(2, cell, sizeof cell);
    SendRequest(packet);
    return 0;
}

intptr_t CGameMode::MsgTurnRequest(const ModeMsg& m) {
    PacketBuilder packet(kTurnRequest, 5);
    packet.U16(2, static_cast<uint16_t>(m.a2));
    packet.U8(4, static_cast<uint8_t>(m.a1));
    SendRequest(packet);
    return 0;
}
