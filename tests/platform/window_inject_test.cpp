// Injected keys, text and the close request come out of the message queue as real input does.
#include "platform/window_inject.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/window.h"
#include "support/display_fixture.h"

using namespace platform;

namespace {

// The key, character and close messages queued so far; window and focus messages aside.
std::vector<Message> InputMessages() {
    std::vector<Message> out;
    Message m;
    while (PeekMessage(m)) {
        TranslateMessage(m);
        if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CHAR || m.message == WM_CLOSE)
            out.push_back(m);
    }
    return out;
}

}  // namespace

TEST(WindowInject, NeedsTheWindow) {
    EXPECT_FALSE(InjectKey("Return"));
    EXPECT_FALSE(InjectText("demo"));
    EXPECT_FALSE(InjectClose());
}

// On the display fixture's window, as the client has it.
using WindowInjectTest = DisplayTest;

TEST_F(WindowInjectTest, KeysTextAndCloseTakeTheRoadOfRealInput) {
    Open();
    InputMessages();

    EXPECT_FALSE(InjectKey("no such key"));
    ASSERT_TRUE(InjectText("de"));
    ASSERT_TRUE(InjectKey("Tab"));
    ASSERT_TRUE(InjectKey("Return"));
    ASSERT_TRUE(InjectClose());
    const std::vector<Message> got = InputMessages();
    // clang-format off
    const std::vector<std::pair<uint32_t, WParam>> expected = {
        {WM_CHAR, 'd'}, {WM_CHAR, 'e'},
        {WM_KEYDOWN, VK_TAB}, {WM_CHAR, VK_TAB}, {WM_KEYUP, VK_TAB},
        {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, VK_RETURN}, {WM_KEYUP, VK_RETURN},
        {WM_CLOSE, 0},
    };
    // clang-format on
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].message, expected[i].first) << i;
        EXPECT_EQ(got[i].wParam, expected[i].second) << i;
    }
}
