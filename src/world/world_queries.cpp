// CWorld's cell and point queries on the attribute grid and the placed models.
#include <cmath>

#include "res/altitude_res.h"
#include "world/model_instance.h"
#include "world/world.h"

namespace {

// trunc(v) / size + half in integers (truncating toward zero), or -1 when v is no int32.
int32_t TruncatedCell(float v, int32_t size, int32_t half) {
    // The range test is written negated so that NaN, which fails both comparisons, also gives -1.
    // Testing the size keeps the division below from dividing by zero.
    if (!(v > -2147483648.0f && v < 2147483648.0f) || size <= 0) return -1;
    // With size 5 and half 100, 12.7 gives 12 / 5 + 100 = 102 and -12.7 gives 98.
    return static_cast<int32_t>(v) / size + half;
}

// The signed distance from the coordinate to the nearer edge of its cell.
float EdgeDistance(float v, float size) {
    // Adding 10000 keeps the remainder from going negative for coordinates down to -10000. With
    // size 5, 11 leaves 1 and gives -1 (edge at 10), while 14 leaves 4 and gives +1 (edge at 15).
    const float p = std::fmod(v + 10000, size);
    return p < size / 2 ? -p : size - p;
}

// Half a unit past the edge.
float PastEdge(float distance) { return distance < 0 ? distance - 0.5f : distance + 0.5f; }

}  // namespace

void CWorld::GetCellOfPoint(float x, float z, int32_t& cellX, int32_t& cellY) const {
    cellX = m_attr ? TruncatedCell(x, m_attr->m_cellSize, m_attr->m_width / 2) : -1;
    cellY = m_attr ? TruncatedCell(z, m_attr->m_cellSize, m_attr->m_height / 2) : -1;
}

void CWorld::GetCellCorner(int32_t cellX, int32_t cellY, float& x, float& z) const {
    // 64-bit values keep the subtraction and product from overflowing for extreme cell numbers.
    // Without a grid the size is 0, so both coordinates come out 0.
    const int64_t s = m_attr ? m_attr->m_cellSize : 0, w = m_attr ? m_attr->m_width : 0,
                  h = m_attr ? m_attr->m_height : 0;
    x = static_cast<float>((cellX - w / 2) * s);
    z = static_cast<float>((cellY - h / 2) * s);
}

void CWorld::GetPointOfFineCell(float cellX, float cellY, float& x, float& z) const {
    const float s = m_attr ? static_cast<float>(m_attr->m_cellSize) : 0.0f;
    const float w = m_attr ? static_cast<float>(m_attr->m_width) : 0.0f;
    const float h = m_attr ? static_cast<float>(m_attr->m_height) : 0.0f;
    // The cell may be fractional: with width 200 and size 5, cell 102.5 gives 12.5. An odd width
    // is halved exactly here, whereas GetCellCorner drops the half.
    x = (cellX - w * 0.5f) * s;
    z = (cellY - h * 0.5f) * s;
}

void CWorld::NudgeAcrossCellEdge(Vector3d& point) const {
    if (!m_attr || m_attr->m_cellSize <= 0) return;
    const auto s = static_cast<float>(m_attr->m_cellSize);
    const float dx = EdgeDistance(point.x, s), dz = EdgeDistance(point.z, s);
    const Vector3d start = point;
    if (std::fabs(dz) < std::fabs(dx))
        point.z += PastEdge(dz);
    else
        point.x += PastEdge(dx);
    // A landing cell of type 1 rejects the first move. The second starts again from the saved
    // point, so the two moves never add up, and its landing cell is not tested.
    if (m_attr->GetCellTypeAt(point.x, point.z) != 1) return;
    point = start;
    if (std::fabs(dz) > std::fabs(dx))
        point.z += PastEdge(dz);
    else
        point.x += PastEdge(dx);
}

// The callback returns false to end the walk. Only the leaf under the point is searched, which
// suffices because QuadTreeInsert puts an instance in every leaf its box overlaps.
template <typename F>
void CWorld::ForEachSolidInstance(const Vector3d& point, F f) {
    for (C3dModelInstance* instance : m_rootNode.FindLeaf(point.x, point.z)) {
        if (!instance->m_volumeBoxes.empty() && instance->m_entryValue == 0 && !f(*instance)) return;
    }
}

int32_t CWorld::GetHeightOrModelKind(const Vector3d& point) {
    // The grid is asked first, so a point above the ground height answers 1 even when it is also
    // inside a model.
    if (m_attr && m_attr->GetHeight(point.x, point.z) < point.y) return 1;
    bool inside = false;
    ForEachSolidInstance(point,
                         [&](C3dModelInstance& instance) { return !(inside = instance.IsInside(point)); });
    return inside ? 2 : 0;
}

int32_t CWorld::GetPointKind(const Vector3d& point) {
    // Types 1 to 5 become 3 to 7, clear of the 0, 1 and 2 of GetHeightOrModelKind. Without a grid
    // the type counts as 1, so the answer is 3.
    const int32_t type = m_attr ? m_attr->GetCellTypeAt(point.x, point.z) : 1;
    if (type >= 1 && type <= 5) return type + 2;
    return GetHeightOrModelKind(point);
}

int32_t CWorld::GetPointKindIgnoringCell(const Vector3d& point) { return GetHeightOrModelKind(point); }

void CWorld::PushOutOfModels(Vector3d& point) {
    ForEachSolidInstance(point, [&](C3dModelInstance& instance) {
        if (!instance.IsInside(point)) return true;
        // The walk ends after one push, since the list being walked belongs to the leaf of the
        // point's old position.
        instance.PushOut(point);
        return false;
    });
}

float CWorld::GetHeightAt(const Vector3d& point) {
    float height = m_attr ? m_attr->GetHeight(point.x, point.z) : 0.0f;
    // A point exactly at the ground height gets that height back without the models being asked.
    if (height == point.y) return height;
    ForEachSolidInstance(point, [&](C3dModelInstance& instance) {
        instance.GetTopHeight(point, height);
        return true;
    });
    return height;
}
