// The render-flag effects of sprite objects: glow, outline and double copies, after-images, trail,
// jitter, scale, hop, squash, spin, hover and the flash copies.
#include <algorithm>
#include <cmath>

#include "actor/actor_seams.h"
#include "actor/camera_port.h"
#include "actor/render_flags.h"
#include "actor/render_object.h"
#include "math/trig_tables.h"
#include "res/action_res.h"

namespace {

// Effect offsets are in units of the camera's distance: 400 / distance pixels each.
float PixelsPer() {
    // No camera, or a distance of 0 or less, gives 0 and so no offset, instead of a division by
    // zero. At distance 200 a unit is 2 pixels.
    const CCameraPort* host = GetCameraPort();
    const float distance = host ? host->GetCameraDistance() : 0;
    return distance > 0 ? 400 / distance : 0;
}

float Sin(float degrees) { return std::sin(degrees * 3.14159265f / 180); }

}  // namespace

// Clamped before the shift, so an alpha of 300 becomes 255 and a negative one becomes 0 instead of
// wrapping round.
uint32_t WhiteWithAlpha(int32_t alpha) { return uint32_t(std::clamp(alpha, 0, 255)) << 24 | 0xFFFFFF; }

// A mirrored sprite has x0 to the right of x1, so the signs swap to keep the growth outward: with
// o = 2, edges 10 and 30 become 8 and 32, while 30 and 10 become 32 and 8.
SpriteQuad GrownQuad(const SpriteQuad& base, const ScreenRect& rect, float xOffset, float o) {
    SpriteQuad quad = base;
    const bool mirrored = rect.x0 > rect.x1;
    quad.x0 = float(rect.x0) + xOffset + (mirrored ? o : -o);
    quad.x1 = float(rect.x1) + xOffset + (mirrored ? -o : o);
    quad.top = float(rect.top) - o;
    quad.bottom = float(rect.bottom) + o;
    return quad;
}

// Extra copies are drawn at once, while jitter, tilt and colour are written into quad and the
// blend mode into flag for the caller's use. RenderTrail reads flag, so the blend mode is settled
// first.
void CRenderObject::RenderEffects(SpriteQuad& quad, const CSprClip& layer, const ScreenRect& rect,
                                  float xOffset, float bottomDepth, float topDepth, const uint32_t* palette,
                                  const SprImage* image, uint32_t& flag, uint32_t color) {
    if (ColorByte(color, 24) < 255) flag = kSpriteBlended;
    // Tested second, so additive drawing wins over plain blending for a translucent sprite.
    if (m_renderFlags & kFlagAdditive) flag = kSpriteAdditive;
    const float unit = PixelsPer();
    // Taken before jitter and tilt change quad, so the copies built from it keep the layer's plain
    // angle.
    SpriteQuad base = quad;
    base.image = image;
    base.angle = float(layer.angle + m_angleOffset);
    if (m_renderFlags & kFlagGlow) {
        // The step moves once per call and runs through half a sine wave, so the glow's margin
        // swells from 5 to 6.5 units and back.
        if (++m_fxGlowStep > 180) m_fxGlowStep = 0;
        const float o = unit * (Sin(m_fxGlowStep) * 1.5f + 5);
        SpriteQuad glow = GrownQuad(base, rect, xOffset, o);
        glow.bottomDepth = bottomDepth - 0.00005f;
        glow.topDepth = topDepth - 0.00005f;
        DrawSpriteClip(glow, palette, kSpriteAdditive, 0, 0);
    }
    if (m_renderFlags & kFlagOutline) {
        // Ten copies, each 3 units larger than the last. Up to tick 130 the inner ones appear
        // first: copy 1 after tick 55, copy 10 after tick 100. Later the outer ones go first: copy
        // 10 has gone by tick 145, copy 1 by 235. The clamp keeps alpha at 0 outside those spans.
        for (int k = 1; k <= 10; ++k) {
            const int32_t alpha =
                m_effectTick > 130 ? 245 - 10 * k - m_effectTick : m_effectTick - 5 * k - 50;
            const float o = unit * float(3 * k);
            SpriteQuad copy = GrownQuad(base, rect, xOffset, o);
            copy.color = WhiteWithAlpha(std::clamp(alpha, 0, 200));
            copy.bottomDepth = bottomDepth + o * 5e-6f + 0.00001f;
            copy.topDepth = topDepth + o * 5e-6f + 0.00001f;
            DrawSpriteClip(copy, palette, kSpriteAdditive, 0, 0);
        }
    }
    if (m_renderFlags & (kFlagGreenCopies | kFlagRedCopies)) {
        // Red wins when both flags are set.
        const uint32_t tint = (m_renderFlags & kFlagRedCopies) ? 0x3737FF : 0x059B05;
        for (int k = 1; k <= 2; ++k) {
            const float o = unit * float(k);
            SpriteQuad copy = GrownQuad(base, rect, xOffset, o);
            copy.bottomDepth = bottomDepth + o * 5e-6f + 0.00001f;
            copy.topDepth = topDepth + o * 5e-6f + 0.00001f;
            copy.color = (uint32_t(m_fxCopyAlpha) << 24) + tint;
            DrawSpriteClip(copy, palette, kSpriteAdditive, 0, 0);
        }
    }
    RenderAfterImages(layer, rect, xOffset, bottomDepth, topDepth, palette, image,
                      float(rect.bottom - rect.top) * 0.05f, 0);
    RenderTrail(quad, layer, rect, xOffset, bottomDepth, topDepth, palette, image, flag, 0);
    // Range 21 less 10 shifts each edge by -10 to 10 units.
    RenderJitter(quad, rect, xOffset, 21, 10);
    if (m_renderFlags & kFlagTilt) {
        int32_t angle = layer.angle + m_angleOffset + 60;
        // Wraps the tilted angle: 310 + 60 gives 10.
        if (angle >= 360) angle -= 360;
        quad.angle = float(angle);
    }
    // Comes last because RenderTrail also sets the sprite's colour, and the red tint has to
    // replace it.
    if (m_renderFlags & kFlagRedCopies) quad.color = 0x643737FF;
}

// Four copies move right, left, down and up, further with each tick. With a spread of 5, tick 10
// puts them 50 units out at alpha 100; from tick 30 their alpha is 0.
void CRenderObject::RenderAfterImages(const CSprClip& layer, const ScreenRect& rect, float xOffset,
                                      float bottomDepth, float topDepth, const uint32_t* palette,
                                      const SprImage* image, float spread, float raise) {
    if (!(m_renderFlags & kFlagAfterImages)) return;
    const float o = PixelsPer() * (float(m_effectTick) * spread);
    const float moves[4][2] = {{o, 0}, {-o, 0}, {0, o}, {0, -o}};
    for (const auto& move : moves) {
        // Starts from an empty quad and uses no growth, so depths, colour, angle and image must
        // all be filled in below.
        SpriteQuad copy = GrownQuad({}, rect, xOffset, 0);
        copy.x0 += move[0];
        copy.x1 += move[0];
        copy.top += move[1] - raise;
        copy.bottom += move[1] - raise;
        copy.color = WhiteWithAlpha(std::max(150 - 5 * m_effectTick, 0));
        copy.bottomDepth = bottomDepth + 0.1f;
        copy.topDepth = topDepth + 0.1f;
        copy.angle = float(layer.angle + m_angleOffset);
        copy.image = image;
        DrawSpriteClip(copy, palette, kSpriteAfterImage, 0, 0);
    }
}

// Four copies spaced 5 units apart grow outward and start again at 20 units. At step 120 the
// offsets are 17, 2, 7 and 12, with alphas 15, 90, 65 and 40, so a copy has nearly faded out when
// it wraps.
void CRenderObject::RenderTrail(SpriteQuad& quad, const CSprClip& layer, const ScreenRect& rect,
                                float xOffset, float bottomDepth, float topDepth, const uint32_t* palette,
                                const SprImage* image, uint32_t flag, float raise) {
    if (!(m_renderFlags & kFlagTrail)) return;
    if (++m_fxTrailStep > 200) m_fxTrailStep = 0;
    const float unit = PixelsPer();
    for (int off = 5; off <= 20; off += 5) {
        float h = float(m_fxTrailStep) * 0.1f + float(off);
        if (h >= 20) h -= 20;
        const float o = unit * h;
        SpriteQuad copy = GrownQuad({}, rect, xOffset, o);
        copy.top -= raise;
        copy.bottom -= raise;
        copy.bottomDepth = bottomDepth - o * 5e-6f - 0.00001f;
        copy.topDepth = topDepth - o * 5e-6f - 0.00001f;
        copy.color = WhiteWithAlpha(int32_t(100 - 5 * h));
        copy.angle = float(layer.angle + m_angleOffset);
        copy.image = image;
        // An additive sprite gets no copies, though the step still advances and the sprite still
        // takes the colour below.
        if (flag != kSpriteAdditive) DrawSpriteClip(copy, palette, flag, 0, 0);
    }
    quad.color = 0x96FFFFFF;
}

// Each edge gets its own random shift, so the sprite stretches as well as shakes. The edges are
// rebuilt from rect, which discards earlier changes to them in quad. A range of 0 skips the
// modulo, which would divide by zero.
void CRenderObject::RenderJitter(SpriteQuad& quad, const ScreenRect& rect, float xOffset, int32_t range,
                                 int32_t bias) {
    if (!(m_renderFlags & kFlagJitter)) return;
    const float unit = PixelsPer();
    float shifts[4];
    for (float& shift : shifts) shift = unit * float((range != 0 ? g_actorSeams.rand() % range : 0) - bias);
    quad.top = float(rect.top) + shifts[0];
    quad.bottom = float(rect.bottom) + shifts[1];
    quad.x0 = float(rect.x0) + xOffset + shifts[2];
    quad.x1 = float(rect.x1) + xOffset + shifts[3];
}

// Both curves follow a sine from 90 to 270 degrees, 4 degrees a step, and hold from step 45 on:
// shrinking eases from 1 to 0.5, growing from 1 to 1.5. With both flags the factors multiply,
// ending at 0.75.
float CRenderObject::ApplyScaleEffects(float size) const {
    if (m_renderFlags & kFlagShrink) {
        const int n = m_fxShrinkStep * 4 + 90;
        size *= n >= 270 ? 0.5f : (Sin(float(n)) + 1) * 0.25f + 0.5f;
    }
    if (m_renderFlags & kFlagGrow) {
        const int n = m_fxGrowStep * 4 + 90;
        size *= n >= 270 ? 1.5f : 1.5f - (Sin(float(n)) + 1) * 0.25f;
    }
    return size;
}

void CRenderObject::ApplyHopAndSquash(float& top, float& bottom) const {
    const int t = m_effectTick;
    if (m_renderFlags & kFlagHop) {
        // Rises to 0.3 of the height by tick 18, holds to tick 20, then drops by 0.1 a tick to 0
        // at tick 23. Both edges move together, so the height used by the squash below stays the
        // same.
        const float k = t <= 18   ? Sin(float(5 * t)) * 0.3f
                        : t <= 20 ? 0.3f
                        : t <= 23 ? float(23 - t) * 0.1f
                                  : 0;
        const float lift = (bottom - top) * k;
        top -= lift;
        bottom -= lift;
    }
    if (m_renderFlags & kFlagSquash) {
        // Height falls from full to 0.4 in 3 ticks, trembles between 0.35 and 0.4 until tick 33,
        // then snaps back to full. Only the top moves, so the lower edge stays put.
        const float k = t <= 3    ? float(100 - 20 * t) * 0.01f
                        : t <= 33 ? 0.4f - float(g_actorSeams.rand() % 6) * 0.01f
                                  : 1.0f;
        top += (bottom - top) * (1 - k);
    }
}

void CRenderObject::ApplySpin(SpriteQuad& quad) const {
    if (!(m_renderFlags & kFlagSpin)) return;
    if (m_effectTick > 36) {
        quad.angle = 0;
        return;
    }
    // One eased turn: tick 0 gives 0 degrees, tick 18 gives 180, and tick 36 reaches 360, which
    // wraps to 0.
    float angle = 180 - std::cos(float(5 * m_effectTick) * 3.14159265f / 180) * 180;
    if (angle >= 360) angle -= 360;
    quad.angle = angle;
}

// Moves the point around a circle whose centre lies one radius further along y: no shift at 0
// degrees, two radii along y at 180. Mode 1 uses radius 40 and also fills outX and outY; higher
// modes use 10 and leave them alone, as do the early returns.
void CRenderObject::GetSpinOffset(int32_t mode, float& x, float& y, float& outX, float& outY) const {
    if (!(m_renderFlags & kFlagSpin)) return;
    SpriteQuad spun;
    ApplySpin(spun);
    const int theta = int(spun.angle);
    const float radius = mode == 1 ? 40.0f : mode >= 2 ? 10.0f : 0;
    if (radius == 0) return;
    x += radius * SinDeg(theta);
    y += radius - radius * CosDeg(theta);
    if (mode == 1) {
        outX = x;
        outY = y;
    }
}

// Each call advances the bob by 2 degrees. A rising object changes height by 1 only when the angle
// is a multiple of 30, so at most once in 15 calls, while one that is no longer rising sinks by 1
// on every call.
uint16_t CRenderObject::GetHoverOffset() {
    m_hoverAngle = int16_t((m_hoverAngle + 2) % 360);
    const int target = m_state == 6 ? 100 : 20;
    const bool rising = m_state == 0 || m_state == 1 || m_state == 6 || (m_renderFlags & kFlagRedFlash);
    if (rising) {
        if (m_hoverAngle % 30 == 0 && m_hoverHeight != target)
            m_hoverHeight += m_hoverHeight < target ? 1 : -1;
    } else if (m_hoverHeight > 0) {
        --m_hoverHeight;
    }
    const int result = int(PixelsPer() * float(int16_t(Sin(m_hoverAngle) * 4 + m_hoverHeight)));
    // The bob of up to 4 units can go below 0 near the ground; it is cut off there because a
    // negative value would turn into a huge unsigned one.
    return uint16_t(std::max(result, 0));
}

void CRenderObject::DrawFlashCopy(const SpriteQuad& quad, int32_t red, int32_t green, int32_t blue,
                                  const uint32_t* palette) {
    const int s = m_fadeStep;
    if (s > 50) return;
    // Alpha climbs by 15 a step to 150, holds at 160 up to step 20, then falls from 150 at step 21
    // to 5 at step 50. Past that the formula would go negative, hence the early return.
    const int alpha = s <= 10 ? 15 * s : s <= 20 ? 160 : 255 - 5 * s;
    SpriteQuad copy = quad;
    copy.color = uint32_t(alpha) << 24 | uint32_t(red & 0xFF) << 16 | uint32_t(green & 0xFF) << 8 |
                 uint32_t(blue & 0xFF);
    DrawSpriteClip(copy, palette, kSpriteAdditive, 0, 0);
    // The second additive draw of the same copy doubles the light it adds.
    DrawSpriteClip(copy, palette, kSpriteAdditive, 0, 0);
}

void CRenderObject::DrawGlowLayers(const SpriteQuad& quad, const uint32_t* palette) {
    if ((m_renderFlags & kFlagWhiteFlash) && m_effectTick >= 0 && m_effectTick <= 11) {
        const int t = m_effectTick;
        // Alpha reaches 250 at tick 5, stays at 255 through tick 8, then drops to 175, 95 and 15.
        // Tick 12 would give -65, so the test above must stop at 11.
        const int alpha = t <= 5 ? t * 50 : t <= 8 ? 255 : 895 - t * 80;
        SpriteQuad copy = quad;
        copy.color = uint32_t(alpha) << 24 | 0xFFFFFF;
        DrawSpriteClip(copy, palette, kSpriteAdditive, 0, 0);
    }
    // Blue and red are tested separately, so both can be drawn in one frame, and they share the
    // timing of m_fadeStep.
    if (m_renderFlags & kFlagBlueFlash) DrawFlashCopy(quad, 5, 5, 255, palette);
    if (m_renderFlags & kFlagRedFlash) DrawFlashCopy(quad, 255, 5, 5, palette);
}
