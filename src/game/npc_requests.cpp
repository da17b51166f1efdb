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

// Turns mode messages about NPC talk and status raises into request packets. The row table at the
// end pairs each message with a handler; most handlers test or change mode state first and then
// hand the message to SendNpcRow, whose packets are described by kNpcRows. Contact and text input
// build their own packets, since one reads a struct through a1 and the other varies in length.
constexpr int32_t kWalkBlockingJob = 45;
constexpr size_t kMaxNpcPacket = 2048;

// Each row gives the message, the opcode, the packet length and then its fields as argument
// number, offset and size. The choice row puts a2 in 4 bytes at 2 and a1 in 1 byte at 6, which
// with the 2-byte opcode makes 7.
constexpr PlainRequest kNpcRows[] = {
    {mode_msgs::kNpcNext, 0x00B9, 6, {{1, 2, 4}}},
    {mode_msgs::kNpcChoice, 0x00B8, 7, {{2, 2, 4}, {1, 6, 1}}},
    {mode_msgs::kRestart, 0x00B2, 3, {{1, 2, 1}}},
    {mode_msgs::kStatusRequest, 0x00BA, 2},
    {mode_msgs::kRaiseStatus, 0x00BB, 5, {{1, 2, 2}, {2, 4, 1}}},
    {mode_msgs::kEndNpcTalk, 0x0146, 6, {{1, 2, 4}}},
    {mode_msgs::kNpcNumberInput, 0x0143, 10, {{1, 2, 4}, {2, 6, 4}}},
};

// a1 carries a pointer to an NpcContact here, not an id as in the dialogue steps.
intptr_t ContactNpc(CGameMode& mode, const ModeMsg& m) {
    if (!m.a1) return 0;
    const auto& npc = *reinterpret_cast<const NpcContact*>(m.a1);
    if (CGameActor* player = mode.GetPlayer()) player->SendMsg(nullptr, actor_msgs::kStand, 0, 0, 0, 0);
    if (npc.job == kWalkBlockingJob) {
        // A second contact while the walk is blocked sends nothing, though the player has already
        // been told to stand.
        if (mode.Walk().m_walkBlocked == 1) return 0;
        mode.Walk().m_walkBlocked = 1, mode.Walk().m_walkBlockTime = mode.m_clock();
    }
    PacketBuilder packet(0x0090, 7);
    packet.U32(2, npc.npcId);
    packet.U8(6, npc.contactType);
    SendRequest(packet);
    return 0;
}

// The dialogue's steps and the restart are the packet alone.
intptr_t SendNpcRow(CGameMode&, const ModeMsg& m) {
    SendPlainRow(kNpcRows, m);
    return 0;
}

// Asking for the status and raising it: one request at a time, none while the interface is busy.
intptr_t StatusRequest(CGameMode& mode, const ModeMsg& m) {
    if (mode.Raises().m_statusRequestPending) return 0;
    mode.Raises().m_statusRequestPending = 1;
    if (mode.Menus().m_uiBusyB) return 0;
    return SendNpcRow(mode, m);
}

// The busy flag and both windows go first, so the talk is closed on this side whatever becomes of
// the packet.
intptr_t EndNpcTalk(CGameMode& mode, const ModeMsg& m) {
    mode.Menus().m_uiBusyA = 0;
    g_windowMgr.DeleteWindow(16);
    g_windowMgr.DeleteWindow(17);
    return SendNpcRow(mode, m);
}

// The number is sent only while a1 still names an actor the mode can find.
intptr_t NpcNumberInput(CGameMode& mode, const ModeMsg& m) {
    if (!mode.FindActor(static_cast<uint32_t>(m.a1))) return 0;
    return SendNpcRow(mode, m);
}

intptr_t NpcTextInput(CGameMode& mode, const ModeMsg& m) {
    // An id of 0 passes without an actor; any other id must belong to one that is present.
    if (m.a1 != 0 && !mode.FindActor(static_cast<uint32_t>(m.a1))) return 0;
    const char* text = m.a2 ? reinterpret_cast<const char*>(m.a2) : "";
    // The 9 covers opcode (2), length (2), id (4) and one byte after the text, so "abc" makes a
    // packet of 12. Text beyond 2039 bytes is dropped whole, not cut, which also keeps the length
    // within its 16-bit field.
    const size_t length = std::strlen(text) + 9;
    if (length > kMaxNpcPacket) return 0;
    PacketBuilder packet(0x01D5, length);
    packet.U16(2, static_cast<uint16_t>(length));
    packet.U32(4, static_cast<uint32_t>(m.a1));
    packet.Text(8, text, length - 9);
    SendRequest(packet);
    return 0;
}

}  // namespace

ModeMsgRows NpcRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kContactNpc, &ContactNpc),
        MsgRow(mode_msgs::kNpcNext, &SendNpcRow),
        MsgRow(mode_msgs::kNpcChoice, &SendNpcRow),
        MsgRow(mode_msgs::kRestart, &SendNpcRow),
        MsgRow(mode_msgs::kStatusRequest, &StatusRequest),
        MsgRow(mode_msgs::kRaiseStatus, &StatusRequest),
        MsgRow(mode_msgs::kEndNpcTalk, &EndNpcTalk),
        MsgRow(mode_msgs::kNpcNumberInput, &NpcNumberInput),
        MsgRow(mode_msgs::kNpcTextInput, &NpcTextInput),
    };
    return kRows;
}
