// The interface's common window pictures (title bar, button bars, tile boxes, system buttons, item
// frames, the colour chip), drawn from simple patterns for fixtures and the demo data.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// width x height pixels, top row first, each the shader's value at its place.
std::vector<uint32_t> PaintPixels(int width, int height, const std::function<uint32_t(int x, int y)>& shade);
// Each picture's name below the data folder ("texture\\...") and its BMP bytes.
std::vector<std::pair<std::string, std::string>> InterfacePictureFiles();
// The colour chip's cell colours (0x00RRGGBB), row by row: 8 cells of 4 x 4 pixels in each of 2 rows.
const std::vector<uint32_t>& ColorChipCells();
// The title bar's three pictures, shaded from top to bottom colour, and a colour chip of these cells,
// by their names below the interface folder ("basic_interface\\titlebar_mid.bmp", "colorchip.bmp"), as a
// skin holds them.
std::vector<std::pair<std::string, std::string>> TitleBarAndChipPictures(
    uint32_t top, uint32_t bottom, const std::vector<uint32_t>& chipCells);
