// The geometry tests of the scene quadtree: box against oriented box, ray against box, and the
// query that collects the leaves a ray meets.
#pragma once
#include <vector>

#include "math/vector3d.h"

class CQuadTreeNode;
struct OrientedBox;
struct Ray;

// Separating-axis test of the axis-aligned box (low, high) against box.
bool BoxOverlapsOrientedBox(const Vector3d& low, const Vector3d& high, const OrientedBox& box);
// How far from a box's centre, in shares of its half extent, a ray parallel to a slab must start to
// meet the box: the scene's own tests take seven tenths, the whole slab is the geometric answer.
inline constexpr float kSceneParallelReach = 0.7f, kWholeSlabReach = 1.0f;
// The slab test of a ray that reaches maxLength along its direction.
bool RayHitsBox(const Vector3d& origin, const Vector3d& direction, float maxLength, const Vector3d& low,
                const Vector3d& high, float parallelReach = kSceneParallelReach);

class CQuadTreeRayQuery {
public:
    // Collects from start with the longest ray, 999999.
    void FromRay(const Ray& ray, CQuadTreeNode* start);
    // record: origin, direction, maximum length.
    void FromRecord(const float record[7], CQuadTreeNode* start);
    // The start node itself is not tested.
    void Collect(CQuadTreeNode* node, int depth);

    std::vector<CQuadTreeNode*> m_leaves;
    Vector3d m_origin;
    Vector3d m_direction;
    float m_maxLength = 999999.0f;
    float m_parallelReach = kSceneParallelReach;
};

bool RayHitsBox(const CQuadTreeRayQuery& query, const CQuadTreeNode& node);
