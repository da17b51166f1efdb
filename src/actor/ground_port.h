// CGroundPort: what actors and effects ask of the map's ground and cells.
#pragma once
#include <cstdint>

class CTexture;
struct Matrix;

class CGroundPort {
public:
    // The world position of a cell's centre, and the cell of a world position.
    virtual void CellToWorld(int32_t cellX, int32_t cellY, float& x, float& z) const = 0;
    virtual void WorldToCell(float x, float z, int32_t* cellX, int32_t* cellY) = 0;
    // The world position of a cell and a sub-cell offset in sixteenths.
    virtual void CellFineToWorld(int32_t cellX, int32_t cellY, int32_t subX, int32_t subY, float& x,
                                 float& z) const = 0;
    // The ground's height at x and z (0 without a map).
    virtual float GetGroundHeight(float x, float z) const = 0;
    // The ground light of a cell as red, green and blue factors; false leaves them alone.
    virtual bool GetGroundLight(int32_t cellX, int32_t cellY, float& r, float& g, float& b) const = 0;
    // A texture laid on a quarter of a ground cell (attribute cell a, b); uv holds corners 0..3.
    virtual void DrawCellQuad(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                              const float uv[8]) = 0;
    // Whether the map's battle flags let everyone fight everyone.
    virtual bool IsFreeFightMap() const = 0;

protected:
    ~CGroundPort() = default;
};

// The running game's ground, or null while no game runs.
CGroundPort* GetGroundPort();
