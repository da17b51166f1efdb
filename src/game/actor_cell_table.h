// The cells the server reports actors standing on, by actor, with a count per cell so that asking
// whether a cell is taken costs one look-up however many actors are about.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "game/game_mode_records.h"

class ActorCellTable {
public:
    // Puts the actor on the cell, moving it off the one it had; its other field is kept.
    void Set(uint32_t id, uint32_t x, uint32_t y);
    void Remove(uint32_t id);
    void Clear();
    bool Empty() const { return m_cells.empty(); }
    bool IsOccupied(uint32_t x, uint32_t y) const;

private:
    // Actors per taken cell, open addressed with linear probing: the walk probes up to nine cells
    // per step of its line, and a lookup here is a multiply and a compare or two. A count of 0
    // marks a free slot; the slots are a power of two, at most half in use.
    struct CountSlot {
        uint64_t key = 0;
        uint32_t count = 0;
    };

    static uint64_t Key(uint32_t x, uint32_t y) { return uint64_t{x} << 32 | y; }
    size_t Home(uint64_t key) const;
    // The key's slot, or the free slot where it would go.
    size_t Find(uint64_t key) const;
    void Enter(uint64_t key);
    void Leave(const ActorCell& cell);
    void Grow();

    std::map<uint32_t, ActorCell> m_cells;
    std::vector<CountSlot> m_counts;
    size_t m_takenCells = 0;
};
