// The game mode's ground grid over its world, which the shell hands the renderer's grid hook.
#pragma once
#include <cstdint>

class CGameMode;

// The grid over the world's attribute map around (x, z), seen through the camera.
void DrawGroundGrid(const CGameMode& mode, float x, float z, int columns, int rows, uint32_t color);
