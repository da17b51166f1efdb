// The camera-facing squares.
#include "effect/classes/facing_square.h"

#include "effect/classes/effect_particles.h"
#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "math/matrix.h"
#include "math/trig_tables.h"

// Builds camera-facing quads in three stages: the camera's angles become two axes, a unit square
// is spun in the plane of those axes, and the result is scaled and moved into a particle's
// corners. The axes depend on the camera alone, so one result can serve all the squares of a
// frame.
FacingTurn CameraFacingTurn() {
    const CEffectHost* host = GetEffectHost();
    const int32_t latitude = host ? TruncClamped(host->GetCameraLatitude(), -360000, 360000) : 0;
    const int32_t longitude = host ? TruncClamped(host->GetCameraLongitude(), -360000, 360000) : 0;
    Matrix facing;
    facing.MakeXRotation(DegToRad(450 - latitude));
    facing.AppendYRotation(DegToRad(-longitude));
    FacingTurn turn;
    turn.xAxis = {facing.m[0], facing.m[1], facing.m[2]};
    turn.zAxis = {facing.m[6], facing.m[7], facing.m[8]};
    return turn;
}

FacingSquare TurnFacingSquare(const FacingTurn& facing, int32_t spin) {
    constexpr int kSquareCorner[4] = {1, 3, 2, 0};
    const Vector3d& x = facing.xAxis;
    const Vector3d& z = facing.zAxis;
    FacingSquare square;
    for (int k = 0; k < 4; ++k) {
        // With spin 0 the points are +x, +z, -x and -z, so the radius given to PlaceFacingSquare
        // runs from centre to corner, not to an edge.
        const int32_t at = (spin + 90 * k) % 360;
        const float c = CosDeg(at), s = SinDeg(at);
        square.corners[kSquareCorner[k]] = {c * x.x + s * z.x, c * x.y + s * z.y, c * x.z + s * z.z};
    }
    return square;
}

void PlaceFacingSquare(CParticle& p, const FacingSquare& square, const Vector3d& move, float radius) {
    for (int i = 0; i < 4; ++i) {
        const Vector3d& c = square.corners[i];
        SetParticleCorner(p, i, {c.x * radius + move.x, c.y * radius + move.y, c.z * radius + move.z});
    }
}
