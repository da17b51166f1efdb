// Writer of ".ebm" guild emblem files.
#pragma once
#include <string>
#include <string_view>

// The file of an emblem: the bytes (a BMP file) as zlib's compress writes them.
std::string WriteEmblem(std::string_view bmp);
