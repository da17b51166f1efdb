// The quest tracker flag and the quest state request.
#include "ui/quest_tracker_state.h"

#include <vector>

#include "context/small_queries.h"
#include "net/connection.h"
#include "net/packet_builder.h"
#include "ui/rect_info.h"
#include "ui/window_mgr.h"

namespace {

constexpr uint16_t kQuestStatePacket = 0x2b6;

}  // namespace

int32_t& QuestTrackerFlag() {
    return *g_windowMgr.m_rectInfo.Find("QUESTDISPWNDINFO")->Field("QUESTDISPLAY");
}

void SendQuestStateRequest(const QuestListEntry& quest) {
    CQelConnection* connection = GetConnection();
    if (!connection) return;
    PacketBuilder packet(kQuestStatePacket, size_t(CConnection::GetPacketSize(kQuestStatePacket)));
    packet.U32(2, uint32_t(quest.questId));
    packet.U8(6, quest.active != 1 ? 1 : 0);
    std::vector<uint8_t> bytes = packet.Take();
    connection->SendPacket(int(bytes.size()), bytes.data());
}
