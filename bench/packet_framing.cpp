// Framing a long received stream of mixed packets, next to a bare walk over the same lengths.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/connection.h"
#include "net/packet_length_table.h"

namespace {

struct Recording {
    std::string stream;
    std::vector<int> lengths;
};

// Ids drawn from the whole table by a fixed sequence; variable packets get short bodies of varying size.
const Recording& MixedStream() {
    static const Recording recording = [] {
        Recording r;
        uint32_t seed = 12345;
        while (r.lengths.size() < 200000) {
            seed = seed * 1664525u + 1013904223u;
            const int id = 0x0064 + static_cast<int>((seed >> 8) % (0x09BF - 0x0064 + 1));
            const auto [kind, length] = GetPacketLengthTable().GetLength(id);
            if (kind == -1) continue;
            const int total =
                kind == 1 ? CConnection::GetPacketSize(id) : length + static_cast<int>(seed % 60);
            std::string p(static_cast<size_t>(total), '\0');
            p[0] = static_cast<char>(id);
            p[1] = static_cast<char>(id >> 8);
            if (kind == 0) {
                p[2] = static_cast<char>(total);
                p[3] = static_cast<char>(total >> 8);
            }
            r.stream += p;
            r.lengths.push_back(total);
        }
        return r;
    }();
    return recording;
}

// Chunks of the socket's read size go into the receive queue; whole packets come out after each.
void BM_FramePackets(benchmark::State& state) {
    const Recording& r = MixedStream();
    CConnection connection;
    std::vector<uint8_t> buffer(20480);
    uint16_t length = 0;
    for (auto _ : state) {
        size_t packets = 0;
        for (size_t at = 0; at < r.stream.size(); at += CConnection::kChunkSize) {
            const size_t n = std::min<size_t>(CConnection::kChunkSize, r.stream.size() - at);
            connection.m_recvQueue.Append(static_cast<int>(n), r.stream.data() + at);
            while (connection.RecvPacket(buffer, &length)) ++packets;
        }
        if (packets != r.lengths.size()) state.SkipWithError("lost packets");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * r.lengths.size()));
}
BENCHMARK(BM_FramePackets)->Unit(benchmark::kMillisecond);

// The floor: walking the same lengths over the same bytes, with no table and no queue.
void BM_WalkLengths(benchmark::State& state) {
    const Recording& r = MixedStream();
    for (auto _ : state) {
        size_t at = 0;
        uint32_t ids = 0;
        for (int length : r.lengths) {
            ids += GetPacketId(r.stream.data() + at);
            at += static_cast<size_t>(length);
        }
        benchmark::DoNotOptimize(ids);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * r.lengths.size()));
}
BENCHMARK(BM_WalkLengths)->Unit(benchmark::kMillisecond);

}  // namespace
