// Slash, spark and sphere scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchLensFlecks(CQelEffect& fx, const char* texture, uint8_t style);
void LaunchSonicSlashes(CQelEffect& fx, int8_t kind);
void LaunchThunderSparks(CQelEffect& fx);
void LaunchPurpleSlashes(CQelEffect& fx, int16_t angle);
void LaunchWindSlashes(CQelEffect& fx, const char* texture);
// One primitive on each of frames 0 to 4, shifted 5 units to a side after the first.
void LaunchWindBlasts(CQelEffect& fx, const char* texture);
void LaunchCrossCuts(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchWindSwirls(CQelEffect& fx, const char* texture, int8_t kind);
// No texture list: the bursts draw untextured.
void LaunchEnergyBursts(CQelEffect& fx, int8_t kind);
void LaunchThunderSpray(CQelEffect& fx);
// Every fourth frame of 0 to 80, or of 40 to 120 for kind 2; the texture is not used.
void LaunchSparkleShower(CQelEffect& fx, const char* unused, int8_t kind);
// m_targetX counts the spheres, five at most; the ones past five only mark the first.
void LaunchOrbitingSpheres(CQelEffect& fx, int8_t kind);
