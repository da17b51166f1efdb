// Cell and world coordinates of the game mode's map: the fine cell of a point, the player's cell,
// the range test and the location line.
#pragma once
#include <cstdint>
#include <string>

class CGameMode;

// The cell and its sixteenths of the point on the map.
void WorldToCellFine(const CGameMode& mode, float x, float z, int32_t& cellX, int32_t& cellY, int32_t& subX,
                     int32_t& subY);
void GetPlayerCell(CGameMode& mode, int32_t& x, int32_t& y);
bool IsWithinCells(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t range);
// "Location: <map> ( x , y )" of the player's cell.
std::string FormatLocation(CGameMode& mode);
