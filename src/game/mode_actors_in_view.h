// The game mode's actors and skill units in view: the cells they stand on and the flags they read.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/mode_port.h"
#include "game/actor_cell_table.h"

struct ModeActorsInView {
    // The ids of the skill units in view that count as shown; a new map empties it.
    std::vector<uint32_t> m_skillUnitIds;
    ActorCellTable m_actorCells;
    // The flags the actors read and clear, by ActorModeFlag.
    int32_t m_actorFlags[kActorModeFlagCount] = {};
};
