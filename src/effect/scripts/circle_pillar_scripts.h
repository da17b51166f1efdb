// Casting circles, ripple rings and water pillars: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchTwinRingCircle(CQelEffect& fx, int32_t phase, const char* texture, uint8_t kind);
void LaunchBubbleCircle(CQelEffect& fx, int32_t phase, const char* texture, uint8_t kind);
void LaunchBubbleRing(CQelEffect& fx, int32_t phase, const char* texture, uint8_t kind);
void LaunchFireCircle(CQelEffect& fx, int32_t phase, const char* texture, uint8_t kind);
void LaunchDoubleDisc(CQelEffect& fx, const char* texture, uint8_t kind);
// On every hundredth frame, where the effect stands.
void LaunchRippleRings(CQelEffect& fx, int8_t kind);
void LaunchBubbleStream(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchAnimatedPillar(CQelEffect& fx, const char* texture, int8_t kind, int32_t rotation);
void LaunchWaterColumn(CQelEffect& fx, int8_t kind);
