// CSpriteParticle: its resources, frame steps and the layer quads.
#include "effect/framework/sprite_particle.h"

#include <climits>

#include "effect/framework/effect_host.h"
#include "effect/framework/effect_math.h"
#include "render/scene_renderer.h"
#include "render/sprite_texture.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// Draws the current frame of a sprite animation as one quad per layer. The sprite and action
// resources are reference counted: Hold swaps one in, LetGo gives it back, and both Reset and the
// destructor let go through ClearSpriteFields. Render needs both resources. It steps the frame,
// then finds the texture of each layer, places the quad facing the camera and queues it.
template <class T>
void Hold(T*& slot, const char* name) {
    if (slot) slot->Release();
    // A resource of another type casts to null and leaves the slot empty, just as a missing one
    // does.
    slot = name ? dynamic_cast<T*>(CResourceCache::GetInstance().Get(name)) : nullptr;
    if (slot) slot->AddRef();
}

template <class T>
void LetGo(T*& slot) {
    if (slot) slot->Release();
    // Nulling the slot keeps a later call, such as the destructor's after a Reset, from releasing
    // twice.
    slot = nullptr;
}

}  // namespace

CSpriteParticle::CSpriteParticle(float x, float y, float z, int32_t renderFlags)
    : CParticle(x, y, z, renderFlags) {}

CSpriteParticle::~CSpriteParticle() { ClearSpriteFields(); }

void CSpriteParticle::ClearSpriteFields() {
    LetGo(m_sprite);
    LetGo(m_action);
    m_spriteVec = {};
    m_spriteWork = m_frameInterval = 0;
    m_actionIndex = m_frameIndex = 0;
}

// Not virtual: a call through a CParticle pointer runs the base reset alone and keeps the
// resources.
void CSpriteParticle::Reset() {
    CParticle::Reset();
    ClearSpriteFields();
}

void CSpriteParticle::SetSprite(const char* name) { Hold(m_sprite, name); }
void CSpriteParticle::SetAction(const char* name) { Hold(m_action, name); }

void CSpriteParticle::AdvanceFrame() {
    const int32_t k = TruncClamped(m_frameInterval, INT_MIN + 1, INT_MAX);
    // An interval of 4.8 is cut to 4 and steps at ages 0, 4 and 8. An interval of 0 steps at every
    // call, and testing it first avoids a division by zero.
    if (k != 0 && m_age % k != 0) return;
    m_frameIndex = (m_frameIndex + 1) % m_action->GetMotionCount(m_actionIndex);
}

void CSpriteParticle::Render() {
    if (!m_sprite || !m_action) return;
    // Stepped before the renderer and view are checked, so the animation runs on while nothing can
    // be drawn. At age 0 this already moves frame 0 to 1 if there are several.
    AdvanceFrame();
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    const CEffectHost* host = GetEffectHost();
    const Matrix* view = host ? host->GetViewMatrix() : nullptr;
    if (!renderer || !view) return;
    const float aspect = renderer->YScale() != 0 ? renderer->XScale() / renderer->YScale() : 1;
    const float latitude = host->GetCameraLatitude() * kEffectDegToRad;
    const float longitude = host->GetCameraLongitude() * kEffectDegToRad;
    const CMotion& motion = m_action->GetMotion(m_actionIndex, m_frameIndex);
    for (size_t i = 0; i < motion.m_sprClips.size(); ++i) {
        const CSprClip& clip = motion.m_sprClips[i];
        const SprImage* image = m_sprite->GetImage(clip.sprType, clip.sprIndex);
        SpriteTexRect uv;
        CTexture* texture = image ? GetSpriteImageTexture(*m_sprite, *image, clip.sprType, uv) : nullptr;
        if (!texture) continue;  // a layer naming an absent image draws nothing
        // Has to come before SetQuadColourUV, which packs these fields. The colour of the last
        // layer drawn stays in the particle.
        if (m_flags & 0x200) {
            SetColor(clip.r, clip.g, clip.b);
            m_alpha = clip.a;
        }
        // The particle's own record holds the first layer; the others need records of their own,
        // as the renderer draws them all after this returns.
        RenderPrim* prim = i == 0 ? &m_prim : renderer->AllocPrim();
        SetQuadColourUV(m_corners, uv.v0, uv.v1, uv.u0, uv.u1);
        for (int c = 0; c < 4; ++c) prim->quad[c] = m_corners[c];
        // An image stored at half size counts double: a width of 32 becomes 64.
        const int w = image->width * (image->isHalfW ? 2 : 1), h = image->height * (image->isHalfH ? 2 : 1);
        const float ox = float(w / 2 + clip.x) * m_scale * clip.zoomX / 7;
        const float oy = float(h / 2 + clip.y) * m_scale * clip.zoomY / 7 * aspect;
        Matrix world;
        // The divisor is 14 where the offsets use 7 because the corners span two units. A width of
        // 28 at scale and zoom 1 gives a half width of 2 and, with clip.x 0, an offset of 2, so an
        // unturned quad runs from m_pos.x to m_pos.x + 4.
        world.MakeScale(float(w) * m_scale * clip.zoomX / 14, float(h) * m_scale * clip.zoomY / 14 * aspect,
                        1);
        // The layer spins in its own plane first, then takes the camera's tilt and turn. Another
        // order would tip the spin axis.
        world.AppendZRotation((float(clip.angle) + m_angle) * kEffectDegToRad);
        world.AppendXRotation(latitude);
        world.AppendYRotation(longitude);
        world.AppendTranslation({m_pos.x + ox, m_pos.y + oy, m_pos.z});
        Matrix toScreen;
        // Here m_matrix acts after the layer is placed, so it moves the offset and position too.
        MatrixMultiply(toScreen, world, m_matrix);
        MatrixMultiply(toScreen, toScreen, *view);
        for (int c = 0; c < 4; ++c) {
            float out[4];
            renderer->ProjectPoint({m_corners[c].x, m_corners[c].y, m_corners[c].z}, toScreen, out);
            prim->SetVertexXYZW(c, out);
        }
        prim->texture = texture;
        prim->srcBlend = 5;
        // The blend follows the render flags; m_srcBlend and m_destBlend are not read here.
        prim->destBlend = m_renderFlags == 5 ? 2 : 6;
        renderer->AddPrim(prim, uint32_t(m_renderFlags));
    }
}
