// Reading the server and zone records, the user-count text and the connection lists.
#include "login/server_lists.h"

#include <cstring>

#include "app/client_info.h"
#include "core/byte_fields.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/xml_reader.h"
#include "login/login_mode.h"
#include "net/packet_builder.h"

namespace {

// Converts between wire records and structs, and fills the login mode's connection lists from the
// client information's XML. CopyText copies characters without a terminator, so the record readers
// start from zeroed structs and leave the last byte of each name alone. The two list readers keep
// what they have once loaded, and their result tells whether to show the list, not merely whether
// it was read.
void CopyText(ByteReader& r, char* field, size_t width) {
    const std::string text = ReadFixedText(r, width);
    std::memcpy(field, text.data(), text.size());
}

// A child element that is absent leaves its text empty.
ServerEntry ReadServerEntry(CXmlNode* element) {
    ServerEntry entry;
    if (CXmlNode* n = element->FindChild("display")) entry.display = n->GetText();
    if (CXmlNode* n = element->FindChild("desc")) entry.desc = n->GetText();
    if (CXmlNode* n = element->FindChild("balloon")) entry.balloon = n->GetText();
    return entry;
}

}  // namespace

CharServerInfo ReadCharServerInfo(const uint8_t* bytes) {
    ByteReader r(bytes, kCharServerInfoSize);
    CharServerInfo s{};
    s.ip = r.U32();
    s.port = r.I16();
    // 20 characters are read into 21 bytes; with 4 + 2 before them and three 16-bit values behind,
    // the record comes to 32.
    CopyText(r, s.name, sizeof s.name - 1);
    s.userCount = r.U16();
    s.state = r.U16();
    s.isNew = r.U16();
    return s;
}

void WriteCharServerInfo(const CharServerInfo& server, uint8_t* bytes) {
    // The record has no packet id: 0 is passed, and the address then takes the bytes from offset
    // 0.
    PacketBuilder p(0, kCharServerInfoSize);
    p.U32(0, server.ip);
    p.U16(4, static_cast<uint16_t>(server.port));
    p.Text(6, server.name, 20);
    p.U16(26, server.userCount);
    p.U16(28, server.state);
    p.U16(30, server.isNew);
    const std::vector<uint8_t> record = p.Take();
    std::memcpy(bytes, record.data(), record.size());
}

MapState ReadMapState(const uint8_t* bytes) {
    ByteReader r(bytes, kMapStateSize);
    MapState m{};
    m.state = r.U32();
    CopyText(r, m.mapName, sizeof m.mapName - 1);
    return m;
}

// Each bound belongs to the lower step: 1000 is still low, 1001 is fair, and 10001 is the first
// full count.
const char* GetUserCountText(uint16_t count) {
    if (count <= 1000) return GetMsgStr(msg_texts::kServerLoadLowText);
    if (count <= 3000) return GetMsgStr(msg_texts::kServerLoadFairText);
    if (count <= 6000) return GetMsgStr(msg_texts::kServerLoadBusyText);
    if (count <= 10000) return GetMsgStr(msg_texts::kServerLoadHighText);
    return GetMsgStr(msg_texts::kServerLoadFullText);
}

bool CLoginMode::ReadConnectionList() {
    if (!m_connections.empty()) return !g_clientInfoValues.hideAccountList;
    CXmlNode* root = GetClientInfoRoot();
    if (!root) return false;
    // An entry without an address, the last of a file cut short, ends the list: the entries keep the
    // places in the file that a choice applies.
    for (CXmlNode* connection = root->FindChild("connection"); connection && HasServerAddress(*connection);
         connection = connection->FindNextSibling("connection"))
        m_connections.push_back(ReadServerEntry(connection));
    if (m_connections.empty()) return false;
    return !g_clientInfoValues.hideAccountList;
}

bool CLoginMode::ReadSubConnectionList(int n) {
    // A filled list is returned whatever n is, so m_subConnections must be emptied before another
    // connection's entries can be read.
    if (!m_subConnections.empty()) return !g_clientInfoValues.hideAccountList;
    CXmlNode* root = GetClientInfoRoot();
    if (!root) return false;
    CXmlNode* connection = root->FindChild("connection");
    // n counts from 0: for n = 2, two steps lead to the third connection, and running off the end
    // leaves null.
    for (int i = 0; i < n && connection; ++i) connection = connection->FindNextSibling("connection");
    if (!connection) return !g_clientInfoValues.hideAccountList;
    CXmlNode* sub = connection->FindChild("subconnection");
    // A connection without children stands in as its own single entry, so the list still offers a
    // choice.
    if (!sub) m_subConnections.push_back(ReadServerEntry(connection));
    for (; sub; sub = sub->FindNextSibling("subconnection")) m_subConnections.push_back(ReadServerEntry(sub));
    return !g_clientInfoValues.hideAccountList;
}
