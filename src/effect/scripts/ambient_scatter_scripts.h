// Ambient scatter scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

bool LaunchPetalBurst(CQelEffect& fx);
void LaunchGhostOrBat(CQelEffect& fx, int8_t kind);
void LaunchAngelSprite(CQelEffect& fx, int8_t kind, int32_t ignored);
// Launches on frame 0 only; callers call it once per layer on every frame.
void LaunchWeatherLayer(CQelEffect& fx, int8_t kind);
void LaunchScatteredItems(CQelEffect& fx, int8_t kind);
void PlayFireworkSound(CQelEffect& fx);
