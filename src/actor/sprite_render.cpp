// Drawing of sprite objects: the shadow, the body's layers as depth-sorted quads, one quad's submission.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "actor/camera_port.h"
#include "actor/ground_port.h"
#include "actor/render_object.h"
#include "actor/sprite_layers.h"
#include "context/client_context.h"
#include "context/job_name_tables.h"
#include "context/job_rules.h"
#include "context/player_status.h"
#include "data/champion_monster_mgr.h"
#include "math/matrix.h"
#include "math/trig_tables.h"
#include "render/projection.h"
#include "render/scene_renderer.h"
#include "render/sprite_texture.h"
#include "res/action_res.h"
#include "res/palette_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"

namespace {

// The NPC whose layers sort slightly behind and who casts no shadow.
constexpr int32_t kShadowlessJob = 565;

// Multiplies the point as a row vector by a matrix of four rows of three, the last row being the
// translation. The z of the result is the depth that the sprite's sorting starts from.
Vector3d ToView(const Vector3d& p, const Matrix& m) {
    const float* M = m.m;
    return {p.x * M[0] + p.y * M[3] + p.z * M[6] + M[9], p.x * M[1] + p.y * M[4] + p.z * M[7] + M[10],
            p.x * M[2] + p.y * M[5] + p.z * M[8] + M[11]};
}

// Falls back to 1.34 when the divisor is not positive, which keeps the division in ProjectBody
// valid.
float ReferenceSize() {
    const float size = g_projectionValues.actorSpriteDivisor;
    return size > 0 ? size : 1.34f;
}

// Drawn width and height of an image, halved ones doubled back.
float DrawnWidth(const SprImage& image) { return float(image.width) * float(image.isHalfW + 1); }
float DrawnHeight(const SprImage& image) { return float(image.height) * float(image.isHalfH + 1); }

// The renderer's field of view is fixed, so the offset needs no widening for it.
float FovScale() { return 1.0f; }

// A rectangle that merely touches a screen edge counts as outside. Left must not exceed right, so
// a caller with a mirrored quad swaps its sides first.
bool OffScreen(float top, float bottom, float left, float right) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    return float(renderer->GetHeight()) <= top || bottom <= 0 || float(renderer->GetWidth()) <= left ||
           right <= 0;
}

// The monster a disguised player sees in place of every monster, by the local day of the month.
constexpr int32_t kDisguiseJobs[3] = {1312, 1389, 1272};

template <typename Res>
Res* MonsterResource(int32_t job, const char* extension) {
    const std::string path =
        std::string("몬스터\\") + g_clientContext.JobNameTables().GetTextTableEntry(job) + extension;
    // The cast yields null when the cached resource is of another kind, which ChooseDisguise takes
    // as no disguise.
    return dynamic_cast<Res*>(CResourceCache::GetInstance().Get(path.c_str()));
}

// The disguise's sprite and action in place of the object's own, while the player's status asks.
void ChooseDisguise(CSprRes*& spr, CActRes*& act) {
    if (g_clientContext.PlayerStatus().m_monsterDisguise != 1) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return;
    // On the 14th, 14 % 3 is 2, which picks job 1272.
    const int32_t job = kDisguiseJobs[local.tm_mday % 3];
    CSprRes* disguiseSpr = MonsterResource<CSprRes>(job, ".spr");
    CActRes* disguiseAct = MonsterResource<CActRes>(job, ".act");
    // Sprite and action are replaced together or not at all, because the action's clips index the
    // images of their own sprite.
    if (!disguiseSpr || !disguiseAct) return;
    spr = disguiseSpr;
    act = disguiseAct;
}

}  // namespace

void CRenderObject::Render(const Matrix& view) {
    if (!m_isVisible) return;
    RenderShadow(view, m_scale);
    RenderBody(view, false);
}

// Draws the motion that m_curAction and m_curMotion select, so the motion clock has to run first.
// ProjectBody finds the anchor and scale, DrawSpriteLayers builds a quad for each visible clip,
// and the lambda applies the effects and submits it.
void CRenderObject::RenderBody(const Matrix& view, bool disguiseAllowed) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    CSprRes* spr = m_sprRes;
    CActRes* act = m_actRes;
    if (disguiseAllowed) ChooseDisguise(spr, act);
    if (!renderer || !spr || !act) return;
    const CMotion& motion = act->GetMotion(m_curAction, m_curMotion);
    BodyProjection at;
    if (!ProjectBody(view, at)) return;
    const float ax = at.ax, ay = at.ay, xo = at.xo;
    // Starts inside out, with left and top at the far screen edges and right and bottom at 0, so
    // the first quad sets all four sides through min and max.
    PickRect pick{float(renderer->GetWidth()), float(renderer->GetHeight()), 0, 0};
    // The effects change the size of the clips only; at.xo and m_screenScale were already derived
    // from the plain size.
    const float size = ApplyScaleEffects(at.size);
    const uint32_t* palette = spr->m_pal;
    // A named palette that cannot be found leaves the sprite's own palette in use.
    if (m_usePaletteName)
        if (auto* named =
                dynamic_cast<CPaletteRes*>(CResourceCache::GetInstance().Get(m_paletteName.c_str())))
            palette = named->m_pal;
    // The pick rectangle grows before the lambda runs, so changes that RenderEffects makes to the
    // quad do not reach it.
    const bool drawn = DrawSpriteLayers(*this, motion, *spr, size, at, 0, 0,
                                        m_collectPickRect ? &pick : nullptr, [&](const SpriteLayer& l) {
                                            uint32_t flag = kSpriteNormal;
                                            RenderEffects(l.quad, l.clip, l.rect, xo, l.bottomDepth,
                                                          l.topDepth, palette, l.image, flag, l.colour);
                                            if (m_npcJob == kShadowlessJob) {
                                                // These depths are reciprocals, so a smaller value
                                                // lies farther from the camera.
                                                l.quad.bottomDepth -= 3e-7f;
                                                l.quad.topDepth -= 3e-7f;
                                            }
                                            if (CJobRules::IsLastingScreenEffect())
                                                DrawRotated180(l.quad, palette, flag, ax, ay);
                                            else
                                                DrawSpriteClip(l.quad, palette, flag, 0, 0);
                                            DrawGlowLayers(l.quad, palette);
                                        });
    if (drawn)
        AddPickInfo(pick, ax, ay);
    else
        SetScreenPos(ax, ay);
    // Set even when no clip was drawn; just the early returns above leave it unchanged.
    m_drawn = 1;
}

// Both x sides go into min and max because a mirrored quad has x0 to the right of x1. The quad's
// angle is not taken into account.
void GrowPickRect(PickRect& pick, const SpriteQuad& quad) {
    pick.left = std::min({pick.left, quad.x0, quad.x1});
    pick.right = std::max({pick.right, quad.x0, quad.x1});
    pick.top = std::min(pick.top, quad.top);
    pick.bottom = std::max(pick.bottom, quad.bottom);
}

// Has to succeed before RenderSprite is called, which reads the m_screenScale set here for its
// depth bias. On false that member keeps its earlier value and the output may be partly filled.
bool CRenderObject::ProjectBody(const Matrix& view, BodyProjection& out) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer) return false;
    out.viewPos = ToView(m_pos, view);
    // A position on the camera's plane has no projection.
    if (out.viewPos.z == 0 || !std::isfinite(out.viewPos.z)) return false;
    renderer->ProjectVertex(m_pos, view, out.ax, out.ay, out.rhw);
    if (!std::isfinite(out.ax) || !std::isfinite(out.ay) || !std::isfinite(out.rhw)) return false;
    out.size = renderer->ScaleToScreen(out.rhw);
    // The champion's scale goes in before m_screenScale is taken, so the x offset and the depth
    // bias grow with the body.
    if (const CChampionMonsterMgr* champions = CChampionMonsterMgr::GetInstance();
        champions && champions->HasEntry(m_npcJob))
        out.size *= champions->GetScale(m_npcJob);
    // A size of 2.68 against a reference of 1.34 gives 2, and an m_xOffset of 10 at m_scale 1 then
    // moves the quad 20 pixels.
    m_screenScale = out.size / ReferenceSize();
    out.xo = FovScale() * (float(m_xOffset) * m_scale) * m_screenScale;
    return true;
}

// Turns one clip into a screen quad with depth and colour. On false the clip is off screen and the
// outputs are not filled, so the caller must skip it. With ax 400, clip x -20, width 40 and scales
// of 1, x0 is 380 and x1 421; mirrored, they are 420 and 381, which flips the image because the
// texture coordinates stay in place.
bool CRenderObject::RenderSprite(int32_t, int32_t depthIndex, float scale, const CSprClip& layer, float ax,
                                 float ay, const Vector3d& viewPos, float xOffset, float& bottomDepth,
                                 float& topDepth, const SprImage* image, SpriteQuad& quad, ScreenRect& rect,
                                 uint32_t& color, float ex, float ey, bool flatSlope) {
    const float ys = scale * layer.zoomY * m_scale, xs = scale * layer.zoomX * m_scale;
    const float w = DrawnWidth(*image), h = DrawnHeight(*image);
    float top = ay + ys * (float(layer.y) + ey), bottom = ay + ys * (float(layer.y) + ey + h) + 1;
    const bool mirrored = layer.mirror & 1;
    const float x0 = ax + xs * (float(layer.x) + ex + (mirrored ? w : 0));
    const float x1 = ax + xs * (float(layer.x) + ex + (mirrored ? 0 : w)) + 1;
    if (OffScreen(top, bottom, mirrored ? x1 : x0, mirrored ? x0 : x1)) return false;
    ApplyHopAndSquash(top, bottom);
    const CCameraPort* host = GetCameraPort();
    const float step = host ? host->GetSpriteDepthScale() : 9e-6f;
    // Screen-space sprites get one depth near 0.1 for the whole quad, whatever their place in the
    // world, and a higher clip index still lies in front.
    if (m_isScreenSpace) {
        bottomDepth = topDepth = 0.1f + step * float(depthIndex - 20 + m_depthOffset);
    } else {
        // The clip index raises the reciprocal depth a little, so later clips of a motion cover
        // earlier ones instead of fighting over the same depth.
        const float bias = step * float(m_depthOffset + depthIndex + 3) +
                           (host ? host->GetSpriteSizeScale() : 3.6e-5f) * m_screenScale;
        const float v = viewPos.z;
        // Gives the top and bottom edges their own depth by their distance from the anchor row. In
        // the flat case, with v at 100, an edge 50 pixels above the anchor gets 1 / 97 and so
        // leans towards the camera. m_slopeDepth turns the sign round and takes precedence over
        // flatSlope.
        auto slope = [&](float y) {
            if (m_slopeDepth) return 1 / (v - (y - ay) * g_projectionValues.spriteScaleY);
            if (flatSlope) return 1 / ((y - ay) * 0.06f + v);
            return 1 / ((y - ay) * g_projectionValues.spriteScaleX + v);
        };
        bottomDepth = slope(bottom) + bias;
        topDepth = slope(top) + bias;
    }
    quad.top = top;
    quad.x0 = x0 + xOffset;
    quad.bottom = bottom;
    quad.x1 = x1 + xOffset;
    quad.bottomDepth = bottomDepth;
    quad.topDepth = topDepth;
    quad.angle = float(layer.angle + m_angleOffset);
    // Holds the place without xOffset, which RenderBody hands to RenderEffects separately. For a
    // mirrored clip the first x is the larger one.
    rect = {int32_t(x0), int32_t(top), int32_t(x1), int32_t(bottom)};
    float lr = 1, lg = 1, lb = 1;
    GetLightFactors(lr, lg, lb);
    // An override of opaque red counts as no override, and the clip's own colour is used.
    if (m_useOverrideColor && m_overrideColor != 0xFFFF0000) {
        color = m_overrideColor;
    } else {
        // Multiplies two channels on a 0 to 255 scale and truncates: 200 and 128 give 100. The
        // product has to stay within a byte, since just the low eight bits are kept. Light scales
        // red, green and blue but not alpha.
        const auto part = [](float a, float b) { return uint32_t(uint8_t(int32_t(a * b / 255))); };
        color = part(layer.a, float(ColorByte(m_color, 24))) << 24 |
                part(layer.r, float(ColorByte(m_color, 16)) * lr) << 16 |
                part(layer.g, float(ColorByte(m_color, 8)) * lg) << 8 |
                part(layer.b, float(ColorByte(m_color, 0)) * lb);
    }
    quad.color = color;
    ApplySpin(quad);
    return true;
}

// Leaves the factors untouched when there is no ground or the light map is on, so the caller must
// set them to 1 first.
void CRenderObject::GetLightFactors(float& r, float& g, float& b) const {
    const CGroundPort* host = GetGroundPort();
    if (!host || !g_sceneRendererState.lightMapOn) return;
    int32_t cx = 0, cy = 0;
    const_cast<CGroundPort*>(host)->WorldToCell(m_pos.x, m_pos.z, &cx, &cy);
    host->GetGroundLight(cx, cy, r, g, b);
}

// Submits one quad as four vertices. An image with its own pixels takes its texture from m_sprRes,
// so that member must be the sprite the image belongs to; other images use the renderer's paged
// textures, keyed by image and palette and added on first use. dx and dy move the centre of a
// rotated quad and have no effect at angle 0.
void CRenderObject::DrawSpriteClip(const SpriteQuad& quad, const uint32_t* palette, uint32_t flag, float dx,
                                   float dy) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !quad.image) return;
    float uA = 0, vA = 0, uB = 0, vB = 0;
    CTexture* texture = nullptr;
    if (!quad.image->pixels.empty()) {
        SpriteTexRect tex;
        texture =
            m_sprRes ? GetSpriteImageTexture(*m_sprRes, *quad.image, CSprRes::kRgbaImages, tex) : nullptr;
        uA = tex.u0, vA = tex.v0, uB = tex.u1, vB = tex.v1;
    } else {
        PageCoords coords;
        texture = renderer->FindPagedTexture(quad.image, palette, coords);
        if (!texture) texture = renderer->AddPagedTexture(quad.image, palette, coords);
        uA = coords.left, vA = coords.top, uB = coords.right, vB = coords.bottom;
    }
    if (!texture) return;
    RenderPrim* prim = renderer->AllocPrim();
    prim->texture = texture;
    float xs[4] = {quad.x0 + 0.5f, quad.x1 + 0.5f, quad.x0 + 0.5f, quad.x1 + 0.5f};
    float ys[4] = {quad.top + 0.5f, quad.top + 0.5f, quad.bottom + 0.5f, quad.bottom + 0.5f};
    // Whole degrees only: an angle of 0.9 is drawn unrotated.
    const int angle = int(quad.angle);
    if (angle != 0) {
        const float hw = (quad.x1 - quad.x0) / 2, hh = (quad.bottom - quad.top) / 2;
        const float cx = quad.x0 + hw + dx, cy = quad.top + hh + dy;
        const float s = SinDeg(angle), c = CosDeg(angle);
        const float cornerX[4] = {-hw, hw, -hw, hw}, cornerY[4] = {-hh, -hh, hh, hh};
        for (int i = 0; i < 4; ++i) {
            // Turns each corner about the centre. Screen y runs downwards, so at 90 degrees the
            // top left corner moves to the top right, a clockwise turn.
            xs[i] = cx + cornerX[i] * c - cornerY[i] * s + 0.5f;
            ys[i] = cy + cornerX[i] * s + cornerY[i] * c + 0.5f;
        }
    }
    const float us[4] = {uA, uB, uA, uB}, vs[4] = {vA, vA, vB, vB};
    for (int i = 0; i < 4; ++i) {
        const float r = i < 2 ? quad.topDepth : quad.bottomDepth;
        TLVertex& vertex = prim->quad[i];
        vertex.x = xs[i];
        vertex.y = ys[i];
        // Maps the reciprocal depth r to the depth buffer's range: a depth of 10 gives 0 and a
        // depth of 1500 gives 1.
        vertex.z = (1 / r - 10) * 1.0067114093959733f * r;
        vertex.rhw = r;
        vertex.diffuse = quad.color;
        vertex.u = us[i];
        vertex.v = vs[i];
    }
    prim->srcBlend = 5;
    prim->destBlend = flag == kSpriteAdditive ? 2 : 6;
    renderer->AddPrim(prim, flag);
}

// Turns the quad about the point px, py by turning it about its own centre and moving that centre
// to the opposite side. With px 100, x0 90 and x1 130, the shift is -20 and the centre goes from
// 110 to 90. The angle of 180 stays in the caller's quad, so the glow layers in RenderBody see it
// too.
void CRenderObject::DrawRotated180(SpriteQuad& quad, const uint32_t* palette, uint32_t flag, float px,
                                   float py) {
    quad.angle = 180;
    DrawSpriteClip(quad, palette, flag, (px - quad.x1) + (px - quad.x0),
                   (py - quad.bottom) + (py - quad.top));
}

void CRenderObject::RenderShadow(const Matrix& view, float sizeFactor) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || m_npcJob == kShadowlessJob || !m_hasShadow || m_shadowFactor == 0 || sizeFactor == 0)
        return;
    // The shadow's sprite and action are read only after HoldShadow has succeeded.
    if (!HoldShadow()) return;
    CSprRes* spr = m_shadowSpr;
    const CActRes* act = m_shadowAct;
    const CSprClip& layer = act->GetMotion(0, 0).GetClip(0);
    const SprImage* image = layer.sprIndex == -1 ? nullptr : spr->GetImage(layer.sprType, layer.sprIndex);
    if (!image) return;
    const CGroundPort* host = GetGroundPort();
    // The shadow is placed at the ground height below the object, so it stays down when the object
    // is raised. Without a ground port the object's own height is used.
    const Vector3d ground{m_pos.x, host ? host->GetGroundHeight(m_pos.x, m_pos.z) : m_pos.y, m_pos.z};
    const float v = ToView(ground, view).z;
    float ax = 0, ay = 0, rhw = 0;
    renderer->ProjectVertex(ground, view, ax, ay, rhw);
    if (!std::isfinite(ax) || !std::isfinite(ay) || !std::isfinite(rhw)) return;
    const float s = renderer->ScaleToScreen(rhw), m = sizeFactor * m_shadowFactor;
    const float w = DrawnWidth(*image), h = DrawnHeight(*image);
    SpriteQuad quad;
    quad.top = ay + m * s * layer.zoomY * float(layer.y);
    quad.bottom = ay + m * s * layer.zoomY * (float(layer.y) + h) + 1;
    quad.x0 = ax + m * s * float(layer.x) * layer.zoomX;
    quad.x1 = ax + m * s * (float(layer.x) + w) * layer.zoomX + 1;
    if (OffScreen(quad.top, quad.bottom, quad.x0, quad.x1)) return;
    quad.x0 += float(m_xOffset);
    quad.x1 += float(m_xOffset);
    const float slope = g_projectionValues.spriteScaleY;
    // The small bias lifts the shadow off the ground. It is less than the 2.7e-5 plus size share
    // that a body's first clip gets from the fallback scales at zero m_depthOffset, so the body
    // covers it.
    quad.bottomDepth = 1 / (v - (quad.bottom - ay) * slope) + 0.00001f;
    quad.topDepth = 1 / (v - (quad.top - ay) * slope) + 0.00001f;
    quad.color = uint32_t(layer.a) << 24 | uint32_t(layer.r) << 16 | uint32_t(layer.g) << 8 | layer.b;
    quad.angle = float(layer.angle);
    quad.image = image;
    const CSprRes* own = m_sprRes;
    m_sprRes = spr;  // an RGBA shadow image takes its texture from the shadow sprite
    if (CJobRules::IsLastingScreenEffect())
        DrawRotated180(quad, spr->m_pal, kSpriteNormal, ax, ay);
    else
        DrawSpriteClip(quad, spr->m_pal, kSpriteNormal, 0, 0);
    // Must be put back before returning, because Render draws the body next from m_sprRes.
    m_sprRes = const_cast<CSprRes*>(own);
}
