// Key scripts: what each line reads as, the lines refused, and a wait that runs out of time.
#include "app/key_script.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/log_capture.h"

using Kind = CKeyScript::Step::Kind;
// The limit expected on a step whose line may give one but does not.
constexpr uint32_t kLimit = CKeyScript::kDefaultLimitMs;

TEST(KeyScript, ReadsEachKindOfLine) {
    CKeyScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("# the login road\n"
                     "wait window 20\n"
                     "  wait mode 1 90000  # the map\r\n"
                     "\n"
                     "wait state 7 5\n"
                     "wait frames 0\n"
                     "wait box 1 500\n"
                     "wait time 40000\n"
                     "key Return\n"
                     "text two words \n"
                     "close\n",
                     error))
        << error;
    struct Expected {
        Kind kind;
        // For "wait time 40000" the single number lands here and the limit keeps its default,
        // while in "wait mode 1 90000" the second number is the limit.
        int number;
        // key, text and close do not wait, so their steps carry 0.
        uint32_t limitMs;
        // Spaces inside the text are kept and those at the end are cut: "two words " reads as "two
        // words".
        const char* text;
        int line;
    };
    // clang-format off
    const Expected expected[] = {
        {Kind::WaitWindow, 20, kLimit, "", 2}, {Kind::WaitMode, 1, 90000, "", 3},
        {Kind::WaitState, 7, 5, "", 5},       {Kind::WaitFrames, 0, kLimit, "", 6},
        {Kind::WaitBox, 1, 500, "", 7},       {Kind::WaitTime, 40000, kLimit, "", 8},
        {Kind::Key, 0, 0, "Return", 9},       {Kind::Text, 0, 0, "two words", 10},
        {Kind::Close, 0, 0, "", 11},
    };
    // clang-format on
    ASSERT_EQ(script.Steps().size(), std::size(expected));
    // The sizes were asserted equal above, so the index stays within both lists.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CKeyScript::Step& step = script.Steps()[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_EQ(step.number, expected[i].number) << i;
        EXPECT_EQ(step.limitMs, expected[i].limitMs) << i;
        EXPECT_EQ(step.text, expected[i].text) << i;
        EXPECT_EQ(step.line, expected[i].line) << i;
    }
}

// The lines cover numbers at their edges and left out: 4294967295 is the largest 32-bit actor id,
// cells may be negative, and "wait box" without a number means 1 while "wait box 0" keeps its 0.
TEST(KeyScript, ReadsThePointerAndWorldLines) {
    CKeyScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("wait actor 110001\n"
                     "wait cell 82 -3 900\n"
                     "wait effect 2000010 158 700\n"
                     "wait box\n"
                     "wait box 0\n"
                     "wait still 4000\n"
                     "move cell 80 83\n"
                     "move actor 4294967295\n"
                     "click cell 1 2\n"
                     "click actor 7 right\n"
                     "hold Left Shift\n"
                     "release Left Shift\n"
                     "wheel -3\n",
                     error))
        << error;
    struct Expected {
        Kind kind;
        // In "wait effect 2000010 158 700" the first number is the actor, the second goes here and
        // the third is the limit. The wheel keeps its signed turn here too.
        int number;
        // Unsigned, because ids above the int range have to come through whole.
        uint32_t actorId;
        int cellX, cellY;
        // Set by a closing "right", as in "click actor 7 right"; without that word it stays false.
        bool secondary;
        // "wait still 4000" has one number and it is the limit, unlike "wait time". Moves and
        // clicks on cells and actors carry the default limit, while hold, release and wheel carry
        // 0.
        uint32_t limitMs;
        // A key name may hold a space, so "hold Left Shift" takes the whole rest of the line.
        const char* text;
    };
    // clang-format off
    const Expected expected[] = {
        {Kind::WaitActor, 0, 110001, 0, 0, false, kLimit, ""},
        {Kind::WaitCell, 0, 0, 82, -3, false, 900, ""},
        {Kind::WaitEffect, 158, 2000010, 0, 0, false, 700, ""},
        {Kind::WaitBox, 1, 0, 0, 0, false, kLimit, ""},
        {Kind::WaitBox, 0, 0, 0, 0, false, kLimit, ""},
        {Kind::WaitStill, 0, 0, 0, 0, false, 4000, ""},
        {Kind::MoveCell, 0, 0, 80, 83, false, kLimit, ""},
        {Kind::MoveActor, 0, 4294967295u, 0, 0, false, kLimit, ""},
        {Kind::ClickCell, 0, 0, 1, 2, false, kLimit, ""},
        {Kind::ClickActor, 0, 7, 0, 0, true, kLimit, ""},
        {Kind::Hold, 0, 0, 0, 0, false, 0, "Left Shift"},
        {Kind::Release, 0, 0, 0, 0, false, 0, "Left Shift"},
        {Kind::Wheel, -3, 0, 0, 0, false, 0, ""},
    };
    // clang-format on
    ASSERT_EQ(script.Steps().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CKeyScript::Step& step = script.Steps()[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_EQ(step.number, expected[i].number) << i;
        EXPECT_EQ(step.actorId, expected[i].actorId) << i;
        EXPECT_EQ(step.cellX, expected[i].cellX) << i;
        EXPECT_EQ(step.cellY, expected[i].cellY) << i;
        EXPECT_EQ(step.secondary, expected[i].secondary) << i;
        EXPECT_EQ(step.limitMs, expected[i].limitMs) << i;
        EXPECT_EQ(step.text, expected[i].text) << i;
    }
}

// The "window" form gives a window and an offset in it, the "control" form a window and a control
// in it. A click on either becomes the same kind of step, told apart by the control member.
TEST(KeyScript, ReadsTheWindowPointerLines) {
    CKeyScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("move window 5 10 -2\n"
                     "click window 12 30 40\n"
                     "click control 12 90 right\n"
                     "click control 140 0 double\n"
                     "drag window 23 40 60 to control 44 3\n"
                     "drag control 8 1 to window 9 -5 7\n",
                     error))
        << error;
    using Point = CKeyScript::Step::WindowPoint;
    struct Expected {
        Kind kind;
        // The members are window, control, x and y. Control -1 marks a plain point of the window:
        // "move window 5 10 -2" gives {5, -1, 10, -2}, while "click control 12 90" gives {12, 90,
        // 0, 0}. Only a drag fills the second point; elsewhere it must equal a default-made one.
        Point from, to;
        bool secondary, doubled;
    };
    // clang-format off
    const Expected expected[] = {
        {Kind::MoveWindow, {5, -1, 10, -2}, {}, false, false},
        {Kind::ClickWindow, {12, -1, 30, 40}, {}, false, false},
        {Kind::ClickWindow, {12, 90, 0, 0}, {}, true, false},
        {Kind::ClickWindow, {140, 0, 0, 0}, {}, false, true},
        {Kind::Drag, {23, -1, 40, 60}, {44, 3, 0, 0}, false, false},
        {Kind::Drag, {8, 1, 0, 0}, {9, -1, -5, 7}, false, false},
    };
    // clang-format on
    ASSERT_EQ(script.Steps().size(), std::size(expected));
    // Compares member by member, so the step type needs no equality operator for its points.
    const auto same = [](const Point& a, const Point& b) {
        return a.window == b.window && a.control == b.control && a.x == b.x && a.y == b.y;
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CKeyScript::Step& step = script.Steps()[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_TRUE(same(step.from, expected[i].from)) << i;
        EXPECT_TRUE(same(step.to, expected[i].to)) << i;
        EXPECT_EQ(step.secondary, expected[i].secondary) << i;
        EXPECT_EQ(step.doubled, expected[i].doubled) << i;
        // None of these lines names a limit, so each step must have the default.
        EXPECT_EQ(step.limitMs, kLimit) << i;
    }
}

// Many of the lines are one word or number away from a good one: 4294967296 is one above the
// largest actor id, a limit of 0 is refused, the wheel refuses both 0 and 101, and an extra word
// at the end is refused rather than ignored.
TEST(KeyScript, RefusesWhatItCannotRead) {
    for (const char* line : {"wait",
                             "wait window",
                             "wait window x",
                             "wait window 2 0",
                             "wait window 2 10 more",
                             "wait window 2 soon",
                             "wait frames -1",
                             "wait time -5",
                             "wait tide 3",
                             "key",
                             "text   ",
                             "press Return",
                             "wait actor",
                             "wait actor -1",
                             "wait actor 4294967296",
                             "wait cell 3",
                             "wait cell 3 x",
                             "wait effect 5",
                             "wait effect x 5",
                             "wait box 1 2 3",
                             "move",
                             "move cell 1",
                             "move tile 1 2",
                             "move cell 1 2 right",
                             "click actor 5 left",
                             "click actor 5 right now",
                             "hold",
                             "wheel",
                             "wheel 0",
                             "wheel 101",
                             "wheel 2 3",
                             "move window 5 10",
                             "click window 5 1 2 left",
                             "click control 5",
                             "click control 5 -1",
                             "click control 5 1 double now",
                             "click cell 1 2 double",
                             "drag window 1 2 3",
                             "drag window 1 2 3 window 4 5 6",
                             "drag window 1 2 3 to cell 4 5",
                             "drag control 1 2 to control 3 4 right"}) {
        CKeyScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(std::string("key Tab\n") + line + "\n", error)) << line;
        // rfind with position 0 can match only at the start, so this checks how the message
        // begins.
        EXPECT_EQ(error.rfind("line 2 cannot be read", 0), 0u) << error;
        // A script is read whole or not at all: the step from "key Tab" must be gone too.
        EXPECT_TRUE(script.Steps().empty()) << line;
    }
}

TEST(KeyScript, AWaitPastItsLimitEndsTheScript) {
    CKeyScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("wait window 9999 200\nkey Return\n", error));
    // Created before the first Advance, so that no line logged by the script is missed.
    const testing_support::LogCapture log({platform::log::Category::Script});
    script.Advance();
    // The wait is pending and its 200 ms are not over, so the script must still be running.
    EXPECT_FALSE(script.IsDone());
    // Sleeping 250 ms passes the 200 ms limit, and the next Advance is the call that finds it
    // gone.
    platform::SleepMs(250);
    script.Advance();
    EXPECT_TRUE(script.IsDone()) << "no key is typed after a wait that failed";
    // The failed wait is reported once, with the script's line number and the limit that ran out.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::log::Level::Error);
    EXPECT_EQ(log.Lines()[0].text, "key script line 1: still waiting after 200 ms (mode 0, state -1)");
}
