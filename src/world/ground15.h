// C3dGround15: the ground built from a ground file: cells, surfaces and the half-cell light.
#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/ground.h"

// The light under the cells as a flat table with its grid, for loops looking up many points: it
// holds copies, which the loop's own writes cannot change, so nothing is fetched again per point.
// An empty one (no ground) is white everywhere.
struct CellColourGrid {
    const std::array<uint8_t, 3>* colours = nullptr;
    double cellSize = 1, halfWidth = 0, halfHeight = 0, width = 0, height = 0;
    size_t stride = 0;

    // As WorldToGridCell and a bounds check would find the cell, in one test of the double.
    const uint8_t* At(float x, float z) const {
        static constexpr uint8_t kOutside[3] = {255, 255, 255};
        const double column = std::floor(double{x} / cellSize) + halfWidth;
        const double row = std::floor(double{z} / cellSize) + halfHeight;
        if (!(column >= 0 && column < width && row >= 0 && row < height)) return kOutside;  // NaN too
        return colours[static_cast<size_t>(column) + static_cast<size_t>(row) * stride].data();
    }
};

class C3dGround15 : public C3dGround {
public:
    ~C3dGround15() override;

    void Create(int32_t width, int32_t height) override;
    void Build(const CGndRes& res, const Vector3d& lightDirection, const Vector3d& diffuse,
               const Vector3d& ambient) override;
    void Reset() override;
    // Each cell of the rectangle once per frame: RenderWater draws its water and lit surfaces,
    // RenderCells its surfaces in the plain style.
    void RenderCells(const Matrix& view, int32_t left, int32_t top, int32_t right, int32_t bottom,
                     bool clip) override;
    void RenderWater(const Matrix& view, int32_t left, int32_t top, int32_t right, int32_t bottom,
                     bool clip) override;
    void DrawGrid(const Matrix& view, int32_t a, int32_t b, uint32_t colour) override;
    void DrawCellSprite(const Matrix& view, int32_t a, int32_t b, uint32_t colour, CTexture* texture,
                        const float uv[8]) override;
    void GetCellHeightRange(int32_t column, int32_t row, float& lowest, float& highest) const override;
    void GetRectHeightRange(int32_t left, int32_t top, int32_t right, int32_t bottom, float& lowest,
                            float& highest) const override;
    void PickRay(const Ray& ray, int32_t column, int32_t row, float limit) override;
    bool NeedsPostBuild() const override { return true; }
    void PostBuild() override;
    // The water plane's settings; the wave speed is kept modulo 360 (degrees per tick).
    void SetWater(float level, int32_t type, int32_t framesPerTexture, int32_t wavePitch, int32_t waveSpeed,
                  float waveHeight);
    // One logic tick of the water: the texture frame and the wave phase.
    void UpdateWater();
    CTexture* GetWaterTexture();
    // Whether the last frame presented showed water: its animation moves the picture only then.
    bool IsWaterShown() const;
    int32_t GetHalfCellValue(int32_t a, int32_t b, float& red, float& green, float& blue) const override;
    bool GetCellHeights(Vector3d corners[4], int32_t a, int32_t b) const override;

    void WorldToCell(float x, float z, int32_t& column, int32_t& row) const;
    // 255, 255, 255 outside the grid; y is not used.
    void GetCellColour(float x, float y, float z, int32_t& red, int32_t& green, int32_t& blue) const;
    // The same light for many lookups.
    CellColourGrid CellColours() const;

    // The cell, or null outside the grid.
    const GroundCell* GetCell(int32_t column, int32_t row) const;

    std::vector<GroundSurface> m_surfaces;
    std::vector<Vector3d> m_halfCellLight;  // (2 x width) x (2 x height), index a + b * 2 * width
    std::vector<GroundCell> m_cells;        // index column + row * width
    // The light under each cell (red, green, blue), indexed as m_cells: apart from the cells, so that
    // the lookups of every model vertex walk a small table.
    std::vector<std::array<uint8_t, 3>> m_cellColours;
    int32_t m_waterDrawnFrame = -2;  // the renderer's frame number when water was last drawn

private:
    template <typename DrawCell>
    void WalkCells(int32_t left, int32_t top, int32_t right, int32_t bottom, DrawCell draw);
    // The water quad over a cell, when the water covers it and it faces the camera.
    void DrawWater(const Matrix& view, int32_t column, int32_t row, GroundCell& cell);
    bool InGrid(int32_t column, int32_t row) const;
    void BuildLightmaps(const CGndRes& res);
    GroundSurface* FillSurface(const CGndRes& res, int32_t index, const Vector3d corners[4]);
    static void ReleaseSurfaceTexture(GroundSurface& surface);
    void BuildCells(const CGndRes& res, std::vector<std::array<Vector3d, 4>>& normals);
    void LightCells(const std::vector<std::array<Vector3d, 4>>& normals, const Vector3d& lightDirection,
                    const Vector3d& diffuse, const Vector3d& ambient);
    // The half-cell light of attribute cell (a, b), from its lightmap samples.
    Vector3d HalfCellLight(int32_t a, int32_t b) const;
};
