// The statuses with a case in each status change handler, and the line each status writes.
#include <bitset>
#include <initializer_list>

#include "game/handlers/status_change_rows.h"

namespace status_rows {

namespace {

// Answers two questions about a status: whether a given handler has a case for it, and which
// message number its line uses. One list of ranges describes the fullest handler, and each
// handler's set is that list less a few ids. The sets are kept as bits, so a check costs one
// lookup, while the line numbers are searched in a small table. The two answers are independent: a
// status may have a case and no line.
constexpr int32_t kLastStatus = 737;
using StatusSet = std::bitset<kLastStatus + 1>;

// Both ends belong to the range, so {61, 61} is a single id. No end may pass kLastStatus, as
// bitset::set throws beyond its size.
struct StatusRange {
    int32_t first, last;
};

// Every status with a case in the timed routine switched on; the other sets leave some out.
constexpr StatusRange kCaseRanges[] = {
    {0, 34},    {37, 42},   {54, 57},   {61, 61},   {64, 64},   {68, 68},   {86, 87},   {95, 95},
    {97, 98},   {103, 105}, {107, 107}, {110, 110}, {112, 118}, {120, 125}, {130, 130}, {132, 135},
    {137, 137}, {139, 139}, {141, 141}, {143, 143}, {145, 145}, {147, 147}, {149, 153}, {156, 161},
    {165, 167}, {169, 171}, {181, 182}, {184, 184}, {186, 186}, {188, 188}, {191, 191}, {197, 201},
    {203, 236}, {238, 276}, {282, 282}, {286, 286}, {289, 302}, {312, 314}, {316, 316}, {318, 323},
    {328, 328}, {330, 330}, {333, 334}, {336, 337}, {339, 339}, {341, 355}, {357, 358}, {360, 367},
    {373, 375}, {377, 377}, {379, 379}, {381, 390}, {393, 394}, {396, 399}, {401, 405}, {407, 419},
    {421, 423}, {425, 427}, {429, 430}, {433, 448}, {450, 454}, {461, 461}, {463, 464}, {472, 473},
    {476, 476}, {491, 496}, {571, 571}, {577, 577}, {580, 581}, {584, 584}, {605, 608}, {611, 611},
    {613, 613}, {618, 618}, {621, 621}, {636, 636}, {645, 646}, {648, 649}, {651, 651}, {655, 657},
    {659, 660}, {665, 665}, {670, 670}, {673, 673}, {675, 676}, {710, 710}, {716, 717}, {720, 722},
    {730, 730}, {734, 737},
};

// Sets the bits of all the ranges and then clears the ids given, so {61, 675, 676} empties the
// range 675 to 676 entirely. Clearing an id that no range holds changes nothing.
StatusSet Without(std::initializer_list<int32_t> left) {
    StatusSet set;
    for (const StatusRange& r : kCaseRanges)
        for (int32_t id = r.first; id <= r.last; ++id) set.set(size_t(id));
    for (int32_t id : left) set.reset(size_t(id));
    return set;
}

// The sets are built on the first call and reused afterwards. Their order must follow CaseSet,
// because the enum value is the index: PlainOn is the first, TimedOn the third with nothing left
// out.
const StatusSet& SetOf(CaseSet which) {
    static const StatusSet sets[] = {
        Without({150, 151, 297, 299, 358, 613, 618, 621, 636, 645, 646, 651, 655, 656, 657, 659,
                 660, 665, 673, 675, 676, 710, 716, 717, 720, 721, 722, 730, 734, 735, 736, 737}),
        Without({61, 675, 676}),
        Without({}),
        Without({61, 621, 645, 646, 651, 655, 656, 657, 659, 660, 665, 675, 676, 710}),
    };
    return sets[int(which)];
}

// A 0 in on or off means that this direction writes no line.
struct LineRow {
    int32_t statusId, on, off;
};

// Rows need no order by id, but an id should appear once, since the search stops at its first row.
// Several statuses may share the same pair of numbers.
constexpr LineRow kLines[] = {
    {2, 463, 464},     {37, 463, 464},    {38, 463, 464},    {39, 463, 464},    {68, 463, 464},
    {161, 463, 464},   {6, 469, 471},     {7, 620, 621},     {8, 622, 623},     {9, 624, 625},
    {10, 626, 627},    {12, 209, 210},    {13, 210, 209},    {14, 630, 631},    {15, 465, 466},
    {16, 467, 468},    {17, 470, 471},    {64, 470, 471},    {18, 472, 473},    {19, 474, 475},
    {20, 632, 633},    {21, 634, 635},    {22, 636, 637},    {23, 638, 639},    {147, 638, 639},
    {24, 476, 477},    {25, 478, 479},    {188, 478, 479},   {26, 480, 481},    {30, 646, 647},
    {31, 648, 649},    {32, 650, 0},      {33, 652, 0},      {40, 463, 210},    {41, 209, 210},
    {42, 209, 210},    {241, 1231, 1232}, {271, 1231, 1232}, {242, 1233, 1234}, {272, 1233, 1234},
    {243, 1235, 1236}, {273, 1235, 1236}, {244, 1239, 1240}, {274, 1239, 1240}, {245, 1237, 1238},
    {275, 1237, 1238}, {246, 1241, 1242}, {276, 1241, 1242}, {247, 1243, 1244}, {248, 1245, 1246},
    {249, 1247, 1248}, {251, 1250, 0},    {252, 1251, 0},    {253, 1252, 0},
};

}  // namespace

// The bounds are tested first because a negative id would turn into a huge index and bitset::test
// throws past the end. An id such as 35 is within the bounds but in no range, so it gives false.
bool HasCase(CaseSet set, int32_t statusId) {
    return statusId >= 0 && statusId <= kLastStatus && SetOf(set).test(size_t(statusId));
}

// Status 32 gives 650 when switched on and 0 when switched off, the same 0 as a status without a
// row.
int32_t LineMessage(int32_t statusId, bool on) {
    for (const LineRow& row : kLines)
        if (row.statusId == statusId) return on ? row.on : row.off;
    return 0;
}

}  // namespace status_rows
