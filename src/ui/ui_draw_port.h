// UIDrawPort: the screen quads the windows queue beside their own drawing.
#pragma once
#include <cstdint>
#include <functional>

class CTexture;

struct UIDrawPort {
    // Queues one textured screen quad over (left, top, right, bottom) with the whole texture.
    std::function<void(int left, int top, int right, int bottom, float depth, uint32_t colour, CTexture*)>
        drawTexturedQuad;

    void DrawTexturedQuad(int left, int top, int right, int bottom, float depth, uint32_t colour,
                          CTexture* texture) const {
        if (drawTexturedQuad) drawTexturedQuad(left, top, right, bottom, depth, colour, texture);
    }
};

extern UIDrawPort& g_uiDraw;
