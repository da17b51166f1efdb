// The map's light colours that model and water drawing read.
#pragma once
#include "core/static_object.h"
#include "math/vector3d.h"

struct LightColours {
    Vector3d diffuse;
    Vector3d diffuse2;  // the diffuse colour again
    Vector3d ambient;
};

// Built and destroyed by the static-object list.
extern CStaticObject<LightColours> g_sceneLightColoursObject;
// Written by the world-file reader after every successful load.
extern LightColours& SceneLightColours;
