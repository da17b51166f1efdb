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

    // Types 1 and 5 are closed to walkers.
    bool IsPassable() const { return type != 1 && type != 5; }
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
    // Width and height 0 and the height bounds open; the cell storage stays until the next load resizes it.
    void Reset() override;
    void SetSize(int32_t width, int32_t height);

    CAttrCell* GetCell(int32_t column, int32_t row);
    const CAttrCell* GetCell(int32_t column, int32_t row) const;
    // Outside the grid: two number boxes (x, then z, truncated) and the answer 1.
    int32_t GetCellTypeAt(float x, float z) const;
    // The one ground-height query of the client; 0 outside the grid. Inline: walkers and the camera
    // ask per step, and a caller's loop keeps the grid's constants out of each query.
    float GetHeight(float x, float z) const {
        const float s = static_cast<float>(m_cellSize);
        const float tx = x + HalfExtent(m_width), tz = z + HalfExtent(m_height);
        int32_t column, row;
        if (!OffsetToCell(tx, m_width, column) || !OffsetToCell(tz, m_height, row)) return 0.0f;
        // Both cells are inside the grid: no second check through GetCell.
        const CAttrCell& c =
            m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column)];
        const float fz = tz - s * static_cast<float>(row);
        const float fx = tx - s * static_cast<float>(column);
        const float a = c.h[0] + (c.h[2] - c.h[0]) * fz / s;
        const float b = c.h[1] + (c.h[3] - c.h[1]) * fz / s;
        return a + fx * (b - a) / s;
    }
    bool IsPassable(int32_t column, int32_t row) const;
    // lowest starts at 999999 and highest at -999999; cells outside the grid are skipped.
    void GetHeightRange(const CellRect& rect, float& lowest, float& highest) const;
    // Distance along the ray to the cell's two triangles, or 999999.
    float IntersectCell(const Ray& ray, int32_t column, int32_t row) const;
    // The cell under a world position; false outside the grid.
    bool WorldToCell(float x, float z, int32_t& column, int32_t& row) const;
    // Bounds the whole grid's heights, for rays to stop where they pass below every cell; reading a
    // file does it, a grid filled by hand calls it after its last height.
    void FitHeightBounds();

    int32_t m_width = 0;             // cells along x
    int32_t m_height = 0;            // cells along z
    int32_t m_cellSize = 5;          // world units per cell side, never read from the file
    std::vector<CAttrCell> m_cells;  // row by row
    // Every corner's height lies between; open (cutting no ray short) until fitted.
    float m_leastHeight = -999999.0f, m_greatestHeight = 999999.0f;

private:
    bool Parse(const uint8_t* data, uint32_t size);

    // Half the grid's extent along an axis of count cells, in world units.
    float HalfExtent(int32_t count) const {
        return static_cast<float>(count) * static_cast<float>(m_cellSize) * 0.5f;
    }
    // The cell along an axis of count cells at an offset from the grid's low edge. Truncation goes
    // toward zero, so an offset up to one cell below the edge still lands in cell 0; the comparison
    // also keeps NaN and huge values away from the integer conversion. The last check is on the cell
    // itself: an empty axis has no cell 0, and a large count rounds up as a float.
    bool OffsetToCell(float offset, int32_t count, int32_t& cell) const {
        const float f = offset / static_cast<float>(m_cellSize);
        if (!(f > -1.0f && f < static_cast<float>(count))) return false;
        cell = static_cast<int32_t>(f);
        return cell < count;
    }
};
