// Framing a long received stream of mixed packets, next to a floor doing the same appends, lookups
// and copies without checks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// The floor: the same appends, one lookup per packet in a plain array and the same copies out,
// over a buffer that compacts before each chunk, with none of the checks.
void BM_FrameFloor(benchmark::State& state) {
    const Recording& r = MixedStream();
    std::vector<int> fixed(0x10000, 0);
    for (int id = 0; id < 0x10000; ++id) {
        const auto [kind, length] = GetPacketLengthTable().GetLength(id);
        if (kind == 1) fixed[static_cast<size_t>(id)] = CConnection::GetPacketSize(id);
    }
    std::vector<uint8_t> queue(40960), buffer(20480);
    for (auto _ : state) {
        size_t packets = 0, read = 0, write = 0;
        for (size_t at = 0; at < r.stream.size(); at += CConnection::kChunkSize) {
            const size_t n = std::min<size_t>(CConnection::kChunkSize, r.stream.size() - at);
            std::memmove(queue.data(), queue.data() + read, write - read);
            write -= read, read = 0;
            std::memcpy(queue.data() + write, r.stream.data() + at, n);
            write += n;
            while (write - read >= 2) {
                const uint8_t* p = queue.data() + read;
                const int rule = fixed[GetPacketId(p)];
                if (!rule && write - read < 4) break;
                const size_t length = static_cast<size_t>(rule ? rule : p[2] | (p[3] << 8));
                if (write - read < length) break;
                std::memcpy(buffer.data(), p, length);
                read += length;
                ++packets;
            }
        }
        if (packets != r.lengths.size()) state.SkipWithError("lost packets");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * r.lengths.size()));
}
BENCHMARK(BM_FrameFloor)->Unit(benchmark::kMillisecond);

}  // namespace
