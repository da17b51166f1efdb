// CEffectPrim: one drawable piece of a scripted effect, its layer and element records, and the step
// and draw routines that the families share.
#pragma once
#include <cstdint>
#include <vector>

#include "actor/render_object.h"
#include "effect/prim/prim_records.h"
#include "math/matrix.h"
#include "math/vector3d.h"

class CQelEffect;
class CTexture;

// The float that marks a pending value as unset.
inline constexpr float kPrimUnset = 0.0001f;
inline constexpr int kPrimLayerCount = 4, kPrimElementCount = 50, kPrimTriangleCount = 512;
inline constexpr int kPrimLayerValueCount = 21;
// Blend factors of the triangle records.
inline constexpr uint32_t kBlendZero = 1, kBlendOne = 2, kBlendSrcAlpha = 5, kBlendInvSrcAlpha = 6;
// The highest primitive id.
inline constexpr int32_t kPrimMaxId = 171;

// One of four sub-elements that layered families animate separately. Records that kept their
// fields at byte offsets from the start map as: state +0, alpha +2, angle +4, angle2 +6, size +8,
// counter +12, turn +16, values[i] +20 + 4i (so the drifting squares' wandering angle wi at
// +20 + 8i is values[2i] and its target at +24 + 8i is values[2i + 1]), bytes[i] +104 + i.
struct PrimLayer {
    uint8_t state;  // 1 = active; layer 0 of some families holds a mode letter
    int16_t alpha;
    int16_t angle;
    int16_t angle2;
    float size;
    int32_t counter;
    int16_t turn;
    float values[kPrimLayerValueCount];
    uint8_t bytes[kPrimLayerValueCount];
    int16_t angle3;
    float radius;
    Vector3d corners[4];

    // Most families keep a phase angle in values[8].
    float& depth() { return values[8]; }
    // Usually the texture slot, a colour scheme and a behaviour kind.
    uint8_t& flag() { return bytes[0]; }
    uint8_t& scheme() { return bytes[2]; }
    uint8_t& kind() { return bytes[4]; }
    // Extra value i: the twelve floats of the four corner vectors, x, y and z of each in turn.
    float& extra(int i) {
        Vector3d& v = corners[i / 3];
        return i % 3 == 0 ? v.x : i % 3 == 1 ? v.y : v.z;
    }
};

// One element of a multi-element primitive: a trail segment, a copy.
struct PrimElement {
    Vector3d pos;
    Vector3d corners[4];
    float radius;
    float scale;
    float angleY;
    Matrix matrix;
    int32_t red, green, blue;
    float alpha;
    uint32_t argb;
};

class CEffectPrim : public CRenderObject {
public:
    CEffectPrim();
    // Tells a live owner (25) that this primitive is gone.
    ~CEffectPrim() override;

    void Init(CQelEffect* owner, int32_t primId, Vector3d offset);
    // false asks the world to remove and delete the primitive.
    bool OnProcess() override;
    void Render(const Matrix& view) override;
    // 24: the owner is gone. Every other message is ignored.
    void SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2, intptr_t a3,
                 intptr_t a4) override;

    // Shared step routines.
    void AlphaStep();
    bool FrameStep();
    void ShiftTrail();
    void CopyParamsToElements();

    // Shared draw routines; counter counts the triangles drawn, at most 510.
    void EmitQuad(int32_t* counter, uint16_t alpha, Vector3d p0, Vector3d p1, Vector3d p2, Vector3d p3,
                  const Matrix& view, uint16_t blendMode, uint8_t slot, uint8_t absolute, uint8_t red,
                  uint8_t green, uint8_t blue, float vBottom, float vTop, float uLeft, float uRight,
                  uint8_t onTop);
    void EmitStripQuad(int32_t* counter, int32_t cell, uint16_t alpha, Vector3d p0, Vector3d p1, Vector3d p2,
                       Vector3d p3, const Matrix& view, uint8_t slot);
    void ApplyOwnerTint(uint8_t* red, uint8_t* green, uint8_t* blue) const;
    // EmitQuad's variant that reads the first texture as 21 bands along v; blend 0 is additive.
    void EmitBandQuad(int32_t* counter, int32_t segment, uint16_t alpha, Vector3d p0, Vector3d p1,
                      Vector3d p2, Vector3d p3, const Matrix& view, uint8_t blend, uint8_t red, uint8_t green,
                      uint8_t blue);

    // Guards against launcher mistakes; each reports the broken limit in debug builds.
    // The texture of a slot; one past the array holds the last, an empty array none.
    CTexture* TextureAt(int slot) const;
    // The element records in use, 1..50.
    int ElementCount() const;
    // A divisor of 0 acts as 1.
    static float Divisor(float d);
    static int32_t Divisor(int32_t d);
    // A layer whose counter is negative waits: it is skipped, by launchers' design or not.
    static bool LayerCounting(const PrimLayer& layer);
    // Columns of a wall walked by a step of 0 draw nothing.
    static bool ColumnStepDraws(int step);
    // Keeps an actor id whole: ids stored as floats lose bits above 2^24.
    void SetTargetId(uint32_t id) { m_targetId = id; }

    int32_t m_changeApplied = 0;
    int32_t m_spawnState = 0;
    CQelEffect* m_owner = nullptr;
    // Filled by the launcher; the primitive frees the array, never the textures.
    std::vector<CTexture*> m_textures;
    int32_t m_reachedTarget = 0;
    int32_t m_useSpeedKeys = 0;
    int32_t m_useAlphaKeys = 0;
    int32_t m_useRadiusKeys = 0;
    int32_t m_ownerFadeStarted = 0;
    Matrix m_matrix = IdentityMatrix;
    Matrix m_matrix2 = IdentityMatrix;
    uint32_t m_argb = 0xFFFFFFFF;
    int32_t m_renderFlags = 1;
    int32_t m_flipPeriod = 0;
    int32_t m_primId = 0;
    int32_t m_period = 0;
    int32_t m_keyIndex = 0;
    uint32_t m_flags = 0;  // 0x80 alpha oscillates, 0x800 the last sprite frame holds
    int32_t m_frame = 0;
    int32_t m_duration = 100;
    int32_t m_frameDelay = 4;
    int32_t m_moveStartFrame = -1;
    int32_t m_fadeOutFrame = -1;
    int32_t m_elementCount = 1;
    int32_t m_colourHoldCount = 0;
    int32_t m_changeFrame = -1;
    int32_t m_motionCount = 1;
    int32_t m_playSound = 0;
    int32_t m_colourHoldSteps = 0;
    int32_t m_red = 255, m_green = 255, m_blue = 255;
    int32_t m_redSpeed = 0, m_greenSpeed = 0, m_blueSpeed = 0;
    uint8_t m_loop = 1;
    std::vector<float> m_keyFrames;
    std::vector<float> m_keyValues;
    std::vector<float> m_keyMaxAlpha;
    float m_arcHalfAngle = 36.0f;
    Vector3d m_axis;
    float m_nextSpeed = kPrimUnset, m_nextSpeedAccel = kPrimUnset;
    Vector3d m_nextVelocity, m_nextAccel;
    float m_speed = 0, m_speedAccel = 0;
    float m_nextWidthAccel = kPrimUnset, m_nextWidthSpeed = kPrimUnset;
    float m_nextHeightSpeed = kPrimUnset, m_nextHeightAccel = kPrimUnset;
    float m_alphaMax = 254.0f;
    float m_alphaMin = 0;
    float m_texVTop = 0, m_texVBottom = 1.0f;
    float m_riseSpeed = 0, m_riseAccel = 0;
    float m_sizeA = 0, m_sizeB = 0;
    float m_sizeASpeed = 0, m_sizeBSpeed = 0, m_sizeAAccel = 0, m_sizeBAccel = 0;
    float m_angleY = 0, m_angleX = 0, m_angleZ = 0;
    float m_scale = 1.0f;
    float m_scaleSpeed = 0, m_scaleAccel = 0;
    float m_alpha = 254.0f;
    float m_alphaSpeed = 0;
    float m_fadeOutRate = 1.0f;
    float m_angleYSpeed = 0, m_angleXSpeed = 0, m_angleZSpeed = 0;
    float m_angleYAccel = 0, m_angleXAccel = 0, m_angleZAccel = 0;
    float m_radius = 0, m_radiusSpeed = 0, m_radiusAccel = 0;
    float m_width = 0, m_widthSpeed = 0, m_widthAccel = 0;
    float m_height = 0, m_heightSpeed = 0, m_heightAccel = 0;
    float m_heightMax = 100.0f;
    Vector3d m_velocity, m_anchor, m_offset, m_ownerOffset, m_orbit, m_accel;
    Vector3d m_corners[4];
    PrimLayer m_layers[kPrimLayerCount];
    // The elements come all at once; triangles go straight into the renderer's list blocks.
    PrimRecords<PrimElement, kPrimElementCount, kPrimElementCount> m_elements;
    // The target actor of primitives that chase one, kept whole rather than as a float.
    uint32_t m_targetId = 0;

private:
    uint32_t PackedArgb(float alpha) const;
    // The element's place, shape and alpha from the current values; its colour stays.
    void TakeCurrentValues(PrimElement& e) const;
};

// Rotates the four points about X by the pitch, then about Y by the yaw; whole degrees 0..360.
void RotateQuadXY(Vector3d* p0, Vector3d* p1, Vector3d* p2, Vector3d* p3, int16_t yaw, int16_t pitch);
// The whole-degree angle of the direction (x, y), 0..360; 180 for a zero vector.
void AngleFromVector(float x, float y, int16_t* result);
// The rhw of a sprite's screen row y, so that the sprite stands upright in the depth buffer.
float DepthRhwAtY(float y, float centreY, float w);
