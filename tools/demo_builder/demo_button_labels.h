// Button pictures that carry their word, drawn with the client's own font renderer.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A plate (as Plate) with the ASCII label centred on it in white over a dark shadow, as a 24-bit picture.
std::string LabelledPlate(int width, int height, uint32_t fill, std::string_view label);
