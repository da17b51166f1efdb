// CParticle: one textured quad of an effect, lent by the pools to one effect at a time.
#pragma once
#include <array>
#include <cstdint>

#include "math/matrix.h"
#include "math/vector3d.h"
#include "render/render_records.h"

class CTexture;

// The seven values of CParticle::Render in one record.
struct ParticleRenderArgs {
    bool ownMatrixOnly = false;
    float vTop = 0, vBottom = 1, uLeft = 0, uRight = 1;
    uint8_t primFlag = 0;
    bool keepDepth = false;
};

class CParticle {
public:
    CParticle(float x, float y, float z, int32_t renderFlags);
    virtual ~CParticle() = default;
    CParticle(const CParticle&) = delete;
    CParticle& operator=(const CParticle&) = delete;

    // The render fields back to their start; the owner-defined fields are kept.
    void Reset();
    // The unit corners: (-1, 1), (1, 1), (-1, -1), (1, -1), all at z 1, in strip order.
    void ResetCorners();
    static void ResetCorners(TLVertex (&corners)[4]);
    void SetTexture(const char* name);
    // -1 keeps a component.
    void SetColor(int red, int green, int blue);
    // The particle's colour and the uv rectangle on four corners in strip order.
    void SetQuadColourUV(TLVertex (&corners)[4], float vTop, float vBottom, float uLeft, float uRight) const;
    uint32_t Diffuse() const;

    // Projects the quad with the camera and queues it. Unless ownMatrixOnly, the quad turns to face
    // the camera about the vertical axis and stands at m_pos. A quad whose corners all lie at the
    // origin is not drawn; without keepDepth every vertex is drawn at depth 0.
    void Render(bool ownMatrixOnly, float vTop, float vBottom, float uLeft, float uRight, uint8_t primFlag,
                bool keepDepth);
    void RenderArgs(const ParticleRenderArgs& args);

    int32_t m_tag = 0, m_state = 0, m_index = 0, m_step = 0;
    int32_t m_aux = 0;
    CTexture* m_texture = nullptr;
    int32_t m_renderFlags = 0;
    float m_scale = 1;
    Vector3d m_pos;
    Vector3d m_dir;
    int16_t m_red = 255, m_green = 255, m_blue = 255;
    int32_t m_alpha = 255;
    std::array<float, 23> m_data{};
    float m_speed = 0;
    float m_angle = 0;
    int32_t m_counter = 0;
    float m_life = 0;
    Vector3d m_move;
    int32_t m_age = 0;
    int32_t m_flags = 0;  // 0x200: a sprite layer's colour and alpha are taken
    RenderPrim m_prim;
    uint8_t m_primFlag = 0;  // the flag byte of the last draw, which the renderer keeps no field for
    Matrix m_orient = IdentityMatrix;
    Matrix m_matrix = IdentityMatrix;
    TLVertex m_corners[4];
    Vector3d m_cornerWork[4];
    int32_t m_srcBlend = 5, m_destBlend = 2;
    int32_t m_poolKind = 0;
};
