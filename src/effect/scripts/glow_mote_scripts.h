// Glow motes and falling sparkles: the routines the tests call.
#pragma once
#include <cstdint>

class CQelEffect;

// Each frame: the owner followed on screen, and on even frames one 50-frame primitive around it;
// the glow motes play their sound on frame 0.
void LaunchGlowMotes(CQelEffect& fx, uint8_t kind);
// Kind 2 blue to white, any other red to white.
void LaunchFallingSparkles(CQelEffect& fx, uint8_t kind);
