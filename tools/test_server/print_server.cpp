// The printing server: every packet a client sends, framed by the packet-length table.
#include <cstdio>

#include "net/byte_queue.h"
#include "net/packet_framing.h"
#include "net/packet_length_table.h"
#include "platform/clock.h"
#include "platform/socket.h"
#include "servers.h"

namespace net = platform::net;

namespace {

// Prints the whole packets waiting; false when the stream cannot be framed any more.
bool PrintPackets(CByteQueue& queue) {
    // One receive may bring several packets or only part of one. Each turn frames the packet at
    // the front, and an incomplete one stays queued for the next receive.
    for (;;) {
        const Frame frame = FramePacket(queue.GetData(), queue.GetSize());
        if (frame.status == FrameStatus::Incomplete) return true;
        if (frame.status == FrameStatus::Unframeable) return false;
        // A malformed packet still has a usable length, so it is printed and skipped like the
        // others. Printing comes before Consume, which removes the bytes that the id is read from.
        std::printf("packet 0x%04X, %d bytes%s\n", GetPacketId(queue.GetData()), frame.length,
                    frame.status == FrameStatus::Malformed ? " (shorter than its fixed part)" : "");
        queue.Consume(frame.length);
    }
}

}  // namespace

int RunPrintServer(uint16_t port, uint32_t limitMs) {
    const uint16_t wanted = port;
    const net::Socket listener = net::ListenLoopback(port, 8, wanted);
    if (listener == net::kInvalidSocket) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", wanted);
        return 1;
    }
    std::printf("listening on 127.0.0.1:%u for %u s\n", port, limitMs / 1000);
    const uint32_t start = platform::NowMs();
    // The unsigned difference survives a wrap of the clock: from 0xFFFFFFF0 to 0x10 is 32 ms.
    while (platform::NowMs() - start < limitMs) {
        // The short wait lets the loop check the time limit even when nobody connects.
        const net::Socket client = net::Accept(listener, 100);
        if (client == net::kInvalidSocket) continue;
        std::printf("client connected\n");
        // A new queue per client, so a partial packet never runs into the next client's bytes.
        CByteQueue queue;
        queue.Reset(40960);
        char chunk[4096];
        while (platform::NowMs() - start < limitMs) {
            if (net::PollReadable(client, 100) != net::Readiness::Ready) continue;
            const int n = net::Recv(client, chunk, sizeof chunk);
            if (n <= 0) break;
            queue.Append(n, chunk);
            if (!PrintPackets(queue)) {
                std::printf("length field below the header: stream dropped\n");
                // Only the queued bytes are dropped; the client stays connected.
                queue.Reset(40960);
            }
        }
        std::printf("client gone\n");
        net::Close(client);
    }
    net::Close(listener);
    return 0;
}
