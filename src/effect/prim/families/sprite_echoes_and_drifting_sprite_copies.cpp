// Sprite echoes and drifting sprite copies: four drifting copies with halos, and the sprite repeated on
// its owner in the owner's action.
#include "effect/prim/families/sprite_clip_placement.h"
#include "effect/prim/families/sprite_flight.h"
#include "effect/prim/prim_rows.h"
#include "effect/qel_effect.h"
#include "math/trig_tables.h"
#include "res/sprite_res.h"

namespace {

// Steps and draws two kinds of sprite primitive, registered as ids 167 and 168. The drifting
// copies share one flight through StepSpriteFlight and differ by an offset that builds up in each
// layer's first corner, which the draw adds to the element positions. The echo takes its position
// and action from the owner at each step. Both draws go through ForEachSpriteClip, so the cull and
// the mirror are settled before colour and depth are chosen.
constexpr uint32_t kDriftOwnColours = 0x200, kDriftAdditive = 5;
constexpr float kDriftBias = 0.0001f, kDriftHaloBias = 0.0002f, kDriftHalo = 4, kEchoBias = 0.001f;
constexpr uint8_t kDriftBlue = 1;

uint32_t DriftArgb(uint32_t alpha, uint32_t red, uint32_t green, uint32_t blue) {
    // The masks keep an oversized channel from spilling into its neighbour.
    return (alpha & 0xFF) << 24 | (red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF);
}

// The copy's colours with the launcher's colour mode: blue, or (any other mode) the clip's own.
uint32_t DriftSpriteArgb(const CSprClip& clip, uint8_t mode) {
    // The product is cut to a whole number: alpha 255 gives 216 here and 127 for the halo.
    const auto alpha = uint32_t(float(clip.a) * 0.85f);
    return mode == kDriftBlue ? DriftArgb(alpha, 55, 55, 255) : DriftArgb(alpha, clip.r, clip.g, clip.b);
}

uint32_t DriftHaloArgb(const CSprClip& clip, uint8_t mode) {
    const auto alpha = uint32_t(float(clip.a) * 0.5f);
    return mode == kDriftBlue ? DriftArgb(alpha, 55, 55, 255) : DriftArgb(alpha, clip.r, 55, 55);
}

bool StepSpriteDrift(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        // The drift is horizontal, along the layer's own heading, and adds to the shared flight
        // instead of altering it.
        layer.corners[0].x += CosDeg(layer.turn) * layer.values[0];
        layer.corners[0].z += SinDeg(layer.turn) * layer.values[0];
    }
    return StepSpriteFlight(p, SpriteAnchor::kOwner);
}

void DrawSpriteDrift(CEffectPrim& prim, const Matrix& view) {
    // A missing sprite gives a null palette that goes unused, since ProjectSpritePoint then
    // returns no motion and the callback never runs.
    const uint32_t* palette = prim.GetSpr() ? prim.GetSpr()->m_pal : nullptr;
    const bool ownColours = prim.m_flags & kDriftOwnColours;
    for (const PrimLayer& layer : prim.m_layers) {
        for (int i = 0; i < prim.ElementCount(); ++i) {
            const PrimElement& e = prim.m_elements[i];
            Vector3d point = e.pos;
            point.Add(layer.corners[0]);
            ForEachSpriteClip(prim, view, point, e.scale, [&](const PlacedSpriteClip& p) {
                SpriteQuad sprite = p.quad;
                SetSpriteDepths(sprite, p, kDriftBias);
                sprite.color = ownColours ? DriftSpriteArgb(*p.clip, layer.bytes[0]) : e.argb;
                prim.DrawSpriteClip(sprite, palette, kDriftAdditive, 0, 0);
                SpriteQuad halo = WidenedSpriteQuad(p.quad, kDriftHalo);
                // The halo's depths come from the unwidened rectangle, and its larger bias puts it
                // slightly nearer than the copy, so the two do not tie.
                SetSpriteDepths(halo, p, kDriftHaloBias);
                halo.color = ownColours ? DriftHaloArgb(*p.clip, layer.bytes[0]) : e.argb;
                prim.DrawSpriteClip(halo, palette, kDriftAdditive, 0, 0);
            });
        }
    }
}

bool StepSpriteEcho(CEffectPrim& p) {
    if (p.m_owner) {
        p.m_pos = p.m_owner->m_pos;
        // Owner action 19 selects action 3 here.
        p.m_curAction = p.m_owner->m_curAction % 8;
    }
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        ++layer.counter;
        // While a layer is in state 1 the alpha restarts from 255 before AlphaStep, so a fade can
        // build up only after no layer is in that state.
        p.m_alpha = 255;
    }
    p.AlphaStep();
    p.ShiftTrail();
    return p.FrameStep();
}

void DrawSpriteEcho(CEffectPrim& prim, const Matrix& view) {
    if (prim.m_alpha <= 0) return;
    const uint32_t* palette = prim.GetSpr() ? prim.GetSpr()->m_pal : nullptr;
    for (const PrimLayer& layer : prim.m_layers) {
        // Read as signed, a state byte of 128 or more is skipped like 0, while states above 1 are
        // still drawn.
        if (int8_t(layer.state) <= 0) continue;
        for (int i = 0; i < prim.ElementCount(); ++i) {
            ForEachSpriteClip(prim, view, prim.m_elements[i].pos, prim.m_elements[i].scale,
                              [&](const PlacedSpriteClip& p) {
                                  SpriteQuad quad = p.quad;
                                  SetSpriteDepths(quad, p, kEchoBias);
                                  quad.color = SpriteClipArgb(*p.clip);
                                  prim.DrawSpriteClip(quad, palette, uint32_t(prim.m_renderFlags), 0, 0);
                              });
        }
    }
}

}  // namespace

std::span<const PrimRow> SpriteEchoesAndDriftingSpriteCopiesRows() {
    // Static storage keeps the table alive for the span that points at it.
    static constexpr PrimRow kRows[] = {
        {167, StepSpriteDrift, DrawSpriteDrift},
        {168, StepSpriteEcho, DrawSpriteEcho},
    };
    return kRows;
}
