// Plain pictures drawn from simple patterns, written by our BMP, TGA and JPEG writers.
#include "demo_pictures.h"

#include <cstdint>

#include "writers/bmp_writer.h"
#include "writers/jpg_writer.h"
#include "writers/login_backdrop_pictures.h"
#include "writers/tga_writer.h"
#include "writers/ui_pictures.h"

namespace {

// A framed plate with a band across it, on the magenta key so that only the plate shows.
std::string Logo(int width, int height) {
    // The order matters: the numbers pushed below are positions in this palette, with the magenta
    // key at 0.
    const std::vector<uint32_t> palette = {0xFF00FF, 0x202838, 0xC8B060, 0x6080C0};
    std::vector<uint8_t> indices;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // True in the 6 by 6 block at each of the four corners.
            const bool corner = (x < 6 || x >= width - 6) && (y < 6 || y >= height - 6);
            const bool frame = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
            // The band fills the middle third with diagonal stripes, five pixels on and three off.
            // At height 110 it covers rows 37 to 72.
            const bool band = y > height / 3 && y < height * 2 / 3 && (x + y) % 8 < 5;
            // The corner test comes first because corner pixels also pass the frame test and would
            // otherwise be painted as frame.
            indices.push_back(corner ? 0 : frame ? 2 : band ? 3 : 1);
        }
    }
    return WriteBmp8(width, height, indices, palette);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> DemoPictureFiles() {
    // Red grows downwards and green to the right. At 256 by 192 they peak at 135 and 93, so
    // neither overflows its byte.
    const auto dusk = [](int x, int y) {
        return uint32_t(40 + y / 2) << 16 | uint32_t(30 + x / 4) << 8 | 90u;
    };
    // Alpha alternates by row, and the colour changes at x = 100. The row term adds at most 14 to
    // blue at height 115, which cannot carry into green.
    const auto grade = [](int x, int y) {
        const uint32_t alpha = y % 2 ? 0xC0u : 0xE0u;
        return alpha << 24 | ((x < 100 ? 0x30A040u : 0xE0C020u) + uint32_t(y / 8));
    };
    std::vector<std::pair<std::string, std::string>> files = {
        {"data\\texture\\qel_logo.bmp", Logo(180, 110)},
        {"data\\texture\\scr_logo.bmp", Logo(64, 24)},
        {"data\\texture\\유저인터페이스\\loading00.jpg", WriteJpg(256, 192, PaintPixels(256, 192, dusk), 90)},
        {"data\\texture\\유저인터페이스\\T_GameGrade.tga",
         WriteTga(203, 115, PaintPixels(203, 115, grade), 32, true)},
    };
    // These names come without the archive's root folder, so it is put in front here. The bytes
    // are moved out of the temporary list to avoid copying whole pictures.
    for (auto& [name, bytes] : InterfacePictureFiles()) files.push_back({"data\\" + name, std::move(bytes)});
    for (auto& [name, bytes] : LoginBackdropPictureFiles())
        files.push_back({"data\\" + name, std::move(bytes)});
    return files;
}
