// CInflater against zlib: whole streams of every block kind, and damaged streams, whose bytes
// must come out as zlib leaves them.
#include "core/inflate.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Runs the same zlib streams through CInflater and through zlib's own uncompress, and compares how
// many bytes come out and which. Mixed makes content from a seed, Pack compresses it at a chosen
// level and strategy, and the two inflate helpers return their outcome in the same form. Whole
// streams are checked against the content they were made from, damaged ones against zlib's
// outcome. Each test keeps one CInflater for all its streams, so state left behind by one stream
// would show in a later one.
std::string Pack(const std::string& content, int level, int strategy) {
    z_stream z{};
    deflateInit2(&z, level, Z_DEFLATED, 15, 8, strategy);
    // deflateBound covers the worst case for these settings, so the single Z_FINISH call below can
    // end the stream; total_out then cuts off the spare bytes.
    std::string out(deflateBound(&z, content.size()), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
    z.avail_in = static_cast<uInt>(content.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// Made-up table rows, runs of short patterns and noise: literals, matches of every distance class
// and stored blocks.
std::string Mixed(size_t size, uint32_t seed) {
    std::mt19937 rng(seed);
    static const char* const kWords[] = {"vel", "orna", "tsk", "qui", "bramo", "et", "lunder", "ox"};
    std::string out;
    while (out.size() < size) {
        switch (rng() % 4) {
            case 0:
                for (int i = 0; i < 20; ++i)
                    out += std::string(kWords[rng() % 8]) + (rng() % 5 ? " " : "#\n");
                break;
            // The pattern is the last 1 to 7 bytes written so far, repeated up to 299 times, which
            // makes matches at short distances. While out is empty the pattern is empty too, and
            // the loop adds nothing.
            case 1: {
                const std::string pattern =
                    out.substr(out.size() - std::min<size_t>(out.size(), 1 + rng() % 7));
                for (uint32_t n = rng() % 300; n > 0 && !pattern.empty(); --n) out += pattern;
                break;
            }
            case 2:
                for (uint32_t n = rng() % 400; n > 0; --n) out += static_cast<char>(rng());
                break;
            default: out.append(rng() % 200, static_cast<char>('a' + rng() % 3));
        }
    }
    // The last piece may overshoot, so the length is cut to the exact size.
    out.resize(size);
    return out;
}

struct ZlibResult {
    uint32_t written;
    std::string bytes;
};

ZlibResult ZlibInflate(const std::string& stream, uint32_t room) {
    std::string dest(room + 1, '\0');
    // On entry length is the room, afterwards the count of bytes written, also on failure. The
    // return code is left unread because damaged streams are expected to fail.
    uLongf length = room;
    uncompress(reinterpret_cast<Bytef*>(dest.data()), &length, reinterpret_cast<const Bytef*>(stream.data()),
               static_cast<uLong>(stream.size()));
    return {static_cast<uint32_t>(length), dest.substr(0, length)};
}

ZlibResult OurInflate(CInflater& inflater, const std::string& stream, uint32_t room) {
    std::string dest(room + 1, '\0');
    const uint32_t written =
        inflater.Inflate(reinterpret_cast<const uint8_t*>(stream.data()),
                         static_cast<uint32_t>(stream.size()), reinterpret_cast<uint8_t*>(dest.data()), room);
    // The bytes are clamped to the room but the count is not, so a count above the room still
    // fails the comparison.
    return {written, dest.substr(0, std::min(written, room))};
}

TEST(Inflate, EveryBlockKindInflatesWhole) {
    const struct {
        int level, strategy;
    } packings[] = {{0, Z_DEFAULT_STRATEGY},
                    {1, Z_DEFAULT_STRATEGY},
                    {6, Z_DEFAULT_STRATEGY},
                    {9, Z_DEFAULT_STRATEGY},
                    {6, Z_FIXED},
                    {6, Z_HUFFMAN_ONLY},
                    {6, Z_RLE},
                    {6, Z_FILTERED}};
    CInflater inflater;  // one for all, as an archive keeps one: no table may leak into the next
    // 140000 bytes exceed both the 32 KB window and the 65535 bytes a stored block can hold, so
    // level 0 needs at least three blocks.
    for (size_t size : {size_t{0}, size_t{1}, size_t{7}, size_t{300}, size_t{5000}, size_t{140000}}) {
        for (const auto& p : packings) {
            SCOPED_TRACE(testing::Message()
                         << size << " bytes, level " << p.level << ", strategy " << p.strategy);
            const std::string content = Mixed(size, static_cast<uint32_t>(size));
            const std::string stream = Pack(content, p.level, p.strategy);
            const ZlibResult exact = OurInflate(inflater, stream, static_cast<uint32_t>(size));
            EXPECT_EQ(exact.written, size);
            EXPECT_TRUE(exact.bytes == content);
            // With 100 bytes to spare, the end of the stream must stop the output, not the end of
            // the room.
            EXPECT_EQ(OurInflate(inflater, stream, static_cast<uint32_t>(size) + 100).written, size);
        }
    }
}

// Flipped bits, cut ends, overwritten runs and too little room: whatever zlib keeps, we keep.
TEST(Inflate, DamagedStreamsKeepWhatZlibKeeps) {
    CInflater inflater;
    std::mt19937 rng(66);
    for (int round = 0; round < 3000; ++round) {
        // Every tenth round may reach 70000 bytes. Multiples of ten leave 0 or 2 modulo 4, so
        // those sizes meet only flipped bits and overwritten runs.
        const size_t size = 1 + rng() % (round % 10 == 0 ? 70000 : 3000);
        const std::string content = Mixed(size, rng());
        const int strategies[] = {Z_DEFAULT_STRATEGY, Z_FIXED, Z_HUFFMAN_ONLY, Z_RLE};
        std::string stream = Pack(content, static_cast<int>(rng() % 10), strategies[rng() % 4]);
        uint32_t room = static_cast<uint32_t>(size);
        switch (round % 4) {
            case 0:
                for (uint32_t n = 1 + rng() % 3; n > 0; --n)
                    stream[rng() % stream.size()] ^= 1 << (rng() % 8);
                break;
            case 1: stream.resize(rng() % stream.size()); break;
            case 2: {
                const size_t at = rng() % stream.size();
                std::fill_n(stream.begin() + at, std::min<size_t>(stream.size() - at, 1 + rng() % 12),
                            static_cast<char>(rng()));
                break;
            }
            // At most size - 1, so the whole content never fits.
            default: room = static_cast<uint32_t>(rng() % size);
        }
        const ZlibResult expected = ZlibInflate(stream, room), got = OurInflate(inflater, stream, room);
        ASSERT_EQ(got.written, expected.written) << "round " << round;
        ASSERT_TRUE(got.bytes == expected.bytes) << "round " << round;
    }
}

}  // namespace
