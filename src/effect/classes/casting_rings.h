// The rising rings of light that the casting and healing effects build anew each frame.
#pragma once
#include <cstdint>

class CParticle;
struct RingChain;

// A ring particle's width value w faded in over its first 90 frames and never below 0, then its
// segment built on the chain as a ribbon (leading corners always, trailing ones from index 1).
void BuildRisingRingSegment(CParticle& p, RingChain& chain, float width);
