// The registered maker of footprints.
#include "actor/footprint_port.h"

namespace {

void (*g_footprintMaker)(CPc&, int32_t) = nullptr;

}  // namespace

void SetFootprintMaker(void (*maker)(CPc& pc, int32_t kind)) { g_footprintMaker = maker; }

void LeaveFootprintOf(CPc& pc, int32_t kind) {
    // Until a maker is registered the pointer is null, and the request is dropped without a trace.
    if (g_footprintMaker) g_footprintMaker(pc, kind);
}
