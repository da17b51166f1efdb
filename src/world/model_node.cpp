// C3dNode: building from the resource node, animation frames, bounds and see-through marks.
#include "world/model_node.h"

#include <algorithm>

#include "math/picking.h"
#include "res/model_res.h"
#include "world/quad_tree_query.h"

namespace {

// Builds a tree of drawable nodes from resource nodes, poses it for a frame, and measures, marks
// or searches it by recursion. SetMeshNode must come first, since it supplies the mesh and key
// tracks; SetFrame then computes the local matrices from which both box methods work.
// ComputeWorldBoxes stores the boxes that MarkSeeThroughByRay tests, so it has to run again when
// the pose or placement should count. Boxes are grown from an inverted start, lows at kBoxOpen and
// highs at -kBoxOpen, so the first point sets both ends.
void Widen(float box[6], const Vector3d& p) {
    box[0] = std::min(box[0], p.x), box[1] = std::min(box[1], p.y), box[2] = std::min(box[2], p.z);
    box[3] = std::max(box[3], p.x), box[4] = std::max(box[4], p.y), box[5] = std::max(box[5], p.z);
}

}  // namespace

C3dNode::~C3dNode() = default;

// Expects a fresh node, because children are appended. The mesh is kept by pointer and not copied,
// so the resource must outlive the node.
void C3dNode::SetMeshNode(const C3dMeshNode& source) {
    m_alpha = static_cast<float>(source.m_alpha) / 255.0f;
    m_name = source.m_name;
    m_textures = source.m_textures;
    m_textureCount = static_cast<int32_t>(m_textures.size());
    m_mesh = &source.m_mesh;
    m_faceRecords.assign(source.m_mesh.m_faces.size(), NodeFaceRecord{});
    m_posTrack = source.m_posKeyTrack;
    m_rotTrack = source.m_rotKeyTrack;
    // One key at frame 0 makes a track without keys a static transform.
    if (m_posTrack.m_keys.empty())
        m_posTrack.AddKey(0, source.m_position.x, source.m_position.y, source.m_position.z);
    if (m_rotTrack.m_keys.empty())
        m_rotTrack.AddKey(0, source.m_rotAxis.x, source.m_rotAxis.y, source.m_rotAxis.z, source.m_rotAngle);
    // Unlike the other two tracks, this one is not taken from the source; on a fresh node it
    // receives the fixed scale as its one key.
    if (m_scaleTrack.m_keys.empty())
        m_scaleTrack.AddKey(0, source.m_scale.x, source.m_scale.y, source.m_scale.z, 1, 0, 0, 0);
    for (const C3dMeshNode* child : source.m_children) {
        auto node = std::make_unique<C3dNode>();
        node->m_parent = this;
        node->m_instance = m_instance;
        // Recurses after the parent and instance are set, so the instance pointer reaches
        // grandchildren as well.
        node->SetMeshNode(*child);
        m_children.push_back(std::move(node));
    }
    // Nine zeroed values per face: 12 faces make 108.
    m_groundLight.assign(9 * m_faceRecords.size(), 0);
}

CTexture* C3dNode::TextureOf(uint16_t textureIndex) const {
    // The remainder wraps an index past the end, so index 7 among 3 textures takes texture 1. The
    // count test avoids a remainder by zero and gives null for a node without textures.
    return m_textureCount > 0 ? m_textures[textureIndex % m_textureCount] : nullptr;
}

void C3dNode::SetFrame(int32_t frame) {
    Matrix scale = IdentityMatrix, rotation = IdentityMatrix, translation = IdentityMatrix;
    m_scaleTrack.GetMatrix(frame, scale);
    m_rotTrack.GetMatrix(frame, rotation);
    m_posTrack.GetMatrix(frame, translation);
    // Scale, then rotation, then translation, so the offset is neither scaled nor turned by the
    // node's own keys. The parent's matrix is left out here and applied when the tree is walked.
    MatrixMultiply(m_local, scale, rotation);
    MatrixMultiply(m_local, m_local, translation);
    for (auto& child : m_children) child->SetFrame(frame);
}

bool C3dNode::IsAnimated() const {
    // A single key is a fixed transform, such as the one SetMeshNode adds, so movement needs at
    // least two. The scale track is not consulted.
    if (m_posTrack.m_keys.size() > 1 || m_rotTrack.m_keys.size() > 1) return true;
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const auto& child) { return child->IsAnimated(); });
}

// Grows the caller's box and does not open it, which lets the whole subtree share one box in the
// space of the first parent matrix.
void C3dNode::GetBoundingBox(float box[6], const Matrix& parent) const {
    Matrix m;
    MatrixMultiply(m, m_local, parent);
    Vector3d p;
    for (const Vector3d& v : m_mesh->m_vertices) {
        p.Transform(v, m);
        Widen(box, p);
    }
    for (const auto& child : m_children) child->GetBoundingBox(box, m);
}

void C3dNode::ComputeWorldBoxes(const Matrix& parent, const Matrix& world) {
    Matrix m;
    MatrixMultiply(m, m_local, parent);
    // The mesh is first boxed in model space, and the eight corners of that box are then taken to
    // world space. Under rotation the result encloses the mesh but can be larger than its tightest
    // box.
    float local[6] = {kBoxOpen, kBoxOpen, kBoxOpen, -kBoxOpen, -kBoxOpen, -kBoxOpen};
    Vector3d p;
    for (const Vector3d& v : m_mesh->m_vertices) {
        p.Transform(v, m);
        Widen(local, p);
    }
    std::fill(m_worldBox, m_worldBox + 3, kBoxOpen);
    std::fill(m_worldBox + 3, m_worldBox + 6, -kBoxOpen);
    for (int k = 0; k < 8; ++k) {
        const Vector3d corner{local[k & 1 ? 3 : 0], local[k & 2 ? 4 : 1], local[k & 4 ? 5 : 2]};
        p.Transform(corner, world);
        Widen(m_worldBox, p);
    }
    // Children receive the accumulated model-space matrix m but the unchanged world matrix;
    // passing a combined one would apply the placement twice.
    for (auto& child : m_children) child->ComputeWorldBoxes(m, world);
}

void C3dNode::MarkSeeThroughByRay(const Ray& ray) {
    const Vector3d low{m_worldBox[0], m_worldBox[1], m_worldBox[2]};
    const Vector3d high{m_worldBox[3], m_worldBox[4], m_worldBox[5]};
    // Assigns 0 on a miss, clearing marks from an earlier call or from MarkAllSeeThrough. Children
    // are tested even when the parent is missed, since a node's box covers its own mesh and not
    // theirs.
    m_seeThrough = RayHitsBox(ray.origin, ray.direction, ray.length, low, high) ? 1 : 0;
    for (auto& child : m_children) child->MarkSeeThroughByRay(ray);
}

void C3dNode::MarkAllSeeThrough() {
    m_seeThrough = 1;
    for (auto& child : m_children) child->MarkAllSeeThrough();
}

// Searches depth first, so among equal names a node comes before its descendants, and an earlier
// child's subtree before a later child.
C3dNode* C3dNode::FindByName(const std::string& name) {
    if (m_name == name) return this;
    for (auto& child : m_children) {
        if (C3dNode* found = child->FindByName(name)) return found;
    }
    return nullptr;
}
