// Scroll bar, combo and list pictures drawn from shaded plates, the arrows marked by a triangle.
#include "demo_list_controls.h"

#include <cstdint>
#include <cstdlib>

#include "writers/bmp_writer.h"

namespace {

// Draws the small pieces of scroll bars, drop buttons and box corners pixel by pixel and returns
// them with their archive names. ListPlate makes the framed rectangles, with or without an arrow,
// and ListCorner makes the 4 x 4 rounded corners. Both fill a pixel list row by row and pass it to
// WriteBmp24, and DemoListControlFiles collects the results.
constexpr char kListFolder[] = "data\\texture\\유저인터페이스\\";
constexpr uint32_t kListKey = 0xFF00FF;

// A framed plate; a non-zero arrow (1 up, 2 down, 3 left, 4 right) draws a dark triangle on it.
std::string ListPlate(int width, int height, uint32_t fill, int arrow = 0) {
    const uint32_t frame = (fill >> 1) & 0x7F7F7F;
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Along the arrow's axis from its tip, and across from the middle.
            const bool vertical = arrow == 1 || arrow == 2;
            // The tip lies three pixels in from the side the arrow points to: for a 13-high plate,
            // up starts at y = 3 and down at y = 9. With arrow 0 the last branch is still
            // computed, but mark ignores it.
            const int along = arrow == 1   ? y - 3
                              : arrow == 2 ? height - 4 - y
                              : arrow == 3 ? x - 3
                                           : width - 4 - x;
            // Distances are doubled so that an even size, whose middle falls between two pixels,
            // still works in whole numbers: at width 10, columns 4 and 5 both give 1.
            const int across = std::abs(vertical ? 2 * x - (width - 1) : 2 * y - (height - 1));
            // Five rows widen from the tip: 1, 3, 5, 7 and 9 pixels at width 13. At width 10 the
            // tip row stays empty and the others are 2, 4, 6 and 8 wide.
            const bool mark = arrow != 0 && along >= 0 && along <= 4 && across <= 2 * along;
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            // The mark is tested before the edge, so on the 9 x 9 plates the triangle's widest row
            // runs over the frame at both sides.
            pixels.push_back(mark ? 0x303030 : edge ? frame : fill);
        }
    }
    return WriteBmp24(width, height, pixels);
}

// A corner piece: the key colour outside a quarter circle of the given corner (0 lu, 1 ru, 2 ld, 3 rd).
std::string ListCorner(int corner, uint32_t fill) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Distances run from the piece's inner corner toward the rounded one; even corners are
            // on the left, and those below 2 are at the top.
            const int dx = corner % 2 == 0 ? 3 - x : x, dy = corner < 2 ? 3 - y : y;
            // The limit of 10 cuts off three pixels: the outermost (9 + 9 = 18) and its two
            // neighbours (9 + 4 = 13). A pixel at 9 + 1 = 10 is kept.
            pixels.push_back(dx * dx + dy * dy > 10 ? kListKey : fill);
        }
    }
    return WriteBmp24(4, 4, pixels);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoListControlFiles() {
    const std::string folder = kListFolder, basic = folder + "basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {folder + "scroll0up.bmp", ListPlate(13, 13, 0xC8C8D0, 1)},
        {folder + "scroll0mid.bmp", ListPlate(13, 13, 0xE0E0E8)},
        {folder + "scroll0down.bmp", ListPlate(13, 13, 0xC8C8D0, 2)},
        {folder + "scroll0bar_up.bmp", ListPlate(13, 4, 0x9098B0)},
        {folder + "scroll0bar_mid.bmp", ListPlate(13, 4, 0xA0A8C0)},
        {folder + "scroll0bar_down.bmp", ListPlate(13, 4, 0x9098B0)},
        {folder + "scroll1left.bmp", ListPlate(13, 13, 0xC8C8D0, 3)},
        {folder + "scroll1mid.bmp", ListPlate(13, 13, 0xE0E0E8)},
        {folder + "scroll1right.bmp", ListPlate(13, 13, 0xC8C8D0, 4)},
        {folder + "scroll1bar_left.bmp", ListPlate(4, 13, 0x9098B0)},
        {folder + "scroll1bar_mid.bmp", ListPlate(4, 13, 0xA0A8C0)},
        {folder + "scroll1bar_right.bmp", ListPlate(4, 13, 0x9098B0)},
        {basic + "dialscr_up.bmp", ListPlate(10, 10, 0x707880, 1)},
        {basic + "dialscr_down.bmp", ListPlate(10, 10, 0x707880, 2)},
        {basic + "dialscr_up1.bmp", ListPlate(9, 9, 0xD8D8D8, 1)},
        {basic + "dialscr_down1.bmp", ListPlate(9, 9, 0xD8D8D8, 2)},
        {basic + "scrollbar.bmp", ListPlate(60, 6, 0xB8C0C8)},
        {basic + "scroll_bar.bmp", ListPlate(12, 6, 0x6070A0)},
        {basic + "txtbox_btn_a.bmp", ListPlate(15, 18, 0xC0C8D8, 2)},
        {basic + "txtbox_btn_b.bmp", ListPlate(15, 18, 0xD8E0F0, 2)},
        {basic + "txtbox_btn_c.bmp", ListPlate(15, 18, 0x98A0B8, 2)},
    };
    // The order must follow ListCorner's numbering, since the array index is passed to it as the
    // corner.
    const char* corners[] = {"sysboxs_lu.bmp", "sysboxs_ru.bmp", "sysboxs_ld.bmp", "sysboxs_rd.bmp"};
    for (int corner = 0; corner < 4; ++corner)
        files.push_back({basic + corners[corner], ListCorner(corner, 0x505868)});
    return files;
}
