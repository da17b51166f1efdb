// How a player character reads the standing and walking records: the places other actors leave
// unread or read as their kind and guild flag hold its equipment and palettes.
#pragma once
#include <cstdint>

#include "actor/actor_records.h"

// The equipment and colours both records carry, gathered under one name for the look setters.
struct PcLook {
    int32_t job = 0, sex = 0, head = 0, weapon = 0, accessory1 = 0, accessory2 = 0, accessory3 = 0;
    int32_t shield = 0, headPalette = 0, bodyPalette = 0, robe = 0;
};

inline PcLook PcLookOf(const ActorAppearInfo& r) {
    return {r.job,        r.sex,           r.objectType,   r.unused1[0],
            r.unused1[1], r.flagGuildHigh, r.flagGuildLow, r.flagEmblemVersion,
            r.kind,       r.unused2[0],    r.robe};
}

inline PcLook PcLookOf(const ActorMoveInfo& r) {
    return {r.job,        r.sex,        r.objectType, r.unused1[0], r.unused1[1], r.unused2[1],
            r.unused2[2], r.unused2[0], r.kind,       r.unused3[0], r.robe};
}

// The way a standing player character's head turns.
inline int32_t PcHeadDirection(const ActorAppearInfo& r) { return r.unused2[1]; }
