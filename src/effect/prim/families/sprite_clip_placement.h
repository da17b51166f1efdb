// Where the clips of a sprite primitive's current motion fall on the screen at a point: the
// rectangle, the mirror swap and the cull that every sprite-drawing family shares.
#pragma once
#include <cstdint>

#include "actor/render_object.h"
#include "effect/prim/effect_prim.h"
#include "res/action_res.h"

struct SpriteClipFrame;

// One clip placed on the screen: the quad's edges (left and right swapped for a mirrored clip), its
// image and angle; its colour and depths are the caller's.
struct PlacedSpriteClip {
    SpriteQuad quad;
    const CSprClip* clip = nullptr;
    float w = 0;        // the point's view depth
    float screenY = 0;  // the point's screen row
};

// The point projected and the motion to draw there; null motion when nothing can be drawn.
struct SpriteClipFrame {
    const CMotion* motion = nullptr;
    const CSprRes* spr = nullptr;
    float screenX = 0, screenY = 0, w = 0, pixels = 0;
    float screenW = 0, screenH = 0;
};

SpriteClipFrame ProjectSpritePoint(const CEffectPrim& prim, const Matrix& view, const Vector3d& point,
                                   float scale);
// false for a clip whose image is missing or that lies wholly off the screen.
bool PlaceSpriteClip(const CEffectPrim& prim, const SpriteClipFrame& frame, const CSprClip& clip,
                     PlacedSpriteClip& out);
// The rhw of a screen row of the placed clip: standing sprites lean back as they rise.
float SpriteEdgeRhw(const PlacedSpriteClip& placed, float edgeY, float bias);
// Both depths of the quad from the placed (unmoved) top and bottom.
void SetSpriteDepths(SpriteQuad& quad, const PlacedSpriteClip& placed, float bias);
// The quad grown by pixels on every side.
SpriteQuad WidenedSpriteQuad(SpriteQuad quad, float pixels);
// The clip's own colour as ARGB.
uint32_t SpriteClipArgb(const CSprClip& clip);

// emit(placed) for each clip of the current motion at point that passes the cull.
template <class Emit>
void ForEachSpriteClip(const CEffectPrim& prim, const Matrix& view, const Vector3d& point, float scale,
                       Emit&& emit) {
    const SpriteClipFrame frame = ProjectSpritePoint(prim, view, point, scale);
    if (!frame.motion) return;
    PlacedSpriteClip placed;
    for (const CSprClip& clip : frame.motion->m_sprClips)
        if (PlaceSpriteClip(prim, frame, clip, placed)) emit(placed);
}
