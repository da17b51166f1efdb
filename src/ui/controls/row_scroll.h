// The scroll range of a list moved by whole rows, shared by the item grids and the pick lists.
#pragma once
#include <cstdint>

class UIScrollBar;

// Gives the bar the range of totalRows rows of which visibleRows show and clamps firstRow into it
// (0 when every row fits); the bar takes the position and is redrawn. True when the list scrolls.
bool SetRowScroll(UIScrollBar& bar, int totalRows, int visibleRows, int32_t& firstRow);
