// The interface's replay records: their bytes while recording, and what playback does with them.
#include <string>

#include "ui/controls/edit_ctrl.h"
#include "ui/frame_wnd.h"
#include "ui/replay_ui_records.h"
#include "ui/ui_replay_port.h"
#include "ui_fixture.h"

namespace {

using RecordBytes = std::vector<uint8_t>;

// The hook set in SetUp takes the place of the recorder. A packet handed to it is copied into
// m_records and its timing goes to m_timings at the same index, so a test calls a window or the
// manager and then compares plain bytes. Playback tests go the other way and feed built records to
// ApplyUIRecord.
class ReplayRecordTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Recording has to be on for the hook to see anything; the first test clears this flag and
        // expects the same call to leave no record.
        m_recording = true;
        g_uiReplay.recordPacket = [this](const uint8_t* bytes, int length, int timing) {
            m_records.emplace_back(bytes, bytes + length);
            m_timings.push_back(timing);
            return true;
        };
    }
    // Makes a bare frame and registers it under the id, so that the id ends up in the records it
    // writes and GetWindow can find the frame again.
    UIFrameWnd* FrameOf(int id) {
        auto* frame = new UIFrameWnd;
        frame->m_id = id;
        g_windowMgr.RegisterWindow(id, frame);
        return frame;
    }
    // Reads four bytes, lowest first, so FD FF FF FF gives -3. The top byte is widened to unsigned
    // before its shift, because a byte of 0x80 or more shifted by 24 would overflow a signed int.
    static int32_t I32At(const RecordBytes& b, size_t at) {
        return int32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24);
    }

    std::vector<int> m_timings;
};

TEST_F(ReplayRecordTest, ACommandRecordIsByteExact) {
    FrameOf(11)->RecordUIEvent(143, 0, 0, 0);
    // Lowest byte first: 0x08AE marks an interface record, 0x0384 is sub-kind 900, 0x001A the
    // length 26, then window id 11 and command 143 (0x8F) in four bytes each.
    RecordBytes expected = {0xAE, 0x08, 0x84, 0x03, 0x1A, 0x00, 0x0B,
                            0x00, 0x00, 0x00, 0x8F, 0x00, 0x00, 0x00};
    // The fields end at byte 14; the other 12 bytes of the 26 stay zero, as the three remaining
    // arguments are zero.
    expected.resize(26, 0);
    ASSERT_EQ(m_records.size(), 1u);
    EXPECT_EQ(m_records[0], expected);
    EXPECT_EQ(m_timings[0], 42) << "stamped with the time";
    m_recording = false;
    static_cast<UIFrameWnd*>(g_windowMgr.GetWindow(11))->RecordUIEvent(143, 0, 0, 0);
    EXPECT_EQ(m_records.size(), 1u) << "nothing while not recording";
}

TEST_F(ReplayRecordTest, TextAndOpenRecords) {
    // Longer than the 100-byte text field, so the record must stop at 14 + 100 = 114 bytes with
    // the field filled to its last byte.
    const std::string title(120, 'T');
    FrameOf(41)->RecordUIText(0, title.c_str());
    FrameOf(41)->RecordUIText(5, "shop");
    g_windowMgr.RecordUIValue(203);
    ASSERT_EQ(m_records.size(), 3u);
    EXPECT_EQ(m_records[0].size(), 114u);
    EXPECT_EQ(std::string(m_records[0].begin() + 14, m_records[0].end()), std::string(100, 'T'))
        << "cut to 100";
    EXPECT_EQ(I32At(m_records[1], 10), 5);
    // Five characters are compared so that the terminator after a short text is checked too.
    EXPECT_EQ(std::string(m_records[1].begin() + 14, m_records[1].begin() + 19), std::string("shop\0", 5));
    // An open record is just the header and the id: 0x038D is sub-kind 909, the length is 10 and
    // 0xCB is window 203.
    EXPECT_EQ(m_records[2], (RecordBytes{0xAE, 0x08, 0x8D, 0x03, 0x0A, 0x00, 0xCB, 0x00, 0x00, 0x00}));
    // Emptied so that the one record found next can come only from MakeWindow.
    m_records.clear();
    ASSERT_NE(g_windowMgr.MakeWindow(203), nullptr);
    ASSERT_EQ(m_records.size(), 1u) << "opening the navigation window is recorded";
    EXPECT_EQ(m_records[0], (RecordBytes{0xAE, 0x08, 0x8D, 0x03, 0x0A, 0x00, 0xCB, 0, 0, 0}));
}

TEST_F(ReplayRecordTest, ADropRecordCopiesTheDragAndComesBackWhole) {
    UIFrameWnd* window = FrameOf(36);
    DragInfo drag;
    drag.m_source = 22, drag.m_id = 7, drag.m_itemWords[0] = -3, drag.m_value = 2, drag.m_itemType = 4;
    drag.m_refine = 9, drag.m_isIdentified = 1, drag.m_level = 5, drag.m_cards[3] = 4001, drag.m_kind = 1;
    drag.m_picture = std::string(150, 'p');
    drag.m_name = "501";
    g_windowMgr.m_wndFlags[36][kFlagRecordItems] = 0;
    window->RecordItemDrop(12, 34, &drag, -1);
    EXPECT_TRUE(m_records.empty()) << "flag 5 of the window's id is clear";

    g_windowMgr.m_wndFlags[36][kFlagRecordItems] = 1;
    window->RecordItemDrop(12, 34, &drag, -1);
    // The last argument chooses the window id that is written: -1 leaves the frame's own 36, while
    // 159 replaces it.
    window->RecordItemDrop(12, 34, &drag, 159);
    ASSERT_EQ(m_records.size(), 2u);
    const RecordBytes& r = m_records[0];
    ASSERT_EQ(r.size(), 372u);
    EXPECT_EQ(I32At(r, 6), 36);
    EXPECT_EQ(I32At(m_records[1], 6), 159);
    EXPECT_EQ(I32At(r, 18), 22);
    EXPECT_EQ(I32At(r, 22), 7);
    EXPECT_EQ(I32At(r, 26), -3);
    EXPECT_EQ(I32At(r, 42), 4);
    EXPECT_EQ(r[50], 1);
    EXPECT_EQ(r[151], '5');
    // From here the offsets are unaligned: the level takes 351 to 354, the card at index 3 takes
    // 367 to 370, and a single byte at 371 closes the 372-byte record. Any change of a field's
    // width before them moves these positions.
    EXPECT_EQ(I32At(r, 351), 5);
    EXPECT_EQ(I32At(r, 367), 4001);
    EXPECT_EQ(r[371], 1);

    UIRecordPlayback playback;
    // A drop is not sent to a window here; it is handed back through the playback object, which is
    // why one is passed.
    ASSERT_TRUE(g_windowMgr.ApplyUIRecord(r, &playback));
    EXPECT_EQ(playback.kind, kUIRecordItemDrop);
    EXPECT_EQ(playback.x, 12);
    EXPECT_EQ(playback.y, 34);
    EXPECT_EQ(playback.drag.m_picture, std::string(100, 'p')) << "a full text has no terminator";
    EXPECT_EQ(playback.drag.m_name, "501");
    EXPECT_EQ(playback.drag.m_value2, -1);
    EXPECT_EQ(playback.drag.m_cards[3], 4001);
    EXPECT_EQ(playback.drag.m_kind, 1);
}

// Builds a record of the given size with zeroes after the filled fields. The id is written only
// when the size reaches 10 and the value only when it reaches 14, so a short record is never
// written past its end.
RecordBytes MakeUIRecord(uint16_t kind, size_t size, int32_t windowId, int32_t value = 0) {
    RecordBytes r(size, 0);
    // The marker sits in the low half and the sub-kind in the high half, so writing the word
    // lowest byte first gives AE 08 and then, for 909, 8D 03.
    const uint32_t head[] = {0x08AE | uint32_t(kind) << 16, uint32_t(size)};
    for (int i = 0; i < 4; ++i) r[i] = uint8_t(head[0] >> (8 * i));
    // The length is a 16-bit field, lowest byte first: 4100 is stored as 04 10.
    r[4] = uint8_t(size), r[5] = uint8_t(size >> 8);
    for (int i = 0; i < 4 && size >= 10; ++i) r[6 + i] = uint8_t(uint32_t(windowId) >> (8 * i));
    for (int i = 0; i < 4 && size >= 14; ++i) r[10 + i] = uint8_t(uint32_t(value) >> (8 * i));
    return r;
}

TEST_F(ReplayRecordTest, PlaybackDeliversCommandsAndRefusesDamagedRecords) {
    TopLevel("shop", 0, 0, 10, 10, 41);
    TopLevel("shop2", 0, 0, 10, 10, 174);
    TopLevel("dialog", 0, 0, 10, 10, 50);
    TakeLog();
    // The same command 143 ends differently by window: 41 receives it as 144, 174 receives
    // nothing, and 50 receives it unchanged. The record counts as applied in each case, even for
    // id 60, where no window is open.
    EXPECT_TRUE(g_windowMgr.ApplyUIRecord(MakeUIRecord(900, 26, 41, 143), nullptr));
    EXPECT_TRUE(g_windowMgr.ApplyUIRecord(MakeUIRecord(900, 26, 174, 143), nullptr));
    EXPECT_TRUE(g_windowMgr.ApplyUIRecord(MakeUIRecord(900, 26, 50, 143), nullptr));
    EXPECT_TRUE(g_windowMgr.ApplyUIRecord(MakeUIRecord(900, 26, 60, 143), nullptr)) << "no such window";
    EXPECT_EQ(TakeLog(), "shop:msg6 144,0 | dialog:msg6 143,0");

    RecordBytes tooShort = MakeUIRecord(900, 26, 50);
    // The header still claims 26 bytes while 20 are left.
    tooShort.resize(20);
    // A sound record, kept out of the refused list and played after it.
    RecordBytes textTitle = MakeUIRecord(907, 114, 174);
    std::fill(textTitle.begin() + 14, textTitle.end(), 'x');
    struct Case {
        const char* name;
        RecordBytes bytes;
    };
    // Each entry breaks one rule of the header or its length, and most name window 50, which is
    // open, so a record let through by mistake could show up in the log.
    const Case refused[] = {
        {"length of another sub-kind", MakeUIRecord(900, 30, 50)},
        {"length past the bytes", tooShort},
        {"window id above 273", MakeUIRecord(909, 10, 274)},
        {"negative window id", MakeUIRecord(909, 10, -1)},
        {"unknown sub-kind", MakeUIRecord(903, 26, 50)},
        {"edit texts past 4096 bytes", MakeUIRecord(902, 4100, 50)},
        {"not an interface record",
         [] {
             // The record is valid until this byte is cleared, so the refusal comes from the
             // marker alone.
             RecordBytes b = MakeUIRecord(909, 10, 50);
             b[0] = 0;
             return b;
         }()},
        {"header cut", RecordBytes{0xAE, 0x08, 0x8D}},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(g_windowMgr.ApplyUIRecord(c.bytes, nullptr));
    }
    EXPECT_EQ(TakeLog(), "");

    UIRecordPlayback playback;
    ASSERT_TRUE(g_windowMgr.ApplyUIRecord(textTitle, &playback));
    EXPECT_EQ(playback.text, std::string(100, 'x'));
    playback.text.clear();
    ASSERT_TRUE(g_windowMgr.ApplyUIRecord(MakeUIRecord(907, 114, 50), &playback));
    EXPECT_EQ(playback.text, "") << "only the shop set-up windows' text is the shop title";
}

TEST_F(ReplayRecordTest, EditTextsComeBackWithinTheRecord) {
    auto* window = new UIFrameWnd;
    g_windowMgr.RegisterWindow(70, window);
    auto* first = new UIEditCtrl;
    auto* second = new UIEditCtrl;
    for (UIEditCtrl* edit : {first, second}) {
        edit->Create(80, 16);
        window->AddChild(edit);
    }
    second->SetText("kept");
    // A count of 3 with one whole entry, then a length that runs past the record.
    RecordBytes r = MakeUIRecord(902, 14, 70, 3);
    // The first entry is length 2 and "hi"; the second claims 200 bytes and has none. With the 14
    // bytes before them the record is 24 bytes long.
    for (int b : {2, 0, 0, 0, int('h'), int('i'), 200, 0, 0, 0}) r.push_back(uint8_t(b));
    // The length was written for 14 bytes and must now cover the added entries; one byte is enough
    // for 24.
    r[4] = uint8_t(r.size());
    // A broken later entry does not refuse the record: the whole entry before it is applied and
    // the second edit keeps its text.
    EXPECT_TRUE(g_windowMgr.ApplyUIRecord(r, nullptr));
    EXPECT_EQ(std::string(first->GetText()), "hi");
    EXPECT_EQ(std::string(second->GetText()), "kept");
}

TEST_F(ReplayRecordTest, AnEditTextsRecordIsReadNoFurtherThanItsLength) {
    auto* window = new UIFrameWnd;
    g_windowMgr.RegisterWindow(70, window);
    auto* edit = new UIEditCtrl;
    edit->Create(80, 16);
    window->AddChild(edit);
    // 20 bytes: the header, a count of 1 and the entry "hi"; only the length field changes.
    RecordBytes whole = MakeUIRecord(902, 14, 70, 1);
    for (int b : {2, 0, 0, 0, int('h'), int('i')}) whole.push_back(uint8_t(b));
    // Below 10 the header and id do not fit, so the record is refused. From 10 to 19 it is
    // accepted but the entry is incomplete and the edit stays empty. 20 covers "hi", and 21 claims
    // more than the bytes present.
    const struct {
        uint16_t length;
        bool applied;
        const char* text;
    } cases[] = {{0, false, ""}, {6, false, ""}, {9, false, ""},   {10, true, ""},
                 {14, true, ""}, {19, true, ""}, {20, true, "hi"}, {21, false, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        // Cleared for each length, or the "hi" applied at 20 would still be there when 21 is
        // checked.
        edit->SetText("");
        RecordBytes r = whole;
        r[4] = uint8_t(c.length), r[5] = uint8_t(c.length >> 8);
        EXPECT_EQ(g_windowMgr.ApplyUIRecord(r, nullptr), c.applied);
        EXPECT_EQ(std::string(edit->GetText()), c.text);
    }
}

TEST_F(ReplayRecordTest, HotKeysDuringPlayback) {
    uint8_t options[8] = {};
    g_uiReplay.replayOptionByte = [&options](int index) { return options[index]; };
    // These are allowed while all eight option bytes are zero, so no option gates them.
    for (int id : {103, 108, 113, 115, 120, 139, 140, 141})
        EXPECT_TRUE(g_windowMgr.IsHotKeyAllowedInReplay(id)) << id;
    for (int id : {99, 106, 110, 116, 121, 125, 138, 142, 200})
        EXPECT_FALSE(g_windowMgr.IsHotKeyAllowedInReplay(id)) << id;
    // clang-format off
    const struct { int id, byte; } gated[] = {
        {100, 0}, {101, 1}, {122, 1}, {124, 1}, {107, 2}, {109, 2}, {102, 3},
        {104, 5}, {105, 5}, {118, 6}, {119, 6}, {117, 7},
    };
    // clang-format on
    for (const auto& g : gated) {
        EXPECT_FALSE(g_windowMgr.IsHotKeyAllowedInReplay(g.id)) << g.id;
        options[g.byte] = 1;
        EXPECT_TRUE(g_windowMgr.IsHotKeyAllowedInReplay(g.id)) << g.id;
        // Reset because keys share bytes: 101, 122 and 124 all depend on byte 1, and the next one
        // must start out refused.
        options[g.byte] = 0;
    }
    // Key 104 depends on byte 5, so setting byte 4 must leave it refused.
    options[4] = 1;
    EXPECT_FALSE(g_windowMgr.IsHotKeyAllowedInReplay(104)) << "byte 4 gates nothing";
}

TEST_F(ReplayRecordTest, PlaybackStartsWithTheStoredWindowsClosed) {
    g_windowMgr.m_rectInfo.SetDefaults();
    // Shown first, so that a 0 afterwards can only come from the call under test.
    for (const char* record : {"EQUIPWNDINFO", "ITEMWNDINFO", "SKILLLISTWNDINFO", "MERCHANTITEMWNDINFO"})
        *g_windowMgr.m_rectInfo.Find(record)->Field("SHOW") = 1;
    g_windowMgr.ApplyReplayWindowState(1, 0);
    // Find and Field are used without a check, so the names must exist in the defaults.
    const auto show = [](const char* record) { return *g_windowMgr.m_rectInfo.Find(record)->Field("SHOW"); };
    EXPECT_EQ(show("EQUIPWNDINFO"), 0);
    EXPECT_EQ(show("ITEMWNDINFO"), 0);
    EXPECT_EQ(show("SKILLLISTWNDINFO"), 0);
    EXPECT_EQ(show("MERCHANTITEMWNDINFO"), 1) << "not among the closed ones";
    EXPECT_EQ(show("SHORTCUTWNDINFO"), 1);
    EXPECT_EQ(g_windowMgr.m_rectInfo.m_chatWndShow, 0);
}

}  // namespace
