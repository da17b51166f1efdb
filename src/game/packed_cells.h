// The compact cell forms of requests and recorded actors: a cell with a direction in 3 bytes, a
// path's two cells with the sub-cell offsets in 6, and the rules that make their values.
#pragma once
#include <cstdint>

// A path position in cells (whole numbers are cell centres) as its cell and sixteenths; 0 and 0 for
// 0 or less.
void SplitCellPosition(float position, int32_t& cell, int32_t& sixteenths);
// Ten bits of x, ten of y and four of the direction, most significant first; each byte keeps its
// low bits, so a cell past 1023 keeps only its low ten.
void PackCellDir(int32_t x, int32_t y, int32_t direction, uint8_t out[3]);
void DecodeCellDir(const uint8_t in[3], int32_t& x, int32_t& y, int32_t& direction);
// Four ten-bit cells and two four-bit offsets.
void PackMoveData(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t subX, int32_t subY, uint8_t out[6]);
void DecodeMoveData(const uint8_t in[6], int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1, int32_t& subX,
                    int32_t& subY);
// One of eight directions of an angle in degrees; [-180, 180) gives 0..7.
int32_t AngleToDirection(float angle);
// A float's whole part, or its floor, held at the int range's ends; NaN gives the lowest.
int32_t TruncateToInt(float value);
int32_t FloorToInt(float value);
