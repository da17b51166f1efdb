// The compact cell forms of requests and recorded actors, and the direction of an angle.
#include "game/packed_cells.h"

#include <cmath>

// Packs cells, directions and sub-cell offsets into fixed byte layouts and unpacks them again,
// with the float conversions that produce such values. Each decoder mirrors its packer's shifts,
// so the two must change together. Floats pass through TruncateToInt, which checks the range first
// because casting an out-of-range float to int is undefined; its negated comparison also catches
// NaN.
int32_t TruncateToInt(float value) {
    if (!(value >= -2147483648.0f)) return INT32_MIN;
    if (value >= 2147483648.0f) return INT32_MAX;
    return static_cast<int32_t>(value);
}

int32_t FloorToInt(float value) { return TruncateToInt(std::floor(value)); }

void SplitCellPosition(float position, int32_t& cell, int32_t& sixteenths) {
    cell = sixteenths = 0;
    if (!(position > 0)) return;
    const float centred = position + 0.5f;
    cell = TruncateToInt(centred);
    sixteenths = TruncateToInt((centred - static_cast<float>(cell)) * 16.0f);
}

// Cell 100, 200 with direction 3 packs to 25, 12, 131, and DecodeCellDir restores the same three
// values.
void PackCellDir(int32_t x, int32_t y, int32_t direction, uint8_t out[3]) {
    const auto ux = static_cast<uint32_t>(x), uy = static_cast<uint32_t>(y);
    out[0] = static_cast<uint8_t>(ux >> 2);
    out[1] = static_cast<uint8_t>((ux << 6) | ((uy >> 4) & 0x3f));
    out[2] = static_cast<uint8_t>((uy << 4) | (static_cast<uint32_t>(direction) & 0x0f));
}

void DecodeCellDir(const uint8_t in[3], int32_t& x, int32_t& y, int32_t& direction) {
    x = in[0] << 2 | in[1] >> 6;
    y = (in[1] & 0x3f) << 4 | in[2] >> 4;
    direction = in[2] & 0x0f;
}

void PackMoveData(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t subX, int32_t subY,
                  uint8_t out[6]) {
    const auto ux0 = static_cast<uint32_t>(x0), uy0 = static_cast<uint32_t>(y0);
    const auto ux1 = static_cast<uint32_t>(x1), uy1 = static_cast<uint32_t>(y1);
    out[0] = static_cast<uint8_t>(ux0 >> 2);
    out[1] = static_cast<uint8_t>(((uy0 >> 4) & 0x3f) | (ux0 << 6));
    // This byte is shared: the low four bits of y0 sit above the top four of x1.
    out[2] = static_cast<uint8_t>(((ux1 >> 6) & 0x0f) | (uy0 << 4));
    out[3] = static_cast<uint8_t>(((uy1 >> 8) & 0x03) | (ux1 << 2));
    out[4] = static_cast<uint8_t>(uy1);
    out[5] = static_cast<uint8_t>((static_cast<uint32_t>(subX) << 4) | (static_cast<uint32_t>(subY) & 0x0f));
}

void DecodeMoveData(const uint8_t in[6], int32_t& x0, int32_t& y0, int32_t& x1, int32_t& y1, int32_t& subX,
                    int32_t& subY) {
    x0 = in[0] << 2 | in[1] >> 6;
    y0 = (in[1] & 0x3f) << 4 | in[2] >> 4;
    x1 = (in[2] & 0x0f) << 6 | in[3] >> 2;
    y1 = (in[3] & 0x03) << 8 | in[4];
    subX = in[5] >> 4;
    subY = in[5] & 0x0f;
}

// -180 gives 0, 0 gives 4, 179 gives 7 and 180 wraps to 0. Angles must not fall far below -180,
// since the remainder keeps its sign: -225 gives -1.
int32_t AngleToDirection(float angle) {
    // In 64 bits, so an angle near the int range's end cannot overflow the sum.
    const int64_t steps = (static_cast<int64_t>(TruncateToInt(angle)) + 180) / 45;
    return static_cast<int32_t>(steps % 8);
}
