// CView, the in-game camera and the scene's drawing pass, and CFrustumCull, its view volume.
#pragma once
#include <cstdint>
#include <vector>

#include "math/matrix.h"
#include "math/vector3d.h"

class CQuadTreeNode;
class CWorld;
struct OrientedBox;

class CFrustumCull {
public:
    enum Side { kOutside = 0, kPartly = 1, kWholly = 2 };

    // The planes from the renderer's frustum slopes and the view matrix, then the visible leaves.
    void Setup(float slopeX, float slopeY, const Matrix& view, CQuadTreeNode* root);
    void Collect(CQuadTreeNode* node, int depth, bool wholly);
    Side ClassifyBox(const CQuadTreeNode& node) const;
    Side ClassifyOrientedBox(const OrientedBox& box) const;

    std::vector<CQuadTreeNode*> m_whollyVisible;
    std::vector<CQuadTreeNode*> m_partlyVisible;
    float m_planes[6][4] = {};  // world-space normal and offset; inside when n . p + offset > 0
    Vector3d m_normals[6];

private:
    // Each plane's test: radius is the box's reach along the plane's normal.
    template <typename Radius>
    Side Classify(const Vector3d& centre, Radius radius) const;
};

class CView {
public:
    // Shake lengths by code.
    static constexpr uint32_t kShortShakeMs = 200, kDefaultShakeMs = 650;

    CView() = default;
    virtual ~CView();
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    virtual void Reset();
    // Called by the game mode before it deletes the camera; nothing to do.
    virtual void OnDelete() {}
    // Once per drawn frame.
    virtual void Render();
    // Once per logic tick.
    virtual void Update();

    void AddTargetLongitude(float degrees) { m_targetLongitude += degrees; }
    void AddTargetLatitude(float degrees) { m_targetLatitude += degrees; }
    void AddTargetDistance(float units) { m_targetDistance += units; }
    // code 1: 200 ms, 0: 650 ms, anything else: that many milliseconds.
    void StartShake(int32_t active, int32_t code, float sideways, float distance, float latitude);
    void SetShakeAmplitude(float sideways, float distance, float latitude);
    // The unit vector from the eye to the current look-at point.
    Vector3d GetViewDirection() const;

    void EaseValues();
    void ApplyShake();
    void BuildViewMatrix();

    float m_shakeAmplitude[3] = {0, 0, 0};  // sideways, distance, latitude
    int32_t m_unused0 = 0;
    int32_t m_shakeActive = 0;
    uint32_t m_shakeStart = 0;     // ms
    uint32_t m_shakeDuration = 0;  // ms
    Vector3d m_lookAt;
    float m_latitude = 0, m_longitude = 0, m_distance = 0;  // degrees, degrees, units
    Vector3d m_targetLookAt;
    float m_targetLatitude = 0, m_targetLongitude = 0, m_targetDistance = 0;
    int32_t m_unused1[3] = {0, 0, 0};
    int32_t m_unused2[3] = {0, 0, 0};
    Vector3d m_eye;
    Vector3d m_up;
    Matrix m_viewMatrix = IdentityMatrix;
    Matrix m_inverseViewMatrix = IdentityMatrix;
    CFrustumCull m_frustum;
    CWorld* m_world = nullptr;  // the game mode's; set after construction

private:
    // Render's draw steps: the culled leaves, then the markers, objects and effects.
    void RenderLeaves();
    void RenderMarkers();
    void PublishSpriteScales();
    bool m_shakeAllowed = false;  // set by each Render, used by the next shake jitter
};
