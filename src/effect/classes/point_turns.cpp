// The point turns.
#include "effect/classes/point_turns.h"

#include "effect/framework/effect_math.h"
#include "math/matrix.h"

// Builds a rotation matrix from degrees converted to radians and transforms the point by it; the
// two-axis form appends the X turn, so that turn acts on the result of the first.
Vector3d TurnedAboutY(const Vector3d& v, float degrees) {
    Matrix turn;
    turn.MakeYRotation(degrees * kEffectDegToRad);
    Vector3d out;
    out.Transform(v, turn);
    return out;
}

Vector3d TurnedAboutYThenX(const Vector3d& v, float yDegrees, float xDegrees) {
    Matrix turn;
    turn.MakeYRotation(yDegrees * kEffectDegToRad);
    turn.AppendXRotation(xDegrees * kEffectDegToRad);
    Vector3d out;
    out.Transform(v, turn);
    return out;
}
