// A request file's mode message rows joined with the others into the operation's table: a new row is
// found with its guards and run on the mode beside the existing files' rows, and rows that clash or
// fall outside the table are refused.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/mode_msg_file_rows.h"
#include "game/request_fixture.h"

namespace {

using ModeMsgRowsTest = testing_support::RequestTest;

constexpr int kNewMsg = 2;  // a number the base mode answers

struct Seen {
    CGameMode* mode = nullptr;
    ModeMsg m{};
};
Seen g_seen;

intptr_t OnNewMsg(CGameMode& mode, const ModeMsg& m) {
    g_seen = {&mode, m};
    return 77;
}

constexpr ModeMsgRow kNewRows[] = {{kNewMsg, kNewMsg, &OnNewMsg, kNameGuard}};

TEST_F(ModeMsgRowsTest, ANewFilesRowIsFoundWithItsGuardsBesideTheExistingFilesRows) {
    EXPECT_FALSE(CGameMode::HasOwnModeMsg(kNewMsg));
    const ModeMsgTable table{ItemRequestsModeMsgRows(), kNewRows};
    const ModeMsgTable::Entry* entry = table.Find(kNewMsg);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->guards, kNameGuard);
    const ModeMsg m{kNewMsg, 1, 2, 3, 4};
    EXPECT_EQ(entry->op(Game(), m), 77);
    EXPECT_EQ(g_seen.mode, &Game());
    EXPECT_EQ(g_seen.m.a4, 4);
    // The item file's rows keep their operation and guards as the mode's own table holds them.
    for (int n : {mode_msgs::kDropItem, mode_msgs::kEquipItem, mode_msgs::kUseItem}) {
        ASSERT_NE(table.Find(n), nullptr) << n;
        EXPECT_EQ(table.Find(n)->op, GameModeMsgTable().Find(n)->op) << n;
        EXPECT_EQ(table.Find(n)->guards, GameModeMsgTable().Find(n)->guards) << n;
    }
    EXPECT_EQ(table.Find(1), nullptr);
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_EQ(table.Find(ModeMsgTable::kSize + 1), nullptr);
}

TEST_F(ModeMsgRowsTest, AMessageInTwoRowsOrOutsideTheTableIsAFaultOfTheTables) {
    constexpr ModeMsgRow kClash[] = {{mode_msgs::kDropItem, mode_msgs::kDropItem, &OnNewMsg}};
    constexpr ModeMsgRow kBeyond[] = {{ModeMsgTable::kSize, ModeMsgTable::kSize + 1, &OnNewMsg}};
    constexpr ModeMsgRow kZero[] = {{0, 0, &OnNewMsg}};
    EXPECT_THROW(ModeMsgTable({ItemRequestsModeMsgRows(), kClash}), std::logic_error);
    EXPECT_THROW(ModeMsgTable({kNewRows, kNewRows}), std::logic_error);
    EXPECT_THROW(ModeMsgTable({kBeyond}), std::logic_error);
    EXPECT_THROW(ModeMsgTable({kZero}), std::logic_error);
    EXPECT_NO_THROW(GameModeMsgTable());
}

}  // namespace
