// Projection to the screen, picking rays, vertex fog and the map's directional light. The camera has a
// vertical field of view of 15 degrees with its near plane at 10 and its far plane at 1500.
#include "render/projection.h"

#include <bit>
#include <cmath>
#include <limits>

#include "core/error_box.h"
#include "math/matrix.h"
#include "math/picking.h"
#include "math/vector3d.h"
#include "platform/display.h"
#include "render/device_records.h"
#include "render/render_records.h"
#include "render/scene_renderer.h"

// Projects points through a camera matrix to the screen, turns screen points back into rays, and
// gives the device fog and light to match. SetScreenSize has to run first, since projecting and
// picking read the scales and centres it derives. Fog takes two steps: EnableFog records the
// choice and marks it dirty, and SetupFog sends it to the device when the lists are next drawn.
// The fog range in g_projectionValues feeds both that set-up and FogFactor, which works out fog
// per vertex on the CPU.
CStaticObject<ProjectionValues> g_projectionValuesObject;
constinit ProjectionValues& g_projectionValues = g_projectionValuesObject.Object();

namespace {

constexpr float kNear = 10, kFar = 1500, kDepthRange = kFar - kNear;
constexpr float kHalfFov = 0.13089967f;       // 7.5 degrees
// The complement of the half angle, 90 - 7.5 degrees, so its tangent, about 7.596, equals 1 /
// tan(7.5 degrees).
constexpr float kFrustumAngle = 1.43989635f;  // 82.5 degrees
constexpr float kFov = 0.26179934f;

// Render states are 32-bit integers, so a float travels as its bit pattern: 1.0f goes as
// 0x3F800000.
uint32_t FloatBits(float f) { return std::bit_cast<uint32_t>(f); }

}  // namespace

uint32_t FogFactor(float rhw) {
    // 1 / rhw is the eye depth. At depth 755, d is 745 / 1490 = 0.5; a fog from 0.25 to 0.75
    // leaves it at 0.5, and 0.5 * 255 is cut to 127, giving 0x7F000000.
    float d = (1 / rhw - kNear) / kDepthRange;
    // Equal ends would divide by zero, so d then stays the plain fraction of the depth range.
    if (g_projectionValues.fog.end != g_projectionValues.fog.start)
        d = (d - g_projectionValues.fog.start) / (g_projectionValues.fog.end - g_projectionValues.fog.start);
    d = d > 1 ? 1 : d >= 0 ? d : 0;  // also takes NaN to the near plane
    return uint32_t((1 - d) * 255) << 24;
}

void ApplyFog2Tex(RenderPrim2Tex* prim) {
    for (int32_t i = 0; i < int32_t(prim->vertexCount); ++i)
        prim->vertices[i].specular = FogFactor(prim->vertices[i].rhw);
}

void CSceneRenderer::ApplyFog(RenderPrim& prim) const {
    // A list block starts out with no vertex array.
    if (!prim.vertices) return;
    for (uint32_t i = 0; i < prim.vertexCount; ++i)
        prim.vertices[i].specular = FogFactor(prim.vertices[i].rhw);
}

void CSceneRenderer::SetScreenSize(int width, int height) {
    const float halfHeight = float(height / 2);
    // A point on the upper or lower edge of the view lands on the screen's edge: with 480 lines
    // the scale is 240 / 0.13165, about 1823. One scale for both axes keeps shapes undistorted.
    m_xScale = m_yScale = halfHeight / std::tan(kHalfFov);
    m_frustumSlopeX = float(height) / float(width) * std::tan(kFrustumAngle);
    m_frustumSlopeY = std::tan(kFrustumAngle);
    m_aspect = float(height) / float(width);
    m_scaleTo640 = float(width) / 640;
    m_scaleTo480 = float(height) / 480;
    m_centerX = m_pointCenterX = width / 2;
    m_centerY = m_pointCenterY = height / 2;
    m_width = width;
    m_height = height;
    // The margins do not grow with the screen: 640x480 gives x from -640 to 1280 and y from -480
    // to 960.
    m_clipLeft = -640, m_clipRight = width + 640, m_clipTop = -480, m_clipBottom = height + 480;
    g_projectionValues.actorSpriteDivisor = float(height * 1.34 / 768);
    g_projectionValues.spriteScaleX = g_projectionValues.spriteScaleY = float(0.16 / (height / 480.0));
}

// The point is a row vector times m, with the translation in M[9] to M[11]. Nothing is clipped:
// behind the eye w is negative, and so is the rhw handed back.
void CSceneRenderer::ProjectPoint(const Vector3d& p, const Matrix& m, float out[4]) const {
    const float* M = m.m;
    const float vx = p.x * M[0] + p.y * M[3] + p.z * M[6] + M[9];
    const float vy = p.x * M[1] + p.y * M[4] + p.z * M[7] + M[10];
    const float w = p.x * M[2] + p.y * M[5] + p.z * M[8] + M[11];
    // A point on the eye plane projects to infinity, as the division would give, without dividing.
    const float rhw = w != 0 ? 1 / w : std::copysign(std::numeric_limits<float>::infinity(), w);
    out[0] = vx * rhw * m_xScale + float(m_pointCenterX);
    out[1] = vy * rhw * m_yScale + float(m_pointCenterY);
    // The factor is 1500 / 1490, so depth runs from 0 at the near plane to 1 at the far plane: w =
    // 1500 gives 1490 * 1.0067114 / 1500 = 1.
    out[2] = (1 / rhw - kNear) * float(1.0067114093959733) * rhw;
    out[3] = rhw;
}

void CSceneRenderer::ProjectPoints(std::span<const Vector3d> points, const Matrix& m, float* out) const {
    for (const Vector3d& p : points) {
        ProjectPoint(p, m, out);
        out += 4;
    }
}

void CSceneRenderer::ProjectVertex(const Vector3d& p, const Matrix& m, float& x, float& y, float& rhw) const {
    const float* M = m.m;
    const float vx = p.x * M[0] + p.y * M[3] + p.z * M[6] + M[9];
    const float vy = p.x * M[1] + p.y * M[4] + p.z * M[7] + M[10];
    rhw = 1 / (p.x * M[2] + p.y * M[5] + p.z * M[8] + M[11]);
    x = vx * rhw * m_xScale + float(m_centerX);
    y = vy * rhw * m_yScale + float(m_centerY);
}

void CSceneRenderer::ScreenPointToRay(int sx, int sy, const Vector3d& origin, const Matrix& m,
                                      Ray& out) const {
    const float cx = float(m_pointCenterX), cy = float(m_pointCenterY);
    // Undoes the projection at depth 1: u is (sx - cx) / m_xScale and v is (sy - cy) / m_yScale.
    // The centres are divisors, so the screen must be at least 2 by 2 pixels.
    const float u = cx * (float(sx) / cx - 1) / m_xScale;
    const float v = cy * -(1 - float(sy) / cy) / m_yScale;
    const float* M = m.m;
    // (u, v, 1) goes through m without its translation, so m must lead from camera space to the
    // space the ray is wanted in.
    out.direction.Set(M[0] * u + M[3] * v + M[6], M[1] * u + M[4] * v + M[7], M[2] * u + M[5] * v + M[8]);
    out.direction.Normalize();
    out.origin = origin;
}

void CSceneRenderer::EnableFog(bool on) {
    platform::DeviceDesc caps;
    // Stays false without a device or when the caps cannot be read. It depends on the device
    // alone, not on whether fog is being switched on.
    m_vertexFogSupported = m_device && m_device->GetCaps(&caps) >= 0 &&
                           (caps.triRasterCaps & platform::D3DPRASTERCAPS_FOGVERTEX);
    m_fogOn = on;
    SetState(platform::D3DRENDERSTATE_FOGENABLE, on);
    m_fogDirty = true;
    g_projectionValues.fog.rangeFog = true;
    g_projectionValues.fog.mode = platform::D3DFOG_LINEAR;
}

void CSceneRenderer::SetupFog() {
    using namespace platform;
    if (!m_fogDirty) return;
    m_fogDirty = false;
    if (!m_fogOn) return;
    if (m_device) {
        static constexpr float kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        D3DMATRIX projection{};
        MakeProjectionMatrix(projection, kFov, m_aspect, kNear, kFar);
        m_device->SetTransform(D3DTRANSFORMSTATE_WORLD, kIdentity);
        m_device->SetTransform(D3DTRANSFORMSTATE_PROJECTION, &projection._11);
        m_device->SetTransform(D3DTRANSFORMSTATE_VIEW, kIdentity);
    }
    SetState(D3DRENDERSTATE_FOGCOLOR, g_projectionValues.fog.color);
    if (g_projectionValues.fog.mode == D3DFOG_LINEAR) {
        if (!m_vertexFogSupported) return SetState(D3DRENDERSTATE_FOGENABLE, 0);
        // The device wants eye depths, not fractions: 0.5 becomes 0.5 * 1490 + 10 = 755, the same
        // scale FogFactor undoes.
        SetState(D3DRENDERSTATE_FOGSTART, FloatBits(g_projectionValues.fog.start * kDepthRange + kNear));
        SetState(D3DRENDERSTATE_FOGEND, FloatBits(g_projectionValues.fog.end * kDepthRange + kNear));
        SetState(D3DRENDERSTATE_FOGDENSITY, FloatBits(g_projectionValues.fog.density));
        SetState(D3DRENDERSTATE_FOGTABLEMODE, D3DFOG_NONE);
        SetState(D3DRENDERSTATE_FOGVERTEXMODE, D3DFOG_LINEAR);
    } else {
        if (!m_vertexFogSupported) {
            ShowErrorBox("Your graphic accelerator does not support fog effect.");
        } else {
            SetState(D3DRENDERSTATE_FOGTABLEMODE, D3DFOG_NONE);
            SetState(D3DRENDERSTATE_FOGVERTEXMODE, g_projectionValues.fog.mode);
        }
        SetState(D3DRENDERSTATE_FOGDENSITY, FloatBits(g_projectionValues.fog.density));
    }
    if (m_vertexFogSupported && g_projectionValues.fog.rangeFog) SetState(D3DRENDERSTATE_RANGEFOGENABLE, 1);
}

int32_t CSceneRenderer::SetDirectionalLight(const Vector3d& direction, const Vector3d& diffuse,
                                            const Vector3d& ambient) {
    if (!m_device) return platform::DDERR_NOTINITIALIZED;
    platform::Light7 light;
    light.type = platform::D3DLIGHT_DIRECTIONAL;
    light.diffuse = {diffuse.x, diffuse.y, diffuse.z, 255.0f};
    light.ambient = {ambient.x, ambient.y, ambient.z, 255.0f};
    // The device expects the way the light travels, so the argument points towards the light.
    light.direction = {-direction.x, -direction.y, -direction.z};
    m_device->SetLight(0, light);
    return m_device->LightEnable(0, true);
}
