// Link, wall and streak scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// The linked actor's id comes bit for bit in m_launchParam; a band to no actor stays dark.
void LaunchActorLink(CQelEffect& fx, int8_t kind);
void LaunchThinActorLink(CQelEffect& fx);
void LaunchWideActorLink(CQelEffect& fx);
// Kinds 10 to 19 hold their walls for as long as the effect runs.
void LaunchPrisonColumns(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchFloorGlow(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchShockwave(CQelEffect& fx, int16_t angle);
// Launches on frame 40.
void LaunchSlashArcs(CQelEffect& fx, int16_t side);
void LaunchLineStreaks(CQelEffect& fx, int16_t kind);
