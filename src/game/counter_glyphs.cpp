// The digit places of the screen counters.
#include "game/counter_glyphs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace counter_glyphs {

constexpr int kMaxCounter = 9999;
constexpr int kCursorDigitStep = 16, kCursorDigitLead = 24;
constexpr int kRankStep = 25, kRankRight = 80, kRankUpper = 105;
constexpr int kTimerStep = 40, kTimerTop = 40;

// Negative values become 0 and larger ones 9999, the range CounterDigitCount expects.
int Clamped(int value) { return std::clamp(value, 0, kMaxCounter); }

}  // namespace counter_glyphs

int CounterDigitCount(int value) { return value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1; }

std::vector<CounterGlyph> CursorNumberGlyphs(int level, int cursorX, int cursorY, float offsetX,
                                             float offsetY) {
    using namespace counter_glyphs;
    level = Clamped(level);
    const int count = CounterDigitCount(level);
    const int y = int(std::trunc(float(cursorY) + offsetY));
    std::vector<CounterGlyph> glyphs;
    // Units come first, from the right. For level 123 the digits 3, 2 and 1 stand 56, 40 and 24
    // pixels right of the offset cursor, so the leading digit stays at 24 whatever the count.
    for (int i = 0; i < count; ++i, level /= 10) {
        const float x = float(cursorX) + offsetX +
                        float(kCursorDigitLead - kCursorDigitStep * i + kCursorDigitStep * (count - 1));
        glyphs.push_back({int(std::trunc(x)), y, level % 10});
    }
    return glyphs;
}

std::vector<CounterGlyph> RankGlyphs(int a, int b, int width, int height) {
    using namespace counter_glyphs;
    a = Clamped(a);
    b = Clamped(b);
    std::vector<CounterGlyph> glyphs;
    // Counted before the loop divides a down to nothing.
    const int countA = CounterDigitCount(a);
    // The units digit moves right as a grows longer. At width 800, 42 puts the 2 at 770 and the 4
    // at 745, with the separator at 720.
    for (int i = 0; i < countA; ++i, a /= 10)
        glyphs.push_back({width - kRankRight + kRankStep * (countA - i), height - 30, a % 10});
    glyphs.push_back({width - kRankRight, height - 40, kCounterSeparator});
    // Here the units digit is fixed and longer numbers grow to the left: at width 800, 42 has its
    // 2 at 695 and its 4 at 670.
    const int countB = CounterDigitCount(b);
    for (int i = 0; i < countB; ++i, b /= 10)
        glyphs.push_back({width - kRankUpper - kRankStep * i, height - 50, b % 10});
    return glyphs;
}

std::vector<CounterGlyph> TimerGlyphs(uint32_t seconds, bool split, int width) {
    using namespace counter_glyphs;
    // Seconds, minutes, hours, days.
    std::array<uint32_t, 4> units{seconds, 0, 0, 0};
    constexpr uint32_t kPer[] = {60, 60, 24};
    // Each full unit carries into the next and the loop stops at the first that is not full: 3661
    // becomes 61 minutes and 1 second, then 1 hour, 1 minute, 1 second.
    for (int u = 0; split && u < 3 && units[u] >= kPer[u]; ++u) {
        units[u + 1] = units[u] / kPer[u];
        units[u] %= kPer[u];
    }
    units[0] = std::min<uint32_t>(units[0], kMaxCounter);
    int groups = 1;
    // The highest unit above 0 decides, so 3600 keeps its zero minutes and seconds.
    for (int u = 1; u < 4; ++u)
        if (units[u] > 0) groups = u + 1;
    // Two digits a group and one separator between groups: three groups make 6 + 2 = 8 glyphs.
    // Half of their 40-pixel steps, 160, is then taken from the middle.
    const int digits = 2 * groups, count = digits + (digits - 2) / 2;
    std::vector<CounterGlyph> glyphs;
    int x = width / 2 - 20 * count;
    for (int g = groups - 1; g >= 0; --g) {
        if (g != groups - 1) glyphs.push_back({x, kTimerTop, kCounterSeparator}), x += kTimerStep;
        glyphs.push_back({x, kTimerTop, int(units[g] / 10 % 10)}), x += kTimerStep;
        glyphs.push_back({x, kTimerTop, int(units[g] % 10)}), x += kTimerStep;
    }
    return glyphs;
}
