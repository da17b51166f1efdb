// The interface's replay bytes: the three state blocks and the edit-text record, round trips and
// damaged input that must end the walk cleanly.
#include <gtest/gtest.h>

#include "core/tagged_records.h"
#include "ui/controls/edit_ctrl.h"
#include "ui_fixture.h"

using ReplayBlocksTest = UITest;

namespace {

// The range constructor narrows each int to a byte, so values have to lie in 0 to 255; a larger
// one would be cut without a warning from the test.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) { return {values.begin(), values.end()}; }

// Entries in a record are matched to edits by position, so the order of these calls decides which
// text an edit gets.
UIEditCtrl* AddEdit(UIWindow* parent, const char* text) {
    auto* edit = new UIEditCtrl();
    edit->SetText(text);
    parent->AddChild(edit);
    return edit;
}

}  // namespace

// A record is a 16-bit tag, a 32-bit length and the payload, low byte first. A window's tag is
// 20100 plus its id, so window 16 writes 20116, bytes 0x94 0x4E. Window 17 has no state but still
// writes a record of length 0, while 18 and 300 are left out.
TEST_F(ReplayBlocksTest, WindowStatesRoundTripForFlaggedWindowsOnly) {
    auto* kept = TopLevel("kept", 0, 0, 1, 1, 16);
    kept->m_replayState = {1, 2, 3};
    TopLevel("empty", 0, 0, 1, 1, 17);
    TopLevel("unflagged", 0, 0, 1, 1, 18);
    auto* outside = new ProbeWnd("outside", nullptr);
    outside->m_id = 300;
    g_windowMgr.AddWindow(outside);
    const std::vector<uint8_t> block = g_windowMgr.GetReplayState();
    const std::vector<uint8_t> expected = Bytes({0x20, 0x4E, 0, 0, 0, 0,           // 20000
                                                 0x94, 0x4E, 3, 0, 0, 0, 1, 2, 3,  // 20116
                                                 0x95, 0x4E, 0, 0, 0, 0,           // 20117
                                                 0x21, 0x4E, 0, 0, 0, 0});         // 20001
    EXPECT_EQ(block, expected);

    // With the manager emptied, windows 16 and 17 can exist below only because the block's records
    // made them, even the one without a payload.
    g_windowMgr.RemoveAllWindows();
    EXPECT_EQ(g_windowMgr.ApplyReplayState(block), int(block.size()));
    ASSERT_NE(g_windowMgr.GetWindow(16), nullptr);
    EXPECT_NE(g_windowMgr.GetWindow(17), nullptr);
}

TEST_F(ReplayBlocksTest, StateBlocksDeliverTheirPayloadsToTheWindowsTheyMake) {
    auto* target = TopLevel("target", 0, 0, 1, 1, 16);
    std::vector<uint8_t> block;
    AppendTagged(block, 20000);
    // An unknown tag is stepped over by its length and does not end the walk.
    AppendTagged(block, 19999, Bytes({9, 9}));
    AppendTagged(block, 20116, Bytes({4, 5}));
    AppendTagged(block, 20001);
    AppendTagged(block, 20116, Bytes({6}));
    // The walk stops after closing tag 20001 and returns the bytes used. The last record, 6 header
    // bytes plus 1 of payload, is not counted, and its payload must not reach the window.
    EXPECT_EQ(g_windowMgr.ApplyReplayState(block), int(block.size()) - 7);
    ASSERT_EQ(target->m_received.size(), 1u);
    EXPECT_EQ(target->m_received[0], Bytes({4, 5}));
}

// A block that does not begin with a whole opening record gives -1. After a good opening the
// result is the number of bytes walked, never more than the block holds.
TEST_F(ReplayBlocksTest, DamagedBlocksEndTheWalkInsideTheBytes) {
    std::vector<uint8_t> open;
    AppendTagged(open, 20000);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        int result;
    };
    std::vector<uint8_t> pastEnd = open;
    AppendU16(pastEnd, 20116);
    AppendU32(pastEnd, 1000);
    pastEnd.push_back(1);
    // The length is chosen to wrap: added to position 12 in 32 bits, 0xFFFFFFFF gives 11, which
    // would pass a simple check against the end.
    std::vector<uint8_t> hugeLength = open;
    AppendU16(hugeLength, 20116);
    AppendU32(hugeLength, 0xFFFFFFFF);
    const Case cases[] = {
        {"empty", {}, -1},
        {"wrong opening tag", Bytes({0x21, 0x4E, 0, 0, 0, 0}), -1},
        {"cut header", Bytes({0x20, 0x4E, 0, 0}), -1},
        {"no closing tag", open, 6},
        {"payload past the end", pastEnd, int(pastEnd.size())},
        {"length near 4 GB", hugeLength, int(hugeLength.size())},
    };
    for (const Case& c : cases) EXPECT_EQ(g_windowMgr.ApplyReplayState(c.bytes), c.result) << c.what;
    // A record whose payload is cut short must not make its window either.
    EXPECT_TRUE(g_windowMgr.m_drawList.empty());
}

TEST_F(ReplayBlocksTest, TheOptionBlockCarriesTheItemShopOptionAndTakesAtMostFourBytes) {
    g_windowMgr.m_itemShopOption = 0x01020304;
    const std::vector<uint8_t> block = g_windowMgr.GetReplayOptionBlock();
    // Opening record 6, option record 6 + 4, closing record 6.
    EXPECT_EQ(block.size(), 22u);
    // Zeroed so that the value can only come back from the block.
    g_windowMgr.m_itemShopOption = 0;
    EXPECT_EQ(g_windowMgr.ApplyReplayOptionBlock(block), 22);
    EXPECT_EQ(g_windowMgr.m_itemShopOption, 0x01020304);

    std::vector<uint8_t> longer;
    AppendTagged(longer, 25000);
    // Eight bytes arrive for a four-byte option. The first four give 7, the 0xEE bytes must not
    // spill into memory beside it, and the walk still steps over all eight.
    AppendTagged(longer, 25010, Bytes({7, 0, 0, 0, 0xEE, 0xEE, 0xEE, 0xEE}));
    AppendTagged(longer, 25001);
    EXPECT_EQ(g_windowMgr.ApplyReplayOptionBlock(longer), int(longer.size()));
    EXPECT_EQ(g_windowMgr.m_itemShopOption, 7);
    EXPECT_EQ(g_windowMgr.ApplyReplayOptionBlock(g_windowMgr.GetEmptyReplayBlock()), -1);
}

// The returned 12 is two bare records of 6 bytes; the extra 0xAB behind them is not counted. A
// block that opens with another tag, like the option block, gives -1.
TEST_F(ReplayBlocksTest, TheEmptyBlockIsSkippedWhole) {
    std::vector<uint8_t> block = UIWindowMgr::GetEmptyReplayBlock();
    EXPECT_EQ(block, Bytes({0x90, 0x65, 0, 0, 0, 0, 0x91, 0x65, 0, 0, 0, 0}));
    block.push_back(0xAB);
    EXPECT_EQ(UIWindowMgr::SkipReplayBlock(block), 12);
    EXPECT_EQ(UIWindowMgr::SkipReplayBlock(g_windowMgr.GetReplayOptionBlock()), -1);
}

TEST_F(ReplayBlocksTest, EditTextsAreRecordedForFlaggedWindowsAndTakenBack) {
    ProbeWnd window("w", nullptr);
    window.m_id = 1;
    AddEdit(&window, "hello");
    Child(&window, "label", 0, 0, 1, 1);
    AddEdit(&window, "");
    // Nothing is recorded while m_recording is false, and the result is 0.
    EXPECT_EQ(window.RecordEditTexts(), 0);
    m_recording = true;
    // 10 bytes of header, a 4-byte count, 4 + 5 for "hello" and 4 for the empty text make 27, a
    // number the record also carries. The label is no edit, so the count is 2.
    EXPECT_EQ(window.RecordEditTexts(), 27);
    ASSERT_EQ(m_records.size(), 1u);
    EXPECT_EQ(m_records[0], Bytes({0xAE, 0x08, 0x86, 0x03, 27,  0,   1,   0,   0,   0, 2, 0, 0, 0,
                                   5,    0,    0,    0,    'h', 'e', 'l', 'l', 'o', 0, 0, 0, 0}));
    // A window without edits, or without flag 6, writes nothing.
    ProbeWnd bare("bare", nullptr);
    bare.m_id = 1;
    // The size of a header and a count, 10 + 4, comes back although no record is added, so a
    // result above 0 does not prove that something was written.
    EXPECT_EQ(bare.RecordEditTexts(), 14);
    window.m_id = 2;
    EXPECT_EQ(window.RecordEditTexts(), 0);
    EXPECT_EQ(m_records.size(), 1u);

    ProbeWnd copy("copy", nullptr);
    auto* first = AddEdit(&copy, "old");
    auto* second = AddEdit(&copy, "old");
    // RestoreEditTexts takes the record without its 10-byte header, starting at the count. The 17
    // bytes used are 4 + 9 + 4, and the empty entry clears the second edit instead of leaving
    // "old".
    const std::vector<uint8_t> body(m_records[0].begin() + 10, m_records[0].end());
    EXPECT_EQ(copy.RestoreEditTexts(body.data(), body.size()), 17);
    EXPECT_STREQ(first->GetText(), "hello");
    EXPECT_STREQ(second->GetText(), "");
}

TEST_F(ReplayBlocksTest, DamagedEditTextRecordsStopAtTheLastWholeEntry) {
    struct Case {
        const char* what;
        std::vector<uint8_t> body;
        int consumed;
        const char* first;
        const char* second;
    };
    // The second length, bytes 4 and 1, is 260, one over the limit. All 260 bytes are really
    // there, so the limit alone rejects the entry.
    std::vector<uint8_t> tooLong = Bytes({2, 0, 0, 0, 1, 0, 0, 0, 'a', 4, 1, 0, 0});
    tooLong.resize(tooLong.size() + 260, 'x');
    // The 9 bytes used are the count, one length and "a". A damaged second entry leaves the first
    // applied and the second edit untouched. With a count of 0 the result is 0, not the 4 bytes of
    // the count.
    const Case cases[] = {
        {"no count", Bytes({2, 0}), 0, "old", "old"},
        {"count 0", Bytes({0, 0, 0, 0}), 0, "old", "old"},
        {"count past the entries", Bytes({9, 0, 0, 0, 1, 0, 0, 0, 'a'}), 9, "a", "old"},
        {"length past the record", Bytes({2, 0, 0, 0, 1, 0, 0, 0, 'a', 200, 0, 0, 0, 'b'}), 9, "a", "old"},
        {"text over 259 bytes", tooLong, 9, "a", "old"},
        {"count below the edits", Bytes({1, 0, 0, 0, 1, 0, 0, 0, 'a', 1, 0, 0, 0, 'b'}), 9, "a", "old"},
    };
    for (const Case& c : cases) {
        // Fresh edits for every case, so "old" shows that an edit was not written.
        ProbeWnd window("w", nullptr);
        auto* first = AddEdit(&window, "old");
        auto* second = AddEdit(&window, "old");
        EXPECT_EQ(window.RestoreEditTexts(c.body.data(), c.body.size()), c.consumed) << c.what;
        EXPECT_STREQ(first->GetText(), c.first) << c.what;
        EXPECT_STREQ(second->GetText(), c.second) << c.what;
    }
}
