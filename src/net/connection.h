// The one TCP connection to the servers: a non-blocking socket polled once a frame, with its queues.
#pragma once
#include <cstdint>
#include <cstring>
#include <span>

#include "core/static_object.h"
#include "net/byte_queue.h"
#include "net/packet_framing.h"
#include "platform/socket.h"

// Where to connect: dotted IPv4 text (NUL-terminated) and the port in host byte order.
struct ServerAddress {
    char address[16];
    uint16_t port;
};

class CConnection {
public:
    static constexpr int kQueueCapacity = 40960;
    static constexpr int kChunkSize = 2048;

    CConnection();
    virtual ~CConnection() = default;

    // True when the connection is established or under way (a failure found later ends a Poll);
    // callers Disconnect before connecting anew.
    bool Connect(const ServerAddress* address);
    // Closes the socket; the receive queue keeps its bytes, so packets that came can still be taken.
    void Disconnect();
    void ResetQueues();
    // One receive step then one flush step; false when this poll closed the connection, or when
    // a protocol error closed it since the last poll.
    bool Poll();
    void PollKeepError();
    // Queues the bytes as they are.
    void SendRaw(int length, const void* bytes);
    void SetHoldSends(bool hold);
    // Takes one whole packet into the destination; false when none is waiting. A packet shorter
    // than its id's fixed part is dropped unseen. A length field below the 4-byte header, or a
    // packet longer than the destination, leaves a stream that can no longer be cut: a protocol
    // error (CloseOnProtocolError), after which nothing more is taken.
    // Inline: the game and login loops take every received packet through it.
    bool RecvPacket(std::span<uint8_t> destination, uint16_t* lengthOut);
    // For a stream the connection or its owner cannot follow any more from the packet of that id
    // and length: what waits to be sent gets its last chance to go out, then the socket closes and
    // the received bytes are dropped; the next Poll answers false, as when the peer closes. The log
    // says where the connection went and what came.
    void CloseOnProtocolError(int id, int length);
    // The log's line for a server that did not answer in time.
    void LogNoAnswer(uint32_t waitedMs) const;
    // Exact: n bytes or none; otherwise up to n. The number taken.
    int TakeReceived(void* destination, int n, bool exact);
    // The length a sender gives a packet of this id.
    static int GetPacketSize(int id);

    bool FlushSends();
    bool ReceiveFromSocket();

    platform::net::Socket m_socket;
    platform::net::Ipv4Address m_remoteAddress;
    bool m_holdSends;
    // Nothing is written to the socket until the clock has passed this time.
    uint32_t m_sendNotBefore;
    CByteQueue m_sendQueue;
    CByteQueue m_recvQueue;
    CByteQueue m_heldQueue;
    // Set by CloseOnProtocolError until the next Poll reports it.
    bool m_closedOnError = false;
    // Set when a poll found that the connect itself failed (refused, unreachable) and closed the
    // socket; cleared by the next Connect.
    bool m_connectFailed = false;

protected:
    // Steps shared by raw and scrambled sends: to the held or the send queue, or nowhere without a socket.
    void QueueForSending(int length, const void* bytes);
    // Writes what the socket takes now; paced, it stops while the send delay runs.
    bool WriteSendQueue(bool paced);
};

inline bool CConnection::RecvPacket(std::span<uint8_t> destination, uint16_t* lengthOut) {
    for (;;) {
        const Frame frame = FramePacket(m_recvQueue.GetData(), m_recvQueue.GetSize());
        switch (frame.status) {
            case FrameStatus::Unframeable:
                CloseOnProtocolError(GetPacketId(m_recvQueue.GetData()), frame.length);
                return false;
            case FrameStatus::Malformed: m_recvQueue.Consume(frame.length); continue;
            case FrameStatus::Incomplete:
            case FrameStatus::Whole: break;
        }
        // Known from its length field on: waiting for the rest would only stall the stream.
        if (static_cast<size_t>(frame.length) > destination.size()) {
            CloseOnProtocolError(GetPacketId(m_recvQueue.GetData()), frame.length);
            return false;
        }
        if (frame.status == FrameStatus::Incomplete) return false;
        // Taken bytes stay where they are until the next append, so they are copied after the
        // queue lets go of them, while its offsets are still at hand.
        const uint8_t* packet = m_recvQueue.GetData();
        m_recvQueue.Consume(frame.length);
        std::memcpy(destination.data(), packet, static_cast<size_t>(frame.length));
        if (lengthOut) *lengthOut = static_cast<uint16_t>(frame.length);
        return true;
    }
}

// Sees each packet the connection is given to send, its id not yet scrambled: the one place where
// requests can be watched whether or not a socket is open.
class CPacketSendTap {
public:
    virtual ~CPacketSendTap() = default;
    virtual void OnSendPacket(std::span<const uint8_t> packet) = 0;
};

class CQelConnection : public CConnection {
public:
    // Scrambles the id in the caller's buffer, then queues the packet; true also when it was dropped.
    bool SendPacket(int length, void* packet);

    bool m_sendingDisabled = false;
    CPacketSendTap* m_sendTap = nullptr;
};

// Start and stop the socket layer for the process.
bool InitWinsock();
void CloseWinsock();
// The one connection, built and destroyed by the static-object list; never null while it lives.
extern CStaticObject<CQelConnection> g_connectionObject;
CQelConnection* GetConnection();
