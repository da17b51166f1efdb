// Disc, arc and glow layer scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchLateFlashDisc(CQelEffect& fx, const char* texture);
// Level 0 glows at 50; levels 1 to 10 from 130 down to 40.
void LaunchFollowingGlow(CQelEffect& fx, uint8_t level);
// Launches anew whenever the count starts over, one frame before its endless life would end.
void LaunchPoisonGlow(CQelEffect& fx, uint8_t kind);
void LaunchTeleportRings(CQelEffect& fx, const char* texture, int16_t sizeStep);
// At the target point; slower while m_savedPos has a height.
void LaunchBlueArcRings(CQelEffect& fx, const char* texture);
void LaunchWhiteDisc(CQelEffect& fx, const char* texture);
void LaunchBlueFan(CQelEffect& fx, const char* texture);
// On frames 0 and 4.
void LaunchCloudFan(CQelEffect& fx, const char* texture);
void LaunchWings(CQelEffect& fx, const char* texture);
// One primitive per call, its leaves turned by angle.
void LaunchIvyBurst(CQelEffect& fx, const char* texture, int32_t angle, int8_t kind);
void LaunchFireIvyBurst(CQelEffect& fx, const char* texture, int32_t angle, int32_t unused);
// On frame 30, one primitive per call.
void LaunchLightOrbs(CQelEffect& fx, const char* texture, int32_t unused);
// Kinds 2 and 3 are fixed arc sets; the others draw their speeds.
void LaunchCloudRings(CQelEffect& fx, int8_t kind);
