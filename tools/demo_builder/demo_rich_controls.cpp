// Image-menu bands, tree icons marked with a plus or a minus, and a round item icon.
#include "demo_rich_controls.h"

#include <cstdint>
#include <cstdio>
#include <functional>

#include "writers/bmp_writer.h"

namespace {

// Each picture is a function from pixel position to colour. RichPicture samples that function over
// the whole image and encodes the result as a bitmap, and DemoRichControlFiles pairs the bytes
// with their archive names.
constexpr char kRichFolder[] = "data\\texture\\유저인터페이스\\";
constexpr int kMenuWidth = 80, kMenuCell = 25, kMenuCells = 4;
constexpr int kTreeIcon = 11;

std::string RichPicture(int width, int height, const std::function<uint32_t(int, int)>& colourAt) {
    std::vector<uint32_t> pixels;
    // Rows go outermost, so pixels are stored row by row from y = 0.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(colourAt(x, y));
    return WriteBmp24(width, height, pixels);
}

// One cell of the menu: a band with a darker bar standing for its caption.
uint32_t MenuCellColour(int x, int y, uint32_t band) {
    if (y == 0 || y == kMenuCell - 1) return 0x808890;
    // The shift halves all three channels at once, and the mask drops any bit that slides into the
    // channel below: 0xD8E0E8 gives 0x6C7074.
    if (y >= 10 && y < 15 && x >= 10 && x < 50) return (band >> 1) & 0x7F7F7F;
    return band;
}

// A framed square with a plus (open = false) or a minus across its middle.
std::string TreeIcon(bool open) {
    return RichPicture(kTreeIcon, kTreeIcon, [open](int x, int y) -> uint32_t {
        const bool edge = x == 0 || y == 0 || x == kTreeIcon - 1 || y == kTreeIcon - 1;
        // Index 5 is the middle of 11 pixels, so both strokes are centred.
        const bool bar = y == 5 && x >= 3 && x <= 7;
        const bool stem = !open && x == 5 && y >= 3 && y <= 7;
        return edge ? 0x606870 : bar || stem ? 0x203040 : 0xF0F0F0;
    });
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoRichControlFiles() {
    const std::string basic = std::string(kRichFolder) + "basic_interface\\";
    const uint32_t bands[kMenuCells] = {0xD8E0E8, 0xE0D8E8, 0xE8E0D8, 0xD8E8E0};
    std::vector<std::pair<std::string, std::string>> files;
    files.push_back(
        {basic + "auction_menu.bmp", RichPicture(kMenuWidth, kMenuCell * kMenuCells, [&bands](int x, int y) {
             // Row 60 falls in cell 2 at its own row 10, where the caption bar starts.
             return MenuCellColour(x, y % kMenuCell, bands[y / kMenuCell]);
         })});
    for (int cell = 0; cell < kMenuCells; ++cell) {
        char name[32];
        std::snprintf(name, sizeof name, "auction_menu_%d.bmp", cell);
        files.push_back({basic + name, RichPicture(kMenuWidth, kMenuCell, [](int x, int y) {
                             return MenuCellColour(x, y, 0xF8D070);
                         })});
    }
    files.push_back({basic + "battle_option_b.bmp", TreeIcon(false)});
    files.push_back({basic + "wnd_mini_b.bmp", TreeIcon(true)});
    files.push_back({std::string(kRichFolder) + "item\\달빛열매.bmp", RichPicture(24, 24, [](int x, int y) {
                         // Doubled coordinates put the centre between pixels 11 and 12 without
                         // fractions; 400 is 20 squared, a radius of 10 pixels, so the disc spans
                         // columns 2 to 21.
                         const int dx = 2 * x - 23, dy = 2 * y - 23;
                         return dx * dx + dy * dy <= 400 ? 0xC83030u : 0xFF00FFu;
                     })});
    return files;
}
