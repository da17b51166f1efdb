// Glowing sprite copies: a sprite with a glowing rim, and three drifting echoes with green rims.
#include <algorithm>

#include "effect/framework/effect_math.h"
#include "effect/prim/families/sprite_clip_placement.h"
#include "effect/prim/prim_rows.h"
#include "math/trig_tables.h"
#include "res/sprite_res.h"

namespace {

// Redraws the sprite clips of a primitive's elements with a widened additive rim, either once in
// place or three times at wandering offsets. The steps set the fade and the offsets, then hand
// over to AlphaStep, ShiftTrail and FrameStep, whose result they return. The fade lives in
// m_alpha, which belongs to the primitive and not to a layer, so each stepped layer pushes the
// same value. The draws only read that alpha, the layer's bytes and the offsets in its corners.
constexpr uint32_t kGlowAdditive = 5, kGlowNormal = 257;
constexpr float kGlowBias = 0.0001f, kGlowRimBias = 0.0002f;

bool GlowLayerStepped(const PrimLayer& layer) { return layer.state == 1; }
// Looser than the stepping test: a layer in state 2 is drawn but stands still, and 255 reads as -1
// and is not drawn.
bool GlowLayerDrawn(const PrimLayer& layer) { return int8_t(layer.state) > 0; }

// One wander angle toward its target by 2 degrees; a target passed is replaced by a random one.
void EchoWanderAngle(float& angle, float& target) {
    // Compares plain numbers and not the shorter way round: from 350 a target of 10 is reached by
    // going down 340 degrees.
    if (angle >= target) {
        angle -= 2;
        // Tested before the wrap: angle 1 with target 0 becomes -1 and counts as passed. Wrapped
        // to 359 first, it would miss the target and go round again.
        if (angle <= target) target = float(EffectRand() % 360);
        if (angle < 0) angle += 360;
    } else {
        angle += 2;
        if (angle >= target) target = float(EffectRand() % 360);
        if (angle >= 360) angle -= 360;
    }
}

void DriftEchoes(PrimLayer& layer) {
    // Angle k wanders toward the target six values on.
    for (int k = 0; k < 6; ++k) EchoWanderAngle(layer.values[k], layer.values[k + 6]);
    // The radius serves as a speed here, the most an offset can move along one axis in a step. The
    // offsets add up from step to step.
    const float v = layer.radius;
    const auto cosOf = [&](int k) { return v * CosDeg(int(layer.values[k])); };
    const auto sinOf = [&](int k) { return v * SinDeg(int(layer.values[k])); };
    layer.corners[2].x += cosOf(0);
    layer.corners[2].y += sinOf(1);
    layer.corners[0].x -= cosOf(2);
    layer.corners[0].y += sinOf(3);
    layer.corners[3].x -= cosOf(4);
    layer.corners[3].y -= sinOf(5);
}

// Takes the quad by value, so the placed clip's own quad stays unmoved for the next copy. The z of
// the offset is not used.
SpriteQuad GlowMoved(SpriteQuad quad, const Vector3d& by) {
    quad.x0 += by.x;
    quad.x1 += by.x;
    quad.top += by.y;
    quad.bottom += by.y;
    return quad;
}

// Drops the clip's own alpha byte so that the caller can put the copy's alpha there.
uint32_t GlowRgb(const CSprClip& clip) { return SpriteClipArgb(clip) & 0xFFFFFFu; }

bool StepSpriteGlow(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (!GlowLayerStepped(layer)) continue;
        const int32_t n = ++layer.counter;
        // By this rule alone alpha climbs from 0 to 150 in 30 steps. With a duration of 200 the
        // fall starts at count 151; with one below 100 the rise still runs to count 49 before any
        // fall.
        if (n < 50)
            p.m_alpha = std::min(p.m_alpha + 5, 150.0f);
        else if (n > p.m_duration - 50)
            p.m_alpha = std::max(p.m_alpha - 5, 0.0f);
    }
    // Outside the loop, so these run once a step however many layers are live.
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}

bool StepSpriteEchoes(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (!GlowLayerStepped(layer)) continue;
        const int32_t n = ++layer.counter;
        // Flag 2 rises by 3 a step, which gives 87 at count 29 from 0 with one layer; other flags
        // stop at 10.
        if (n < 30)
            p.m_alpha = layer.flag() == 2 ? std::min(p.m_alpha + 3, 100.0f) : std::min(p.m_alpha + 1, 10.0f);
        else if (n > p.m_duration - 30)
            p.m_alpha = std::max(p.m_alpha - 3, 0.0f);
        DriftEchoes(layer);
    }
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}

void DrawSpriteGlow(CEffectPrim& prim, const Matrix& view) {
    if (prim.m_alpha <= 0) return;
    const uint32_t* palette = prim.GetSpr() ? prim.GetSpr()->m_pal : nullptr;
    // The fraction is cut off before the shift: 150.7 becomes 150, or 0x96 in the top byte.
    const uint32_t alpha = uint32_t(int32_t(prim.m_alpha)) << 24;
    for (const PrimLayer& layer : prim.m_layers) {
        if (!GlowLayerDrawn(layer)) continue;
        const uint32_t spriteFlags = layer.bytes[2] == 1 ? kGlowAdditive : kGlowNormal;
        for (int i = 0; i < prim.ElementCount(); ++i) {
            ForEachSpriteClip(prim, view, prim.m_elements[i].pos, prim.m_elements[i].scale,
                              [&](const PlacedSpriteClip& p) {
                                  // Local copies, because ApplyOwnerTint writes through the
                                  // pointers it is given.
                                  uint8_t r = p.clip->r, g = p.clip->g, b = p.clip->b;
                                  prim.ApplyOwnerTint(&r, &g, &b);
                                  SpriteQuad sprite = p.quad;
                                  SetSpriteDepths(sprite, p, 0);
                                  sprite.color = alpha | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
                                  prim.DrawSpriteClip(sprite, palette, spriteFlags, 0, 0);
                                  // Built from the placed quad and given its own depth bias, so it
                                  // does not share the sprite's depth where the two overlap.
                                  SpriteQuad rim = WidenedSpriteQuad(p.quad, 1);
                                  SetSpriteDepths(rim, p, kGlowBias);
                                  rim.color = sprite.color;
                                  prim.DrawSpriteClip(rim, palette, kGlowAdditive, 0, 0);
                              });
        }
    }
}

void DrawTripleSprite(CEffectPrim& prim, const Matrix& view) {
    if (prim.m_alpha <= 0) return;
    const uint32_t* palette = prim.GetSpr() ? prim.GetSpr()->m_pal : nullptr;
    const auto a = uint32_t(int32_t(prim.m_alpha));
    for (const PrimLayer& layer : prim.m_layers) {
        if (!GlowLayerDrawn(layer)) continue;
        const uint32_t rimRgb = layer.bytes[0] == 2 ? 0x0AFF0Au : 0x64FF64u;
        // The offsets are references into the layer, so the order in this list alone decides which
        // corner drives which echo. The second sprite has half the alpha, but its rim keeps the
        // full one.
        const struct {
            const Vector3d& offset;
            uint32_t alpha;
        } copies[] = {{layer.corners[2], a}, {layer.corners[0], a / 2}, {layer.corners[3], a}};
        for (int i = 0; i < prim.ElementCount(); ++i) {
            ForEachSpriteClip(prim, view, prim.m_elements[i].pos, prim.m_elements[i].scale,
                              [&](const PlacedSpriteClip& p) {
                                  for (const auto& copy : copies) {
                                      SpriteQuad sprite = GlowMoved(p.quad, copy.offset);
                                      SetSpriteDepths(sprite, p, kGlowBias);
                                      sprite.color = (copy.alpha & 0xFF) << 24 | GlowRgb(*p.clip);
                                      prim.DrawSpriteClip(sprite, palette, kGlowNormal, 0, 0);
                                      SpriteQuad rim = WidenedSpriteQuad(GlowMoved(p.quad, copy.offset), 2);
                                      SetSpriteDepths(rim, p, kGlowRimBias);
                                      rim.color = (a & 0xFF) << 24 | rimRgb;
                                      prim.DrawSpriteClip(rim, palette, kGlowAdditive, 0, 0);
                                  }
                              });
        }
    }
}

}  // namespace

std::span<const PrimRow> GlowingSpriteCopiesRows() {
    static constexpr PrimRow kRows[] = {
        {152, StepSpriteEchoes, DrawTripleSprite},
        {153, StepSpriteGlow, DrawSpriteGlow},
    };
    return kRows;
}
