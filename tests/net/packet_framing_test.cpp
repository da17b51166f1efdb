// The packet-length table and cutting a received stream into packets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/connection.h"
#include "net/packet_length_table.h"

namespace {

// Low byte first, as ids and lengths lie in the stream: 0x0187 becomes the bytes 87 01.
std::string Le16(int v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

// A packet of a fixed-length id: the id, then the body filled with the low byte of the id.
std::string Fixed(int id) {
    // For a fixed id this is the whole packet's length, id included: 55 for 0x0064 leaves 53 body
    // bytes, and 2 for 0x007D leaves none.
    const int length = CConnection::GetPacketSize(id);
    return Le16(id) + std::string(static_cast<size_t>(length - 2), static_cast<char>(id));
}

// The length field counts the four header bytes too, so Variable(0x0069, 47) has 43 body bytes. A
// length below 4 would wrap in the cast to size_t, so the tests of bad lengths build their headers
// by hand.
std::string Variable(int id, int length) {
    return Le16(id) + Le16(length) + std::string(static_cast<size_t>(length - 4), static_cast<char>(id));
}

// Puts bytes straight into the receive queue, so framing is tested without a socket.
void Feed(CConnection& c, const std::string& bytes) {
    c.m_recvQueue.Append(static_cast<int>(bytes.size()), bytes.data());
}

// Stops at the first false from RecvPacket, which can mean an empty queue, an incomplete packet or
// a protocol error; callers tell these apart by the queue size and Poll. The destination size
// matters as well, since a packet longer than it is an error.
std::vector<std::string> Drain(CConnection& c, size_t destinationSize = 20480) {
    std::vector<uint8_t> buffer(destinationSize);
    std::vector<std::string> packets;
    uint16_t length = 0;
    while (c.RecvPacket(buffer, &length)) packets.emplace_back(buffer.begin(), buffer.begin() + length);
    return packets;
}

}  // namespace

TEST(PacketLengthTable, HoldsEveryIdOnce) {
    const CPacketLengthTable& table = GetPacketLengthTable();
    int fixed = 0, variable = 0, flagged = 0, lowest = -1, highest = -1;
    for (int id = 0; id < 0x10000; ++id) {
        // The kind is 1 for a fixed length, 0 for a variable one and -1 for an id the table lacks.
        const int kind = table.GetLength(id).first;
        if (kind == -1) continue;
        (kind == 1 ? fixed : variable)++;
        flagged += table.GetFlag(id);
        // Ids are visited in rising order, so the first hit is the lowest and the last one to
        // overwrite highest is the highest.
        if (lowest < 0) lowest = id;
        highest = id;
    }
    EXPECT_EQ(fixed, 937);
    EXPECT_EQ(variable, 185);
    EXPECT_EQ(flagged, 487);
    EXPECT_EQ(lowest, 0x0064);
    EXPECT_EQ(highest, 0x09BF);
}

TEST(PacketLengthTable, LengthsFlagsAndSendSizes) {
    // Ids outside the table still report length 4, and the send size can differ from that: 0x02BF
    // gives 4 from the table but 12 from GetPacketSize.
    struct Case {
        int id, kind, length, flag, sendSize;
    } cases[] = {
        {0x0064, 1, 55, 0, 55}, {0x0069, 0, 47, 0, 47}, {0x0187, 1, 6, 0, 6},   {0x01DC, 0, 4, 0, 4},
        {0x007D, 1, 2, 0, 2},   {0x0073, 1, 11, 1, 11}, {0x0165, 1, 30, 0, 30}, {0x016C, 1, 43, 1, 43},
        {0x0443, 1, 8, 0, 8},   {0x09BF, 1, 4, 0, 4},   {0x0063, -1, 4, 0, 4},  {0x02BF, -1, 4, 0, 12},
        {0x02C0, -1, 4, 0, 4},  {0x08AE, -1, 4, 0, 4},  {0x0800, 0, 12, 1, 12}, {0x090F, 0, 73, 1, 73},
    };
    for (const Case& c : cases) {
        const auto [kind, length] = GetPacketLengthTable().GetLength(c.id);
        EXPECT_EQ(kind, c.kind) << std::hex << c.id;
        EXPECT_EQ(length, c.length) << std::hex << c.id;
        EXPECT_EQ(GetPacketLengthTable().GetFlag(c.id), c.flag) << std::hex << c.id;
        EXPECT_EQ(CConnection::GetPacketSize(c.id), c.sendSize) << std::hex << c.id;
    }
}

TEST(PacketFraming, SameRecordsWhateverTheChunking) {
    const std::vector<std::string> packets = {
        Fixed(0x0064), Variable(0x0069, 47),  Fixed(0x007D), Variable(0x01DC, 4),
        Fixed(0x0085), Variable(0x008E, 300), Fixed(0x0187), Variable(0x0069, 5000),
        Fixed(0x0073), Variable(0x08AE, 9),  // the window messages: outside the table, framed by their length
    };
    std::string stream;
    for (const auto& p : packets) stream += p;
    // The stream is 5444 bytes: chunks of 1 split every id and length field, 2048 cuts it in
    // three, and 100000 delivers it whole.
    for (size_t chunk : {1u, 2u, 3u, 5u, 7u, 64u, 2048u, 100000u}) {
        CConnection c;
        std::vector<std::string> got;
        for (size_t at = 0; at < stream.size(); at += chunk) {
            Feed(c, stream.substr(at, chunk));
            // Draining after each chunk makes RecvPacket meet partial packets, which must stay
            // queued until the rest arrives.
            for (auto& p : Drain(c)) got.push_back(std::move(p));
        }
        EXPECT_EQ(got, packets) << "chunk " << chunk;
        EXPECT_EQ(c.m_recvQueue.GetSize(), 0);
    }
}

TEST(PacketFraming, IncompletePacketsConsumeNothing) {
    struct Case {
        std::string bytes;
    } cases[] = {
        {"\x69"},                              // half an id
        {Variable(0x0069, 47).substr(0, 3)},   // no whole length field
        {Variable(0x0069, 47).substr(0, 46)},  // one byte short
        {Fixed(0x0085).substr(0, 6)},          // 6 of 10
    };
    for (const Case& c : cases) {
        CConnection conn;
        Feed(conn, c.bytes);
        // Larger than either packet used here, so a refusal can only come from the missing bytes.
        uint8_t buffer[64];
        EXPECT_FALSE(conn.RecvPacket(buffer, nullptr));
        EXPECT_EQ(conn.m_recvQueue.GetSize(), static_cast<int>(c.bytes.size()));
    }
}

TEST(PacketFraming, FixedIdIgnoresTheBytesAtOffsetTwo) {
    CConnection c;
    std::string p = Fixed(0x0085);
    // Taken as a length, this would end the packet after 4 of its 10 bytes and read the next id
    // from the filler, as 0x8585.
    p[2] = 4;  // would read as a 4-byte packet if the field were a length
    p[3] = 0;
    Feed(c, p + Fixed(0x007D));
    EXPECT_EQ(Drain(c), (std::vector<std::string>{p, Fixed(0x007D)}));
}

TEST(PacketFraming, PacketShorterThanItsFixedPartIsDroppedAndTheNextComes) {
    CConnection c;
    // The table asks at least 47 bytes of 0x0069. A length of 10 still covers the header, so the
    // packet can be skipped whole. RecvPacket has to do so within one call, because Drain would
    // stop at a false.
    Feed(c, Variable(0x0069, 10) + Fixed(0x0073));
    EXPECT_EQ(Drain(c, 64), (std::vector<std::string>{Fixed(0x0073)}));
    EXPECT_EQ(c.m_recvQueue.GetSize(), 0);
}

// Without a socket too: the packets before the fault come out, the rest of the stream goes, the
// outgoing bytes stay, and the next poll reports the close once.
TEST(PacketFraming, LengthBelowTheHeaderOrBeyondTheDestinationIsAProtocolError) {
    // Lengths 0, 1 and 3 are below the four header bytes; the last packet is complete at 4 + 61 =
    // 65 bytes, one more than the 64-byte destination.
    for (const std::string& bad : {Le16(0x0069) + Le16(0), Le16(0x0069) + Le16(1), Le16(0x01DC) + Le16(3),
                                   Le16(0x0069) + Le16(65) + std::string(61, 'x')}) {
        CConnection c;
        c.m_sendQueue.Append(3, "abc");
        Feed(c, Fixed(0x0073) + bad + Fixed(0x0073));
        EXPECT_EQ(Drain(c, 64), (std::vector<std::string>{Fixed(0x0073)})) << bad.size();
        EXPECT_EQ(c.m_recvQueue.GetSize(), 0);
        EXPECT_EQ(c.m_sendQueue.GetSize(), 3);
        EXPECT_FALSE(c.Poll());
        EXPECT_TRUE(c.Poll());
    }
}

// Whatever length field may follow: waiting for it would leave the stream deaf for as long as the
// peer sends nothing more.
TEST(PacketFraming, AnIdNotInTheTableEndsTheStreamOnItsTwoBytes) {
    // One id below the table's lowest, one in a gap inside its range and one above its highest.
    for (const int id : {0x0063, 0x02BF, 0xFFFF}) {
        CConnection c;
        Feed(c, Fixed(0x0073) + Le16(id));
        EXPECT_EQ(Drain(c, 64), (std::vector<std::string>{Fixed(0x0073)})) << std::hex << id;
        EXPECT_EQ(c.m_recvQueue.GetSize(), 0);
        EXPECT_FALSE(c.Poll());
    }
}

TEST(PacketFraming, TakeReceivedExactOrUpTo) {
    CConnection c;
    Feed(c, "abc");
    char out[8] = {};
    // With true it is all or nothing: 3 of 4 bytes are there, so none are taken. With false,
    // further down, it takes what there is.
    EXPECT_EQ(c.TakeReceived(out, 4, true), 0);
    EXPECT_EQ(c.m_recvQueue.GetSize(), 3);
    Feed(c, "de");
    EXPECT_EQ(c.TakeReceived(out, 4, true), 4);
    EXPECT_EQ(std::string(out, 4), "abcd");
    EXPECT_EQ(c.TakeReceived(out, 4, false), 1);
    EXPECT_EQ(out[0], 'e');
    EXPECT_EQ(c.TakeReceived(out, 4, false), 0);
}
