// The mail and auction requests of the mode message operation that carry texts or records: sending
// mail, registering an item, the auction's search and its six-value requests.
#include <cstring>

#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/mode_msg_rows.h"
#include "game/request_sender.h"

namespace {

// Turns mode messages about mail and auctions into network requests. The table returned by
// MailRequestsModeMsgRows pairs each message id with its handler. A handler copies the message's
// arguments to fixed packet offsets, passes the packet to SendRequest and returns 0. Attaching to
// mail and searching auctions also store arguments in the client context before sending.
constexpr size_t kMaxMailPacket = 2048, kMailTitleField = 40;
constexpr int kSearchByNumber = 5, kSearchByRecord = 4;

// The record is an address carried as an integer: zero leaves the fields unwritten, any other
// value must point at six readable 32-bit values. From offset 6 they take bytes 6 to 29, from
// offset 8 bytes 8 to 31.
void PutSixValues(PacketBuilder& packet, size_t at, intptr_t record) {
    if (!record) return;
    const auto* values = reinterpret_cast<const uint32_t*>(record);
    for (size_t i = 0; i < 6; ++i) packet.U32(at + 4 * i, values[i]);
}

intptr_t SendMail(CGameMode&, const ModeMsg& m) {
    const char* body = TextArg(m.a3);
    // The 69 is the 68 bytes before the body plus one after it, so "hello" gives 74. The longest
    // body that still goes out has 1979 characters; a longer one sends nothing and also returns 0.
    const size_t length = std::strlen(body) + 69;
    if (length > kMaxMailPacket) return 0;
    PacketBuilder packet(0x0248, length);
    packet.U16(2, static_cast<uint16_t>(length));
    packet.Text(4, TextArg(m.a1), kRequestNameField);
    packet.Text(28, TextArg(m.a2), kMailTitleField - 1);
    packet.Text(68, body, length - 69);
    SendRequest(packet);
    return 0;
}

intptr_t AttachToMail(CGameMode&, const ModeMsg& m) {
    g_clientContext.ItemLists().m_auctionAmount = static_cast<uint32_t>(m.a2);
    PacketBuilder packet(0x0247, 8);
    packet.U16(2, static_cast<uint16_t>(m.a1));
    packet.U32(4, static_cast<uint32_t>(m.a2));
    SendRequest(packet);
    return 0;
}

intptr_t ReturnMail(CGameMode&, const ModeMsg& m) {
    PacketBuilder packet(0x0273, 30);
    packet.U32(2, static_cast<uint32_t>(m.a1));
    PutSixValues(packet, 6, m.a2);
    SendRequest(packet);
    return 0;
}

intptr_t SearchAuctions(CGameMode&, const ModeMsg& m) {
    g_clientContext.WindowStates().m_mailAuction.lastSearch.Remember(m.a1, m.a2);
    PacketBuilder packet(0x0251, 34);
    packet.U16(2, static_cast<uint16_t>(m.a1));
    // A search uses at most one of these two fields; the other kinds send neither value.
    if (m.a1 == kSearchByNumber) packet.U32(4, static_cast<uint32_t>(m.a2));
    if (m.a1 == kSearchByRecord) PutSixValues(packet, 8, m.a2);
    packet.U16(32, static_cast<uint16_t>(m.a3));
    SendRequest(packet);
    return 0;
}

}  // namespace

ModeMsgRows MailRequestsModeMsgRows() {
    static constexpr ModeMsgRow kRows[] = {
        MsgRow(mode_msgs::kSendMail, &SendMail),
        MsgRow(mode_msgs::kAttachToMail, &AttachToMail),
        MsgRow(mode_msgs::kReturnMail, &ReturnMail),
        MsgRow(mode_msgs::kAuctionSearch, &SearchAuctions),
    };
    return kRows;
}
