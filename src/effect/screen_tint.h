// CScreenTint: the colour factor that ground surfaces and scene-model faces are multiplied by.
#pragma once
#include "math/vector3d.h"

// Least stand-in until the screen tint is built: no tint effect runs yet, so the tint stays the
// map's diffuse light that the world file handed over, read where the world-file reader keeps it.
class CScreenTint {
public:
    // The map ambient colour (red, green, blue).
    static Vector3d GetAmbient();
    // Per channel 1 - (1 - ambient) * (1 - tint).
    static Vector3d GetColourFactor();
    // Once per frame: the tint eases toward its target. Nothing runs yet.
    static void Update() {}
    // Ends the tint effects of the map left behind. None runs yet.
    static void Clear() {}
    // Darkens the screen, and brings its light back. The stand-in only remembers which.
    static void SetDarken() { s_darkened = true; }
    static void ClearDarken() { s_darkened = false; }
    static bool IsDarkened() { return s_darkened; }

private:
    static inline bool s_darkened = false;
};
