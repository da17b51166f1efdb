// Injected keys, text and the close request come out of the message queue as real input does.
#include "platform/window_inject.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dialog.h"
#include "platform/mouse.h"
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
        if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CHAR ||
            m.message == WM_CLOSE || (m.message >= WM_MOUSEMOVE && m.message <= WM_MOUSEWHEEL))
            out.push_back(m);
    }
    return out;
}

}  // namespace

TEST(WindowInject, NeedsTheWindow) {
    EXPECT_FALSE(InjectKey("Return"));
    EXPECT_FALSE(InjectText("demo"));
    EXPECT_FALSE(InjectClose());
    EXPECT_FALSE(InjectKeyDown("Return"));
    EXPECT_FALSE(InjectPointerMove(1, 2));
    EXPECT_FALSE(InjectPointerButton(PointerButton::Primary, true));
    EXPECT_FALSE(InjectWheel(1));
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
    ASSERT_TRUE(InjectKey("PrintScreen"));
    ASSERT_TRUE(InjectClose());
    const std::vector<Message> got = InputMessages();
    // clang-format off
    const std::vector<std::pair<uint32_t, WParam>> expected = {
        {WM_CHAR, 'd'}, {WM_CHAR, 'e'},
        {WM_KEYDOWN, VK_TAB}, {WM_CHAR, VK_TAB}, {WM_KEYUP, VK_TAB},
        {WM_KEYDOWN, VK_RETURN}, {WM_CHAR, VK_RETURN}, {WM_KEYUP, VK_RETURN},
        {WM_KEYUP, VK_SNAPSHOT},  // the system keeps Print Screen's press to itself
        {WM_CLOSE, 0},
    };
    // clang-format on
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].message, expected[i].first) << i;
        EXPECT_EQ(got[i].wParam, expected[i].second) << i;
    }
}

// A key held across reads shows in the key state until its release is taken.
TEST_F(WindowInjectTest, AHeldKeyShowsInTheKeyStateUntilReleased) {
    Open();
    InputMessages();
    ASSERT_TRUE(InjectKeyDown("Left Shift"));
    InputMessages();
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
    ASSERT_TRUE(InjectKeyUp("Left Shift"));
    InputMessages();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

// Pushed pointer events leave the system's pointer state alone, yet the mouse device must see the
// injected position, motion, buttons and wheel, and the messages carry the held buttons' flags.
TEST_F(WindowInjectTest, ThePointerReachesTheMouseDeviceAndTheMessages) {
    Open();
    std::unique_ptr<MouseDevice> mouse = CreateSystemMouse();
    ASSERT_TRUE(mouse && mouse->SetCooperativeLevel(MainWindow(), false) && mouse->Acquire());
    InputMessages();
    MouseState state;
    ASSERT_TRUE(InjectPointerMove(100, 60));
    ASSERT_TRUE(mouse->GetState(state));
    InputMessages();
    ASSERT_TRUE(InjectPointerMove(130, 50));
    ASSERT_TRUE(InjectPointerButton(PointerButton::Secondary, true));
    ASSERT_TRUE(InjectWheel(-2));
    std::vector<Message> got = InputMessages();
    ASSERT_TRUE(mouse->GetState(state));
    EXPECT_EQ(state.x, 130);
    EXPECT_EQ(state.y, 50);
    EXPECT_EQ(state.dx, 30);
    EXPECT_EQ(state.dy, -10);
    EXPECT_EQ(state.wheel, -240);
    EXPECT_FALSE(state.buttons[0]);
    EXPECT_TRUE(state.buttons[1]);

    ASSERT_TRUE(InjectPointerButton(PointerButton::Secondary, false));
    ASSERT_TRUE(InjectPointerButton(PointerButton::Primary, true));
    const std::vector<Message> more = InputMessages();
    got.insert(got.end(), more.begin(), more.end());
    ASSERT_TRUE(mouse->GetState(state));
    EXPECT_EQ(state.dx, 0);
    EXPECT_TRUE(state.buttons[0]);
    EXPECT_FALSE(state.buttons[1]);
    const std::vector<std::pair<uint32_t, LParam>> expected = {
        {WM_MOUSEMOVE, MakeLParam(130, 50)},   {WM_RBUTTONDOWN, MakeLParam(130, 50)},
        {WM_MOUSEWHEEL, MakeLParam(130, 50)},  {WM_RBUTTONUP, MakeLParam(130, 50)},
        {WM_LBUTTONDOWN, MakeLParam(130, 50)},
    };
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].message, expected[i].first) << i;
        EXPECT_EQ(got[i].lParam, expected[i].second) << i;
    }
    // The buttons held as the messages are made: the right one until its release, then the left.
    EXPECT_EQ(got[2].wParam & 0xFFFF, 0x0002u);
    EXPECT_EQ(got[4].wParam & 0xFFFF, 0x0001u);
    ASSERT_TRUE(InjectPointerButton(PointerButton::Primary, false));
    InputMessages();

    // A click whose press and release both fall between two reads counts once, over two reads.
    ASSERT_TRUE(mouse->GetState(state));
    ASSERT_TRUE(InjectPointerButton(PointerButton::Primary, true));
    ASSERT_TRUE(InjectPointerButton(PointerButton::Primary, false));
    InputMessages();
    std::vector<bool> reads;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(mouse->GetState(state));
        reads.push_back(state.buttons[0]);
    }
    EXPECT_EQ(reads, (std::vector<bool>{true, false, false}));
}

// A box of the system's own stops the frame loop: with the pointer still held in the game window its
// buttons could never be clicked. The hold comes back once the box is answered.
TEST_F(WindowInjectTest, ABoxLetsThePointerOutOfTheWindowWhileItIsUp) {
    Open();
    std::unique_ptr<MouseDevice> mouse = CreateSystemMouse();
    ASSERT_TRUE(mouse && mouse->SetCooperativeLevel(MainWindow(), true) && mouse->Acquire());
    ASSERT_TRUE(IsPointerHeld());
    std::vector<bool> heldDuringBox;
    SetMessageBoxHook([&](const MessageBoxRequest&) {
        heldDuringBox.push_back(IsPointerHeld());
        return BoxAnswer::Ok;
    });
    MessageBoxRequest box;
    box.text = "Cannot find File : data\\missing.bmp";
    ShowMessageBox(box);
    ShowButtonBox(box, {{1, "Retry"}}, 1);
    SetMessageBoxHook({});
    EXPECT_EQ(heldDuringBox, (std::vector<bool>{false, false}));
    EXPECT_TRUE(IsPointerHeld());
    mouse->Unacquire();
    EXPECT_FALSE(IsPointerHeld());
}
