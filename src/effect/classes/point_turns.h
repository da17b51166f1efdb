// Points turned about the world's axes by degrees, in the effects' matrix convention.
#pragma once
#include "math/vector3d.h"

Vector3d TurnedAboutY(const Vector3d& v, float degrees);
// Turned about Y first, then about X.
Vector3d TurnedAboutYThenX(const Vector3d& v, float yDegrees, float xDegrees);
