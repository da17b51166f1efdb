// Gauge bitmaps in red and blue, the shop and chat-room icons, the title's pointer, the battlefield
// marker and the empty item and skill slots, each a flat shape on the key colour.
#include "demo_marker_pictures.h"

#include <cstdint>
#include <cstdlib>
#include <functional>

#include "writers/bmp_writer.h"

namespace {

constexpr char kMarkerFolder[] = "data\\texture\\유저인터페이스\\";
constexpr uint32_t kMarkerKey = 0xFF00FF;

std::string MarkerPicture(int width, int height, const std::function<uint32_t(int x, int y)>& shade) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(shade(x, y));
    return WriteBmp24(width, height, pixels);
}

// A gauge piece 11 high: a dark rim above and below, the colour between, rounded at an end cap.
std::string GaugePiece(int width, uint32_t colour, int cap) {
    return MarkerPicture(width, 11, [=](int x, int y) {
        const int fromEnd = cap < 0 ? x : cap > 0 ? width - 1 - x : 4;
        if (fromEnd + std::min(y, 10 - y) < 2) return kMarkerKey;
        return y == 0 || y == 10 ? (colour >> 1) & 0x7F7F7Fu : colour;
    });
}

// A square icon: a framed plate with a mark drawn by the predicate.
std::string Icon(int size, uint32_t plate, uint32_t mark, const std::function<bool(int x, int y)>& isMark) {
    return MarkerPicture(size, size, [=](int x, int y) {
        if (x == 0 || y == 0 || x == size - 1 || y == size - 1) return (plate >> 1) & 0x7F7F7Fu;
        return isMark(x, y) ? mark : plate;
    });
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoMarkerPictureFiles() {
    const std::string folder = kMarkerFolder, basic = folder + "basic_interface\\";
    std::vector<std::pair<std::string, std::string>> files = {
        {basic + "gze_bg1.bmp",
         MarkerPicture(120, 11, [](int, int y) { return y == 0 || y == 10 ? 0x303030u : 0x707070u; })},
        {folder + "shop.bmp",
         Icon(24, 0xF0C040, 0x805000, [](int x, int y) { return y > 8 && y < 18 && x > 5 && x < 18; })},
        {folder + "buyingshop.bmp",
         Icon(24, 0x60B0F0, 0x004080, [](int x, int y) { return std::abs(x - 12) + std::abs(y - 12) < 7; })},
        {folder + "chat_open.bmp",
         Icon(24, 0x90E090, 0x206020, [](int x, int y) { return y > 7 && y < 15 && x > 4 && x < 20; })},
        {folder + "chat_close.bmp",
         Icon(24, 0xE09090, 0x602020, [](int x, int y) { return x == y || x == 23 - y; })},
        {folder + "sysbox_arr_l.bmp",
         MarkerPicture(
             12, 6,
             [](int x, int y) { return std::abs(2 * x - 11) <= 2 * (5 - y) ? 0x505868u : kMarkerKey; })},
        {folder + "전장적표시.bmp",
         MarkerPicture(
             24, 24,
             [](int x, int y) { return std::abs(x - 12) + std::abs(y - 12) < 11 ? 0x2020D0u : kMarkerKey; })},
        {folder + "ExMacro\\no_item.bmp",
         Icon(36, 0xB0A8A0, 0x787068, [](int x, int y) { return x == y || x == 35 - y; })},
        {basic + "no_skill.bmp", Icon(24, 0xA8B0B8, 0x687078, [](int x, int y) { return x == y; })},
    };
    for (const auto& [word, colour] : {std::pair{"red", 0xE03030u}, std::pair{"blue", 0x3060E0u}}) {
        const std::string stem = basic + "gze" + word;
        files.push_back({stem + "_left.bmp", GaugePiece(4, colour, -1)});
        files.push_back({stem + "_mid.bmp", GaugePiece(1, colour, 0)});
        files.push_back({stem + "_right.bmp", GaugePiece(4, colour, 1)});
    }
    return files;
}
