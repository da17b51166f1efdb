// The tagged record's framing as the window blocks use it, and the one field reader of message 123.
#include <gtest/gtest.h>

#include <vector>

#include "ui/replay_block.h"
#include "ui/ui_fixture.h"

namespace tagged_record_test {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(TaggedRecord, BytesOfARecordAndAnEmptyBlock) {
    Bytes out;
    AppendTagged(out, 5);
    EXPECT_EQ(out, (Bytes{0x05, 0, 0, 0, 0, 0}));
    out.clear();
    const Bytes payload = {0x04, 0x03, 0x02, 0x01};
    AppendTagged(out, 20603, payload);
    EXPECT_EQ(out, (Bytes{0x7B, 0x50, 0x04, 0, 0, 0, 0x04, 0x03, 0x02, 0x01}));

    // A window block without fields: the opening and the closing record.
    Bytes block;
    AppendTagged(block, 20600);
    AppendTagged(block, 20601);
    EXPECT_EQ(block.size(), 12u);
    int visited = 0;
    EXPECT_EQ(WalkTaggedBlock(block, 20600, 20601, [&](const TaggedRecord&) { ++visited; }), 12);
    EXPECT_EQ(visited, 0);
}

TEST(TaggedRecord, AFixedFieldTakesExactlyItsWidth) {
    struct Case {
        const char* what;
        Bytes payload;
        Bytes field;  // as read over 0xAA bytes
    };
    const Case cases[] = {
        {"exact", {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"too long: the rest is left", {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4}},
        {"too short: only the bytes it holds", {1, 2}, {1, 2, 0xAA, 0xAA}},
        {"empty", {}, {0xAA, 0xAA, 0xAA, 0xAA}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes field(4, 0xAA);
        ReadTaggedField(c.payload, field);
        EXPECT_EQ(field, c.field);
        uint32_t expected = 0;
        for (size_t i = 0; i < 4; ++i) expected |= uint32_t(c.field[i]) << (8 * i);
        EXPECT_EQ(OverlayU32(c.payload, 0xAAAAAAAA), expected);
    }
}

TEST(TaggedRecord, AWalkStopsAtARecordRunningPastTheBlock) {
    Bytes block;
    AppendTagged(block, 20600);
    AppendTagged(block, 20602, Bytes{7, 0, 0, 0});
    const size_t whole = block.size();
    AppendTagged(block, 20603, Bytes{1, 2, 3, 4, 5, 6, 7, 8});
    block.resize(block.size() - 3);  // the last record claims more than is there; no closing record
    std::vector<uint16_t> tags;
    EXPECT_EQ(WalkTaggedBlock(block, 20600, 20601, [&](const TaggedRecord& r) { tags.push_back(r.tag); }),
              int32_t(whole));
    EXPECT_EQ(tags, std::vector<uint16_t>{20602});
}

class WindowStateBlock : public UITest {};

TEST_F(WindowStateBlock, AnIdWithoutAClassIsPassedOver) {
    Bytes block;
    AppendTagged(block, 20000);
    AppendTagged(block, uint16_t(20100 + 349), Bytes{1, 2, 3, 4});  // no window has this id
    AppendTagged(block, uint16_t(20100 + 15), Bytes{1});
    const size_t whole = block.size();
    AppendTagged(block, 20001);
    EXPECT_EQ(g_windowMgr.ApplyReplayState(block), int(whole + 6));
    EXPECT_EQ(g_windowMgr.GetWindow(349), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(15), nullptr);
}

}  // namespace
}  // namespace tagged_record_test
