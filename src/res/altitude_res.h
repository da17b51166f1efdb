// C3dAttr: the altitude grid of a map (".gat"): corner heights and cell types, and the queries on them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "res/res.h"

struct Ray;

// A cell, in its file order: corner heights at (low x, low z), (high x, low z), (low x, high z),
// (high x, high z), then the cell type.
struct CAttrCell {
    float h[4] = {0, 0, 0, 0};
    int32_t type = 0;
};

// Inclusive on every side.
struct CellRect {
    int32_t firstColumn, firstRow, lastColumn, lastRow;
};

class C3dAttr : public CRes {
public:
    C3dAttr() = default;
    ~C3dAttr() override = default;

    CRes* Clone() override { return new C3dAttr; }
    bool Load(const char* path) override;
    // The same from a plain disk path (tools).
    bool LoadDiskFile(const std::string& path);
    // Width and height 0; the cell storage stays until the next load resizes it.
    void Reset() override;
    void SetSize(int32_t width, int32_t height);

    CAttrCell* GetCell(int32_t column, int32_t row);
    const CAttrCell* GetCell(int32_t column, int32_t row) const;
    // Outside the grid: two number boxes (x, then z, truncated) and the answer 1.
    int32_t GetCellTypeAt(float x, float z) const;
    // The one ground-height query of the client; 0 outside the grid.
    float GetHeight(float x, float z) const;
    bool IsPassable(int32_t column, int32_t row) const;
    // lowest starts at 999999 and highest at -999999; cells outside the grid are skipped.
    void GetHeightRange(const CellRect& rect, float& lowest, float& highest) const;
    // Distance along the ray to the cell's two triangles, or 999999.
    float IntersectCell(const Ray& ray, int32_t column, int32_t row) const;
    // The cell under a world position; false outside the grid.
    bool WorldToCell(float x, float z, int32_t& column, int32_t& row) const;

    int32_t m_width = 0;             // cells along x
    int32_t m_height = 0;            // cells along z
    int32_t m_cellSize = 5;          // world units per cell side, never read from the file
    std::vector<CAttrCell> m_cells;  // row by row

private:
    bool Parse(const uint8_t* data, uint32_t size);
};
