// The altitude grid: reading ".gat" files and the height, cell and ray queries.
#include "res/altitude_res.h"

#include <algorithm>
#include <cstring>

#include "core/byte_reader.h"
#include "core/error_box.h"
#include "core/file.h"
#include "core/span_reader.h"
#include "core/truncate_to_int.h"
#include "math/picking.h"

namespace {

// Serves both as the no-hit distance and as the limit that searches for a lowest or highest height
// start from.
constexpr float kAltitudeFar = 999999.0f;
// Four 4-byte corner heights and a 4-byte type make 20 bytes per cell.
constexpr uint32_t kCellBytes = 20;

}  // namespace

bool C3dAttr::Load(const char* path) {
    CFile file;
    return file.Open(path) && Parse(file.GetBuffer(), file.GetLength());
}

bool C3dAttr::LoadDiskFile(const std::string& path) {
    CFile file;
    return file.Open(path, CFile::kRead, false, true) && Parse(file.GetBuffer(), file.GetLength());
}

// Checks the signature, version and size before it touches the cells. A wrong signature returns
// ahead of any Reset, so a grid loaded earlier stays, while a refused version or size leaves an
// empty grid.
bool C3dAttr::Parse(const uint8_t* data, uint32_t size) {
    ByteReader in(data, size);
    const uint8_t* signature = in.Take(4);
    if (!signature || std::memcmp(signature, "DPAT", 4) != 0) {
        ShowErrorBox(
            "Block Attr 이 지원되지 않는 옛버젼의 GAT 파일입니다. 새 버젼의 MAPWRIGHT 에서 교정하세요");
        return false;
    }
    const uint8_t major = in.U8(), minor = in.U8();
    if (!in.Ok()) return false;
    if (major != 1 || minor > 2) {
        ShowErrorBox("C3dAttr::Unsupported Version");
        Reset();
        return true;
    }
    const int32_t width = in.I32(), height = in.I32();
    // Counts are refused before anything is sized by them; a longer file is accepted.
    if (!in.Ok() || width < 0 || height < 0 ||
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * kCellBytes > in.Remaining()) {
        Reset();
        return false;
    }
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    const std::optional<RecordSpan> records = TakeRecords(in, count, kCellBytes);
    if (!records) return false;
    Reset();
    records->ReadInto(m_cells, [](const uint8_t* record) {
        return CAttrCell{{LoadF32(record), LoadF32(record + 4), LoadF32(record + 8), LoadF32(record + 12)},
                         LoadI32(record + 16)};
    });
    // Set only once the cells are in place, because GetCell indexes by them and FitHeightBounds
    // walks the grid through GetCell.
    m_width = width;
    m_height = height;
    FitHeightBounds();
    return true;
}

// Zero sizes are enough to empty the grid, since GetCell then refuses every index whatever m_cells
// still holds.
void C3dAttr::Reset() {
    m_width = 0;
    m_height = 0;
    m_leastHeight = -kAltitudeFar;
    m_greatestHeight = kAltitudeFar;
}

// Needs the sizes and heights in place. An empty grid gets crossed bounds, least 999999 and
// greatest -999999.
void C3dAttr::FitHeightBounds() {
    GetHeightRange({0, 0, m_width - 1, m_height - 1}, m_leastHeight, m_greatestHeight);
}

// Neither size may be negative, as the cast would make it huge. Cells added by the resize start
// flat at height 0 with type 0; those already stored keep their values. The height bounds stay
// open until FitHeightBounds.
void C3dAttr::SetSize(int32_t width, int32_t height) {
    Reset();
    m_cells.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    m_width = width;
    m_height = height;
}

// Cells lie row by row: in a grid 10 wide, column 3 of row 2 is index 23.
const CAttrCell* C3dAttr::GetCell(int32_t column, int32_t row) const {
    if (column < 0 || column >= m_width || row < 0 || row >= m_height) return nullptr;
    return &m_cells[static_cast<size_t>(row) * static_cast<size_t>(m_width) + static_cast<size_t>(column)];
}

CAttrCell* C3dAttr::GetCell(int32_t column, int32_t row) {
    return const_cast<CAttrCell*>(static_cast<const C3dAttr*>(this)->GetCell(column, row));
}

// World 0 is the middle of the grid. With 10 columns of 5 units, x = -12 is offset 13 from the low
// edge, 13 / 5 = 2.6, so column 2. After false, column and row must not be used.
bool C3dAttr::WorldToCell(float x, float z, int32_t& column, int32_t& row) const {
    return OffsetToCell(x + HalfExtent(m_width), m_width, column) &&
           OffsetToCell(z + HalfExtent(m_height), m_height, row);
}

int32_t C3dAttr::GetCellTypeAt(float x, float z) const {
    int32_t column, row;
    if (!WorldToCell(x, z, column, row)) {
        ShowNumberBox(TruncateToInt(x));
        ShowNumberBox(TruncateToInt(z));
        return 1;
    }
    return GetCell(column, row)->type;
}

// A cell outside the grid counts as closed.
bool C3dAttr::IsPassable(int32_t column, int32_t row) const {
    const CAttrCell* cell = GetCell(column, row);
    return cell && cell->IsPassable();
}

void C3dAttr::GetHeightRange(const CellRect& rect, float& lowest, float& highest) const {
    lowest = kAltitudeFar;
    highest = -kAltitudeFar;
    // Clamped to the grid: the cells outside are skipped anyway, and a huge rectangle stays cheap.
    const int32_t firstRow = std::max(rect.firstRow, 0), lastRow = std::min(rect.lastRow, m_height - 1);
    const int32_t firstColumn = std::max(rect.firstColumn, 0),
                  lastColumn = std::min(rect.lastColumn, m_width - 1);
    // A grid may have no columns and two billion rows: walking its empty rows would take seconds.
    if (firstColumn > lastColumn) return;
    for (int32_t row = firstRow; row <= lastRow; ++row) {
        for (int32_t column = firstColumn; column <= lastColumn; ++column) {
            for (float h : GetCell(column, row)->h) {
                // The argument order matters: a NaN height compares false and leaves both results
                // as they were.
                lowest = std::min(lowest, h);
                highest = std::max(highest, h);
            }
        }
    }
}

float C3dAttr::IntersectCell(const Ray& ray, int32_t column, int32_t row) const {
    const CAttrCell* cell = GetCell(column, row);
    if (!cell) return kAltitudeFar;
    // 64 bits wide, so that a large column times the cell size does not overflow before the
    // conversion to float.
    const int64_t s = m_cellSize;
    const float x0 = static_cast<float>((column - m_width / 2) * s),
                x1 = static_cast<float>((column + 1 - m_width / 2) * s);
    const float z0 = static_cast<float>((row - m_height / 2) * s),
                z1 = static_cast<float>((row + 1 - m_height / 2) * s);
    // The first digit is the x side and the second the z side, matching the order of the stored
    // heights.
    const Vector3d p00{x0, cell->h[0], z0}, p10{x1, cell->h[1], z0}, p01{x0, cell->h[2], z1},
        p11{x1, cell->h[3], z1};
    float u, v, t, answer = kAltitudeFar;
    // The cell is split along the diagonal from p10 to p01, and the nearer hit of the two
    // triangles wins.
    if (RayTriangleIntersect(ray, p00, p10, p01, u, v, t)) answer = std::min(t, kAltitudeFar);
    if (RayTriangleIntersect(ray, p10, p11, p01, u, v, t) && t < answer) answer = t;
    return answer;
}
