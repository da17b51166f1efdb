// Flames, bolts and sparks: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchWhiteSpark(CQelEffect& fx, const char* texture);
// From the target point (m_targetX, m_launchParam, m_targetZ) to the owner.
void LaunchFlyingTorch(CQelEffect& fx, int8_t mark);
void LaunchSnowBolt(CQelEffect& fx, int8_t mark);
// m_scriptFloat, when above 0, is the flame's speed.
void LaunchTorchFlame(CQelEffect& fx, int8_t kind);
