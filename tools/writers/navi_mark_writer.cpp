// The navigation's ground-mark arrows, drawn pixel by pixel and turned by their direction.
#include "writers/navi_mark_writer.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "writers/tga_writer.h"

namespace {

constexpr int kSize = 16;
constexpr double kCentre = (kSize - 1) / 2.0;

// The head ahead of the centre, the shaft behind it.
bool OnArrow(double across, double along) {
    if (along >= 0 && along <= 6) return std::fabs(across) <= (6 - along) * 0.8;
    return along < 0 && along >= -6 && std::fabs(across) <= 1.5;
}

}  // namespace

std::string WriteNaviMarkPicture(int direction) {
    // North (0) is a quarter turn from east, and the turns go west from there.
    const double quarter = 2 * std::atan(1.0), angle = quarter + direction * quarter / 2;
    const double c = std::cos(angle), s = std::sin(angle);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x - kCentre, dy = y - kCentre;
            pixels.push_back(OnArrow(dy * c - dx * s, dx * c + dy * s) ? 0xFFFFFFFF : 0x00FFFFFF);
        }
    return WriteTga(kSize, kSize, pixels, 32, false);
}
