// The map's light colours.
#include "res/scene_light.h"

LightColours SceneLightColours;
