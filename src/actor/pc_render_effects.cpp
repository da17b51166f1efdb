// The render-flag effects on one layer of a character: additive layers, the weapon's second copy,
// glow, tinted copies, after-images and trail, rising, falling and the dark shape.
#include <algorithm>

#include "actor/pc_draw_frame.h"
#include "actor/pc_job_sets.h"
#include "actor/render_flags.h"
#include "context/small_queries.h"
#include "math/trig_tables.h"

namespace {

// Works over one layer's quad in place and draws the extra copies that the render flags ask for,
// leaving the adjusted quad, colour and blend flags in the caller's draw record. The order of
// steps matters. Glow, tinted copies, after-images and trail are made while the quad is still
// without jitter, rise, fall or hover, and each takes the hover height on its own. The quad itself
// is raised by the hover near the end, so adding it earlier would count it twice in the glow
// copies.
void RaiseQuad(SpriteQuad& quad, float by) {
    quad.top -= by;
    quad.bottom -= by;
}

void ShiftQuadDepth(SpriteQuad& quad, float by) {
    quad.bottomDepth += by;
    quad.topDepth += by;
}

}  // namespace

void CPc::ApplyRenderEffects(PcDrawFrame& frame, PcLayerDraw& draw) {
    const uint32_t flags = m_renderFlags;
    const int32_t layer = draw.layer;
    SpriteQuad& quad = draw.quad;
    if (((flags & kFlagAdditive) && layer <= kAccessory3) ||
        ((flags & kFlagRedCopies) && layer == kWeaponLayer))
        draw.flags = kSpriteAdditive;
    if ((flags & kFlagWeaponTwice) && layer == kWeaponLayer) {
        // The toggle flips on each call for the weapon layer, so the additive copy appears on
        // every other one and flickers.
        m_weaponCopyToggle ^= 1;
        if (m_weaponCopyToggle) DrawSpriteClip(quad, draw.palette, kSpriteAdditive, 0, 0);
    }
    const float hover = GetEffectiveJob() == kPcHoveringJob ? float(GetHoverOffset()) : 0;
    const float unit = PcEffectUnit();
    const bool fading = flags & (kFlagRise | kFlagFall);
    if ((flags & kFlagGlow) && layer <= kAccessory3 && !fading) {
        // The pulse runs from 0 to 180 and wraps, so its sine swells and sinks without going
        // negative. At 0 the copies grow by 3 and 5 units, at 90 by 4 and 7. It advances once for
        // each layer that gets here, not once a frame.
        if (++m_glowPulse > 180) m_glowPulse = 0;
        const float s = SinDeg(m_glowPulse);
        const std::pair<float, uint32_t> copies[] = {{(s + 3) * unit, 0x64FFFFFF},
                                                     {(2 * s + 5) * unit, 0x78FFFFFF}};
        for (const auto& [grow, color] : copies) {
            SpriteQuad copy = GrownQuad(quad, draw.rect, frame.at.xo, grow);
            RaiseQuad(copy, hover);
            ShiftQuadDepth(copy, -0.00005f);
            copy.color = color;
            DrawSpriteClip(copy, draw.palette, kSpriteAdditive, 0, 0);
        }
    }
    if ((flags & (kFlagOutline | kFlagGreenCopies)) && !(flags & kFlagFall))
        DrawTintedCopies(frame, draw, hover);
    if (!fading) {
        RenderAfterImages(*draw.clip, draw.rect, frame.at.xo, quad.bottomDepth, quad.topDepth, draw.palette,
                          draw.image, float(draw.rect.bottom - draw.rect.top) * 0.05f, hover);
        RenderTrail(quad, *draw.clip, draw.rect, frame.at.xo, quad.bottomDepth, quad.topDepth, draw.palette,
                    draw.image, draw.flags, hover);
    }
    RenderJitter(quad, draw.rect, frame.at.xo, 21, 10);
    if (flags & kFlagRise) {
        // At tick 5 the layer stands 100 units higher with alpha 155.
        RaiseQuad(quad, float(m_effectTick * 20) * unit);
        quad.color = WhiteWithAlpha(255 - 20 * m_effectTick);
    }
    if (flags & kFlagFall) {
        // The drop starts 500 units up and reaches the ground at step 25. Alpha stays 0 through
        // step 10, then gains 17 a step and is full at 255 on that same step 25.
        RaiseQuad(quad, std::max(float(500 - m_fadeStep * 20) * unit, 0.0f));
        quad.color = WhiteWithAlpha(m_fadeStep >= 26 ? 255 : m_fadeStep >= 10 ? 17 * m_fadeStep - 170 : 0);
    }
    RaiseQuad(quad, hover);
    if (flags & kFlagTilt) {
        if (layer == kBody || layer >= kWeaponLayer) {
            quad.color = 0x1E373737;
            draw.flags = kSpriteAdditive;
        }
        const float distance = PcCameraDistance();
        // A negative rise moves the quad down, further the closer the camera: 100 at distance 240.
        // This applies to every layer, while the dark colour is limited to the body and the layers
        // from the weapon up.
        if (distance > 0) RaiseQuad(quad, -24000 / distance);
    }
}

// Two copies a little larger around the position, tinted red or green with the copy alpha.
void CPc::DrawTintedCopies(const PcDrawFrame& frame, const PcLayerDraw& draw, float hover) {
    const uint32_t tint = (m_renderFlags & kFlagOutline) ? 0x3737FF : 0x056405;
    const float jobScale = CSmallQueries::GetJobSpriteScale(GetEffectiveJob());
    for (int t = 1; t <= 2; ++t) {
        // Works on a copy because RenderClip rebuilds the quad at 1.01 and then 1.02 times the
        // size, and the caller still needs its own.
        PcLayerDraw copy = draw;
        if (!RenderClip(frame, copy, frame.drawnCount, (1 + 0.01f * float(t)) * frame.at.size * jobScale))
            continue;
        // The offsets come to 0.000025 and 0.00004, so neither copy shares a depth with the layer
        // or with the other copy.
        copy.quad.bottomDepth = draw.quad.bottomDepth + 0.000005f * float(3 * t) + 0.00001f;
        copy.quad.topDepth = draw.quad.topDepth + 0.000005f * float(3 * t) + 0.00001f;
        copy.quad.color = uint32_t(m_fxCopyAlpha) << 24 | tint;
        RaiseQuad(copy.quad, hover);
        DrawSpriteClip(copy.quad, draw.palette, kSpriteAdditive, 0, 0);
    }
}
