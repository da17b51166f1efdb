// What the billboard families share: whole-degree turns of a layer's angles, the map that dims them,
// the copy of a layer one place down a ghost trail, and the draw of the billboard layers.
#pragma once
#include <cstdint>

#include "effect/prim/effect_prim.h"

// angle + by; a step forward takes one turn off from 360 on, a step back adds one below 0.
void BillboardTurn(int16_t& angle, int by);
void BillboardTurn(float& angle, float by);
// Whole degrees of a launcher's float angle, kept within the degree functions' reach.
int BillboardDegrees(float angle);
// Whether the current map is the one whose motes spread wider and whose billboards stay below alpha
// 100; reads the map name in place, without a copy.
bool BillboardOnDimmedMap();
// Copies place, size, spin, phase, texture and alpha (less loss, not below 0) of from into to;
// radius grows by growth.
void CopyBillboardLayer(const PrimLayer& from, PrimLayer& to, int loss, float growth = 0);
// The draw of both billboard families: each live layer a camera-facing square in its scheme's look.
void DrawBillboardLayers(CEffectPrim& p, const Matrix& view);
