// Writer of sprite files, every version the client reads (0x100, 0x101, 0x200, 0x201).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/palette_writer.h"

struct SpriteIndexedImage {
    uint16_t width = 0, height = 0;
    std::vector<uint8_t> pixels;  // colour indices, top row first; 0 is transparent
};

struct SpriteRgbaImage {
    uint16_t width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, top row first
};

struct SpriteFile {
    uint16_t version = 0x201;
    std::vector<SpriteIndexedImage> indexed;
    std::vector<SpriteRgbaImage> rgba;  // written from 0x200 on
    PaletteBytes palette{};             // written from 0x101 on
};

// Empty when an image cannot be written in the version (an encoded image of 65536 bytes or more).
std::string WriteSprite(const SpriteFile& sprite);
