// The tagged records every replay state chunk is made of: the bytes of a record, the one field
// reader and the walk over a chunk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tagged_field_table.h"
#include "core/tagged_records.h"

namespace tagged_records_test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Head(uint16_t tag, uint32_t length) {
    Bytes out;
    AppendU16(out, tag);
    AppendU32(out, length);
    return out;
}

TEST(TaggedRecords, BytesOfARecordAndAnEmptyChunk) {
    Bytes out;
    AppendTagged(out, 5);
    EXPECT_EQ(out, (Bytes{0x05, 0, 0, 0, 0, 0}));
    out.clear();
    AppendTagged(out, 20603, Bytes{0x04, 0x03, 0x02, 0x01});
    EXPECT_EQ(out, (Bytes{0x7B, 0x50, 0x04, 0, 0, 0, 0x04, 0x03, 0x02, 0x01}));
    out.clear();
    AppendTaggedU32(out, 7, 0x01020304);
    EXPECT_EQ(out, (Bytes{7, 0, 4, 0, 0, 0, 4, 3, 2, 1}));

    Bytes chunk;
    AppendTagged(chunk, 20600);
    AppendTagged(chunk, 20601);
    int visited = 0;
    EXPECT_EQ(WalkTaggedBlock(chunk, 20600, 20601, [&](const TaggedRecord&) { ++visited; }), 12);
    EXPECT_EQ(visited, 0);
}

TEST(TaggedRecords, AFieldTakesItsWidthFromAPayloadAsLongOrLonger) {
    struct Case {
        const char* what;
        Bytes payload;
        Bytes field;  // as read over 0xAA bytes
    };
    const Case cases[] = {
        {"exact", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"longer: its first bytes", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
        {"shorter: the field is left", {1, 2}, {0xAA, 0xAA, 0xAA, 0xAA}},
        {"empty", {}, {0xAA, 0xAA, 0xAA, 0xAA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes field(4, 0xAA);
        ReadTaggedField(c.payload, field);
        EXPECT_EQ(field, c.field);
        uint32_t expected = 0;
        for (size_t i = 0; i < 4; ++i) expected |= uint32_t(c.field[i]) << (8 * i);
        EXPECT_EQ(TaggedU32(c.payload, 0xAAAAAAAA), expected);
        int16_t narrow = -1;
        ReadTaggedInt(c.payload, narrow, 1);
        EXPECT_EQ(narrow, c.payload.empty() ? -1 : int16_t(c.payload[0]));
    }
}

TEST(TaggedRecords, TheWalkOfAChunk) {
    std::vector<uint16_t> tags;
    const auto walk = [&tags](const Bytes& chunk) {
        tags.clear();
        return WalkTaggedBlock(chunk, 1000, 1001, [&tags](const TaggedRecord& r) { tags.push_back(r.tag); });
    };
    // Not opened by the begin tag, or too short for a head: nothing is visited.
    Bytes chunk = Head(1001, 0);
    EXPECT_EQ(walk(chunk), -1);
    EXPECT_EQ(walk({}), -1);
    EXPECT_EQ(walk({0xE8, 0x03}), -1);
    EXPECT_TRUE(tags.empty());

    // The begin record's length is not used: its payload is read as the next head.
    chunk = Head(1000, 6);
    AppendTagged(chunk, 1010, Bytes{1, 0, 0, 0});
    AppendTagged(chunk, 1001);
    const size_t end = chunk.size();
    AppendTagged(chunk, 1011, Bytes{2, 0, 0, 0});  // after the end record: never read
    EXPECT_EQ(walk(chunk), int32_t(end));
    EXPECT_EQ(tags, std::vector<uint16_t>{1010});

    // Running out before an end record gives the chunk's size, whether at a whole record, a part of
    // a head, or a record claiming nearly 4 GiB.
    for (const Bytes& tail : {Bytes{}, Bytes{0xF2, 0x03, 0}, Head(1012, 0xFFFFFFFE)}) {
        chunk = Head(1000, 0);
        AppendTagged(chunk, 1010, Bytes{1, 0, 0, 0});
        chunk.insert(chunk.end(), tail.begin(), tail.end());
        EXPECT_EQ(walk(chunk), int32_t(chunk.size()));
        EXPECT_EQ(tags, std::vector<uint16_t>{1010});
    }
}

TEST(TaggedRecords, ATableWritesItsFieldsAndReadsThemBack) {
    struct Values {
        int32_t word = 0;
        uint8_t flag = 0;
        int32_t narrowWord = 0;
        std::string text, name;
        uint8_t block[3] = {};
    };
    const auto table = [](Values& v) {
        TaggedFieldTable t(500);
        t.Int(510, v.word);
        t.Int(511, v.flag);  // widened to 4 bytes
        t.Int(512, v.narrowWord, 1);
        t.Text(513, v.text);
        t.PaddedText(514, v.name, 8);
        t.Block(515, v.block);
        return t;
    };
    Values written{-5, 200, 0x1FF, "", "Pebblets", {7, 8, 9}};
    Bytes chunk;
    table(written).Write(chunk);
    Values read{1, 1, 1, "old", "old", {}};
    EXPECT_EQ(table(read).Read(chunk), int32_t(chunk.size()));
    EXPECT_EQ(read.word, -5);
    EXPECT_EQ(read.flag, 200);
    EXPECT_EQ(read.narrowWord, 0xFF);  // one byte written, one read back
    EXPECT_EQ(read.text, "");
    EXPECT_EQ(read.name, "Pebblets");  // all 8 bytes, no terminator
    EXPECT_EQ(Bytes(read.block, read.block + 3), (Bytes{7, 8, 9}));
    EXPECT_EQ(chunk.size(), 6 + (6 + 4) * 2 + (6 + 1) + 6 + (6 + 8) + (6 + 3) + 6u);
}

}  // namespace
}  // namespace tagged_records_test
