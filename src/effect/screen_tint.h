// CScreenTint: the colour factor that ground surfaces and scene-model faces are multiplied by.
#pragma once
#include "math/vector3d.h"

// Reads the scene light that the weather manager keeps and fades.
class CScreenTint {
public:
    // The map ambient colour (red, green, blue).
    static Vector3d GetAmbient();
    // Per channel 1 - (1 - ambient) * (1 - current diffuse light).
    static Vector3d GetColourFactor();
    // The light's heading, 1000 long, which lights the skeletal models: the weather manager's light
    // direction.
    static Vector3d HeadingVector();
};
