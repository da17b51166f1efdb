// Owner pulse scripts: the heavy blow other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// Line streaks, a shake on frame 44 and a pale glow on frames 20 to 100, without a sound.
void LaunchHeavyBlow(CQelEffect& fx);
