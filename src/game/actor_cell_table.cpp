// The actors' cells and the per-cell counts kept beside them.
#include "game/actor_cell_table.h"

#include <utility>

namespace {

constexpr size_t kFirstSlots = 64;

}  // namespace

// Fibonacci hashing: the key times 2^64 over the golden ratio, its top bits the slot.
size_t ActorCellTable::Home(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (m_counts.size() - 1);
}

size_t ActorCellTable::Find(uint64_t key) const {
    const size_t mask = m_counts.size() - 1;
    size_t slot = Home(key);
    while (m_counts[slot].count != 0 && m_counts[slot].key != key) slot = (slot + 1) & mask;
    return slot;
}

bool ActorCellTable::IsOccupied(uint32_t x, uint32_t y) const {
    return !m_counts.empty() && m_counts[Find(Key(x, y))].count != 0;
}

void ActorCellTable::Grow() {
    const size_t slots = m_counts.empty() ? kFirstSlots : 2 * m_counts.size();
    const std::vector<CountSlot> old = std::exchange(m_counts, std::vector<CountSlot>(slots));
    for (const CountSlot& slot : old)
        if (slot.count != 0) m_counts[Find(slot.key)] = slot;
}

void ActorCellTable::Enter(uint64_t key) {
    if (2 * (m_takenCells + 1) > m_counts.size()) Grow();
    CountSlot& slot = m_counts[Find(key)];
    if (slot.count++ == 0) {
        slot.key = key;
        ++m_takenCells;
    }
}

// The last actor off a cell frees its slot; the entries after it in its run move back into the
// gap where their home allows, so every key stays reachable from its home without a gap between.
void ActorCellTable::Leave(const ActorCell& cell) {
    if (m_counts.empty()) return;
    size_t hole = Find(Key(cell.x, cell.y));
    if (m_counts[hole].count == 0 || --m_counts[hole].count != 0) return;
    --m_takenCells;
    const size_t mask = m_counts.size() - 1;
    for (size_t next = (hole + 1) & mask; m_counts[next].count != 0; next = (next + 1) & mask) {
        // The entry may fill the hole when its home does not lie after the hole up to itself.
        const size_t home = Home(m_counts[next].key);
        const bool homeAfterHole = ((home - hole - 1) & mask) < ((next - hole) & mask);
        if (homeAfterHole) continue;
        m_counts[hole] = m_counts[next];
        m_counts[next].count = 0;
        hole = next;
    }
}

void ActorCellTable::Set(uint32_t id, uint32_t x, uint32_t y) {
    const auto [entry, added] = m_cells.try_emplace(id);
    if (!added) Leave(entry->second);
    entry->second.x = x;
    entry->second.y = y;
    Enter(Key(x, y));
}

void ActorCellTable::Remove(uint32_t id) {
    const auto entry = m_cells.find(id);
    if (entry == m_cells.end()) return;
    Leave(entry->second);
    m_cells.erase(entry);
}

void ActorCellTable::Clear() {
    m_cells.clear();
    m_counts.clear();
    m_takenCells = 0;
}
