// The interface's common window pictures drawn from bands, frames and a key-coloured surround.
#include "writers/ui_pictures.h"

#include <cstdint>
#include <functional>

#include "writers/bmp_writer.h"

namespace {

constexpr uint32_t kKey = 0xFF00FF;
constexpr int kChipCell = 4, kChipColumns = 8, kChipRows = 2;

std::string Picture(int width, int height, const std::function<uint32_t(int x, int y)>& shade) {
    return WriteBmp24(width, height, PaintPixels(width, height, shade));
}

// A vertical band from top to bottom colour with a dark line at the edges named by the flags.
std::string Band(int width, int height, uint32_t top, uint32_t bottom, bool leftEdge, bool rightEdge) {
    return Picture(width, height, [=](int x, int y) {
        if (y == 0 || y == height - 1 || (leftEdge && x == 0) || (rightEdge && x == width - 1))
            return 0x303848u;
        const auto mix = [&](int shift) {
            const int a = int(top >> shift & 0xFF), b = int(bottom >> shift & 0xFF);
            return uint32_t(a + (b - a) * y / (height - 1)) << shift;
        };
        return mix(16) | mix(8) | mix(0);
    });
}

// A round button on the key colour, with a cross, a bar or a dot for its kind.
std::string SysButton(char kind, bool on) {
    return Picture(11, 11, [=](int x, int y) {
        const int dx = x - 5, dy = y - 5;
        if (dx * dx + dy * dy > 30) return kKey;
        const bool mark = kind == 'x'   ? (dx == dy || dx == -dy) && dx * dx <= 9
                          : kind == '-' ? dy == 2 && dx * dx <= 9
                                        : dx * dx + dy * dy <= 2;
        return mark ? 0xFFFFFFu : on ? 0xE06030u : 0x5070A0u;
    });
}

}  // namespace

const std::vector<uint32_t>& ColorChipCells() {
    // clang-format off
    static const std::vector<uint32_t> cells = {
        0xF4F2EC, 0x202020, 0x3050A0, 0xA03030, 0x308040, 0x806020, 0x7070C0, 0xC0C0C0,
        0xE8E0D0, 0x404858, 0x905090, 0x209090, 0x6080B0, 0xB0A070, 0x50A0D0, 0xF0D060,
    };
    // clang-format on
    return cells;
}

std::vector<uint32_t> PaintPixels(int width, int height, const std::function<uint32_t(int x, int y)>& shade) {
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(shade(x, y));
    return pixels;
}

std::vector<std::pair<std::string, std::string>> TitleBarAndChipPictures(
    uint32_t top, uint32_t bottom, const std::vector<uint32_t>& chipCells) {
    const std::string basic = "basic_interface\\";
    return {
        {basic + "titlebar_left.bmp", Band(12, 17, top, bottom, true, false)},
        {basic + "titlebar_mid.bmp", Band(8, 17, top, bottom, false, false)},
        {basic + "titlebar_right.bmp", Band(12, 17, top, bottom, false, true)},
        {"colorchip.bmp", Picture(kChipColumns * kChipCell, kChipRows * kChipCell,
                                  [&chipCells](int x, int y) {
                                      return chipCells[size_t(y / kChipCell * kChipColumns + x / kChipCell)];
                                  })},
    };
}

std::vector<std::pair<std::string, std::string>> InterfacePictureFiles() {
    const std::string ui = "texture\\유저인터페이스\\", basic = ui + "basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        // A whole grid cell: the windows draw it a cell apart and nothing under it, so a smaller
        // picture leaves gaps that show the scene through the window.
        {basic + "itemwin_mid.bmp", Band(32, 32, 0xE8E4D8, 0xC8C0A8, true, true)},
        {basic + "new_item.bmp", Picture(10, 10, [](int x, int y) { return x + y < 10 ? 0xFF3030u : kKey; })},
    };
    for (auto& [name, bytes] : TitleBarAndChipPictures(0xB8C8E8, 0x6880B8, ColorChipCells()))
        files.push_back({ui + name, std::move(bytes)});
    const char* variants[] = {"", "1", "2"};
    const uint32_t tops[] = {0xD8DCE8, 0xD0E0D0, 0xE0D8C8};
    for (int v = 0; v < 3; ++v)
        for (const char* part : {"left", "mid", "right"})
            files.push_back(
                {basic + "btnbar_" + part + variants[v] + ".bmp",
                 Band(part[0] == 'm' ? 8 : 12, 21, tops[v], 0x98A0B0, part[0] == 'l', part[0] == 'r')});
    for (const char kind : {'b', 'x', '-'}) {
        const std::string name = basic + (kind == 'b' ? "sys_base" : kind == 'x' ? "sys_close" : "sys_mini");
        files.push_back({name + "_off.bmp", SysButton(kind, false)});
        files.push_back({name + "_on.bmp", SysButton(kind, true)});
    }
    // The tile box: corners rounded on the key colour, edges one dark line.
    for (const char* part : {"lu", "ru", "ld", "rd", "mu", "md", "lm", "rm"}) {
        const bool left = part[0] == 'l', right = part[0] == 'r', up = part[1] == 'u', down = part[1] == 'd';
        files.push_back({ui + "sysbox_" + part + ".bmp", Picture(14, 14, [=](int x, int y) {
                             const int ex = left ? x : right ? 13 - x : 7, ey = up ? y : down ? 13 - y : 7;
                             if ((left || right) && (up || down) && ex + ey < 3) return kKey;
                             return ex == 0 || ey == 0 ? 0x505868u : 0xF4F2ECu;
                         })});
    }
    return files;
}
