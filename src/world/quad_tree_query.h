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
// The slab test of a ray that reaches maxLength along its direction; a ray parallel to a slab must
// start within seven tenths of the box's half extent of its centre.
bool RayHitsBox(const Vector3d& origin, const Vector3d& direction, float maxLength, const Vector3d& low,
                const Vector3d& high);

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
};

bool RayHitsBox(const CQuadTreeRayQuery& query, const CQuadTreeNode& node);
