// The window factory's id table: class and its maker, size, first place, layout record and the
// follow-ups per id.
#pragma once
#include <cstdint>
#include <span>

class UIWindow;
struct UIWindowRow;

// A new window of the row's class; the manager sizes, places and shows it.
using UIWindowMaker = UIWindow* (*)(const UIWindowRow& row);
// What a window needs once it is made and placed.
using UIWindowPlacedStep = void (*)(UIWindow* window);

// Where a row's first place comes from, on a 640 x 480 design (W, H the screen size).
// kLeft x; kCx cx(x); kRight W - x; kMidX W / 2 + x; kCentreX (W - width) / 2; likewise for y, with
// kSy sy(y); each y then takes the row's offset.
enum class UIPlaceX : uint8_t { kLeft, kCx, kRight, kMidX, kCentreX };
enum class UIPlaceY : uint8_t { kTop, kCy, kSy, kBottom, kMidY, kCentreY };

// Row flags.
enum : uint32_t {
    kRowAlwaysNew = 1u << 0,        // a new window on every call
    kRowSnapped = 1u << 1,          // registered with the snap manager
    kRowSnapAnchor = 1u << 2,       // the snap manager's base window
    kRowShowFlag = 1u << 3,         // the record's SHOW flag follows the window
    kRowNullIfOpen = 1u << 4,       // gives null while the window exists
    kRowReplace = 1u << 5,          // an existing window is deleted and replaced
    kRowReturnAsIs = 1u << 6,       // an existing window is returned unchanged
    kRowHidden = 1u << 7,           // made hidden
    kRowFront = 1u << 8,            // first in the draw list
    kRowGivesNull = 1u << 9,        // the window is made but the call gives null
    kRowStoreFirst = 1u << 10,      // StoreInfo before it is removed
    kRowRemovedFalse = 1u << 11,    // removed, yet DeleteWindow gives false
    kRowBringFront = 1u << 12,      // brought to the front once made
    kRowLayoutOwnMsg = 1u << 13,    // receives its record with message 53: its 34 takes another record
    kRowLayoutNoRecord = 1u << 14,  // receives message 34 with no record
    kRowCloseFirst = 1u << 15,      // runs its own close step before it is removed
    kRowToggle = 1u << 16,          // asked for while it exists, it is deleted instead (gives null)
};

// A width or height of kScreenSize is the screen's.
constexpr int16_t kScreenSize = -1;

struct UIWindowRow {
    int16_t id;
    const char* className;
    int16_t width, height;
    UIPlaceX placeX;
    int16_t x;
    UIPlaceY placeY;
    int16_t y, yOffset;
    const char* record;  // the saved layout record's prefix, or null
    uint32_t flags;
    int8_t kind;                 // the class's constructor argument
    int16_t makes[2];            // companions made with it (0 for none)
    int16_t deletesOnMake;       // a window deleted when this one is made (0 for none)
    int16_t deletesOnDelete[3];  // companions deleted with it (0 for none)
    UIWindowMaker make;
    UIWindowPlacedStep placed;  // null for none

    constexpr UIWindowRow F(uint32_t f) const {
        auto r = *this;
        r.flags |= f;
        return r;
    }
    constexpr UIWindowRow K(int k) const {
        auto r = *this;
        r.kind = int8_t(k);
        return r;
    }
    constexpr UIWindowRow Makes(int a, int b = 0) const {
        auto r = *this;
        r.makes[0] = int16_t(a);
        r.makes[1] = int16_t(b);
        return r;
    }
    constexpr UIWindowRow DeletesOnMake(int a) const {
        auto r = *this;
        r.deletesOnMake = int16_t(a);
        return r;
    }
    constexpr UIWindowRow Deletes(int a, int b = 0, int c = 0) const {
        auto r = *this;
        r.deletesOnDelete[0] = int16_t(a), r.deletesOnDelete[1] = int16_t(b),
        r.deletesOnDelete[2] = int16_t(c);
        return r;
    }
    constexpr UIWindowRow MadeBy(UIWindowMaker m, UIWindowPlacedStep p = nullptr) const {
        auto r = *this;
        r.make = m;
        r.placed = p;
        return r;
    }
};

// The row of an id, or null for ids without a class and for rows still waiting for their maker.
const UIWindowRow* FindWindowRow(int id);
// Every row, by ascending id.
std::span<const UIWindowRow> WindowRows();

// The maker port for windows whose classes live on a floor above the factory: src/main/ registers
// them at start-up; until then their rows are refused. False for an id without a row.
bool SetWindowMaker(int id, UIWindowMaker make, UIWindowPlacedStep placed = nullptr);
// Forgets the registered makers: the rows from above wait for start-up again.
void ResetWindowMakers();
