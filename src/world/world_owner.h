// CWorldOwner: what the world asks of the game mode that owns it while it loads a map.
#pragma once
#include <cstdint>

class CWorldOwner {
public:
    // The owner's message operation; message 9 answers the map's world-file name as a char pointer.
    virtual intptr_t SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) = 0;
    // The map's bounds as the owner keeps them: the world file's third, fourth, first and second.
    virtual void SetMapBounds(int32_t b3, int32_t b4, int32_t b1, int32_t b2) = 0;
    // The world position of a cell's centre.
    virtual void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const = 0;
    // One loading frame: the loading window shows the percentage, the windows are drawn and the
    // window messages pumped.
    virtual void ShowLoadProgress(int32_t percent) = 0;

protected:
    ~CWorldOwner() = default;
};
