// The footprint effect of characters, as far as it is built.
#include "effect/footprint.h"

#include "actor/player.h"

void LeaveFootprint(CPc& pc, int32_t) {
    ++pc.m_footprintCount;
    pc.m_footprintPos = pc.m_pos;
}
