// Key scripts: what each line reads as, the lines refused, and a wait that runs out of time.
#include "app/key_script.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "support/log_capture.h"

using Kind = CKeyScript::Step::Kind;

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
        int number;
        uint32_t limitMs;
        const char* text;
        int line;
    };
    // clang-format off
    const Expected expected[] = {
        {Kind::WaitWindow, 20, 30000, "", 2}, {Kind::WaitMode, 1, 90000, "", 3},
        {Kind::WaitState, 7, 5, "", 5},       {Kind::WaitFrames, 0, 30000, "", 6},
        {Kind::WaitBox, 1, 500, "", 7},       {Kind::WaitTime, 40000, 30000, "", 8},
        {Kind::Key, 0, 0, "Return", 9},       {Kind::Text, 0, 0, "two words", 10},
        {Kind::Close, 0, 0, "", 11},
    };
    // clang-format on
    ASSERT_EQ(script.Steps().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const CKeyScript::Step& step = script.Steps()[i];
        EXPECT_EQ(step.kind, expected[i].kind) << i;
        EXPECT_EQ(step.number, expected[i].number) << i;
        EXPECT_EQ(step.limitMs, expected[i].limitMs) << i;
        EXPECT_EQ(step.text, expected[i].text) << i;
        EXPECT_EQ(step.line, expected[i].line) << i;
    }
}

TEST(KeyScript, RefusesWhatItCannotRead) {
    for (const char* line : {"wait", "wait window", "wait window x", "wait window 2 0",
                             "wait window 2 10 more", "wait window 2 soon", "wait frames -1", "wait time -5",
                             "wait tide 3", "key", "text   ", "press Return"}) {
        CKeyScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(std::string("key Tab\n") + line + "\n", error)) << line;
        EXPECT_EQ(error.rfind("line 2 cannot be read", 0), 0u) << error;
        EXPECT_TRUE(script.Steps().empty()) << line;
    }
}

TEST(KeyScript, AWaitPastItsLimitEndsTheScript) {
    CKeyScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("wait window 9999 200\nkey Return\n", error));
    const testing_support::LogCapture log({platform::log::Category::Script});
    script.Advance();
    EXPECT_FALSE(script.IsDone());
    platform::SleepMs(250);
    script.Advance();
    EXPECT_TRUE(script.IsDone()) << "no key is typed after a wait that failed";
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::log::Level::Error);
    EXPECT_EQ(log.Lines()[0].text, "key script line 1: still waiting after 200 ms (mode 0, state -1)");
}
