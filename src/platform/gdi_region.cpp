// Polygon regions filled with solid brushes: scanlines through the pixel centres, inside by the
// even-odd or the non-zero winding rule.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/gdi_internal.h"

namespace platform::gdi {

// Fills a polygon one pixel row at a time. FillRgn finds where a line through the row's pixel
// centres crosses the edges, sorts those crossings and paints the spans the fill mode counts as
// inside, at full coverage through Dc::Blend. Regions and brushes are plain heap objects that the
// caller deletes, and filling changes neither.
struct Region {
    std::vector<Point> points;
    int fillMode = ALTERNATE;
};

struct Brush {
    uint32_t color = 0;
};

HRGN CreatePolygonRgn(const Point* points, int count, int fillMode) {
    if (!points || count < 3) return nullptr;
    // The points are copied, so the caller's array need not outlive the call.
    return new Region{std::vector<Point>(points, points + count), fillMode};
}

HBRUSH CreateSolidBrush(uint32_t color) { return new Brush{color}; }

void DeleteRegion(HRGN region) { delete region; }

void DeleteBrush(HBRUSH brush) { delete brush; }

bool FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    if (!dc || !region || !brush) return false;
    const std::vector<Point>& p = region->points;
    const auto [low, high] =
        std::minmax_element(p.begin(), p.end(), [](Point a, Point b) { return a.y < b.y; });
    const uint32_t r = brush->color & 0xFF, g = brush->color >> 8 & 0xFF, b = brush->color >> 16 & 0xFF;
    std::vector<std::pair<double, int>> crossings;  // x, and +1 or -1 by the edge's direction
    // The highest y is left out: the last row's centre lies half a pixel above it.
    for (int y = std::max(low->y, 0); y < std::min(high->y, dc->height); ++y) {
        const double cy = y + 0.5;
        crossings.clear();
        for (size_t i = 0; i < p.size(); ++i) {
            const Point a = p[i], c = p[(i + 1) % p.size()];
            // A row centre is never a whole number, so no vertex lies on it. Horizontal edges are
            // skipped here, which keeps the divisor below from being zero.
            if ((a.y <= cy) == (c.y <= cy)) continue;
            // From (0, 0) to (10, 4), row 1 has cy = 1.5 and crosses at x = 3.75.
            const double x = a.x + (cy - a.y) * (c.x - a.x) / double(c.y - a.y);
            crossings.push_back({x, c.y > a.y ? 1 : -1});
        }
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        for (size_t i = 0; i + 1 < crossings.size(); ++i) {
            // For crossings +1, +1, -1, -1, WINDING counts 1, 2, 1 and fills all three spans;
            // ALTERNATE counts 1, 2, 3 and leaves the middle one empty.
            winding += region->fillMode == WINDING ? crossings[i].second : 1;
            const bool inside = region->fillMode == WINDING ? winding != 0 : winding % 2 != 0;
            if (!inside) continue;
            // Pixels whose centres lie between this crossing and the next.
            const int from = std::max(int(std::ceil(crossings[i].first - 0.5)), 0);
            // A span from 3.75 to 8.5 paints pixels 4 to 7. Pixel 8, centred exactly on 8.5, falls
            // to the next span, so neighbours neither overlap nor leave a gap.
            const int to = std::min(int(std::ceil(crossings[i + 1].first - 0.5)), dc->width);
            for (int x = from; x < to; ++x) dc->Blend(x, y, r, g, b, 255);
        }
    }
    return true;
}

}  // namespace platform::gdi
