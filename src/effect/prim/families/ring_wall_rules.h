// What the ring-wall families share: the walk over a layer's columns and the step rules that grow,
// breathe, turn, fade and bloom a layer.
#pragma once
#include <cstdint>

#include "effect/prim/effect_prim.h"
#include "math/trig_tables.h"

// The arc of one layer cut into columns.
struct RingArc {
    int divisor;          // step = span / divisor
    int lastColumn;       // the column index stops here: later columns reuse its height and cell
    bool spanInclusive;   // false: the last column stands short of the span
    int startOffset = 0;  // degrees added to the layer's turn
};

// The base and top of one column, relative to the primitive's position.
struct RingColumn {
    Vector3d base, top;
};

inline constexpr RingArc kRingWallArc = {20, 20, true};

// The column profile: 0 at both ends of the arc, 1 at the middle column.
inline float RingProfile(int column) { return SinDeg(9 * column); }
// The phase of layer k at step n, by which the layers breathe out of step.
int RingLayerPhase(int k, int n);
// A layer that steps and draws.
inline bool RingLayerLive(const PrimLayer& layer) { return layer.state == 1; }
// A live layer with an arc: a negative span hides it.
inline bool RingLayerDrawn(const PrimLayer& layer) { return RingLayerLive(layer) && layer.angle2 >= 0; }
// The column of a wall standing on radius R at angle a with the tilt, its base at height baseY.
RingColumn RingColumnAt(const PrimLayer& layer, int column, int a, float radius, float baseY);

// Calls quad(cell, previous column, column) for each pair of neighbouring columns; column(j, a)
// gives column j at angle a. A step of 0 (a span below the divisor) draws nothing.
template <class ColumnFn, class QuadFn>
void WalkRingArc(const PrimLayer& layer, const RingArc& arc, ColumnFn column, QuadFn quad) {
    const int span = layer.angle2;
    const int step = span / arc.divisor;
    if (!CEffectPrim::ColumnStepDraws(step)) return;
    const int start = ((layer.turn + arc.startOffset) % 360 + 360) % 360;
    RingColumn previous{};
    int j = 0;
    for (int sum = 0; arc.spanInclusive ? sum <= span : sum < span; sum += step) {
        const int a = span == 360 && j == arc.lastColumn ? start : (start + sum) % 360;
        const RingColumn current = column(j, a);
        if (j > 0) quad(j - 1, previous, current);
        previous = current;
        if (j < arc.lastColumn) ++j;
    }
}

// The strip quad between two neighbouring columns, in the strip cell of the left one.
void EmitRingQuad(CEffectPrim& prim, int32_t* counter, int cell, int16_t alpha, const RingColumn& prev,
                  const RingColumn& cur, const Matrix& view, uint8_t slot);
// One layer of the full ring wall: 21 columns, the base lifted by the sizes 6.001 and 24.001.
void DrawRingWallLayer(CEffectPrim& prim, int32_t* counter, const PrimLayer& layer, const Matrix& view,
                       uint8_t slot);

// Turn by t degrees, wrapped once below 360.
void RingTurn(PrimLayer& layer, int t);
// Alpha up by step, capped; down by step, floored at 0.
void RingFadeIn(PrimLayer& layer, int step, int cap);
void RingFadeOut(PrimLayer& layer, int step);
// Columns still growing follow H·s(j)·sin(n) until step 90; one that overshoots its profile is held
// there and frozen. holdFull keeps them at H·s(j) after step 90 (so they follow a changing H);
// allColumns grows frozen columns too.
void RingRise(PrimLayer& layer, int n, bool holdFull = false, bool allColumns = false);
// H·s(j)·(1 + f·sin p): the whole profile swells and shrinks.
void RingBreathe(PrimLayer& layer, float f, int p);
// H·(1 + f·s(j)·sin p): the middle of the arc bulges.
void RingWobble(PrimLayer& layer, float f, int p);
// Every column (or every one still growing) at h.
void RingFlatHeights(PrimLayer& layer, float h, bool growingOnly);

// A cone that opens outward and fades, then starts again.
struct RingBloomRule {
    float growth;           // radius per step
    float fullRadius;       // alpha rises below it and falls from it on
    int fadeIn, fadeInCap;  // cap 0: none
    int fadeOut;
    float restartRadius;
    int16_t restartTilt;
};
// One bloom step; the layer starts over when it has faded and mayRestart.
void RingBloom(PrimLayer& layer, const RingBloomRule& rule, bool mayRestart);
// The cones of the full-size blooming rings.
inline constexpr RingBloomRule kRingBloomCone = {0.07f, 4.0f, 10, 0, 3, 3.37f, 74};

// Calls step(k, layer, n) for each live layer after counting its step; with onlyLayer3 the other
// layers keep still.
template <class StepFn>
void StepLiveRingLayers(CEffectPrim& prim, bool onlyLayer3, StepFn step) {
    for (int k = 0; k < kPrimLayerCount; ++k) {
        PrimLayer& layer = prim.m_layers[k];
        if (!RingLayerLive(layer) || (onlyLayer3 && k != 3)) continue;
        step(k, layer, ++layer.counter);
    }
}
// Keeps the primitive on its owner effect.
void RingFollowOwner(CEffectPrim& prim);
// The wave's step, shared by the tall and the short ring walls.
bool StepRingWave(CEffectPrim& p);
