// The screen counters: where the digits of the targeting level, the rank and the timer go, the
// timer's kinds ending themselves, the drag icon's empty picture and the illustration's one load.
#include <gtest/gtest.h>

#include <vector>

#include "game/counter_glyphs.h"
#include "game/game_frame_state.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/screen_counters.h"
#include "packet_pump.h"
#include "recording_window.h"

namespace game_test::screen_counters {
namespace {

constexpr int W = 800, H = 600, Sep = kCounterSeparator;

std::vector<int> Indices(const std::vector<CounterGlyph>& glyphs) {
    std::vector<int> indices;
    for (const CounterGlyph& g : glyphs) indices.push_back(g.index);
    return indices;
}

TEST(CounterGlyphs, CursorLevelIsClampedAndDrawnUnitsRightmost) {
    // The level is clamped to 9999. Positions lose their fraction: x is 175.5 and becomes 175, y
    // is 197.5 and becomes 197.
    const std::vector<CounterGlyph> glyphs = CursorNumberGlyphs(12345, 100, 200, 3.5f, -2.5f);
    // count 4: units at 100 + 3.5 + 24 + 48, each higher digit 16 to the left.
    const std::vector<CounterGlyph> expected = {{175, 197, 9}, {159, 197, 9}, {143, 197, 9}, {127, 197, 9}};
    EXPECT_EQ(glyphs, expected);
    // A negative level is raised to 0 and still gives one digit.
    EXPECT_EQ(Indices(CursorNumberGlyphs(-3, 0, 0, 0, 0)), std::vector<int>{0});
}

TEST(CounterGlyphs, RankDigitsSitBesideAndAboveTheSeparator) {
    const std::vector<CounterGlyph> one = RankGlyphs(7, 3, W, H);
    const std::vector<CounterGlyph> expected = {
        {W - 55, H - 30, 7}, {W - 80, H - 40, Sep}, {W - 105, H - 50, 3}};
    EXPECT_EQ(one, expected);
    // b past four digits is clamped as a is, so its highest digit never names the separator.
    const std::vector<CounterGlyph> big = RankGlyphs(12, 10000, W, H);
    EXPECT_EQ(Indices(big), (std::vector<int>{2, 1, Sep, 9, 9, 9, 9}));
    // Digits come units first, 25 apart. With two digits in a, the units move right from W - 55 to
    // W - 30.
    EXPECT_EQ(big[0].x, W - 30);
    // The fourth digit of b lies three steps of 25 to the left of its units at W - 105.
    EXPECT_EQ(big.back().x, W - 105 - 75);
}

TEST(CounterGlyphs, TimerShowsTheUnitsFromTheHighestAboveZero) {
    struct Case {
        uint32_t seconds;
        // Whether the seconds are broken into two-digit units with separators, or shown as one
        // two-digit number.
        bool split;
        std::vector<int> indices;
    };
    // 90061 is one day, one hour, one minute and one second. Units above the highest non-zero one
    // are dropped, but a zero below it stays, as the minutes of 3605 do. Unsplit, 125 shows its
    // last two digits, 25, while 123456 shows 99 and not 56.
    const Case cases[] = {
        {3725, true, {0, 1, Sep, 0, 2, Sep, 0, 5}},
        {3605, true, {0, 1, Sep, 0, 0, Sep, 0, 5}},
        {59, true, {5, 9}},
        {60, true, {0, 1, Sep, 0, 0}},
        {90061, true, {0, 1, Sep, 0, 1, Sep, 0, 1, Sep, 0, 1}},
        {125, false, {2, 5}},
        {123456, false, {9, 9}},
    };
    for (const Case& c : cases) {
        const std::vector<CounterGlyph> glyphs = TimerGlyphs(c.seconds, c.split, W);
        EXPECT_EQ(Indices(glyphs), c.indices) << c.seconds;
        const int count = int(c.indices.size());
        // Glyphs are 40 apart and the row is centred. Eight of them on a width of 800 start at 400
        // - 160 = 240, and the last is at 240 + 280 = 520.
        EXPECT_EQ(glyphs.front().x, W / 2 - 20 * count) << c.seconds;
        EXPECT_EQ(glyphs.back().x, W / 2 - 20 * count + 40 * (count - 1)) << c.seconds;
    }
}

class ScreenCounters : public PacketPump {
protected:
    GameFrameState& Frame() { return g_gameFrameStateObject.Object(); }
    void Now(uint32_t ms) { testing_support::StageClock::now = ms; }
};

TEST_F(ScreenCounters, TimerKindsEndTheirOwnDisplay) {
    GameFrameState& frame = Frame();
    frame.timerShown = 1;
    // A start time of 0 means not yet started: the first draw of kind 0 stores the current time,
    // 20000, and later draws measure from it.
    frame.timerStartTime = 0;
    Now(20000);
    DrawTimeFont(Game(), 9000, 0);
    EXPECT_EQ(frame.timerStartTime, 20000u);
    Now(25000);
    DrawTimeFont(Game(), 9000, 0);
    EXPECT_EQ(frame.timerShown, 1) << "5000 ms are still within";
    // One millisecond past 5000 hides the timer and sets the start time back to 0, ready for
    // another run.
    Now(25001);
    DrawTimeFont(Game(), 9000, 0);
    EXPECT_EQ(frame.timerShown, 0);
    EXPECT_EQ(frame.timerStartTime, 0u);

    frame.timerShown = 1;
    frame.timerValue = 31;
    // Kind 3 counts draws, not time: each one lowers the stored value by one. At 30 it is still
    // shown, but a draw starting from 29 hides it.
    DrawTimeFont(Game(), frame.timerValue, 3);
    EXPECT_EQ(frame.timerValue, 30u);
    EXPECT_EQ(frame.timerShown, 1);
    frame.timerValue = 29;
    DrawTimeFont(Game(), frame.timerValue, 3);
    EXPECT_EQ(frame.timerShown, 0);

    frame.timerShown = 1;
    // The clock still stands at 25001, so kind 2 ends when the given time equals the current one.
    DrawTimeFont(Game(), 25001, 2);
    EXPECT_EQ(frame.timerShown, 0);
}

TEST_F(ScreenCounters, ADragWithoutAPictureIsReset) {
    // A drag is under way but its picture is empty. Drawing then changes state: source and id go
    // to 0 and the second value to -1.
    Game().Items().m_drag.m_source = 2;
    Game().Items().m_drag.m_id = 501;
    Game().Items().m_drag.m_value2 = 4;
    DrawDragIcon(Game());
    EXPECT_EQ(Game().Items().m_drag.m_source, 0);
    EXPECT_EQ(Game().Items().m_drag.m_id, 0);
    EXPECT_EQ(Game().Items().m_drag.m_value2, -1);
}

TEST_F(ScreenCounters, TheSameIllustrationIsLoadedOncePerKind) {
    RecordingWindow* window = RecordingWindow::Register(78, {78});
    window->Resize(100, 40);
    // With -1 as the kind last shown, the first placement counts as new and loads the picture.
    Frame().illustShownKind = -1;
    Game().Marks().m_illustName = "pale_portrait.bmp";
    Game().Marks().m_illustPosition = 1;
    PlaceIllustration(Game());
    PlaceIllustration(Game());
    // This is the total after both calls, so the second one sent the window nothing more.
    EXPECT_EQ(window->Numbers(), (std::vector<int>{34, 78}));
    EXPECT_EQ(window->Texts(78), std::vector<std::string>{"pale_portrait.bmp"});
    // The window is 100 x 40: half its width is taken off the screen's middle, and its full height
    // off the bottom edge.
    EXPECT_EQ(window->m_x, g_windowMgr.GetScreenWidth() / 2 - 50);
    EXPECT_EQ(window->m_y, g_windowMgr.GetScreenHeight() - 40);

    // The record is emptied so that the next check sees just the messages of the change to
    // position 3.
    window->messages.clear();
    Game().Marks().m_illustPosition = 3;
    PlaceIllustration(Game());
    EXPECT_EQ(window->Numbers(), (std::vector<int>{34, 34, 78, 34}));
    std::vector<intptr_t> modes;
    for (const WindowMessage& m : window->messages)
        if (m.number == 34) modes.push_back(m.values[0]);
    // The first values of the three 34 messages show the order: -1 and -2 go out before the
    // picture is loaded again, and the new position 3 after it.
    EXPECT_EQ(modes, (std::vector<intptr_t>{-1, -2, 3}));

    // Position -1 removes the window from the manager, so this step comes last and the window
    // pointer isn't used after it.
    Game().Marks().m_illustPosition = -1;
    PlaceIllustration(Game());
    EXPECT_EQ(g_windowMgr.GetWindow(78), nullptr);
}

}  // namespace
}  // namespace game_test::screen_counters
