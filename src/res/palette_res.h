// CPaletteRes: one 256-colour palette (".pal") that recolours the palette images of sprites.
#pragma once
#include <cstddef>
#include <cstdint>

#include "res/res.h"

class CPaletteRes : public CRes {
public:
    CRes* Clone() override { return new CPaletteRes; }
    bool Load(const char* path) override;
    // Load's work on a file's bytes already in memory: the first 1024 of them, 4 per entry.
    bool Decode(const uint8_t* bytes, size_t size);

    // In the same form as a sprite's own palette (ConvertPalette), so either can be drawn with.
    uint32_t m_pal[256] = {};
};

// 256 palette entries (red, green, blue, unused bytes) to ARGB 1555 pixels in the low halves of out.
void ConvertPalette(uint32_t* out, const uint8_t* palette);
