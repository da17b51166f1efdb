// The frame window: dragging that fades and snaps, Enter and Esc as commands, animation frames,
// amounts in their colours, fitting a sprite frame into a box, and filled triangles.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "render/dc.h"
#include "res/action_res.h"
#include "res/sprite_res.h"
#include "ui/frame_wnd.h"
#include "ui_fixture.h"

namespace {

// A frame window that logs the commands it hears.
class CommandFrame : public UIFrameWnd {
public:
    // Logs before forwarding, so a command that the base handler sends back to the frame appears
    // after the message that caused it.
    int SendMsg(UIWindow* sender, int msg, intptr_t v1, intptr_t v2, intptr_t v3, intptr_t v4) override {
        heard.push_back(std::to_string(msg) + ":" + std::to_string(v1));
        return UIFrameWnd::SendMsg(sender, msg, v1, v2, v3, v4);
    }
    std::vector<std::string> heard;
};

class FrameWndTest : public UITest {
protected:
    // Hides the base fixture's Frame, which takes a mouse position and button state; the tests
    // reach that one as UITest::Frame.
    CommandFrame* Frame(int x, int y, int w, int h) {
        auto* frame = new CommandFrame;
        frame->Create(w, h);
        frame->Move(x, y);
        g_windowMgr.AddWindow(frame);
        return frame;
    }
};

// Pixels of the surface whose colour is the colour reference's.
int CountLit(const UIWindow& window, uint32_t colourRef) {
    // A colour reference keeps red in its low byte, a pixel in bits 16 to 23, so 0x0000FF is
    // looked up as 0xFF0000. The pixel's alpha is masked off when comparing.
    const uint32_t rgb = (colourRef & 0xFF) << 16 | (colourRef & 0xFF00) | colourRef >> 16;
    int count = 0;
    for (int i = 0; i < window.m_w * window.m_h; ++i) count += (window.m_dc->Pixels()[i] & 0xFFFFFF) == rgb;
    return count;
}

}  // namespace

// The press at (60, 105) grabs the window 10 right of and 5 below its corner, and that offset
// holds through the drag. Mouse x 17 puts the left edge at 7, which snaps to 0; mouse x 21 gives
// 11, counted from the grab and not from the snapped place.
TEST_F(FrameWndTest, ADragFadesTheWindowAndSnapsItToTheScreenEdge) {
    CommandFrame* frame = Frame(50, 100, 100, 50);
    UITest::Frame(60, 105, 1);
    EXPECT_EQ(g_windowMgr.GetCapture(), frame);
    EXPECT_EQ(frame->m_alphaTarget, 128u);
    EXPECT_EQ(frame->m_fadeStartTime, m_now);

    UITest::Frame(17, 110, 2);  // the left edge 7 pixels from the screen's
    EXPECT_EQ(frame->m_x, 0);
    EXPECT_EQ(frame->m_y, 105);
    UITest::Frame(21, 110, 2);  // 11 pixels: out of reach
    EXPECT_EQ(frame->m_x, 11);

    // Released far from where the drag began: the frame holds the capture, so the drag ends there.
    m_now += 500;
    UITest::Frame(400, 300, 3);
    EXPECT_EQ(g_windowMgr.GetCapture(), nullptr);
    EXPECT_EQ(frame->m_alphaTarget, 255u);
    EXPECT_EQ(frame->m_fadeStartTime, m_now);
    EXPECT_EQ(g_windowMgr.m_lastClickedFrameId, -1);
    const int x = frame->m_x;
    // Moves without the capture leave it where it is.
    UITest::Frame(500, 300, 0);
    EXPECT_EQ(frame->m_x, x);
}

// In the log Esc is message 1, Enter 0 and a command 6. Esc sends the default cancel id 142, Enter
// sends 143 once m_okId is set, and a cancel id of 0 makes Esc send no command.
TEST_F(FrameWndTest, EnterAndEscBecomeTheFramesOwnCommands) {
    auto* parent = TopLevel("parent", 0, 0, 400, 300);
    auto* frame = new CommandFrame;
    frame->Create(80, 60);
    parent->AddChild(frame);
    frame->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    frame->m_okId = kIdOk;
    frame->SendMsg(nullptr, kMsgEnter, 0, 0, 0, 0);
    frame->m_cancelId = 0;
    frame->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    EXPECT_EQ(frame->heard, (std::vector<std::string>{"1:0", "6:142", "0:0", "6:143", "1:0"}));

    // A control's Esc climbs to the frame and stops there.
    auto* control = Child(frame, "control", 0, 0, 10, 10);
    frame->m_cancelId = kIdCancel;
    frame->heard.clear();
    control->SendMsg(nullptr, kMsgCancel, 0, 0, 0, 0);
    frame->SendMsg(nullptr, 7, 0, 0, 0, 0);
    EXPECT_EQ(frame->heard, (std::vector<std::string>{"1:0", "6:144", "7:0"}));
    EXPECT_EQ(TakeLog(), "control:msg1 0,0");
}

// Four frames over 1000 ms last 250 ms each: 123750 is 750 into its period, so frame 3. A period
// of zero or less gives frame 0.
TEST_F(FrameWndTest, AnimationFramesCycleOverThePeriod) {
    const struct {
        uint32_t now;
        int frame;
    } cases[] = {{0, 0}, {249, 0}, {250, 1}, {500, 2}, {999, 3}, {1000, 0}, {123750, 3}};
    for (const auto& c : cases) {
        m_now = c.now;
        EXPECT_EQ(UIFrameWnd::AnimationFrame(4, 1000), c.frame) << c.now;
    }
    EXPECT_EQ(UIFrameWnd::AnimationFrame(4, 0), 0);
    EXPECT_EQ(UIFrameWnd::AnimationFrame(4, -5), 0);
}

// The text is "8888" for each amount, so the amount alone picks the colours. The rows sit at the
// limits of the bands: 10000000 and 9999999 differ.
TEST_F(FrameWndTest, AmountsTakeTheColoursOfTheirSize) {
    constexpr uint32_t kNone = 0xFFFFFFFF;
    const struct {
        int64_t amount;
        uint32_t first, second;
    } cases[] = {
        {100000000, 0x0064C8C8, 0x000000}, {10000000, 0x0000FF, kNone}, {9999999, 0x00FF00, 0x000000},
        {100000, 0xFF0000, kNone},         {10000, 0xFF1EFF, kNone},    {1000, 0x00FFFF, 0x0000FF},
        {100, 0xFFFF00, 0xFF0000},         {10, 0xC800C8, 0xFF0000},    {9, 0xFFFF00, 0x000000},
    };
    UIFrameWnd frame;
    frame.Create(80, 20);
    for (const auto& c : cases) {
        frame.ClearDC(0xFF808080);
        frame.DrawAmountText(c.amount, "8888", 4, 2);
        EXPECT_GT(CountLit(frame, c.first), 0) << c.amount;
        if (c.second != kNone) {
            EXPECT_GT(CountLit(frame, c.second), 0) << c.amount;
        } else {
            // With one colour, its pixels and the grey background must add up to the whole
            // surface, which rules out a second colour.
            EXPECT_EQ(CountLit(frame, c.first) + CountLit(frame, 0x808080), 80 * 20) << c.amount;
        }
    }
}

// The 20 x 10 image in a 10 x 10 box takes the smaller ratio, 10 / 20 = 0.5. In a 40 x 40 box the
// ratio would be 2, but the scale stops at 1. The clip offset is minus half the image, so the
// returned point is the middle of the box.
TEST_F(FrameWndTest, ASpriteFrameIsScaledDownToItsBoxAndCentred) {
    CSprRes sprite;
    auto image = std::make_unique<SprImage>();
    image->width = 20;
    image->height = 10;
    sprite.m_sprites[0].push_back(std::move(image));
    CMotion motion;
    motion.m_sprClips.push_back({});
    motion.m_sprClips[0].x = -10;
    motion.m_sprClips[0].y = -5;
    int x = 0, y = 0;
    float scale = 0;
    ASSERT_TRUE(UIFrameWnd::FitSpriteFrame(&motion, &sprite, 10, 10, &x, &y, &scale));
    EXPECT_FLOAT_EQ(scale, 0.5f);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 5);
    ASSERT_TRUE(UIFrameWnd::FitSpriteFrame(&motion, &sprite, 40, 40, &x, &y, &scale));
    EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_EQ(x, 20);
    EXPECT_EQ(y, 20);

    EXPECT_FALSE(UIFrameWnd::FitSpriteFrame(&motion, nullptr, 40, 40, &x, &y, &scale));
    EXPECT_FALSE(UIFrameWnd::FitSpriteFrame(&motion, &sprite, 0, 40, &x, &y, &scale));
    motion.m_sprClips[0].sprIndex = 3;  // no such image
    EXPECT_FALSE(UIFrameWnd::FitSpriteFrame(&motion, &sprite, 40, 40, &x, &y, &scale));
}

// Row 0 holds 11 pixels, row 10 one and row 11 none, 66 in all. At (5, 5) x is below 11 - 5; at
// (6, 6) it is not below 11 - 6.
TEST_F(FrameWndTest, TrianglesAreFilledInsideTheirEdges) {
    UIFrameWnd frame;
    frame.Create(12, 12);
    frame.ClearDC(0xFF000000);
    frame.FillTriangle(0, 0, 12, 0, 0, 12, 0x0000FF);
    const uint32_t* pixels = frame.m_dc->Pixels();
    const auto red = [pixels](int x, int y) { return (pixels[y * 12 + x] & 0xFFFFFF) == 0xFF0000; };
    EXPECT_TRUE(red(0, 0));
    EXPECT_TRUE(red(5, 5));
    EXPECT_TRUE(red(10, 0));
    EXPECT_FALSE(red(6, 6));
    EXPECT_FALSE(red(11, 11));
    EXPECT_EQ(CountLit(frame, 0x0000FF), 11 * 12 / 2);  // row y holds the pixels left of x = 11 - y
}
