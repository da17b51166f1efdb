// Glowing particle fans: the leaping streaks other scripts call.
#pragma once
#include <cstdint>

class CQelEffect;

// One streak on each of frames 0 to 2; the kind is fixed by its caller.
void LaunchLeapingStreaks(CQelEffect& fx, int8_t kind);
