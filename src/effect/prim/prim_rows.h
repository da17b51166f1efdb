// The step and draw tables of the primitive ids: each family file gives the rows of its ids.
#pragma once
#include <cstdint>
#include <span>

#include "effect/prim/effect_prim.h"

using PrimStep = bool (*)(CEffectPrim&);
using PrimDraw = void (*)(CEffectPrim&, const Matrix&);

// A null step only counts the step; a null draw draws nothing.
struct PrimRow {
    int32_t id;
    PrimStep step;
    PrimDraw draw;
};

// The row of a primitive id; null for an id without one (83, beyond 171).
const PrimRow* FindPrimRow(int32_t id);
