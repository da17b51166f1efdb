// CEntryQueueMgr: its list from the script, its state and its four requests.
#include "quest/entryqueue/entry_queue_mgr.h"
#include "ui/window_mgr_msgs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "context/client_context.h"
#include "context/lua_data_files.h"
#include "core/entry_queue_bridge.h"
#include "core/lua_host.h"
#include "core/msg_string_table.h"
#include "net/connection.h"
#include "net/packet_builder.h"
#include "quest/entryqueue/entry_queue_map.h"
#include "ui/window_mgr.h"

namespace {

// Loads the queue records by running a script whose hook copies each entry into the shared map,
// and builds the four outgoing requests. Each request writes its fields at fixed byte offsets and
// goes through Send, which drops it when there is no connection. Stand-by, cancel and ready answer
// name the queue through m_current, which points at a record the map owns and is good only while
// the map keeps it.
enum : uint16_t {
    kApplyRequest = 0x8d7,
    kStandByRequest = 0x90a,
    kCancelRequest = 0x8da,
    kReadyAnswer = 0x8e0
};
constexpr size_t kNameField = 24;

// At most 259 bytes and a zero, whatever the script gave.
void CopyText(char (&to)[260], const char* from) {
    const size_t length = strnlen(from, sizeof to - 1);
    std::memcpy(to, from, length);
    to[length] = 0;
}

// A name field holds at most 23 bytes and its zero.
std::string_view Name(const char* name) { return {name, strnlen(name, kNameField - 1)}; }

// Without a picked queue the name is empty, and the request is still sent with an empty name
// field.
const char* CurrentQueueName(const EntryQueueInfo* current) { return current ? current->m_queueName : ""; }

void Send(PacketBuilder& packet) {
    CQelConnection* connection = GetConnection();
    if (!connection) return;
    std::vector<uint8_t> bytes = packet.Take();
    connection->SendPacket(static_cast<int>(bytes.size()), bytes.data());
}

size_t SizeOf(uint16_t id) { return static_cast<size_t>(CConnection::GetPacketSize(id)); }

}  // namespace

CEntryQueueMgr::CEntryQueueMgr() { ReadEntryQueueList(); }

// Zeroes the whole tail, so nothing of a longer earlier name stays behind: "abc" is followed by 21
// zeros.
void CEntryQueueMgr::SetName(char (&to)[24], std::string_view name) {
    const size_t length = std::min(name.size(), sizeof to - 1);
    std::memcpy(to, name.data(), length);
    std::memset(to + length, 0, sizeof to - length);
}

void CEntryQueueMgr::ReadEntryQueueList() {
    CallLuaFunction(g_clientContext.LuaDataFiles().GetLuaHost(), "ReadEntryQueueList", "");
}

// The map owns the records, so a pointer taken from it, m_current included, must not be used after
// this.
CEntryQueueMgr::~CEntryQueueMgr() { g_entryQueueMap.Clear(); }

void CEntryQueueMgr::AddEntryQueue(const EntryQueueArguments& a) {
    auto info = std::make_unique<EntryQueueInfo>();
    info->m_id = a.id;
    CopyText(info->m_queueName, a.queueName);
    CopyText(info->m_displayName, a.displayName);
    info->m_teamSize = a.teamSize;
    info->m_otherTeamSize = a.otherTeamSize;
    info->m_setting1 = a.settings[0];
    info->m_setting2 = a.settings[1];
    info->m_setting3 = a.settings[2];
    info->m_setting4 = a.settings[3];
    info->m_conditionKind = a.conditionKind;
    info->m_conditionValue1 = a.conditionValue1;
    info->m_conditionValue2 = a.conditionValue2;
    CopyText(info->m_text1, a.texts[0]);
    CopyText(info->m_text2, a.texts[1]);
    CopyText(info->m_text3, a.texts[2]);
    CopyText(info->m_text4, a.texts[3]);
    CopyText(info->m_imageName, a.imageName);
    // A repeated id is dropped here, so running the script list again adds new ids but keeps the
    // old records, and m_current stays valid.
    g_entryQueueMap.Insert(a.id, std::move(info));
}

// The two name buffers keep their text; just the pointer and the flag are reset.
void CEntryQueueMgr::ClearCurrentRequest() {
    m_current = nullptr;
    m_applied = 0;
}

void CEntryQueueMgr::RequestApply(int kind, const char* name) {
    PacketBuilder packet(kApplyRequest, SizeOf(kApplyRequest));
    // The kind fills bytes 2 and 3, and the name bytes 4 to 27.
    packet.U16(2, static_cast<uint16_t>(kind));
    packet.Text(4, Name(name), kNameField);
    Send(packet);
}

void CEntryQueueMgr::RequestStandByInfo() {
    PacketBuilder packet(kStandByRequest, SizeOf(kStandByRequest));
    packet.Text(2, Name(CurrentQueueName(m_current)), kNameField);
    Send(packet);
}

void CEntryQueueMgr::RequestCancel() {
    PacketBuilder packet(kCancelRequest, SizeOf(kCancelRequest));
    packet.Text(2, Name(CurrentQueueName(m_current)), kNameField);
    Send(packet);
}

void CEntryQueueMgr::SendReadyAnswer(uint8_t answer) {
    PacketBuilder packet(kReadyAnswer, SizeOf(kReadyAnswer));
    packet.U8(2, answer);
    packet.Text(3, Name(CurrentQueueName(m_current)), kNameField);
    // The queue name takes bytes 3 to 26, so the match name begins at 27.
    packet.Text(27, Name(m_matchName), kNameField);
    Send(packet);
    // Send reports nothing back, so a refusal ends the applied state even when the packet was
    // dropped; accepting leaves it as it was.
    if (answer == 2) m_applied = 0;
}

void CEntryQueueMgr::ChatAboutQueue(int message, uint32_t colour) const {
    std::string line = "[";
    // With no picked queue the line opens with "[]".
    if (m_current) line += m_current->m_displayName;
    line += "]";
    line += GetMsgStr(message);
    g_windowMgr.SendText(window_mgr_msgs::kMgrChatLine, line.c_str(), colour, 0, 0);
}
