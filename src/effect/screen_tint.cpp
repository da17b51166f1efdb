// CScreenTint: the colour factor that ground surfaces and scene-model faces are multiplied by.
#include "effect/screen_tint.h"

#include "res/scene_light.h"

Vector3d CScreenTint::GetAmbient() { return SceneLightColours.ambient; }

Vector3d CScreenTint::GetColourFactor() {
    const Vector3d& a = SceneLightColours.ambient;
    const Vector3d& t = SceneLightColours.diffuse;
    return {1 - (1 - a.x) * (1 - t.x), 1 - (1 - a.y) * (1 - t.y), 1 - (1 - a.z) * (1 - t.z)};
}
