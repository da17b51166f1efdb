// The connection against a scripted peer on 127.0.0.1: connect, poll, queues, hold-back, closing.
#include "net/connection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/packet_id_generator.h"
#include "net/packet_length_table.h"
#include "platform/clock.h"
#include "support/log_capture.h"
#include "support/scripted_peer.h"

using testing_support::PollUntil;
using Peer = testing_support::ScriptedPeer;
namespace net = platform::net;

namespace {

std::string Packet(int id, int length) {
    // The filler is the length's low byte, so packets of different length also differ in content.
    // The length must be at least 2, since the id is written over the first two bytes, low byte
    // first.
    std::string p(static_cast<size_t>(length), static_cast<char>(length));
    p[0] = static_cast<char>(id);
    p[1] = static_cast<char>(id >> 8);
    return p;
}
// Fixed-length ids of 10, 11 and 6 bytes.
const std::string kA = Packet(0x0085, 10), kB = Packet(0x0073, 11), kC = Packet(0x0187, 6);

class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Any instance left from earlier is dropped first, so each test starts with a newly made
        // one.
        CReassemblyPacketMgr::DestroyInstance();
        ASSERT_TRUE(CReassemblyPacketMgr::CreateInstance());
    }
    void TearDown() override {
        c.Disconnect();
        CReassemblyPacketMgr::DestroyInstance();
        // Leaves a new instance standing for whatever runs after this fixture.
        CReassemblyPacketMgr::CreateInstance();
    }
    // Taking the packet by value gives SendPacket a buffer of its own, so the shared constants
    // keep their bytes whatever happens to it.
    void Send(std::string p) { c.SendPacket(static_cast<int>(p.size()), p.data()); }
    void ConnectTo(const Peer& peer) {
        const ServerAddress a = peer.Address();
        // Success means that the attempt has begun, not that the peer has answered. Tests that
        // need a working link must poll for it.
        ASSERT_TRUE(c.Connect(&a));
    }

    CQelConnection c;
};

}  // namespace

TEST_F(ConnectionTest, WithoutSocketPollAndSendsTouchNothing) {
    // Put in by hand, so the checks below can tell whether polling, sending or disconnecting
    // without a socket disturbs received bytes.
    c.m_recvQueue.Append(3, "abc");
    EXPECT_TRUE(c.Poll());
    c.PollKeepError();
    Send(kA);
    c.SendRaw(3, "xyz");
    EXPECT_EQ(c.m_recvQueue.GetSize(), 3);
    EXPECT_EQ(c.m_sendQueue.GetSize() + c.m_heldQueue.GetSize(), 0);
    c.Disconnect();
    // A second disconnect in a row is allowed and changes nothing.
    c.Disconnect();
    EXPECT_EQ(c.m_socket, net::kInvalidSocket);
    EXPECT_EQ(c.m_recvQueue.GetSize(), 3);
}

TEST_F(ConnectionTest, SendsAndReceivesWholePackets) {
    // The pause cuts the last packet after 4 of its 10 bytes. Until the rest arrives RecvPacket
    // must return false and leave the fragment queued.
    Peer peer({Peer::Expect(kA.size()), Peer::Send(kB + kC + kA.substr(0, 4)), Peer::Pause(50),
               Peer::Send(kA.substr(4))});
    ConnectTo(peer);
    Send(kA);
    std::vector<std::string> got;
    uint8_t buffer[20480];
    uint16_t length = 0;
    EXPECT_TRUE(PollUntil(c, [&] {
        while (c.RecvPacket(buffer, &length)) got.emplace_back(reinterpret_cast<char*>(buffer), length);
        return got.size() == 3;
    }));
    EXPECT_EQ(got, (std::vector<std::string>{kB, kC, kA}));
    EXPECT_EQ(peer.Received(), kA);
    c.Disconnect();
    EXPECT_EQ(c.m_socket, net::kInvalidSocket);
    // Polling goes on without a socket, which succeeds and does nothing, while the peer notices
    // the close.
    EXPECT_TRUE(PollUntil(c, [&] { return peer.ClientClosed(); }));
}

TEST_F(ConnectionTest, ReadsAtMostOneChunkPerPoll) {
    std::string big = Packet(0x0840, 9000);  // a variable-length id: framed by its length field
    // Low byte first: 9000 is 0x2328, so the field holds 28 23. Both bytes have to be written
    // because Packet filled them with its filler value.
    big[2] = static_cast<char>(9000 & 0xFF);
    big[3] = static_cast<char>(9000 >> 8);
    Peer peer({Peer::Send(big)});
    ConnectTo(peer);
    int previous = 0;
    EXPECT_TRUE(PollUntil(c, [&] {
        const int now = c.m_recvQueue.GetSize();
        // Nothing is taken out of the queue here, so its growth between two checks is what polling
        // has read in.
        EXPECT_LE(now - previous, CConnection::kChunkSize);
        previous = now;
        return now == static_cast<int>(big.size());
    }));
}

TEST_F(ConnectionTest, PartialWriteLeavesTheTailInFront) {
    const size_t total = 4 << 20;
    std::string data(total, '\0');
    // The first term alone repeats every 256 bytes. The second adds one for every 4096 bytes, so
    // byte 0 is 0 and byte 4096 is 1, and a block put in the wrong place is noticed.
    for (size_t i = 0; i < total; ++i) data[i] = static_cast<char>(i * 7 + (i >> 12));
    // The peer reads nothing until released, so the system's buffers fill up and the write has to
    // stop partway.
    Peer peer({Peer::WaitRelease(), Peer::Expect(total)}, 10000);
    ConnectTo(peer);
    ASSERT_TRUE(net::SetSendBufferSize(c.m_socket, 4096));
    // The link must be up before the send. While it is still connecting everything would stay
    // queued, and the check that part of it left would fail.
    ASSERT_TRUE(PollUntil(c, [&] { return net::PollWritable(c.m_socket) == net::Readiness::Ready; }));
    c.SendRaw(static_cast<int>(total), data.data());
    // No poll comes between the send and this look, so what is missing from the queue was written
    // by SendRaw itself.
    const int left = c.m_sendQueue.GetSize();
    ASSERT_GT(left, 0);
    ASSERT_LT(left, static_cast<int>(total));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(c.m_sendQueue.GetData()), static_cast<size_t>(left)),
              data.substr(total - static_cast<size_t>(left)));
    peer.Release();
    EXPECT_TRUE(PollUntil(
        c, [&] { return peer.ReceivedSize() == total; }, 10000));
    // Compared inside EXPECT_TRUE so that a failure does not print both four-megabyte strings.
    EXPECT_TRUE(peer.Received() == data);
}

TEST_F(ConnectionTest, PeerClosingEndsTheConnectionButKeepsWholePackets) {
    Peer peer({Peer::Send(kB + kA.substr(0, 5)), Peer::Close()});
    ConnectTo(peer);
    // The hold sends this packet to the held queue, so the close has something to clear there.
    c.SetHoldSends(true);
    Send(kC);
    EXPECT_EQ(c.m_heldQueue.GetSize(), static_cast<int>(kC.size()));
    // Poll returns false once it has noticed the close; the time limit only keeps a failing test
    // from hanging.
    const uint32_t start = platform::NowMs();
    while (c.Poll() && platform::NowMs() - start < 5000) platform::SleepMs(1);
    EXPECT_EQ(c.m_socket, net::kInvalidSocket);
    EXPECT_EQ(c.m_sendQueue.GetSize() + c.m_heldQueue.GetSize(), 0);
    uint8_t buffer[64];
    uint16_t length = 0;
    ASSERT_TRUE(c.RecvPacket(buffer, &length));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), length), kB);
    // Half of a 10-byte packet is left. It is never handed out, but after a close by the peer it
    // stays in the queue.
    EXPECT_FALSE(c.RecvPacket(buffer, &length));
    EXPECT_EQ(c.m_recvQueue.GetSize(), 5);
    EXPECT_TRUE(c.Poll());
}

TEST_F(ConnectionTest, HeldAndDelayedPacketsKeepTheirOrder) {
    Peer peer({Peer::Expect(kA.size() + kB.size() + kC.size())});
    ConnectTo(peer);
    const uint32_t start = platform::NowMs();
    // A time on the millisecond clock before which nothing queued may leave, here 300 ms from now.
    c.m_sendNotBefore = start + 300;
    Send(kA);  // waits for the time in the send queue
    c.SetHoldSends(true);
    Send(kB);
    Send(kC);
    // Polls for 100 ms, well inside the waiting time, so that a packet sent too early would have
    // reached the peer by the check below.
    EXPECT_TRUE(PollUntil(c, [&] { return platform::NowMs() - start > 100; }));
    // Ending the hold moves the held packets behind the one already queued. They do not go out
    // yet, because the send time still applies to the whole queue.
    c.SetHoldSends(false);
    EXPECT_EQ(c.m_heldQueue.GetSize(), 0);
    EXPECT_EQ(peer.ReceivedSize(), 0u);
    EXPECT_TRUE(PollUntil(c, [&] { return peer.ReceivedSize() > 0; }));
    EXPECT_GE(platform::NowMs() - start, 300u);
    EXPECT_TRUE(PollUntil(c, [&] { return peer.ScriptDone(); }));
    EXPECT_EQ(peer.Received(), kA + kB + kC);
}

TEST_F(ConnectionTest, HoldKeepsPacketsUntilReleased) {
    Peer peer({Peer::Expect(kA.size() + kB.size() + kC.size())});
    ConnectTo(peer);
    Send(kA);
    c.SetHoldSends(true);
    Send(kB);
    Send(kC);
    EXPECT_TRUE(PollUntil(c, [&] { return peer.ReceivedSize() >= kA.size(); }));
    // Repeated polls and a short sleep give the held packets every chance to slip out before the
    // peer's bytes are checked.
    for (int i = 0; i < 50; ++i) c.Poll();
    platform::SleepMs(50);
    EXPECT_EQ(peer.Received(), kA);
    c.SetHoldSends(false);
    EXPECT_TRUE(PollUntil(c, [&] { return peer.ScriptDone(); }));
    EXPECT_EQ(peer.Received(), kA + kB + kC);
}

TEST_F(ConnectionTest, ConnectWritesHeldBytesToTheOldSocketFirst) {
    Peer first({Peer::Expect(kB.size())});
    Peer second({});
    ConnectTo(first);
    // The old socket must be writable, since the bytes held for it are written during the next
    // Connect and have no later poll to carry them.
    ASSERT_TRUE(PollUntil(c, [&] { return net::PollWritable(c.m_socket) == net::Readiness::Ready; }));
    c.SetHoldSends(true);
    Send(kB);
    // Connect replaces m_socket, so the old handle is kept here to be closed at the end.
    const net::Socket old = c.m_socket;
    ConnectTo(second);  // callers normally disconnect first; the old socket is left to them
    // The hold belongs to the old connection and does not carry over to the new one.
    EXPECT_FALSE(c.m_holdSends);
    EXPECT_EQ(c.m_heldQueue.GetSize() + c.m_sendQueue.GetSize(), 0);
    EXPECT_TRUE(PollUntil(c, [&] { return first.ScriptDone(); }));
    EXPECT_EQ(first.Received(), kB);
    net::Close(old);
}

TEST_F(ConnectionTest, UnansweredConnectIsIdleARefusedOneEndsAtOnce) {
    // A listener that never accepts, its queue filled, leaves later connects unanswered: polls
    // succeed, nothing is read or written, and the callers' own time-outs end the wait.
    uint16_t port = 0;
    const net::Socket listener = net::ListenLoopback(port, 0);
    std::vector<net::Socket> fillers;
    for (int i = 0; i < 4; ++i) {
        fillers.push_back(net::CreateTcpSocket());
        // Without this the connects that find the queue full would block the test.
        net::SetNonBlocking(fillers.back());
        net::Connect(fillers.back(), {net::ParseIPv4("127.0.0.1"), port});
    }
    ServerAddress a{"127.0.0.1", port};
    ASSERT_TRUE(c.Connect(&a));
    Send(kA);
    const uint32_t start = platform::NowMs();
    // Polls for 200 ms with no answer: each poll succeeds, the socket stays open and the packet
    // stays queued.
    while (platform::NowMs() - start < 200) {
        ASSERT_TRUE(c.Poll());
        platform::SleepMs(1);
    }
    EXPECT_NE(c.m_socket, net::kInvalidSocket);
    EXPECT_EQ(c.m_sendQueue.GetSize(), static_cast<int>(kA.size()));
    EXPECT_FALSE(c.m_connectFailed);
    c.Disconnect();
    for (net::Socket s : fillers) net::Close(s);
    net::Close(listener);

    // A port nobody listens on refuses: the first poll after the refusal says so, and the log says
    // where the client went.
    uint16_t closedPort = 0;
    // Opening a listener and closing it at once yields a port number that was just free and that
    // nobody serves.
    net::Close(net::ListenLoopback(closedPort));
    ServerAddress refused{"127.0.0.1", closedPort};
    testing_support::LogCapture log({platform::log::Category::Network});
    ASSERT_TRUE(c.Connect(&refused)) << "the loopback's refusal too comes after the connect call";
    const uint32_t begin = platform::NowMs();
    while (c.Poll() && platform::NowMs() - begin < 1000) platform::SleepMs(1);
    EXPECT_LT(platform::NowMs() - begin, 1000u);
    EXPECT_EQ(c.m_socket, net::kInvalidSocket);
    EXPECT_TRUE(c.m_connectFailed);
    EXPECT_TRUE(c.Poll()) << "reported once";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "Connection to 127.0.0.1:" + std::to_string(closedPort) + " failed: Connection refused");
    // The first listener is closed by now, so this attempt has no one to answer it. Connect still
    // returns true, because a refusal is only learned by polling.
    ASSERT_TRUE(c.Connect(&a));
    EXPECT_FALSE(c.m_connectFailed) << "a new connect starts afresh";
    c.Disconnect();
}

TEST_F(ConnectionTest, ConnectFailsOnAnAddressThatIsNoAddress) {
    // 999 does not fit in one byte of an IPv4 address, so Connect fails at once and leaves no
    // socket behind.
    ServerAddress a{"999.0.0.1", 7000};
    EXPECT_FALSE(c.Connect(&a));
    EXPECT_EQ(c.m_socket, net::kInvalidSocket);
}

// A length field that frames nothing, an id not in the table or a packet larger than the destination
// ends the connection; so does an owner that meets an id it cannot follow. Packets before it come
// out, bytes waiting to go out still reach the peer, and the next poll reports the close as a peer's
// close is reported.
TEST_F(ConnectionTest, AStreamThatCannotBeCutClosesTheConnectionAfterTheQueuedSends) {
    // Builds the id and the length, both low byte first: a length of 30000 is 0x7530 and is sent
    // as 30 75.
    auto header = [](int id, int length) {
        const char bytes[] = {char(id), char(id >> 8), char(length), char(length >> 8)};
        return std::string(bytes, 4);
    };
    const int kUnhandled = 0x0840, kNotInTheTable = 0x0063;
    std::string noise(33, '\0');
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 37 + 11);
    // The log names the packet by its id and the length the stream gave it.
    struct Case {
        const char* what;
        std::string bad;
        const char* told;
    } cases[] = {
        {"length 0", header(0x0069, 0), "packet 0x0069 of length 0"},
        {"length 1", header(0x0069, 1), "packet 0x0069 of length 1"},
        {"length 3", header(0x0069, 3), "packet 0x0069 of length 3"},
        {"longer than the destination", header(0x0069, 30000), "packet 0x0069 of length 30000"},
        {"an id the owner does not handle", header(kUnhandled, 6) + "xy", "packet 0x0840 of length 6"},
        // Refused on its first two bytes, however many its length field promises.
        {"an id not in the table", header(kNotInTheTable, 8805) + noise, "packet 0x0063 of length 2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A good packet stands on either side of the bad one. The first must come out and the last
        // must not, since its start can no longer be found.
        Peer peer({Peer::Send(kB + k.bad + kA)});
        ConnectTo(peer);
        testing_support::LogCapture log({platform::log::Category::Network});
        // The send time lies a minute ahead, so the packet is still queued when the stream breaks.
        // It can only reach the peer because closing writes the queue out regardless of that time.
        c.m_sendNotBefore = platform::NowMs() + 60000;
        Send(kC);
        ASSERT_EQ(c.m_sendQueue.GetSize(), static_cast<int>(kC.size()));
        std::vector<std::string> got;
        std::vector<uint8_t> buffer(20480);
        uint16_t length = 0;
        const uint32_t start = platform::NowMs();
        bool reported = false;
        while (!reported && platform::NowMs() - start < 5000) {
            // The poll comes first and RecvPacket finds the fault afterwards, so the failure shows
            // up in the next round's poll.
            reported = !c.Poll();
            while (c.RecvPacket(buffer, &length)) {
                // This packet has a proper length, so RecvPacket hands it out as usual. Only the
                // owner knows that it cannot go on, and after closing it must stop reading.
                if (GetPacketId(buffer.data()) == kUnhandled) {
                    c.CloseOnProtocolError(kUnhandled, length);
                    break;
                }
                got.emplace_back(buffer.begin(), buffer.begin() + length);
            }
            platform::SleepMs(1);
        }
        EXPECT_TRUE(reported);
        EXPECT_EQ(got, std::vector<std::string>{kB});
        EXPECT_EQ(c.m_socket, net::kInvalidSocket);
        // Unlike a close by the peer, which keeps a leftover fragment, this one empties the
        // receive queue.
        EXPECT_EQ(c.m_recvQueue.GetSize(), 0);
        EXPECT_TRUE(c.Poll()) << "reported once";
        const uint32_t waitStart = platform::NowMs();
        while (!peer.ClientClosed() && platform::NowMs() - waitStart < 5000) platform::SleepMs(1);
        EXPECT_TRUE(peer.ClientClosed());
        EXPECT_EQ(peer.Received(), kC);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, "Connection to 127.0.0.1:" + std::to_string(peer.Address().port) +
                                           " closed: " + k.told + " cannot be cut");
    }
}

TEST(ConnectionSingleton, OneObjectAndWinsockStarts) {
    // Both calls must give the same object, since callers share one connection and its queues.
    EXPECT_EQ(GetConnection(), GetConnection());
    EXPECT_TRUE(InitWinsock());
    CloseWinsock();
}
