// The pending skill's answers, the walk to a cell and the turn of the mode message operation.
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/mode_msg_rows.h"
#include "game/mode_targeting.h"
#include "game/packed_cells.h"
#include "game/request_sender.h"

namespace {

constexpr uint16_t kWalkRequest = 0x0437, kTurnRequest = 0x07EC;

}  // namespace

intptr_t MsgPendingSkillKind(CGameMode& mode, const ModeMsg&) { return mode.Targeting().m_targetMode; }
intptr_t MsgPendingSkillLevel(CGameMode& mode, const ModeMsg&) { return mode.Targeting().m_targetSkillLevel; }

// The walk to a cell (a1, a2) and the turn of body (a1) and head (a2).
intptr_t MsgWalkRequest(CGameMode&, const ModeMsg& m) {
    uint8_t cell[3] = {};
    PackCellDir(static_cast<int32_t>(m.a1), static_cast<int32_t>(m.a2), 0, cell);
    PacketBuilder packet(kWalkRequest, 5);
    packet.Bytes(2, cell, sizeof cell);
    SendRequest(packet);
    return 0;
}

intptr_t MsgTurnRequest(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(kTurnRequest, 5);
    packet.U16(2, static_cast<uint16_t>(m.a2));
    packet.U8(4, static_cast<uint8_t>(m.a1));
    SendRequest(packet);
    return 0;
}

ModeMsgRows ActionRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kPendingSkillKind, mode_msgs::kPendingSkillKind, &MsgPendingSkillKind},
        {mode_msgs::kPendingSkillLevel, mode_msgs::kPendingSkillLevel, &MsgPendingSkillLevel},
        {mode_msgs::kWalkRequest, mode_msgs::kWalkRequest, &MsgWalkRequest},
        {mode_msgs::kTurnRequest, mode_msgs::kTurnRequest, &MsgTurnRequest}};
    return kRows;
}
