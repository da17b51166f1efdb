// The demo data's control pictures: plain buttons, OK and cancel buttons in their three states,
// radio buttons and the tab strips of the four styles.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Files by their names in the data archive.
std::vector<std::pair<std::string, std::string>> DemoControlFiles();

// A plate with a one-pixel darker frame, as a 24-bit picture.
std::string Plate(int width, int height, uint32_t fill);
// base + ".bmp", "_a.bmp" and "_b.bmp": the button's plate, lighter when hovered, darker when pressed.
void AddButtonPlates(std::vector<std::pair<std::string, std::string>>& files, const std::string& base,
                     int width, int height, uint32_t fill);
