// Button pictures that carry their word, drawn with the client's own font renderer.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// A plate (as Plate) with the ASCII label centred on it in white over a dark shadow, as a 24-bit picture.
std::string LabelledPlate(int width, int height, uint32_t fill, std::string_view label);

// An ASCII text at a place on a plate, in a colour (0x00RRGGBB), drawn at height 12.
struct PlateText {
    std::string_view text;
    int x, y;
    uint32_t colour;
};
// A plate (as Plate) carrying its texts in the regular weight, as a window's background carries its
// labels.
std::string PlateWithTexts(int width, int height, uint32_t fill, std::initializer_list<PlateText> texts);
