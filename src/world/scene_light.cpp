// The map's light colours.
#include "world/scene_light.h"

LightColours SceneLightColours;
