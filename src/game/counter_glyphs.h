// Where the digits of the screen counters go: the targeting level beside the cursor, the rank
// numbers in the lower right corner and the large timer at the top.
#pragma once
#include <cstdint>
#include <vector>

// One glyph: its screen place and its index (the frame or the action of the font).
struct CounterGlyph {
    int x, y, index;
    bool operator==(const CounterGlyph&) const = default;
};

// The separator's action in the rank and timer fonts.
inline constexpr int kCounterSeparator = 10;

// 1 to 4 decimal digits of a value already within 0..9999.
int CounterDigitCount(int value);
// The level, clamped to 0..9999, units first; the offset is the cursor's to its target.
std::vector<CounterGlyph> CursorNumberGlyphs(int level, int cursorX, int cursorY, float offsetX,
                                             float offsetY);
// a beside the separator and b above it, both clamped to 0..9999, each units first.
std::vector<CounterGlyph> RankGlyphs(int a, int b, int width, int height);
// A duration split into days, hours, minutes and seconds, shown from the highest unit above 0, two
// digits a unit, most significant first; unsplit, the seconds alone (their last two digits).
std::vector<CounterGlyph> TimerGlyphs(uint32_t seconds, bool split, int width);
