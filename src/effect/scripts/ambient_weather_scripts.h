// Ambient, weather and coin scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// One smoke column at the launch offset (x, y, z), living as long as the effect.
void LaunchSmokeColumn(CQelEffect& fx, float x, float y, float z);
