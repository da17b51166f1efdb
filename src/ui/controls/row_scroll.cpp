// The whole-row scroll range.
#include "ui/controls/row_scroll.h"

#include <algorithm>

#include "ui/controls/scroll_bar.h"

// Takes the rows that do not fit as the bar's maximum: 30 rows with 10 visible give 20, so a
// firstRow of 25 becomes 20.
bool SetRowScroll(UIScrollBar& bar, int totalRows, int visibleRows, int32_t& firstRow) {
    const int excess = totalRows - visibleRows;
    if (excess <= 0) {
        firstRow = 0;
        bar.SetRange(0, visibleRows, totalRows);
    } else {
        bar.SetRange(excess, visibleRows, totalRows);
        firstRow = std::clamp(firstRow, 0, excess);
    }
    bar.SetPos(firstRow);
    bar.Invalidate();
    return excess > 0;
}
