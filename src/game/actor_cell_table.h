// The cells the server reports actors standing on, by actor, with a count per cell so that asking
// whether a cell is taken costs one look-up however many actors are about.
#pragma once
#include <cstdint>
#include <map>
#include <unordered_map>

#include "game/game_mode_records.h"

class ActorCellTable {
public:
    // Puts the actor on the cell, moving it off the one it had; its other field is kept.
    void Set(uint32_t id, uint32_t x, uint32_t y);
    void Remove(uint32_t id);
    void Clear();
    bool Empty() const { return m_cells.empty(); }
    bool IsOccupied(uint32_t x, uint32_t y) const { return m_counts.contains(Key(x, y)); }

private:
    static uint64_t Key(uint32_t x, uint32_t y) { return uint64_t{x} << 32 | y; }
    void Leave(const ActorCell& cell);

    std::map<uint32_t, ActorCell> m_cells;
    std::unordered_map<uint64_t, uint32_t> m_counts;  // actors per taken cell; no entry when none
};
