// The small squares that stand facing the camera: sparks, twinkles and firework stars.
#pragma once
#include <cstdint>

#include "math/vector3d.h"

class CParticle;

// A flat unit square spun by whole degrees and turned to face the camera: its points in the
// particle's corner order (the square's points go to corners 1, 3, 2 and 0).
struct FacingSquare {
    Vector3d corners[4];
};

// The camera's turn that stands a flat square up before it, as the images of the x and z axes
// (a flat square has no y); the x axis alone while no view runs.
struct FacingTurn {
    Vector3d xAxis{1, 0, 0}, zAxis{0, 0, 1};
};

FacingTurn CameraFacingTurn();
FacingSquare TurnFacingSquare(const FacingTurn& facing, int32_t spin);
// The square at the radius, moved by move, into the particle's corners.
void PlaceFacingSquare(CParticle& p, const FacingSquare& square, const Vector3d& move, float radius);
