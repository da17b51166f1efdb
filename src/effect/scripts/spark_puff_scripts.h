// Sparks, puffs, meteors and shards: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// m_launchParam is the target point's height here.
void LaunchSparkFan(CQelEffect& fx, int32_t ignored, int32_t hold);
void LaunchSparkStar(CQelEffect& fx, const char* texture, int32_t ignored);
// Frames 0, 8 ... 96.
void LaunchSnowPuffs(CQelEffect& fx, const char* ignored, int8_t kind);
// Frames 0, 4 ... 20.
void LaunchBurstPuffs(CQelEffect& fx, const char* ignored, int8_t kind);
void LaunchRingSparks(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchHomingRingSparks(CQelEffect& fx, const char* texture, int8_t kind);
// A meteor on frames 0, 25, 50 and 75 falling on the target point.
void LaunchMeteorVolley(CQelEffect& fx, uint8_t variant);
void LaunchThrowStreaks(CQelEffect& fx, int8_t kind, const char* texture);
void LaunchLineStorm(CQelEffect& fx, int8_t kind);
// Reads the direction, size and packed code from m_scriptFloat's values 1, 0 and 2.
void LaunchFrostShards(CQelEffect& fx, int32_t ignored, int32_t ignored2);
void LaunchLightShaft(CQelEffect& fx, const char* texture, int8_t kind);
// Every tenth frame below 1000.
void LaunchFallingBolts(CQelEffect& fx, const char* texture, int32_t ignored);
