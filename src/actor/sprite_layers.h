// The clip loop every sprite body draws with: each clip of a motion that has an image is projected,
// grown into the pick rectangle and handed to the caller's own drawing.
#pragma once
#include <cstdint>

#include "actor/render_object.h"
#include "res/action_res.h"
#include "res/sprite_res.h"

// What one projected clip hands the caller's drawing.
struct SpriteLayer {
    const CSprClip& clip;
    const SprImage* image;
    SpriteQuad& quad;
    const ScreenRect& rect;
    float bottomDepth, topDepth;
    uint32_t colour;
};

// The depth index of a clip is its place in the motion, skipped clips counted; the pick rectangle
// grows only when given. True when a clip was drawn.
template <typename Draw>
bool DrawSpriteLayers(CRenderObject& object, const CMotion& motion, const CSprRes& spr, float size,
                      const BodyProjection& at, float ex, float ey, PickRect* pick, Draw&& draw) {
    bool drawn = false;
    int32_t index = 0;
    for (const CSprClip& clip : motion.m_sprClips) {
        const int32_t depthIndex = index++;
        if (clip.sprIndex == -1) continue;
        const SprImage* image = spr.GetImage(clip.sprType, clip.sprIndex);
        if (!image) continue;
        SpriteQuad quad;
        ScreenRect rect;
        float bottomDepth = 0, topDepth = 0;
        uint32_t colour = 0;
        if (!object.RenderSprite(depthIndex, depthIndex, size, clip, at.ax, at.ay, at.viewPos, at.xo,
                                 bottomDepth, topDepth, image, quad, rect, colour, ex, ey, false))
            continue;
        drawn = true;
        quad.image = image;
        if (pick) GrowPickRect(*pick, quad);
        draw(SpriteLayer{clip, image, quad, rect, bottomDepth, topDepth, colour});
    }
    return drawn;
}
