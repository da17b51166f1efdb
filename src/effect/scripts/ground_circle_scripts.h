// Ground circle, halo and decal scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchGreatRood(CQelEffect& fx, int32_t alpha, int8_t black);
void LaunchCrossRings(CQelEffect& fx, int8_t black);
// Kinds 4 and 14 take m_scriptFloat as their speed when it is above 0.
void LaunchGroundCircle(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchTwinHalo(CQelEffect& fx, const char* texture);
void LaunchTwinHaloSized(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchOrbitingMotes(CQelEffect& fx, const char* texture, int8_t heightStep, int8_t mode);
void LaunchGrowingDecal(CQelEffect& fx, const char* texture, int8_t kind);
// Heads the way m_targetX gives, in whole degrees.
void LaunchFootprint(CQelEffect& fx, const char* texture, int8_t large);
void LaunchTurningGlow(CQelEffect& fx, const char* texture);
// Takes the owner's position on frame 0 only and faces the camera as it stands then.
void LaunchCameraFacingGlow(CQelEffect& fx, const char* texture, int32_t ignored);
