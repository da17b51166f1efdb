// Thrown object and burst scripts: the routines other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// Flies to the target point (x, height, z from the launch arguments); kinds 10 and 11 leave on
// frames 5 and 10.
void ThrowItemArc(CQelEffect& fx, const char* texture, int8_t kind);
void ThrowSpinningWeapon(CQelEffect& fx, const char* texture);
void LaunchFallingItem(CQelEffect& fx, const char* texture, int8_t kind);
void LaunchCenterGlowRing(CQelEffect& fx, const char* texture, int8_t step, int8_t kind);
// Bursts at the target point; the case code calls them many times a frame.
void LaunchHitFlash(CQelEffect& fx, int8_t kind);
void LaunchCoinBurst(CQelEffect& fx, const char* texture);
void LaunchIconBurst(CQelEffect& fx, const char* texture, float speed, int8_t mode);
void LaunchRisingSparks(CQelEffect& fx, const char* texture, int8_t mode);
void LaunchHealSparkle(CQelEffect& fx);
void LaunchWeddingConfetti(CQelEffect& fx, const char* texture, int8_t silent);
