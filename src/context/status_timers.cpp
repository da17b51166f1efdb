// The player's active-status list.
#include <algorithm>

#include "context/player_status.h"

// Removes and looks up the player's active statuses by id. Removal drops every entry with the id
// and returns how many went, zero if none matched; the lookup changes nothing.
size_t CPlayerStatus::RemoveActiveStatus(int32_t statusId) {
    return std::erase_if(m_activeStatuses, [statusId](const ActiveStatus& s) { return s.id == statusId; });
}

bool CPlayerStatus::HasActiveStatus(int32_t statusId) const {
    return std::any_of(m_activeStatuses.begin(), m_activeStatuses.end(),
                       [statusId](const ActiveStatus& s) { return s.id == statusId; });
}
