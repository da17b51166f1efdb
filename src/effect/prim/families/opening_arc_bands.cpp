// Opening arc bands: the rows of their ids, bands around the launch point that turn, open up to a
// sweep and swell or fade by their mode, drawn as strip cells along the arc.
#include <algorithm>

#include "effect/prim/families/prim_family_helpers.h"
#include "effect/prim/prim_rows.h"

namespace {

// Moves and draws arc-shaped bands, one per live layer, with the mode read from layer.angle. The
// step turns the arc, widens its sweep in angle2 and changes alpha and radius by mode. The draw
// walks the sweep and joins neighbouring points into cells. The last width index, 20, also keeps
// the cell numbers within 0 to 19.
constexpr int kArcBandLastIndex = 20;

bool StepArcBands(CEffectPrim& p) {
    for (PrimLayer& layer : p.m_layers) {
        if (layer.state != 1) continue;
        const int32_t n = ++layer.counter;
        if (n <= 0) continue;
        const int16_t mode = layer.angle;
        layer.turn = int16_t(PrimWrapDegree(layer.turn + 5));
        layer.angle2 = int16_t(std::min(layer.angle2 + 3, mode == 2 ? 180 : 120));
        if (mode == 1 && n >= 21) {
            layer.alpha = int16_t(std::max(layer.alpha - 2, 0));
            layer.radius += 0.1f;
        } else if (mode == 2) {
            if (n >= 51) layer.alpha = int16_t(std::max(layer.alpha - 1, 0));
            if (n >= 13) layer.radius += 0.1f;
        }
        if (n >= 1401 && mode != 3) layer.alpha = int16_t(std::max(layer.alpha - 3, 0));
        // Eleven steps from alpha 0 give 110, or 11 in mode 2; a mode 1 band then fades from step
        // 21 and reaches 0 at step 75.
        if (n < 12) layer.alpha = int16_t(mode == 2 ? layer.alpha + 1 : std::min(layer.alpha + 10, 250));
    }
    return true;
}

void DrawArcBands(CEffectPrim& p, const Matrix& view) {
    int32_t counter = 0;
    for (const PrimLayer& layer : p.m_layers) {
        const int sweep = layer.angle2;
        if (layer.state != 1 || sweep <= 0) continue;
        // A sweep below 21 gives a step of 0, which would never walk the arc.
        const int step = sweep / 21;
        if (!p.ColumnStepDraws(step)) continue;
        const float r = layer.radius, cosTilt = PrimCos(layer.angle3), sinTilt = PrimSin(layer.angle3);
        Vector3d prevInner, prevOuter;
        for (int a = 0, i = 0; a < sweep; a += step) {
            // A sweep of 360 is walked in steps of 17, so its 21st point would fall at 340;
            // putting it at the start angle closes the ring.
            const int theta =
                sweep == 360 && i == kArcBandLastIndex ? layer.turn : PrimWrapDegree(layer.turn + a);
            const float width = layer.values[i], reach = r + width * cosTilt;
            const Vector3d inner{r * PrimCos(theta), -layer.size, r * PrimSin(theta)};
            const Vector3d outer{reach * PrimCos(theta), -(layer.size + width * sinTilt),
                                 reach * PrimSin(theta)};
            if (i > 0)
                p.EmitStripQuad(&counter, i - 1, PrimRecordAlpha(layer.alpha), prevInner, inner, outer,
                                prevOuter, view, 0);
            // A sweep of 120 has 24 points 5 degrees apart, so the last four share width 20 and
            // cell 19.
            i = std::min(i + 1, kArcBandLastIndex);
            prevInner = inner;
            prevOuter = outer;
        }
    }
}

}  // namespace

std::span<const PrimRow> OpeningArcBandsRows() {
    static constexpr PrimRow kRows[] = {
        {62, StepArcBands, DrawArcBands},
    };
    return kRows;
}
