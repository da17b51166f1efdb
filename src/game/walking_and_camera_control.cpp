// Walking and camera control: the blocked-cell tests of the altitude grid; the walk click, the
// follow target, the walk tests and the wheel camera are least stand-ins until they are built.
#include "game/game_mode.h"
#include "res/altitude_res.h"
#include "world/world.h"

int CGameMode::ProcessWalkClick(int r) { return r; }
void CGameMode::ProcessFollowTarget() {}
void CGameMode::ProcessWheelCamera(int) {}
bool CGameMode::CanWalkTo(int32_t, int32_t) { return false; }
bool CGameMode::FindWalkableOnLine(int32_t&, int32_t&) { return false; }
bool CGameMode::IsReachable(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) { return false; }

int32_t CGameMode::GetCellType(int32_t x, int32_t y) const {
    const C3dAttr* attr = m_world ? m_world->m_attr : nullptr;
    const CAttrCell* cell = attr && x >= 0 ? attr->GetCell(x, y) : nullptr;
    return cell ? cell->type : 1;
}

bool CGameMode::IsBlockedCell(int32_t x, int32_t y) const {
    const C3dAttr* attr = m_world ? m_world->m_attr : nullptr;
    if (!attr || x < 0 || x >= attr->m_width || y < 0 || y >= attr->m_height) return true;
    const int32_t type = GetCellType(x, y);
    return type == 1 || type == 5;
}
