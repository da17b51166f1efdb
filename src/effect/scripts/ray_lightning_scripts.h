// Ray and lightning layer scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// Rays on frames 0 to 3; the style goes to each layer.
void LaunchRayBurst(CQelEffect& fx, uint8_t style);
// Four bolts from startAngle, 45 degrees apart, on frames 20 to 23, 11 to 14 and 0 to 3.
void LaunchLateLightningFan(CQelEffect& fx, uint8_t style, int32_t startAngle);
void LaunchMidLightningFan(CQelEffect& fx, uint8_t style, int32_t startAngle);
void LaunchLowLightningFan(CQelEffect& fx, uint8_t style, int32_t startAngle);
