// The connection: connect, per-frame polling, the send, receive and held queues.
#include "net/connection.h"

#include <cstdio>
#include <cstring>

#include "core/error_box.h"
#include "core/packet_id_generator.h"
#include "net/packet_length_table.h"
#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/log.h"

namespace net = platform::net;

namespace {

// Moves bytes between one non-blocking socket and three queues. Outgoing bytes join the send
// queue, or the held queue while sends are held, and leave when the socket has room and the send
// delay has passed. Each Poll first reads at most one chunk into the receive queue, then flushes;
// packets are cut from that queue separately, so received bytes outlive Disconnect. An invalid
// m_socket means closed: sends are then dropped and Poll has nothing to do. Connect must come
// first, and its outcome may only show in a later Poll.
bool IsTransient(int error) { return error == net::kErrorWouldBlock || error == net::kErrorNotConnected; }

// Unsigned compare of wrapping millisecond times.
bool ClockPassed(uint32_t notBefore) { return platform::NowMs() > notBefore; }

// "127.0.0.1:6900": where a player's report says the client went.
std::string RemoteText(const net::Ipv4Address& to) {
    const uint32_t a = to.address;  // the lowest byte is the first number
    char text[32];
    std::snprintf(text, sizeof text, "%u.%u.%u.%u:%u", a & 0xFF, a >> 8 & 0xFF, a >> 16 & 0xFF, a >> 24,
                  to.port);
    return text;
}

void LogConnectFailed(const net::Ipv4Address& to, int error) {
    platform::log::Printf(platform::log::Category::Network, platform::log::Level::Error,
                          "Connection to %s failed: %s", RemoteText(to).c_str(),
                          platform::ErrorText(error).c_str());
}

}  // namespace

bool InitWinsock() {
    if (!net::Startup()) {
        ShowErrorBox("Failed to load Winsock library!");
        net::Cleanup();
        return false;
    }
    return true;
}

void CloseWinsock() { net::Cleanup(); }

CStaticObject<CQelConnection> g_connectionObject;

CQelConnection* GetConnection() { return &g_connectionObject.Get(); }

CConnection::CConnection() : m_socket(net::kInvalidSocket), m_holdSends(false), m_sendNotBefore(0) {
    m_recvQueue.Reset(kQueueCapacity);
    m_sendQueue.Reset(kQueueCapacity);
    m_heldQueue.Reset(kQueueCapacity);
}

bool CConnection::Connect(const ServerAddress* address) {
    // A hold left from the last connection would keep the new one's packets in the held queue.
    // Bytes this moves to the send queue are emptied by the reset that follows.
    SetHoldSends(false);
    ResetQueues();
    m_closedOnError = false;
    m_connectFailed = false;
    m_socket = net::CreateTcpSocket();
    if (m_socket == net::kInvalidSocket) return false;
    if (!net::SetNonBlocking(m_socket)) {
        ShowErrorBox("Failed to setup select mode");
        return false;
    }
    // The record's text may lack its terminator; it is read no further than its 16 bytes.
    char text[sizeof address->address + 1] = {};
    std::memcpy(text, address->address, sizeof address->address);
    m_remoteAddress = {net::ParseIPv4(text), address->port};
    // Would-block is the usual answer of a non-blocking connect: the handshake is still running,
    // and ReceiveFromSocket reports it if it fails later.
    if (net::Connect(m_socket, m_remoteAddress) == 0 || net::LastError() == net::kErrorWouldBlock)
        return true;
    // The error is read before Disconnect, because closing the socket may overwrite it.
    LogConnectFailed(m_remoteAddress, net::LastError());
    Disconnect();
    return false;
}

void CConnection::Disconnect() {
    if (m_socket == net::kInvalidSocket) return;
    net::Close(m_socket);
    m_socket = net::kInvalidSocket;
    m_sendQueue.Reset(kQueueCapacity);
    m_heldQueue.Reset(kQueueCapacity);
}

void CConnection::ResetQueues() {
    m_recvQueue.Reset(kQueueCapacity);
    m_sendQueue.Reset(kQueueCapacity);
    m_heldQueue.Reset(kQueueCapacity);
}

bool CConnection::Poll() {
    // The socket is already closed here, so without this flag the next test would answer true and
    // the caller would not learn of the protocol error. It is cleared so that the error is
    // reported once.
    if (m_closedOnError) {
        m_closedOnError = false;
        return false;
    }
    if (m_socket == net::kInvalidSocket) return true;
    // A receive step that closed the connection skips the flush, as Disconnect has emptied the
    // send queue.
    return ReceiveFromSocket() && FlushSends();
}

void CConnection::PollKeepError() { Poll(); }

bool CConnection::ReceiveFromSocket() {
    const net::Readiness readiness = net::PollReadable(m_socket);
    if (readiness == net::Readiness::ConnectFailed) {
        LogConnectFailed(m_remoteAddress, net::LastError());
        Disconnect();
        m_connectFailed = true;
        return false;
    }
    if (readiness != net::Readiness::Ready) return true;
    uint8_t chunk[kChunkSize];
    const int n = net::Recv(m_socket, chunk, kChunkSize);
    if (n > 0) {
        m_recvQueue.Append(n, chunk);
        return true;
    }
    // Only a negative result has an error code to look at. A result of 0 means the peer closed its
    // side, and falls through to Disconnect.
    if (n < 0 && IsTransient(net::LastError())) return true;
    Disconnect();
    return false;
}

bool CConnection::FlushSends() { return WriteSendQueue(true); }

// True means only that the connection was not closed here; bytes may still be waiting in the
// queue.
bool CConnection::WriteSendQueue(bool paced) {
    if (m_socket == net::kInvalidSocket) return true;
    if (paced && !ClockPassed(m_sendNotBefore)) return true;
    while (m_sendQueue.GetSize() > 0) {
        // A failing readiness test leaves the bytes for the next poll.
        if (net::PollWritable(m_socket) != net::Readiness::Ready) return true;
        const int n = net::Send(m_socket, m_sendQueue.GetData(), m_sendQueue.GetSize());
        if (n < 0 && !IsTransient(net::LastError())) {
            Disconnect();
            return false;
        }
        // A socket that reports room but takes nothing gets no second try in this flush.
        if (n <= 0) return true;
        // The socket may take part of the data: if 3000 of 5000 bytes go out, the other 2000 stay
        // in front and the loop tries them next.
        m_sendQueue.Consume(n);
        if (paced && !ClockPassed(m_sendNotBefore)) return true;
    }
    return true;
}

void CConnection::QueueForSending(int length, const void* bytes) {
    if (m_socket == net::kInvalidSocket) return;
    if (m_holdSends) {
        m_heldQueue.Append(length, bytes);
        return;
    }
    m_sendQueue.Append(length, bytes);
    FlushSends();
}

void CConnection::SendRaw(int length, const void* bytes) { QueueForSending(length, bytes); }

void CConnection::SetHoldSends(bool hold) {
    m_holdSends = hold;
    if (hold) return;
    // Held bytes are appended behind those already in the send queue, which keeps the sending
    // order. They are copied before Consume lets go of them. If the flush fails, its Disconnect
    // empties both queues and the loop ends.
    while (m_heldQueue.GetSize() > 0) {
        const int n = m_heldQueue.GetSize();
        m_sendQueue.Append(n, m_heldQueue.GetData());
        m_heldQueue.Consume(n);
        FlushSends();
    }
}

void CConnection::LogNoAnswer(uint32_t waitedMs) const {
    platform::log::Printf(platform::log::Category::Network, platform::log::Level::Error,
                          "No answer from %s in %u ms", RemoteText(m_remoteAddress).c_str(), waitedMs);
}

void CConnection::CloseOnProtocolError(int id, int length) {
    platform::log::Printf(platform::log::Category::Network, platform::log::Level::Error,
                          "Connection to %s closed: packet 0x%04X of length %d cannot be cut",
                          RemoteText(m_remoteAddress).c_str(), static_cast<unsigned>(id), length);
    // The pacing delay no longer matters: this is the queue's last chance.
    WriteSendQueue(false);
    // This must follow the write, since Disconnect discards the send queue. It keeps the received
    // bytes, so they are dropped separately; otherwise RecvPacket would meet the same uncuttable
    // packet again.
    Disconnect();
    m_recvQueue.Reset(kQueueCapacity);
    m_closedOnError = true;
}

int CConnection::TakeReceived(void* destination, int n, bool exact) {
    const int waiting = m_recvQueue.GetSize();
    if (exact && waiting < n) return 0;
    const int m = n < waiting ? n : waiting;
    // With 3 bytes waiting and n of 4, an exact call has already returned 0 and any other call
    // takes 3. A zero or negative n takes nothing.
    return m > 0 && m_recvQueue.Take(m, destination) ? m : 0;
}

bool CQelConnection::SendPacket(int length, void* packet) {
    if (m_sendingDisabled) return true;
    auto* bytes = static_cast<uint8_t*>(packet);
    if (m_sendTap && length > 0) m_sendTap->OnSendPacket({bytes, static_cast<size_t>(length)});
    // The caller's buffer must hold at least two writable bytes and comes back changed: id 0x087C
    // with a generator value of 0x1234 becomes 0x1A48, stored as 48 1A. Sending the same buffer
    // again needs the plain id written back first. The tap runs earlier so that it sees the plain
    // id.
    const uint16_t id = static_cast<uint16_t>(GetPacketId(bytes) ^ GetPacketIdGenerator()->Next());
    bytes[0] = static_cast<uint8_t>(id);
    bytes[1] = static_cast<uint8_t>(id >> 8);
    QueueForSending(length, bytes);
    return true;
}
