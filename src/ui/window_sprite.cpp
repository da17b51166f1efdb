// Sprite images drawn by windows: screen quads above their surfaces, animated frames and robe layers.
#include <algorithm>
#include <utility>

#include "context/client_context.h"
#include "context/resource_names.h"
#include "context/small_queries.h"
#include "math/trig_tables.h"
#include "render/dc.h"
#include "render/render_records.h"
#include "render/scene_renderer.h"
#include "render/sprite_texture.h"
#include "render/texture_pages.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/frame_wnd.h"
#include "ui/window.h"

namespace {

// Draws sprite images along two routes: textured quads queued in m_screenDraws, and blits into the
// window's own surface through m_dc. DrawRobeSprite loads a sprite and its action and picks one of
// the routes, while DrawSpriteFrame hands a whole animation frame to the surface. Both
// single-image routes get their texture from ImageTexture, and missing resources or textures end a
// call without drawing.
constexpr float kQuadDepth = 0.000001f, kQuadRhw = 0.999999f;

// The image's texture and its rectangle in it: RGBA images have their own, palette images live on
// the renderer's pages in the given palette.
CTexture* ImageTexture(const CSprRes* sprite, const SprImage& image, int kind, const uint32_t* palette,
                       PageCoords& coords) {
    if (kind != 0) {
        SpriteTexRect rect;
        CTexture* texture = sprite ? GetSpriteImageTexture(*sprite, image, kind, rect) : nullptr;
        coords = {rect.u0, rect.v0, rect.u1, rect.v1};
        return texture;
    }
    // Palette images are cached by image and palette together, so the page is searched first and
    // the image is added only when that pair is not found.
    if (!palette) return nullptr;
    CTexture* texture = g_sceneRendererState.renderer->FindPagedTexture(&image, palette, coords);
    return texture ? texture : g_sceneRendererState.renderer->AddPagedTexture(&image, palette, coords);
}

}  // namespace

// Corners are scaled relative to the anchor (x, y), then rotated about it and moved to the screen
// by the window's position.
void UIWindow::DrawSpriteQuad(int x, int y, const CActRes*, const CSprRes* sprite, const SprImage* image,
                              const CSprClip* layer, float zoom, int angle, uint32_t argb,
                              const uint32_t* palette) {
    if (!g_sceneRendererState.renderer || !image || !layer) return;
    PageCoords uv;
    CTexture* texture = ImageTexture(sprite, *image, layer->sprType, palette, uv);
    if (!texture) return;
    // An image flagged as half size is stored at half its drawn extent: a stored width of 32 is
    // drawn as 64.
    const float width = float(image->isHalfW ? image->width * 2 : image->width);
    const float height = float(image->isHalfH ? image->height * 2 : image->height);
    float left = float(layer->x) * zoom * layer->zoomX;
    // The right edge is the last pixel, not one past it: offset -16 and width 32 at zoom 1 span
    // -16 to 15.
    float right = (float(layer->x) + width - 1) * zoom * layer->zoomX;
    const float top = float(layer->y) * zoom * layer->zoomY;
    const float bottom = (float(layer->y) + height - 1) * zoom * layer->zoomY;
    const float ax = float(x + m_x), ay = float(y + m_y);
    // Swapping the positions while the texture coordinates stay put flips the image. A rotated
    // layer is not mirrored.
    if (angle == 0 && (layer->mirror & 1)) std::swap(left, right);
    const float cx[4] = {left, right, left, right}, cy[4] = {top, top, bottom, bottom};
    const float u[4] = {uv.left, uv.right, uv.left, uv.right}, v[4] = {uv.top, uv.top, uv.bottom, uv.bottom};
    const float sine = angle == 0 ? 0.0f : SinDeg(angle), cosine = angle == 0 ? 1.0f : CosDeg(angle);
    // Taken only after every early return, so no primitive is allocated for an image that cannot
    // be drawn.
    RenderPrim* prim = g_sceneRendererState.renderer->AllocPrim();
    prim->texture = texture;
    for (int i = 0; i < 4; ++i) {
        // With y growing downwards, sine 1 and cosine 0 carry the corner (10, 0) to (0, 10). The
        // half pixel is added after the rotation so that it does not turn with the quad.
        const float px = ax + cosine * cx[i] - sine * cy[i] + 0.5f;
        const float py = ay + cosine * cy[i] + sine * cx[i] + 0.5f;
        prim->quad[i] = {px, py, kQuadDepth, kQuadRhw, argb, 0xFF000000, u[i], v[i]};
    }
    m_screenDraws.push_back(prim);
}

void UIFrameWnd::DrawSpriteFrame(const CSprRes* sprite, const CActRes* action, int x, int y, int boxW,
                                 int boxH, int periodMs, bool fit) {
    if (!m_dc || !sprite || !action) return;
    int offsetX = 0, offsetY = 0;
    float scale = 1.0f;
    // The fit is measured on the first motion for every frame, so offset and scale stay constant
    // while the animation runs. A failed fit stops the drawing even when fit is false and its
    // values would be dropped.
    if (!FitSpriteFrame(&action->GetMotion(0, 0), sprite, boxW, boxH, &offsetX, &offsetY, &scale)) return;
    if (!fit) offsetX = offsetY = 0, scale = 1.0f;
    const CMotion& motion = action->GetMotion(0, AnimationFrame(action->GetMotionCount(0), periodMs));
    m_dc->DrawSpriteTex(x, y, boxW, boxH, sprite, &motion, offsetX, offsetY, scale);
}

void UIFrameWnd::DrawRobeSprite(int job, int sex, int robeId, int x, int y, bool onScreen, int action,
                                int frame) {
    if (robeId < 1) return;
    CResourceCache& cache = CResourceCache::GetInstance();
    const std::string sprPath = g_clientContext.ResourceNames().GetRobeSprPath(job, sex, robeId, 0);
    const std::string actPath = g_clientContext.ResourceNames().GetRobeActPath(job, sex, robeId, 0);
    if (sprPath.empty() || actPath.empty() || !cache.IsExist(sprPath.c_str()) ||
        !cache.IsExist(actPath.c_str()))
        return;
    // The cast gives null when the cached resource is of another type, which the next test
    // catches.
    const auto* sprite = dynamic_cast<CSprRes*>(cache.Get(sprPath.c_str()));
    const auto* act = dynamic_cast<CActRes*>(cache.Get(actPath.c_str()));
    if (!sprite || !act) return;
    // Only the first clip of the motion is drawn.
    const CSprClip& layer = act->GetMotion(action, frame).GetClip(0);
    const SprImage* image = sprite->GetImage(layer.sprType, layer.sprIndex);
    if (!image) return;
    if (onScreen) {
        // The job's scale and the window's colour apply to this route only; the surface route
        // below takes neither.
        DrawSpriteQuad(x, y, act, sprite, image, &layer, CSmallQueries::GetJobSpriteScale(job), 0, GetColor(),
                       sprite->m_pal);
        return;
    }
    DrawSpriteClipOnSurface(x, y, sprite, layer, sprite->m_pal);
}

void UIFrameWnd::DrawSpriteClipOnSurface(int x, int y, const CSprRes* sprite, const CSprClip& clip,
                                         const uint32_t* palette, int maxW, int maxH) {
    const SprImage* image = sprite ? sprite->GetImage(clip.sprType, clip.sprIndex) : nullptr;
    if (!image || !g_sceneRendererState.renderer || !m_dc) return;
    PageCoords uv;
    CTexture* texture = ImageTexture(sprite, *image, clip.sprType, palette, uv);
    // The limits crop rather than shrink: an image 40 wide with maxW 24 shows 24 columns. A limit
    // of zero or less draws nothing.
    const int w = std::min<int>(image->width, maxW), h = std::min<int>(image->height, maxH);
    // Texture fractions become pixel positions on a 256 pixel page, so 0.25 turns into 64.
    if (texture && w > 0 && h > 0)
        m_dc->DrawSurface16(x + clip.x, y + clip.y, texture, int(uv.left * 256), int(uv.top * 256), w, h,
                            (clip.mirror & 1) != 0, 1, 1);
}
