// C3dModelInstance: placement, matrices, lighting, drawing with its fade, animation and bounds.
#include "world/model_instance.h"

#include <algorithm>
#include <cmath>

#include "res/model_res.h"

namespace {

// Keeps a model's placement, animation state and bounds, and passes work down its node tree.
// Setters store values and raise m_dirty; ApplyLighting and Render rebuild the matrices when they
// find it set. SetModel creates the tree, poses it at frame 0 and calls ComputeBounds, which finds
// the pivot that BuildWorld needs. The placement setters do not refresh the bounds, so
// ComputeBounds has to run again after a later move, turn or scaling for the boxes to follow.
constexpr uint8_t kFadedAlpha = 90, kFadeStep = 5;

float Radians(float degrees) { return degrees / 180.0f * 3.141592f; }

// The box holds its low x, y, z in entries 0 to 2 and the high ones in 3 to 5; k = 5 gives high x,
// low y, high z.
Vector3d Corner(const float box[6], int k) {
    return {box[k & 1 ? 3 : 0], box[k & 2 ? 4 : 1], box[k & 4 ? 5 : 2]};
}

// trunc(frame + speed * 100), held inside int32; a non-finite speed leaves the frame where it is.
int32_t NextFrame(int32_t frame, float speed) {
    // Frame 10 at speed 0.25 goes to 35. The sum is made in double and clamped before the cast,
    // because converting an out-of-range value to int32 is undefined.
    const double next = std::trunc(static_cast<double>(frame) + double{speed} * 100.0);
    if (!std::isfinite(next)) return frame;
    return static_cast<int32_t>(std::clamp(next, -2147483648.0, 2147483647.0));
}

}  // namespace

C3dModelInstance::~C3dModelInstance() = default;

void C3dModelInstance::SetPosition(float x, float y, float z) {
    m_position.Set(x, y, z);
    m_dirty = 1;
}

void C3dModelInstance::SetRotation(float x, float y, float z) {
    m_rotation.Set(x, y, z);
    m_dirty = 1;
}

void C3dModelInstance::SetScale(float x, float y, float z) {
    m_scale.Set(x, y, z);
    m_dirty = 1;
}

void C3dModelInstance::SetAnimSpeed(float speed) {
    m_speed = speed / 3;
    m_dirty = 1;
}

// Appends to the boxes already held. The matrices and world corners of the copies are filled by
// ComputeBounds, so the copying must come before SetModel or be followed by another ComputeBounds.
void C3dModelInstance::CopyVolumeBoxes(const std::vector<ModelBox>& boxes) {
    for (const ModelBox& box : boxes) {
        auto copy = std::make_unique<ModelVolumeBox>();
        copy->halfSize = box.size;
        copy->position = box.position;
        copy->rotation = box.rotation;
        copy->topOnly = box.flag;
        m_volumeBoxes.push_back(std::move(copy));
    }
}

void C3dModelInstance::SetModel(const C3dModelRes& model) {
    const auto root = std::find_if(model.m_nodes.begin(), model.m_nodes.end(),
                                   [](const auto& node) { return node->m_parent == nullptr; });
    // A model without a parentless node leaves the instance as it was, including an earlier tree.
    if (root == model.m_nodes.end()) return;
    m_root = std::make_unique<C3dNode>();
    // Must be set before SetMeshNode, which hands the pointer on to the child nodes as it creates
    // them.
    m_root->m_instance = this;
    m_shadeType = model.m_shadeType;
    m_frameCount = model.m_animLen;
    m_root->SetMeshNode(**root);
    // The bounds are measured from the nodes' local matrices, so a frame has to be set before
    // ComputeBounds.
    m_root->SetFrame(0);
    m_dirty = 1;
    ComputeBounds();
}

Matrix C3dModelInstance::BuildWorld() const {
    Matrix world;
    // The pivot shift comes first so that scaling and rotation act about the point it moves to the
    // origin; the position is added last and is not scaled or turned.
    world.MakeTranslation(m_pivot.x, m_pivot.y, m_pivot.z);
    world.AppendScale(m_scale.x, m_scale.y, m_scale.z);
    world.AppendYRotation(Radians(m_rotation.y));
    world.AppendXRotation(Radians(m_rotation.x));
    world.AppendZRotation(Radians(m_rotation.z));
    world.AppendTranslation(m_position);
    return world;
}

// An odd number of negative scales turns the winding of triangles around: (-1, 1, 1) is mirrored,
// (-1, -1, 1) is not.
bool C3dModelInstance::IsMirrored() const { return ((m_scale.x < 0) != (m_scale.y < 0)) != (m_scale.z < 0); }

void C3dModelInstance::UpdateMatrix() {
    m_world = BuildWorld();
    MatrixInverse(m_inverseWorld, m_world);
    m_dirty = 0;
}

void C3dModelInstance::ApplyLighting(const Vector3d& lightDirection, const Vector3d& diffuse,
                                     const Vector3d& ambient, const C3dGround15* ground) {
    if (m_dirty) UpdateMatrix();
    if (m_root) m_root->UpdateVertices(m_world, lightDirection, diffuse, ambient, m_shadeType, ground);
}

void C3dModelInstance::Render(const Matrix& view, bool clip) {
    if (m_dirty) UpdateMatrix();
    if (m_root) {
        Matrix m;
        MatrixMultiply(m, m_world, view);
        m_root->Render(m, IsMirrored(), clip);
    }
    // The fade moves 5 per drawing, so 255 to 90 takes 33 drawings and lands exactly on the limit.
    // The request is cleared below, so it must be raised again before each Render, or the alpha
    // climbs back.
    if (m_fadeRequest == 1) {
        if (m_alpha > kFadedAlpha) m_alpha -= kFadeStep;
    } else if (m_alpha != 255) {
        m_alpha += kFadeStep;
    }
    m_fadeRequest = 0;
}

bool C3dModelInstance::IsChanging() const {
    // Mirrors the fade step in Render and the advance in UpdateFrame; a change to either has to be
    // made here too.
    if (m_fadeRequest == 1 ? m_alpha > kFadedAlpha : m_alpha != 255) return true;
    if (!m_root || m_frameCount <= 1 || NextFrame(m_frame, m_speed) == m_frame || !m_root->IsAnimated())
        return false;
    return m_playMode == kLoop || (m_playMode == kPlayOnce && NextFrame(m_frame, m_speed) < m_frameCount);
}

void C3dModelInstance::SetAnimFrame(int32_t frame) {
    // Poses the nodes without touching m_frame, so the next UpdateFrame in a playing mode returns
    // to its own frame.
    if (m_root) m_root->SetFrame(frame);
    m_dirty = 1;
}

int32_t C3dModelInstance::UpdateFrame() {
    if (m_playMode != kPlayOnce && m_playMode != kLoop) return 0;
    // The nodes are posed with the current frame before it advances, so the returned frame is
    // first shown by the following call.
    if (m_root) m_root->SetFrame(m_frame);
    m_dirty = 1;
    const int32_t next = NextFrame(m_frame, m_speed);
    if (m_playMode == kPlayOnce) {
        if (next < m_frameCount) m_frame = next;  // else it holds at the last frame reached
        return m_frame;
    }
    // Guards the remainder and the division below against a model with no frames.
    if (m_frameCount == 0) m_frameCount = 1;
    if (next >= m_frameCount) {
        // With 100 frames, next = 230 leaves frame 30 and returns 2 completed loops.
        m_frame = next % m_frameCount;
        return next / m_frameCount;
    }
    m_frame = next;
    return m_frame;
}

void C3dModelInstance::ComputeBounds() {
    if (!m_root) return;
    float box[6] = {kBoxOpen, kBoxOpen, kBoxOpen, -kBoxOpen, -kBoxOpen, -kBoxOpen};
    m_root->GetBoundingBox(box, IdentityMatrix);
    // Centres the box in x and z and brings its highest y to 0. For x from -4 to 10 and y from -20
    // to 5, the pivot has x = -3 and y = -5.
    m_pivot.Set(-(box[0] + box[3]) / 2, -box[4], -(box[2] + box[5]) / 2);
    // Built afresh because m_world does not yet include the new pivot.
    const Matrix world = BuildWorld();
    m_root->ComputeWorldBoxes(IdentityMatrix, world);

    std::fill(m_box, m_box + 3, kBoxOpen);
    std::fill(m_box + 3, m_box + 6, -kBoxOpen);
    for (int k = 0; k < 8; ++k) {
        Vector3d& c = m_bounds.corners[k];
        c.Transform(Corner(box, k), world);
        m_box[0] = std::min(m_box[0], c.x), m_box[1] = std::min(m_box[1], c.y),
        m_box[2] = std::min(m_box[2], c.z);
        m_box[3] = std::max(m_box[3], c.x), m_box[4] = std::max(m_box[4], c.y),
        m_box[5] = std::max(m_box[5], c.z);
    }
    const Vector3d& low = m_bounds.corners[0];
    const Vector3d& high = m_bounds.corners[7];
    // Corners 0 and 7 are opposite, so their midpoint is the centre however the box is turned.
    m_bounds.centre.Set((low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2);
    const float scale[3] = {m_scale.x, m_scale.y, m_scale.z};
    // Half the scaled extent, made positive for mirrored scales: x from -4 to 10 at scale -2 gives
    // 14.
    for (int i = 0; i < 3; ++i) m_bounds.e[i] = std::fabs((box[3 + i] - box[i]) * scale[i]) / 2;
    Matrix axes;
    axes.MakeScale(m_scale.x, m_scale.y, m_scale.z);
    axes.AppendYRotation(Radians(m_rotation.y));
    axes.AppendXRotation(Radians(m_rotation.x));
    axes.AppendZRotation(Radians(m_rotation.z));
    for (int i = 0; i < 3; ++i) {
        // Each row is the image of one model axis; normalizing removes the scale, whose size is
        // already in e.
        m_bounds.a[i].Set(axes.m[3 * i], axes.m[3 * i + 1], axes.m[3 * i + 2]);
        m_bounds.a[i].Normalize();
    }

    for (auto& volume : m_volumeBoxes) {
        // A volume box turns about x, then y, then z, unlike the placement's y, x, z. Its corners
        // then pass through the placement's world matrix.
        volume->local.MakeXRotation(Radians(volume->rotation.x));
        volume->local.AppendYRotation(Radians(volume->rotation.y));
        volume->local.AppendZRotation(Radians(volume->rotation.z));
        volume->local.AppendTranslation(volume->position);
        MatrixInverse(volume->inverseLocal, volume->local);
        Matrix toWorld;
        MatrixMultiply(toWorld, volume->local, world);
        const Vector3d& h = volume->halfSize;
        const float half[6] = {-h.x, -h.y, -h.z, h.x, h.y, h.z};
        for (int k = 0; k < 8; ++k) volume->corners[k].Transform(Corner(half, k), toWorld);
    }
    // The pivot has changed, so m_world and its inverse must be rebuilt before use.
    m_dirty = 1;
}

void C3dModelInstance::MarkSeeThroughByRay(const Ray& ray) {
    if (m_root) m_root->MarkSeeThroughByRay(ray);
}

void C3dModelInstance::MarkSeeThroughIfHit(const Ray& ray) {
    // A hit on the whole box marks every node, and a miss leaves existing marks alone, unlike
    // MarkSeeThroughByRay, which rewrites them.
    if (m_seeThroughEnabled && m_root && RayOrientedBoxIntersect(ray, m_bounds)) m_root->MarkAllSeeThrough();
}
