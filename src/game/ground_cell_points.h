// Where a cell lies on the ground, for effects placed on cells, and the ground's cell size.
#pragma once
#include <cstdint>

#include "math/vector3d.h"

class CGameMode;

// The centre of the cell on the ground's height.
Vector3d CellPoint(const CGameMode& mode, int32_t cellX, int32_t cellY);
float GetGroundCellSize(const CGameMode& mode);
