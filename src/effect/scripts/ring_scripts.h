// Ring scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchRingWave(CQelEffect& fx, const char* texture, int8_t kind);
// Takes the owner's position on its launch frame only.
void LaunchExpandingRings(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchRisingRings(CQelEffect& fx, const char* texture, int8_t kind);
// Launches on frame 5; with angle 0 it then plays the effect's clip and answers for it.
bool LaunchGreenMagicCircle(CQelEffect& fx, int32_t angle);
// Launches whenever called.
bool LaunchBlueMagicCircle(CQelEffect& fx, int32_t angle);
bool LaunchBlueCircleOnce(CQelEffect& fx, int32_t angle);
void LaunchTripleRing(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchTripleRingLow(CQelEffect& fx, const char* texture);
void LaunchQuadRing(CQelEffect& fx, const char* texture);
void LaunchSpinningRing(CQelEffect& fx, const char* texture, int8_t size, float, float);
// One launch on each of frames 0 to 3.
void LaunchPulsingRings(CQelEffect& fx, const char* texture, int8_t size, float, float);
// A mark at the case code's offset (x, z); once per call.
void LaunchGroundMark(CQelEffect& fx, const char* texture, float x, float z);
void BeginSpellCircles(CQelEffect& fx, const char* texture);
// The ring wave of effect 261: speeding up, its hold given by value.
void LaunchSurgingRingWave(CQelEffect& fx, const char* texture, int8_t value);
void LaunchWideRings(CQelEffect& fx, const char* texture);
// Its caller decides on which frames it runs.
void LaunchTargetMarker(CQelEffect& fx);
