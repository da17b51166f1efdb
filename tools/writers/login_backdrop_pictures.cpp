// The login backdrop's pictures: shaded tiles that show their grid place, striped tape, a lettered
// logo on a transparent surround and a framed rating plate.
#include "writers/login_backdrop_pictures.h"

#include <cstdint>
#include <cstdio>

#include "core/message_format.h"
#include "writers/bmp_writer.h"
#include "writers/tga_writer.h"
#include "writers/ui_pictures.h"

namespace {

std::string BackdropName(const char* format, int a, int b = 0) { return FormatCheckedMsg(format, {a, b}); }

}  // namespace

std::vector<std::pair<std::string, std::string>> LoginBackdropPictureFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    constexpr int kTile = 64;
    for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 4; ++k) {
            // A night sky that lightens toward the ground, each tile a little apart from its neighbours.
            const auto sky = [r, k](int x, int y) {
                const uint32_t depth = uint32_t((r - 1) * kTile + y) * 120 / (3 * kTile);
                const uint32_t edge = (x == 0 || y == 0) ? 12 : 0;
                return (20 + depth / 2 + edge) << 16 | (30 + depth + uint32_t(k) * 6) << 8 | (90 + depth);
            };
            files.push_back({BackdropName("texture\\유저인터페이스\\T_배경%d-%d.bmp", r, k),
                             WriteBmp24(kTile, kTile, PaintPixels(kTile, kTile, sky))});
        }
    for (int n = 1; n <= 4; ++n) {
        const auto tape = [n](int x, int y) {
            if (y < 2 || y >= 30) return 0xFF403020u;
            return (x + y + n * 8) % 16 < 8 ? 0xFFC8A050u : 0xFFB08838u;
        };
        files.push_back({BackdropName("texture\\유저인터페이스\\T_테입%d.tga", n),
                         WriteTga(64, 32, PaintPixels(64, 32, tape), 32, false)});
    }
    for (int n = 1; n <= 4; ++n) {
        // Each quarter of a plate with a band, on a transparent surround.
        const auto logo = [n](int x, int y) {
            const int px = x + (n % 2 == 0 ? 64 : 0), py = y + (n > 2 ? 64 : 0);
            const bool inside = px > 8 && px < 120 && py > 16 && py < 80;
            if (!inside) return 0x00000000u;
            const bool band = py > 40 && py < 56;
            return band ? 0xFFE0D080u : 0xFF283850u;
        };
        files.push_back({BackdropName("texture\\유저인터페이스\\T_R%d.tga", n),
                         WriteTga(64, 64, PaintPixels(64, 64, logo), 32, false)});
    }
    const auto rating = [](int x, int y) {
        const bool frame = x < 3 || y < 3 || x >= 61 || y >= 29;
        return frame ? 0xFFF0F0F0u : 0xFFB02020u;
    };
    files.push_back({"texture\\유저인터페이스\\T_해담성인.tga",
                     WriteTga(64, 32, PaintPixels(64, 32, rating), 32, false)});
    return files;
}
