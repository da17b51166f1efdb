// Column, water and flame scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// These launch on frame 0 only; their callers call most of them once per piece on every frame.
// The water sheets take the owner's position on frame 0 only.
void LaunchWaterfall(CQelEffect& fx, const char* ignored, int8_t side, int8_t speedKind, int8_t set);
void LaunchSplashDrops(CQelEffect& fx, int8_t swap, int8_t narrow);
void LaunchWaterCurtain(CQelEffect& fx, int32_t side, int8_t shape, int8_t set);
// The columns leave their top in m_targetX, m_launchParam and m_targetZ.
void LaunchCloudColumn(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchUpperGlowColumn(CQelEffect& fx, const char* texture, int8_t mark);
