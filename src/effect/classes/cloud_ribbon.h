// The cloud ribbons' carried values: each segment of a ribbon ends one step beyond the one before.
#pragma once
#include <cstdint>

class CParticle;

// Shared by every segment of the effect; re-latched at each ribbon's segment 0, so the segments
// must be advanced in array order.
struct CloudRibbonState {
    float radius = 0;
    int32_t angle = 0, span = 0, alpha = 0;
    bool latched = false;
};

// Latches the state at segment 0, then turns the segment 5 degrees beyond the last, spreads it 3
// (to at most 180), brightens it to age 12, widens it by 0.1 after that and fades it from age 51;
// from age 13 to 50 its alpha stays. False, and nothing changed, before any segment 0 was seen.
bool AdvanceCloudRibbon(CParticle& p, CloudRibbonState& state);
