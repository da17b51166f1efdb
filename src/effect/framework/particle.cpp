// CParticle: reset, colour, texture and the camera-facing draw.
#include "effect/framework/particle.h"

#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"

// Holds the look of one quad and turns it into a screen-space record for the renderer. Reset
// restores the default look and the unit corners, the setters change texture and colour, and
// Render colours the corners, projects them and queues m_prim. The renderer is handed the address
// of m_prim, so the particle has to stay alive until the queue is drawn, and a second Render
// before then overwrites the first quad.
CParticle::CParticle(float x, float y, float z, int32_t renderFlags) : m_renderFlags(renderFlags) {
    m_pos.Set(x, y, z);
    Reset();
}

// The position, direction, m_data and m_orient keep their old values, so the next borrower has to
// set the ones it reads.
void CParticle::Reset() {
    m_aux = 0;
    m_texture = nullptr;
    m_scale = 1;
    m_red = m_green = m_blue = 255;
    m_alpha = 255;
    m_speed = m_angle = m_life = 0;
    m_counter = m_age = m_flags = 0;
    m_move = {};
    m_matrix = IdentityMatrix;
    for (Vector3d& work : m_cornerWork) work = {};
    m_srcBlend = 5;
    m_destBlend = 2;
    ResetCorners();
}

void CParticle::ResetCorners() { ResetCorners(m_corners); }

void CParticle::ResetCorners(TLVertex (&corners)[4]) {
    constexpr float kUnit[4][2] = {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
    for (int i = 0; i < 4; ++i) {
        corners[i].x = kUnit[i][0];
        corners[i].y = kUnit[i][1];
        corners[i].z = 1;
    }
}

void CParticle::SetTexture(const char* name) { m_texture = g_textureCache.GetTexture(name); }

void CParticle::SetColor(int red, int green, int blue) {
    if (red != -1) m_red = int16_t(red);
    if (green != -1) m_green = int16_t(green);
    if (blue != -1) m_blue = int16_t(blue);
}

uint32_t CParticle::Diffuse() const {
    return PackArgb(uint32_t(m_alpha), uint32_t(m_red), uint32_t(m_green), uint32_t(m_blue));
}

void CParticle::SetQuadColourUV(TLVertex (&corners)[4], float vTop, float vBottom, float uLeft,
                                float uRight) const {
    // Same corner order as kUnit: corner 0 at (-1, 1) takes (uLeft, vTop) and corner 3 at (1, -1)
    // takes (uRight, vBottom). The two tables have to change together.
    const float uv[4][2] = {{uLeft, vTop}, {uRight, vTop}, {uLeft, vBottom}, {uRight, vBottom}};
    // Packed once: the corners' stores could otherwise be the colour fields to the compiler.
    const uint32_t diffuse = Diffuse();
    for (int i = 0; i < 4; ++i) {
        corners[i].diffuse = diffuse;
        corners[i].u = uv[i][0];
        corners[i].v = uv[i][1];
    }
}

void CParticle::Render(bool ownMatrixOnly, float vTop, float vBottom, float uLeft, float uRight,
                       uint8_t primFlag, bool keepDepth) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    if (!renderer || !view) return;
    bool allAtOrigin = true;
    for (const TLVertex& c : m_corners) allAtOrigin = allAtOrigin && c.x == 0 && c.y == 0 && c.z == 0;
    if (allAtOrigin) return;
    SetQuadColourUV(m_corners, vTop, vBottom, uLeft, uRight);
    // The record gets a copy, whose positions are replaced below by projected ones. The corners
    // keep their local shape for the next draw.
    for (int i = 0; i < 4; ++i) m_prim.quad[i] = m_corners[i];
    // With ownMatrixOnly this matrix is the whole placement and m_pos is not used.
    Matrix world = m_matrix;
    if (!ownMatrixOnly) {
        // The camera's turn is the same for every quad of a frame.
        thread_local TurnMemo cameraYaw;
        const TurnCosSin& yaw = cameraYaw.Of(host->GetCameraLongitude() * kEffectDegToRad);
        // The turn comes before the move, so the quad turns about its own origin and not about the
        // world's.
        world.AppendYRotation(yaw.cosine, yaw.sine);
        world.AppendTranslation(m_pos);
    }
    Matrix toScreen;
    MatrixMultiply(toScreen, world, *view);
    for (int i = 0; i < 4; ++i) {
        float out[4];
        renderer->ProjectPoint({m_corners[i].x, m_corners[i].y, m_corners[i].z}, toScreen, out);
        if (!keepDepth) out[2] = 0;
        m_prim.SetVertexXYZW(i, out);
    }
    m_prim.texture = m_texture;
    m_prim.srcBlend = uint32_t(m_srcBlend);
    m_prim.destBlend = uint32_t(m_destBlend);
    m_primFlag = primFlag;
    renderer->AddPrim(&m_prim, uint32_t(m_renderFlags));
}

void CParticle::RenderArgs(const ParticleRenderArgs& a) {
    Render(a.ownMatrixOnly, a.vTop, a.vBottom, a.uLeft, a.uRight, a.primFlag, a.keepDepth);
}
