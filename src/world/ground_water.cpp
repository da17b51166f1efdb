// C3dGround15's water: its settings, the texture animation and wave phase, and the water quad of a cell.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "actor/darkness_flag.h"
#include "effect/screen_tint.h"
#include "math/trig_tables.h"
#include "render/scene_renderer.h"
#include "render/texture_cache.h"
#include "world/ground15.h"

namespace {

// Advances the water animation and wave, and queues a projected water quad for a cell whose top it
// covers. SetWater stores the settings, UpdateWater moves the texture counter and phase by one
// step per call, and DrawWater reads both. Wave height depends on column + row alone, so
// neighbouring cells compute equal heights at shared corners and the quads join without gaps.
// DrawWater also notes the frame it drew in, which IsWaterShown compares with the renderer's
// count.
constexpr int32_t kWaterTexturesPerType = 32;
constexpr uint32_t kWaterVeilColour = 0x90FFFFFF;
constexpr int32_t kOpaqueWaterType = 4;

// The wave's height at diagonal n; the angle is reduced in 64 bits, since the pitch comes from the
// world file unchecked.
float WaveHeightAt(const C3dGround& ground, int64_t n) {
    // With pitch 50, diagonal 10 and phase 20 the angle is 520 % 360 = 160. Negative diagonals or
    // pitches keep their sign, so the angle lies within -359 .. 359.
    const int64_t angle = (int64_t{ground.m_wavePitch} * n + ground.m_wavePhase) % 360;
    return ground.m_waterLevel + ground.m_waveHeight * SinDeg(static_cast<int>(angle));
}

uint32_t WaterColour(const C3dGround& ground) {
    // Type 4 is opaque and tinted by the ambient light, but under DarknessFlag it falls back to
    // the translucent white of the other types.
    if (DarknessFlag || ground.m_waterType != kOpaqueWaterType) return kWaterVeilColour;
    const Vector3d ambient = CScreenTint::GetAmbient();
    const auto channel = [](float f) { return static_cast<uint32_t>(std::clamp(255.0f * f, 0.0f, 255.0f)); };
    return 0xFF000000 | channel(ambient.x) << 16 | channel(ambient.y) << 8 | channel(ambient.z);
}

}  // namespace

void C3dGround15::SetWater(float level, int32_t type, int32_t framesPerTexture, int32_t wavePitch,
                           int32_t waveSpeed, float waveHeight) {
    m_waterLevel = level;
    m_waterType = type;
    // The animation divides by it.
    m_animFrames = framesPerTexture > 0 ? framesPerTexture : 1;
    m_wavePitch = wavePitch;
    // The remainder keeps a step below a full turn, so the single correction in UpdateWater is
    // enough: 180 + 359 = 539 becomes 179.
    m_waveSpeed = waveSpeed % 360;
    m_waveHeight = waveHeight;
}

void C3dGround15::UpdateWater() {
    // The counter runs from 0 to 32 * m_animFrames - 1, and dividing it by m_animFrames picks the
    // texture: at 3 frames per texture, count 7 shows texture 2.
    if (++m_waterCounter >= kWaterTexturesPerType * m_animFrames) m_waterCounter = 0;
    char name[64];
    // Type 1 with texture 5 gives water105.jpg.
    std::snprintf(name, sizeof name, "워터\\water%d%02d.jpg", m_waterType, m_waterCounter / m_animFrames);
    m_waterTexture = g_textureCache.GetTexture(name);
    // Kept within -180 .. 180 both ways: a negative speed would otherwise run the phase off its range.
    m_wavePhase += m_waveSpeed;
    if (m_wavePhase > 180) m_wavePhase -= 360;
    if (m_wavePhase < -180) m_wavePhase += 360;
}

CTexture* C3dGround15::GetWaterTexture() {
    // Fetching the first texture this way also advances the counter and the wave phase by one
    // step.
    if (!m_waterTexture) UpdateWater();
    return m_waterTexture;
}

bool C3dGround15::IsWaterShown() const {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    // A difference of 1 is accepted, so water drawn in the previous frame still counts before the
    // current one has drawn its own.
    return renderer && renderer->TotalFrames() - m_waterDrawnFrame <= 1;
}

void C3dGround15::DrawWater(const Matrix& view, int32_t column, int32_t row, GroundCell& cell) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !cell.top || !std::isfinite(m_waterLevel) || !std::isfinite(m_waveHeight)) return;
    float w[3];  // diagonals k - 1, k, k + 1
    const int64_t k = int64_t{column} + row;
    for (int n = 0; n < 3; ++n) w[n] = m_waveHeight == 0 ? m_waterLevel : WaveHeightAt(*this, k - 1 + n);
    bool covers = false;
    // The height at the middle diagonal stands for the whole cell: the quad is drawn when that
    // value is below the y of at least one top vertex. The crest at the far corner is not
    // considered.
    for (const GroundVertex& v : cell.top->v) covers = covers || w[1] < v.y;
    if (!covers) return;

    const float cornerHeight[4] = {w[0], w[1], w[1], w[2]};
    float xyzw[4][4];
    for (int c = 0; c < 4; ++c) {
        // This overwrites the y of the cell's stored corners, so they hold the water height of the
        // latest draw and not the ground's.
        cell.corner[c].y = cornerHeight[c];
        renderer->ProjectPoint(cell.corner[c], view, xyzw[c]);
    }
    // Drops the quad unless its projected corners 0, 1 and 2 wind the required way. The negated
    // comparison also rejects NaN coordinates, and leaving here avoids taking a primitive or
    // marking water as drawn.
    if (!((xyzw[2][1] - xyzw[0][1]) * (xyzw[1][0] - xyzw[0][0]) <
          (xyzw[1][1] - xyzw[0][1]) * (xyzw[2][0] - xyzw[0][0])))
        return;

    m_waterDrawnFrame = renderer->TotalFrames();
    RenderPrim* quad = renderer->AllocPrim();
    const uint32_t colour = WaterColour(*this);
    constexpr float kStep = 0.25f;
    // One texture spans 4 x 4 cells: column 6 covers u from 0.5 to 0.75.
    const float u = static_cast<float>(column % 4) * kStep, v = static_cast<float>(row % 4) * kStep;
    for (int c = 0; c < 4; ++c) {
        quad->SetVertexXYZW(c, xyzw[c]);
        quad->quad[c].diffuse = colour;
        quad->quad[c].specular = 0xFF000000;
        quad->quad[c].u = u + (c & 1 ? kStep : 0);
        quad->quad[c].v = v + (c & 2 ? kStep : 0);
    }
    quad->texture = GetWaterTexture();
    renderer->AddPrim(quad, kPrimBlended);
}
