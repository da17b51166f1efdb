// Screen-space drawing of the modes: textured rectangles and action/sprite frames on the screen list.
#pragma once
#include <cstdint>

class CActRes;
class CSprRes;
class CTexture;
namespace platform {
struct Rect;
}

// rect is left, top, right, bottom; angle in whole degrees (0 none); u and v over the texture's used image.
void DrawTexturedQuad(const platform::Rect& rect, int angle, float rhw, uint32_t color, CTexture* texture,
                      float uA, float vA, float uB, float vB);
// Every layer of the frame as one quad; answers the number of layers drawn.
int DrawActSprite(int x, int y, const CActRes* act, const CSprRes* spr, int action, int frame, float zoom,
                  float angle, uint32_t color);
