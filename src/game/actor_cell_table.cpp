// The actors' cells and the per-cell counts kept beside them.
#include "game/actor_cell_table.h"

void ActorCellTable::Leave(const ActorCell& cell) {
    const auto count = m_counts.find(Key(cell.x, cell.y));
    if (count != m_counts.end() && --count->second == 0) m_counts.erase(count);
}

void ActorCellTable::Set(uint32_t id, uint32_t x, uint32_t y) {
    const auto [entry, added] = m_cells.try_emplace(id);
    if (!added) Leave(entry->second);
    entry->second.x = x;
    entry->second.y = y;
    ++m_counts[Key(x, y)];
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
}
