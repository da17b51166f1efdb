// The map's light colours.
#include "res/scene_light.h"

CStaticObject<LightColours> g_sceneLightColoursObject;
constinit LightColours& SceneLightColours = g_sceneLightColoursObject.Object();
