// Light mote and sparkle scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchLightMotes(CQelEffect& fx, int8_t kind);
void LaunchWhiteLightMotes(CQelEffect& fx, int8_t kind);
// At most four layers of stars, whatever the count.
void LaunchStarBurst(CQelEffect& fx, int8_t count, int8_t mode);
void LaunchSmallStarBurst(CQelEffect& fx, int8_t count, int8_t mode);
void LaunchTargetLightBurst(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchSoulLight(CQelEffect& fx, const char* texture);
// A negative start frame delays the billboard.
void LaunchRisingBillboard(CQelEffect& fx, const char* texture, int32_t startFrame, int8_t kind);
// These two stay where the effect is; kind 0 and the fans launch on frame 35.
void LaunchDodgeSparkle(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchFanSparks(CQelEffect& fx, const char* texture, int16_t direction);
