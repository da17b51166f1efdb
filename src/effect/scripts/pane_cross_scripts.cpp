// Four upright panes on the sides of a square turned to the owner's facing at launch, lasting until
// the effect is removed.
#include <cstdint>

#include "effect/prim/effect_prim.h"
#include "effect/qel_effect.h"
#include "effect/scripts/effect_rows.h"
#include "math/matrix.h"
#include "math/trig_tables.h"

namespace {

// The fade-out frame is counted back from the life: 9999 - 35 = 9964.
constexpr int32_t kPanePrim = 15, kPaneLife = 9999, kPaneFadeBeforeEnd = 35;
constexpr uint32_t kPaneFlags = 0x28;
constexpr int32_t kPaneFlipPeriod = 50;

struct PaneLook {
    float halfWidth;
    bool fadeIn;
    const char* texture;
};

void LaunchPaneCross(CQelEffect& effect, const PaneLook& look) {
    // Everything is launched on frame 0; later calls do nothing, so the script may run each frame.
    if (effect.m_frame != 0) return;
    // The square turns with the owner now only; later turns leave it standing.
    const int32_t a = effect.FacingAngle();
    Matrix facing;
    facing.MakeYRotation(DegToRad(a));
    // Replaces the 350 of the row, so that the effect does not end before its panes.
    effect.m_duration = kPaneLife;
    // Two signs by two axes give the four sides. Before the turn and with a half width of 5, the
    // centres are (0, 0, 5), (5, 0, 0), (0, 0, -5) and (-5, 0, 0).
    for (int n : {1, -1}) {
        for (int pane = 0; pane < 2; ++pane) {
            CEffectPrim* prim = effect.LaunchPrim(kPanePrim, 0, 0, 0);
            prim->m_duration = kPaneLife;
            prim->m_flags = kPaneFlags;
            prim->m_flipPeriod = kPaneFlipPeriod;
            prim->m_width = look.halfWidth;
            prim->m_height = 15.0f;
            prim->m_heightSpeed = 0.25f;
            prim->m_alphaMax = 180.0f;
            // A pane either starts at its full alpha of 180 or starts at 0 and gains 180 / 6 = 30
            // a step.
            prim->m_alpha = look.fadeIn ? 0 : prim->m_alphaMax;
            if (look.fadeIn) prim->m_alphaSpeed = prim->m_alphaMax / 6;
            prim->m_fadeOutFrame = kPaneLife - kPaneFadeBeforeEnd;
            // The offset equals half a pane's width, so neighbouring panes meet at the corners.
            const float side = look.halfWidth * float(n);
            prim->m_ownerOffset.Transform(pane == 0 ? Vector3d{0, 0, side} : Vector3d{side, 0, 0}, facing);
            // Panes on the z sides stand a quarter turn from those on the x sides. The offset and
            // this angle both use the facing, so the square turns as one piece.
            prim->m_angleY = float(pane == 0 ? a + 90 : a);
            CQelEffect::SetPrimTextures(prim, {look.texture});
            effect.m_lastPrim = prim;
        }
    }
}

bool ProcessVioletPaneCross(CQelEffect& fx, const EffectRow&) {
    LaunchPaneCross(fx, PaneLook{5.0f, true, "effect\\magic_violet.tga"});
    return true;
}

bool ProcessGreenPaneCross(CQelEffect& fx, const EffectRow&) {
    LaunchPaneCross(fx, PaneLook{2.5f, false, "effect\\magic_green.tga"});
    return true;
}

}  // namespace

EffectRows PaneCrossScriptRows() {
    static constexpr EffectRow kRows[] = {
        {.id = 114, .script = ProcessVioletPaneCross, .duration = 350},
        {.id = 137, .script = ProcessGreenPaneCross, .duration = 350},
    };
    return kRows;
}
