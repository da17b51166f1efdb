// The kinds of saved layout records: names, stored fields, start values, checks and resets.
#pragma once
#include <cstdint>
#include <span>

// How a kind checks its record; every check but kAlways and kNoWindow also wants it on screen.
enum class WndCheck : uint8_t {
    kFixed,      // width and height exactly the kind's
    kAtLeast,    // width and height at least the kind's
    kPositive,   // width and height above 0
    kOnScreen,   // the record's own size on screen, and the extra fields in their ranges
    kBasicInfo,  // width 220, height 55 or 134
    kStatus,     // width 280, height 120 or 17, ORGHEIGHT 120
    kEquip,      // width 280, height 17, 167 or 187, ORGHEIGHT 167 or 187
    kOption,     // width 250, height 60 or rolled up (17), ORGHEIGHT 60
    kShortcut,   // width 280, height at most 136
    kAlways,
    kNoWindow,
};

// Start values that hang on the screen size.
enum class WndStart : uint8_t { kPlain, kCentredDesign, kSubChat, kQuickSlot, kByIndex };

constexpr int kWndInfoValues = 10;  // x, y, w, h and six extra fields

struct WndInfoKind {
    const char* prefix;
    const char* extras[6];
    bool hasRect;
    bool saved;
    WndCheck check;
    int16_t checkW, checkH;
    int8_t extraMax[6];  // the highest value an extra field may hold; -1 for any
    WndStart startRule;
    int8_t startCount;  // leading values the start sets; 0 for none
    int32_t start[kWndInfoValues];
    int8_t resetCount;  // leading values the reset sets; -1 as the start
    int32_t reset[kWndInfoValues];
};

std::span<const WndInfoKind> WndInfoKinds();
// The item-store sub-window's reset place of an index 0..6.
void ItemStoreSubWndPlace(int index, int32_t* x, int32_t* y);
