// Ring-set scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

void LaunchHealColumn(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchPurpleRings(CQelEffect& fx, const char* texture);
// Kinds 2 and 3 mark the shield's layer; any other kind leaves it 0.
void LaunchGuardShield(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchBlessingShield(CQelEffect& fx, const char* texture);
// Kinds 0 and 1 sparkle and sound; kind 1 adds a second ring set and sparkles; kind 2 is silent.
void LaunchHealRings(CQelEffect& fx, const char* texture, int8_t kind);
// A hum every 14 frames, each time at the owner.
void LaunchPortalRipples(CQelEffect& fx);
// Ripples every 100 frames where the effect stands.
void LaunchPeriodicRipples(CQelEffect& fx);
void LaunchWarpRings(CQelEffect& fx, int8_t kind);
// Kind 1 rings keep the hold value -1.
void LaunchVioletBurstRings(CQelEffect& fx, int8_t kind);
void LaunchPortalRings(CQelEffect& fx);
// Starts over one frame before its endless life would end.
void LaunchEndlessRingAura(CQelEffect& fx, const char* texture);
void LaunchBlackRingPulse(CQelEffect& fx, const char* texture);
// False on the frame that reaches the effect's duration.
bool LaunchGlassWallRings(CQelEffect& fx, const char* texture);
bool LaunchGlassWallWaves(CQelEffect& fx, const char* texture, int8_t kind);
// Ten ring pairs on frames 27 to 54, counted in m_scriptInt1.
void LaunchShrinkingRings(CQelEffect& fx, const char* texture);
