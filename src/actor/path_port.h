// CPathPort: the map's path finder and walk targets, as actors ask for them.
#pragma once
#include <cstdint>

class CPathInfo;

class CPathPort {
public:
    // A timed path from the start cell (sub-cell offsets in sixteenths) to the goal at msPerCell a
    // cell; false when there is none.
    virtual bool FindPath(uint32_t startTime, int32_t srcX, int32_t srcY, int32_t subX, int32_t subY,
                          int32_t dstX, int32_t dstY, int32_t msPerCell, CPathInfo& path) = 0;
    // What NPCs, ground items and the companion scripts ask. Whether the cell is a free walk target,
    // and a free cell on the line toward it (false when there is none).
    virtual bool CanWalkTo(int32_t cellX, int32_t cellY) = 0;
    virtual bool FindWalkableOnLine(int32_t& cellX, int32_t& cellY) = 0;
    // What the local player asks while it carries an order out. The cell to walk to so as to stand
    // within range cells of the target; the cell (x, y) moved one step toward the target cell.
    virtual void FindApproachCell(float fromX, float fromZ, float targetX, float targetZ, int32_t range,
                                  int32_t& x, int32_t& y) = 0;
    virtual void StepTowardCell(int32_t targetX, int32_t targetY, int32_t& x, int32_t& y) const = 0;

protected:
    ~CPathPort() = default;
};

// The running game's path finder, or null while no game runs.
CPathPort* GetPathPort();
