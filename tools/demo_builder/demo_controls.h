// The demo data's control pictures: plain buttons, labelled OK and cancel buttons in their three states,
// radio buttons and the tab strips of the four styles.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoControlFiles();

// A plate with a one-pixel darker frame: its 0x00RRGGBB pixels, top row first, and as a 24-bit picture.
std::vector<uint32_t> PlatePixels(int width, int height, uint32_t fill);
std::string Plate(int width, int height, uint32_t fill);
// A button's picture base name, plate colour and label.
struct DemoButton {
    const char* name;
    uint32_t fill;
    const char* label;
};
// base + ".bmp", "_a.bmp" and "_b.bmp": the button's plate with its label, lighter when hovered,
// darker when pressed.
void AddButtonPlates(std::vector<std::pair<std::string, std::string>>& files, const std::string& base,
                     int width, int height, uint32_t fill, std::string_view label);
