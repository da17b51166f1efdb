// Interface pictures by name: through the skin-aware path resolver into the resource cache.
#pragma once
#include <cstdint>

class CBitmapRes;

// The picture, or null when it cannot be loaded.
CBitmapRes* LoadUIBitmap(const char* name);
int BitmapWidth(const CBitmapRes* bitmap);
int BitmapHeight(const CBitmapRes* bitmap);
// The colour at (column, row) of the interface's colour chip as red, green and blue parts (0 to 255);
// red where the chip has no such pixel. Returns the blue part.
int GetColorChip(int column, int row, int* red, int* green, int* blue);
// The same colour as an opaque ARGB value.
uint32_t ColorChipArgb(int column, int row);
