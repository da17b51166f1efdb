// C3dModelInstance: one placement of a scene model with its node tree, matrices, animation, fade,
// bounds and collision boxes.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "math/matrix.h"
#include "math/picking.h"
#include "world/model_node.h"

class C3dGround15;
class C3dModelRes;
struct ModelBox;

// The oriented box of a placement and its eight corners (corner k takes the high side of x, y, z
// where bit 0, 1, 2 of k is set).
struct ModelBounds : OrientedBox {
    Vector3d corners[8];
};

struct ModelVolumeBox {
    Vector3d halfSize;
    Vector3d position;
    Vector3d rotation;    // degrees
    Vector3d corners[8];  // world space
    Matrix local = IdentityMatrix;
    Matrix inverseLocal = IdentityMatrix;
    int32_t topOnly = 0;
};

class C3dModelInstance {
public:
    static constexpr int32_t kPlayOnce = 1, kLoop = 2;

    C3dModelInstance() = default;
    ~C3dModelInstance();
    C3dModelInstance(const C3dModelInstance&) = delete;
    C3dModelInstance& operator=(const C3dModelInstance&) = delete;

    void SetPosition(float x, float y, float z);
    void SetRotation(float x, float y, float z);
    void SetScale(float x, float y, float z);
    void SetAnimSpeed(float speed);
    void SetEntryValue(int32_t value) { m_entryValue = value; }
    void SetSeeThroughEnabled(int32_t enabled) { m_seeThroughEnabled = enabled; }
    void CopyVolumeBoxes(const std::vector<ModelBox>& boxes);
    void SetModel(const C3dModelRes& model);
    void UpdateMatrix();
    void ApplyLighting(const Vector3d& lightDirection, const Vector3d& diffuse, const Vector3d& ambient,
                       const C3dGround15* ground);
    void Render(const Matrix& view, bool clip);
    void SetAnimFrame(int32_t frame);
    // Play once: the new frame. Loop: the loops completed, or the new frame when none was.
    int32_t UpdateFrame();
    void ComputeBounds();
    // Whether the next drawing shows it otherwise: a see-through fade under way or a running animation.
    bool IsChanging() const;
    void MarkSeeThroughByRay(const Ray& ray);
    void MarkSeeThroughIfHit(const Ray& ray);
    bool IsInside(const Vector3d& point);
    void PushOut(Vector3d& point);
    void GetTopHeight(const Vector3d& point, float& height);

    std::unique_ptr<C3dNode> m_root;
    std::string m_name;
    Vector3d m_position;
    Vector3d m_rotation;  // degrees about x, y and z
    Vector3d m_scale{1, 1, 1};
    int32_t m_shadeType = 0;
    int32_t m_frame = 0;
    int32_t m_playMode = kLoop;
    int32_t m_frameCount = 0;
    float m_speed = 0;
    Matrix m_world = IdentityMatrix;
    Matrix m_inverseWorld = IdentityMatrix;
    Vector3d m_pivot;
    int32_t m_dirty = 1;
    ModelBounds m_bounds;
    float m_box[6] = {0, 0, 0, 0, 0, 0};
    int32_t m_lastDrawnFrame = 0;
    int32_t m_seeThroughEnabled = 0;
    uint8_t m_fadeRequest = 0;
    uint8_t m_alpha = 255;
    std::vector<std::unique_ptr<ModelVolumeBox>> m_volumeBoxes;
    int32_t m_entryValue = 0;

private:
    // The world matrix from pivot, scale, rotation and position.
    Matrix BuildWorld() const;
    bool IsMirrored() const;
    // The first volume box holding the point, with the point in that box's frame.
    ModelVolumeBox* FindBox(const Vector3d& point, Vector3d& local);
};

// f = (c - a) / (b - a); (1 - f) * d + f * e.
float Interpolate(float a, float b, float c, float d, float e);
// True when (e, f) lies to the positive side of the line from (a, b) to (c, d).
bool IsPositiveSide(float a, float b, float c, float d, float e, float f);
