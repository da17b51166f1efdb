// Writer of palette files: 256 entries of red, green, blue and an unused byte (also a sprite's tail).
#pragma once
#include <array>
#include <cstdint>
#include <string>

using PaletteBytes = std::array<uint8_t, 1024>;

void SetPaletteEntry(PaletteBytes& palette, int index, uint8_t red, uint8_t green, uint8_t blue);
// Entry 0 magenta (the key colour), the others a spread of colours that tells indices apart.
PaletteBytes SamplePalette();
std::string WritePalette(const PaletteBytes& palette);
