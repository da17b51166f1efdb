// The screen rectangle, mirror and cull of a sprite primitive's clips.
#include "effect/prim/families/sprite_clip_placement.h"

#include "effect/framework/effect_values.h"
#include "render/scene_renderer.h"
#include "res/sprite_res.h"

// Projects a world point once, then places the clips of a motion around it as screen rectangles.
// ProjectSpritePoint leaves the motion null when the renderer, action or sprite is missing, and a
// caller must test for that before PlaceSpriteClip, which uses the sprite unchecked. Depths are
// worked out afterwards from the placed record, so a quad can be widened first without changing
// them.
SpriteClipFrame ProjectSpritePoint(const CEffectPrim& prim, const Matrix& view, const Vector3d& point,
                                   float scale) {
    SpriteClipFrame frame;
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    const CActRes* act = prim.GetAct();
    frame.spr = prim.GetSpr();
    // Both resources are needed: a launcher whose ".act" or ".spr" failed to load draws nothing.
    if (!renderer || !act || !frame.spr) return frame;
    const float* m = view.m;
    // The third matrix column, with m[11] as its translation, gives the depth that SpriteEdgeRhw
    // later divides by.
    frame.w = point.x * m[2] + point.y * m[5] + point.z * m[8] + m[11];
    float rhw = 0;
    renderer->ProjectVertex(point, view, frame.screenX, frame.screenY, rhw);
    frame.pixels = renderer->ScaleToScreen(rhw) * scale;
    frame.screenW = float(renderer->GetWidth());
    frame.screenH = float(renderer->GetHeight());
    frame.motion = &act->GetMotion(prim.m_curAction, prim.m_curMotion);
    return frame;
}

bool PlaceSpriteClip(const CEffectPrim& prim, const SpriteClipFrame& frame, const CSprClip& clip,
                     PlacedSpriteClip& out) {
    const SprImage* image = frame.spr->GetImage(clip.sprType, clip.sprIndex);
    if (!image) return false;
    // A half-width flag of 1 doubles the stored width: 32 pixels count as 64 before zoom.
    const float fullW = float(image->width) * float(image->isHalfW + 1);
    const float fullH = float(image->height) * float(image->isHalfH + 1);
    const float s = frame.pixels;
    const float top = frame.screenY + s * float(clip.y) * clip.zoomY;
    // Zoom scales offset and size together: with scale 2, zoom 1, y -10 and height 30, the clip
    // runs from 20 above the point to 40 below.
    const float bottom = frame.screenY + s * clip.zoomY * (float(clip.y) + fullH);
    const float xa = frame.screenX + s * float(clip.x) * clip.zoomX;
    const float xb = frame.screenX + s * clip.zoomX * (float(clip.x) + fullW);
    if (!(top < frame.screenH && bottom > 0 && xa < frame.screenW && xb > 0)) return false;
    const bool mirrored = clip.mirror & 1;
    out.quad = SpriteQuad{};
    out.quad.top = top;
    out.quad.bottom = bottom;
    // The swap comes after the cull, which needs the left and right edges in order.
    out.quad.x0 = mirrored ? xb : xa;
    out.quad.x1 = mirrored ? xa : xb;
    out.quad.angle = float(clip.angle) + prim.m_angleZ;
    out.quad.image = image;
    out.clip = &clip;
    out.w = frame.w;
    out.screenY = frame.screenY;
    return true;
}

float SpriteEdgeRhw(const PlacedSpriteClip& placed, float edgeY, float bias) {
    // At the point's own row this is 1 / w + bias; a positive bias brings the edge nearer at any
    // depth.
    return 1 / (placed.w + g_spriteDepthSlope * (edgeY - placed.screenY)) + bias;
}

void SetSpriteDepths(SpriteQuad& quad, const PlacedSpriteClip& placed, float bias) {
    quad.bottomDepth = SpriteEdgeRhw(placed, placed.quad.bottom, bias);
    quad.topDepth = SpriteEdgeRhw(placed, placed.quad.top, bias);
}

SpriteQuad WidenedSpriteQuad(SpriteQuad quad, float pixels) {
    quad.top -= pixels;
    quad.x0 -= pixels;
    quad.bottom += pixels;
    quad.x1 += pixels;
    return quad;
}

uint32_t SpriteClipArgb(const CSprClip& clip) {
    return uint32_t(clip.a) << 24 | uint32_t(clip.r) << 16 | uint32_t(clip.g) << 8 | clip.b;
}
