// Target trail, sprite and cue scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// Eight cloud trails on frames 0 and 1, hits on 10, 20 and 30.
void LaunchDashTrails(CQelEffect& fx);
// Sixteen light trails on frames 0 to 3.
void LaunchShotTrails(CQelEffect& fx);
// Thirty-six thin trails on frames 0 to 8.
void LaunchVolleyTrails(CQelEffect& fx);
// Its action by the quadrant of TargetHeading.
void LaunchFacingSprite(CQelEffect& fx, int8_t kind);
void LaunchManifestationSprite(CQelEffect& fx);
void PlayMagicRodSound(CQelEffect& fx);
