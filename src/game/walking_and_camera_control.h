// Walking and camera control: the walk click, the follow target, the mouse wheel's camera and the
// cells a walk may take.
#pragma once
#include <cstdint>

class CGameMode;

int ProcessWalkClick(CGameMode& mode, int r);
// The walk click's steps once the cell under the cursor is known.
int ProcessWalkClickAt(CGameMode& mode, int r, int32_t x, int32_t y);
void ProcessFollowTarget(CGameMode& mode);
void ProcessWheelCamera(CGameMode& mode, int r);
bool IsReachable(CGameMode& mode, int32_t x, int32_t y, int32_t subX, int32_t subY, int32_t destX,
                 int32_t destY);
// The cell's type; 1 outside the grid.
int32_t GetCellType(const CGameMode& mode, int32_t x, int32_t y);
// Outside the grid, or of type 1 or 5.
bool IsBlockedCell(const CGameMode& mode, int32_t x, int32_t y);
