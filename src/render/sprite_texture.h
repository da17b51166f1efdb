// The texture that draws one sprite image, with the image's texture rectangle in it.
#pragma once
#include <cstdint>

class CSprRes;
class CTexture;
struct SprImage;

struct SpriteTexRect {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// Palette images (type 0) come from the renderer's texture pages with the sprite's palette; RGBA images
// (type 1) from their own texture. Null when there is none.
CTexture* GetSpriteImageTexture(const CSprRes& spr, const SprImage& image, int type, SpriteTexRect& out);
