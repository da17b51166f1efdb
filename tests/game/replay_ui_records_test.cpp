// The replay's records of the player's own actions: written only while recording, played back
// within their record, and the drop table with the shop check box.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/tagged_records.h"
#include "game/mode_chat.h"
#include "game/mode_chat_rooms.h"
#include "game/mode_item_requests.h"
#include "game/mode_trade_and_shop.h"
#include "game/replay_hook_steps.h"
#include "packet_pump.h"
#include "quest/navigation/navi_mgr.h"
#include "replay/replay_mgr.h"
#include "replay_memory.h"
#include "support/game_stage.h"
#include "support/navi_request_probe.h"
#include "ui/shop_check_flag.h"
#include "ui/window_mgr.h"

namespace game_test {
namespace {

using RecordBytes = std::vector<uint8_t>;

// A record of kind 2222: its sub-kind, then the body; the length word counts all.
RecordBytes ReplayedUIRecord(uint16_t kind, const RecordBytes& body) {
    // The header takes six bytes: 2222 at 0, the sub-kind at 2 and the length at 4. A body offset
    // is therefore the record offset less 6.
    RecordBytes out;
    AppendU16(out, 2222);
    AppendU16(out, kind);
    AppendU16(out, static_cast<uint16_t>(6 + body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

RecordBytes RecordWords(std::initializer_list<int32_t> values) {
    RecordBytes out;
    // Negative values keep their bit pattern through the cast, so -4 is written as 0xFFFFFFFC.
    for (int32_t v : values) AppendU32(out, static_cast<uint32_t>(v));
    return out;
}

class ReplayUIRecordsTest : public PacketPump {
protected:
    // The manager is shared by the whole program, so it is replaced by a new one before the base
    // class tears down; otherwise the recording would reach into the next test.
    void TearDown() override {
        *GetReplayMgr() = CReplayMgr{};
        PacketPump::TearDown();
    }
    // Recording into memory, then held idle until a test turns recording on.
    void SetUp() override {
        PacketPump::SetUp();
        testing_support::RecordIntoMemory(*GetReplayMgr());
        GetReplayMgr()->SetMode(CReplayMgr::kIdle);
    }
    // Parses all that has been recorded so far on each call and takes nothing away, so a test may
    // call it repeatedly and still find the first record at index 0.
    std::vector<RecordBytes> Recorded() {
        return testing_support::ReplayPackets(testing_support::RecordedBytes(*GetReplayMgr()));
    }
};

TEST_F(ReplayUIRecordsTest, ChatRoomSetupRoundTrips) {
    Game().ChatRooms().m_chatRoomTitle = "Hello";
    Game().ChatRooms().m_chatRoomPassword = "opensez";
    const int32_t values[4] = {1, 20, 3, -4};
    std::copy(values, values + 4, Game().ChatRooms().m_chatRoomValues);
    RecordServerWindowAnswer(Game());
    EXPECT_TRUE(Recorded().empty());  // not recording

    GetReplayMgr()->SetMode(CReplayMgr::kRecording);
    // The same call as before now writes a record; only the manager's mode has changed.
    RecordServerWindowAnswer(Game());
    ASSERT_EQ(Recorded().size(), 1u);
    const RecordBytes record = Recorded()[0];
    // 42 is the 6-byte header, six words (two text lengths and four values, 24 bytes), then 5
    // bytes of "Hello" and 7 of "opensez".
    EXPECT_EQ(record.size(), 42u);
    EXPECT_EQ(record[4], 42);

    // Everything is wiped before playback, so the values compared afterwards can only come from
    // the record.
    Game().ChatRooms().m_chatRoomTitle.clear();
    Game().ChatRooms().m_chatRoomPassword.clear();
    std::fill(Game().ChatRooms().m_chatRoomValues, Game().ChatRooms().m_chatRoomValues + 4, 0);
    testing_support::HandlePacket(Game(), record);
    EXPECT_EQ(Game().ChatRooms().m_chatRoomTitle, "Hello");
    EXPECT_EQ(Game().ChatRooms().m_chatRoomPassword, "opensez");
    EXPECT_TRUE(std::equal(values, values + 4, Game().ChatRooms().m_chatRoomValues));
}

TEST_F(ReplayUIRecordsTest, ChatRoomTextsStayInTheirBufferAndRecord) {
    // A = 300 with only 20 title bytes: the title is what the record holds, the password past it empty.
    RecordBytes body = RecordWords({300, 5, 0, 0, 0, 0});
    // The body ends with these 20 bytes, though its words claim 300 for the title and 5 for the
    // password.
    body.insert(body.end(), 20, 'T');
    testing_support::HandlePacket(Game(), ReplayedUIRecord(904, body));
    EXPECT_EQ(Game().ChatRooms().m_chatRoomTitle, std::string(20, 'T'));
    EXPECT_EQ(Game().ChatRooms().m_chatRoomPassword, "");

    body = RecordWords({300, 2, 0, 0, 0, 0});
    // Here all 300 title bytes are present. The kept title is cut to 199, but the password is
    // still found after the full 300, so its place follows the stated length and not the cut one.
    body.insert(body.end(), 300, 'U');
    body.insert(body.end(), {'p', 'w'});
    testing_support::HandlePacket(Game(), ReplayedUIRecord(904, body));
    EXPECT_EQ(Game().ChatRooms().m_chatRoomTitle, std::string(199, 'U'));
    EXPECT_EQ(Game().ChatRooms().m_chatRoomPassword, "pw");
}

TEST_F(ReplayUIRecordsTest, SkillUseRecordReplaysOnlyTheRecordersMessage) {
    GetReplayMgr()->SetMode(CReplayMgr::kRecording);
    // Each refused call differs from the accepted one in a single argument, the message (70 for
    // 69) or the second value (20000 for 10000). The return value tells whether a record was
    // written.
    EXPECT_FALSE(RecordSkillUse(70, 10000, 1, 2));
    EXPECT_FALSE(RecordSkillUse(69, 20000, 1, 2));
    EXPECT_TRUE(RecordSkillUse(69, 10000, 5, 6));
    ASSERT_EQ(Recorded().size(), 1u);
    EXPECT_EQ(Recorded()[0], ReplayedUIRecord(905, RecordWords({69, 10000, 5, 6})));
    GetReplayMgr()->SetMode(CReplayMgr::kIdle);

    Stage().m_sent.clear();
    // Playback checks the message number again: 11 is ignored though the record is otherwise
    // complete. The next record holds three words where four are needed.
    testing_support::HandlePacket(Game(), ReplayedUIRecord(905, RecordWords({11, 10000, 5, 6})));
    testing_support::HandlePacket(Game(), ReplayedUIRecord(905, RecordWords({69, 10000, 5})));  // short
    EXPECT_TRUE(ModeMessages().empty());
    testing_support::HandlePacket(Game(), Recorded()[0]);
    // One record leads to two messages, 69 and then 71.
    EXPECT_EQ(ModeMessages(), (std::vector<int>{69, 71}));
}

TEST_F(ReplayUIRecordsTest, WhisperRecordNeedsTheSecondFlagAndItsWholeLayout) {
    // RecordWhisper is given just the name; the text is taken from the window manager.
    g_windowMgr.m_chatText = "see you at the well";
    GetReplayMgr()->SetMode(CReplayMgr::kRecording);
    RecordWhisper("Tess");
    EXPECT_TRUE(Recorded().empty());
    // Recording mode alone wrote nothing above; whispers need this flag as well.
    GetReplayMgr()->m_recordWhispers = 1;
    RecordWhisper("Tess");
    ASSERT_EQ(Recorded().size(), 1u);
    EXPECT_EQ(Recorded()[0].size(), 254u);

    RecordBytes shortRecord = Recorded()[0];
    shortRecord.resize(100);
    // The length word is shortened together with the bytes. The two agree, so the record is
    // refused for being shorter than the 254-byte layout and not for a wrong length. 254 fits in
    // one byte, so the high byte is already 0.
    shortRecord[4] = 100;
    testing_support::HandlePacket(Game(), shortRecord);
    EXPECT_EQ(Game().Chat().m_lastWhisperName, "");
    testing_support::HandlePacket(Game(), Recorded()[0]);
    EXPECT_EQ(Game().Chat().m_lastWhisperName, "Tess");
    EXPECT_EQ(Game().Chat().m_lastWhisperText, "see you at the well");
}

TEST_F(ReplayUIRecordsTest, NavigationRecordNeedsItsWholeLayout) {
    testing_support::NaviRequestProbe probe("Pebblet", 12, 13);
    // The indices below count from the start of the body, while the comments beside them give
    // offsets in the record, 6 higher.
    RecordBytes body(48, 0);
    std::copy_n("Pebblet", 7, body.begin());
    body[30] = 2;   // the kind at 36
    body[34] = 3;   // options at 40
    body[35] = 1;   // no window at 41
    body[36] = 12;  // x at 42
    body[40] = 13;  // y at 46
    // Cut at 40, the body has everything up to x and lacks y, yet nothing at all is passed on.
    testing_support::HandlePacket(Game(),
                                  ReplayedUIRecord(910, RecordBytes(body.begin(), body.begin() + 40)));
    EXPECT_EQ(probe.Taken(), std::nullopt);
    testing_support::HandlePacket(Game(), ReplayedUIRecord(910, body));
    EXPECT_EQ(probe.Taken(), (testing_support::NaviTaken{"Pebblet", 2, 3, 1, 12, 13}));
}

TEST_F(ReplayUIRecordsTest, TradeAmountAndLengthChecks) {
    testing_support::HandlePacket(Game(), ReplayedUIRecord(903, RecordWords({77})));
    EXPECT_EQ(Game().Trade().m_lastTradeAmount, 77u);
    // 88 differs from the 77 stored before, so a wrongly accepted record would show in the last
    // check.
    RecordBytes claimsMore = ReplayedUIRecord(903, RecordWords({88}));
    claimsMore[4] = 40;  // longer than the bytes
    testing_support::HandlePacket(Game(), claimsMore);
    // A body of two bytes is too short for the amount's 32-bit word.
    testing_support::HandlePacket(Game(), ReplayedUIRecord(903, {1, 2}));
    EXPECT_EQ(Game().Trade().m_lastTradeAmount, 77u);
}

// An item drop record (901) onto the window from the source, with the drag's value word and kind.
RecordBytes ItemDropRecord(int32_t window, int32_t source, int32_t value, int32_t itemType) {
    // Counted in words, the window is at 0, the source at 3, the value at 7 and the kind at 9. The
    // 44 bytes are then filled with zeros to 366, which makes the record 372 bytes long.
    RecordBytes body = RecordWords({window, 10, 20, source, 3, 0, 0, value, -1, itemType, 0});
    body.resize(366, 0);
    return ReplayedUIRecord(901, body);
}

TEST_F(ReplayUIRecordsTest, ItemDropTestsOnlyWhatItShould) {
    struct Case {
        int32_t window, source, value, itemType;
        // The drop flag before and after playback. Cases where a value of 1 skips the test start
        // at 1, so a flag that was tested and refused would show as 0.
        uint8_t before, after;
    };
    const Case cases[] = {
        {8, 6, 0, 0, 0, 1},   // an allowed pair
        {8, 1, 0, 0, 1, 0},   // a refused pair
        {8, 1, 1, 0, 1, 1},   // value 1 onto another window keeps the flag
        {22, 9, 1, 2, 1, 0},  // value 1 onto the shop list of a kind below 4 is tested
        {22, 9, 1, 5, 1, 1},  // ... but not of kind 5
        {36, 6, 0, 0, 1, 0},  // windows 36 and 159 never keep it
        {159, 6, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        Game().Items().m_dropAllowed = c.before;
        Stage().m_sent.clear();
        testing_support::HandlePacket(Game(), ItemDropRecord(c.window, c.source, c.value, c.itemType));
        EXPECT_EQ(Game().Items().m_dropAllowed, c.after) << c.window << "/" << c.source;
        // Message 18 goes out once per record whether the drop is allowed or refused; the flag is
        // all that differs.
        EXPECT_EQ(ModeMessages(), std::vector<int>{18});
    }
}

// Each pair is asked twice, with the check box off and on. In these cases the box can take a
// permission away but doesn't grant one: 22 from 4 turns from allowed to refused, while 160 from 4
// stays allowed.
TEST(ReplayDropTable, PairsAndTheShopCheckBox) {
    struct Case {
        int target, source;
        bool allowed, allowedWithCheckBox;
    };
    const Case cases[] = {
        {8, 6, true, true},     {8, 1, false, false},   {22, 4, true, false},   {22, 5, true, false},
        {160, 4, true, true},   {23, 3, true, false},   {24, 3, true, false},   {161, 3, true, true},
        {31, 1, true, true},    {33, 9, true, true},    {40, 6, true, true},    {41, 11, true, true},
        {44, 20, true, true},   {178, 12, true, true},  {175, 19, true, true},  {184, 4, true, true},
        {184, 5, false, false}, {43, 12, false, false}, {999, 6, false, false},
    };
    for (const Case& c : cases) {
        g_shopCheckBoxFlag = 0;
        EXPECT_EQ(IsReplayDropAllowed(c.target, c.source), c.allowed) << c.target << "/" << c.source;
        g_shopCheckBoxFlag = 1;
        EXPECT_EQ(IsReplayDropAllowed(c.target, c.source), c.allowedWithCheckBox)
            << c.target << "/" << c.source;
    }
    // The flag is a global, so it is put back to 0 for the tests that follow.
    g_shopCheckBoxFlag = 0;
}

}  // namespace
}  // namespace game_test
