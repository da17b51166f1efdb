// The NPC dialogue and status requests of the mode message operation: contacting an NPC, the
// dialogue's steps and input, and the status raises.
#include <cstring>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/mode_menus_and_talk.h"
#include "game/mode_msg_rows.h"
#include "game/mode_raise_requests.h"
#include "game/mode_walk_and_camera.h"
#include "game/plain_requests.h"
#include "game/request_sender.h"
#include "ui/window_mgr.h"

namespace {

constexpr int32_t kWalkBlockingJob = 45;
constexpr size_t kMaxNpcPacket = 2048;

constexpr PlainRequest kNpcRows[] = {
    {mode_msgs::kNpcNext, 0x00B9, 6, {{1, 2, 4}}},
    {mode_msgs::kNpcChoice, 0x00B8, 7, {{2, 2, 4}, {1, 6, 1}}},
    {mode_msgs::kRestart, 0x00B2, 3, {{1, 2, 1}}},
    {mode_msgs::kStatusRequest, 0x00BA, 2},
    {mode_msgs::kRaiseStatus, 0x00BB, 5, {{1, 2, 2}, {2, 4, 1}}},
    {mode_msgs::kEndNpcTalk, 0x0146, 6, {{1, 2, 4}}},
    {mode_msgs::kNpcNumberInput, 0x0143, 10, {{1, 2, 4}, {2, 6, 4}}},
};

}  // namespace

intptr_t NpcRequest(CGameMode& mode, const ModeMsg& m) {
    switch (m.msg) {
        case mode_msgs::kContactNpc: {
            if (!m.a1) return 0;
            const auto& npc = *reinterpret_cast<const NpcContact*>(m.a1);
            if (CGameActor* player = mode.GetPlayer())
                player->SendMsg(nullptr, actor_msgs::kStand, 0, 0, 0, 0);
            if (npc.job == kWalkBlockingJob) {
                if (mode.Walk().m_walkBlocked == 1) return 0;
                mode.Walk().m_walkBlocked = 1, mode.Walk().m_walkBlockTime = mode.m_clock();
            }
            PacketBuilder packet(0x0090, 7);
            packet.U32(2, npc.npcId);
            packet.U8(6, npc.contactType);
            SendRequest(packet);
            return 0;
        }
        case mode_msgs::kStatusRequest:
        case mode_msgs::kRaiseStatus:
            if (mode.Raises().m_statusRequestPending) return 0;
            mode.Raises().m_statusRequestPending = 1;
            if (mode.Menus().m_uiBusyB) return 0;
            break;
        case mode_msgs::kEndNpcTalk:
            mode.Menus().m_uiBusyA = 0;
            g_windowMgr.DeleteWindow(16);
            g_windowMgr.DeleteWindow(17);
            break;
        case mode_msgs::kNpcNumberInput:
            if (!mode.FindActor(static_cast<uint32_t>(m.a1))) return 0;
            break;
        case mode_msgs::kNpcTextInput: {
            if (m.a1 != 0 && !mode.FindActor(static_cast<uint32_t>(m.a1))) return 0;
            const char* text = m.a2 ? reinterpret_cast<const char*>(m.a2) : "";
            const size_t length = std::strlen(text) + 9;
            if (length > kMaxNpcPacket) return 0;
            PacketBuilder packet(0x01D5, length);
            packet.U16(2, static_cast<uint16_t>(length));
            packet.U32(4, static_cast<uint32_t>(m.a1));
            packet.Text(8, text, length - 9);
            SendRequest(packet);
            return 0;
        }
        default: break;
    }
    SendPlainRow(kNpcRows, m);
    return 0;
}

ModeMsgRows NpcRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        {mode_msgs::kContactNpc, mode_msgs::kContactNpc, &NpcRequest},
        {mode_msgs::kNpcNext, mode_msgs::kNpcChoice, &NpcRequest},
        {mode_msgs::kRestart, mode_msgs::kRestart, &NpcRequest},
        {mode_msgs::kStatusRequest, mode_msgs::kRaiseStatus, &NpcRequest},
        {mode_msgs::kEndNpcTalk, mode_msgs::kEndNpcTalk, &NpcRequest},
        {mode_msgs::kNpcNumberInput, mode_msgs::kNpcNumberInput, &NpcRequest},
        {mode_msgs::kNpcTextInput, mode_msgs::kNpcTextInput, &NpcRequest}};
    return kRows;
}
