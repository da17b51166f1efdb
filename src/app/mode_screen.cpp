// The modes' screen drawing: textured quads, action/sprite frames and the animated mouse cursor.
#include "app/mode_screen.h"

#include <bit>

#include "app/mode.h"
#include "app/mouse_input.h"
#include "core/error_box.h"
#include "math/trig_tables.h"
#include "platform/clock.h"
#include "platform/display.h"
#include "platform/window.h"
#include "render/scene_renderer.h"
#include "render/sprite_texture.h"
#include "render/texture.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/window_mgr.h"
#include "ui/window_mgr_msgs.h"

namespace {

// Turns screen rectangles, action frames and the mouse cursor into four-cornered prims for the
// scene renderer. Both drawing paths work out the corners, let FillQuad write the vertices and
// queue the prim; without a renderer they draw nothing. DrawCursor picks the cursor's frame from
// the time since m_cursorAniStart and leaves m_cursorAnimates and m_cursorNextFrameMs behind for
// MarkCursorFrameDue, which needs them up to date. RedrawCursorAlone goes through DrawCursor as
// well, so a cursor-only redraw steps the same animation.
constexpr uint32_t kScreenFlags = 0x201;
constexpr float kSpriteZ = std::bit_cast<float>(0x358637BDu), kSpriteRhw = std::bit_cast<float>(0x3F7FFFEFu);
constexpr float kNear = 10, kFar = 1500;
constexpr uint32_t kCursorTickMs = 24;
constexpr uint32_t kCursorColor = 0xFAFFFFFF;

// Corners come in the order top left, top right, bottom left, bottom right: bit 0 of the index
// picks the right-hand u, bit 1 the lower v. Corner 2, for example, gets u0 and v1. Corners passed
// in another order would twist or flip the picture.
void FillQuad(RenderPrim* prim, const float (&xy)[4][2], float z, float rhw, uint32_t color,
              const SpriteTexRect& uv) {
    for (int i = 0; i < 4; ++i) {
        TLVertex& v = prim->quad[i];
        v.x = xy[i][0], v.y = xy[i][1], v.z = z, v.rhw = rhw, v.diffuse = color;
        v.u = (i & 1) ? uv.u1 : uv.u0;
        v.v = (i >> 1) ? uv.v1 : uv.v0;
    }
}

// The delay counts units of kCursorTickMs: a type without its own case shows a frame for 4 * 24 =
// 96 ms, type 9 for 24 ms. It must stay above zero, because DrawCursor divides by the product.
int CursorDelay(int type) {
    switch (type) {
        case 5: return 20;
        case 7: return 10;
        case 9: return 1;
        case 10: return 6;
        case 11: return 3;
        default: return 4;
    }
}

// The frame of a once-through animation: it holds its last frame after the first pass.
int PlayOnce(uint32_t step, int count) {
    // With 4 frames, steps 0 to 3 give frames 0 to 3, and step 4 and later give 3. count is a
    // divisor and must not be zero.
    return step / uint32_t(count) >= 1 ? count - 1 : int(step % uint32_t(count));
}

}  // namespace

void DrawTexturedQuad(const platform::Rect& rect, int angle, float rhw, uint32_t color, CTexture* texture,
                      float uA, float vA, float uB, float vB) {
    if (!g_sceneRendererState.renderer) return;
    RenderPrim* prim = g_sceneRendererState.renderer->AllocPrim();
    prim->texture = texture;
    // The depth follows from rhw as the reciprocal of the distance: distance 10 gives 0 and
    // distance 1500 gives 1. rhw must not be zero.
    const float z = (1 / rhw - kNear) * kFar / (kFar - kNear) * rhw;
    float su = 1, sv = 1;
    // The image may fill only part of its texture, so the coordinates are scaled down to that
    // part: 100 used of 128 texels turns u = 1 into 0.78125. Without a texture, or with a zero
    // size, the scale stays 1 and nothing is divided.
    if (texture && texture->Width() && texture->Height())
        su = float(texture->UsedWidth()) / float(texture->Width()),
        sv = float(texture->UsedHeight()) / float(texture->Height());
    const float l = float(rect.left), t = float(rect.top), r = float(rect.right), b = float(rect.bottom);
    float xy[4][2] = {{l, t}, {r, t}, {l, b}, {r, b}};
    if (angle != 0) {
        const float cx = l + (r - l) / 2, cy = t + (b - t) / 2, hw = (r - l) / 2, hh = (b - t) / 2;
        const float c = CosDeg(angle), s = SinDeg(angle);
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {-hw, hh}, {hw, hh}};
        for (int i = 0; i < 4; ++i) {
            const float dx = corners[i][0], dy = corners[i][1];
            xy[i][0] = cx + dx * c - dy * s, xy[i][1] = cy + dx * s + dy * c;
        }
    }
    FillQuad(prim, xy, z, rhw, color, {uA * su, vA * sv, uB * su, vB * sv});
    g_sceneRendererState.renderer->AddPrim(prim, kScreenFlags);
}

namespace {

// DrawActSprite, on the screen list or over the finished frame.
int QueueActSprite(int x, int y, const CActRes* act, const CSprRes* spr, int action, int frame, float zoom,
                   float angle, uint32_t color, bool topmost) {
    if (!g_sceneRendererState.renderer || !act || !spr) return 0;
    const CMotion& motion = act->GetMotion(action, frame);
    // The fraction is cut off, so an angle of 0.9 takes the unrotated path.
    const int degrees = int(angle);
    const float c = CosDeg(degrees), s = SinDeg(degrees);
    int drawn = 0;
    for (const CSprClip& clip : motion.m_sprClips) {
        const SprImage* image = spr->GetImage(clip.sprType, clip.sprIndex);
        SpriteTexRect uv;
        CTexture* texture = image ? GetSpriteImageTexture(*spr, *image, clip.sprType, uv) : nullptr;
        // A layer without an image or a texture is left out and not counted.
        if (!texture) continue;
        // Images flagged as half size are drawn at twice their stored size: width 32 with isHalfW
        // 1 gives 64.
        const float kx = float(image->width * (image->isHalfW + 1)),
                    ky = float(image->height * (image->isHalfH + 1));
        const float sx = zoom * clip.zoomX, sy = zoom * clip.zoomY;
        // The edges are offsets from the drawing point. With kx 32, clip.x -16 and zoom 1 they are
        // -16 and 15, which at x = 100 land on 84.5 and 115.5.
        const float left = float(clip.x) * sx, right = (kx + float(clip.x) - 1) * sx;
        const float top = float(clip.y) * sy, bottom = (ky + float(clip.y) - 1) * sy;
        const float fx = float(x), fy = float(y);
        float xy[4][2];
        if (degrees == 0) {
            // Swapping the two x ends while uv stays as it is flips the image.
            const bool mirrored = clip.mirror & 1;
            const float xa = fx + (mirrored ? right : left) + 0.5f,
                        xb = fx + (mirrored ? left : right) + 0.5f;
            const float ya = fy + top + 0.5f, yb = fy + bottom + 0.5f;
            xy[0][0] = xa, xy[0][1] = ya, xy[1][0] = xb, xy[1][1] = ya;
            xy[2][0] = xa, xy[2][1] = yb, xy[3][0] = xb, xy[3][1] = yb;
        } else {
            const float corners[4][2] = {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
            for (int i = 0; i < 4; ++i) {
                const float px = corners[i][0], py = corners[i][1];
                // The turn is about the drawing point, not the layer's own centre, so the layers
                // of a frame turn together as one picture.
                xy[i][0] = fx + px * c - py * s + 0.5f, xy[i][1] = fy + px * s + py * c + 0.5f;
            }
        }
        RenderPrim* prim = g_sceneRendererState.renderer->AllocPrim();
        prim->texture = texture;
        FillQuad(prim, xy, kSpriteZ, kSpriteRhw, color, uv);
        if (topmost)
            g_sceneRendererState.renderer->AddTopmostPrim(prim);
        else
            g_sceneRendererState.renderer->AddPrim(prim, kScreenFlags);
        ++drawn;
    }
    return drawn;
}

}  // namespace

int DrawActSprite(int x, int y, const CActRes* act, const CSprRes* spr, int action, int frame, float zoom,
                  float angle, uint32_t color) {
    return QueueActSprite(x, y, act, spr, action, frame, zoom, angle, color, false);
}

int CMode::DrawCursor() {
    const CErrorBoxesToLog noBoxWhileDrawing;
    auto* act = dynamic_cast<CActRes*>(CResourceCache::GetInstance().Get("cursors.act"));
    auto* spr = dynamic_cast<CSprRes*>(CResourceCache::GetInstance().Get("cursors.spr"));
    if (!act) return 0;
    const uint32_t now = platform::NowMs();
    const uint32_t stepMs = kCursorTickMs * uint32_t(CursorDelay(m_cursorType));
    // Unsigned subtraction keeps the elapsed time right when the clock wraps. At 96 ms a step, 250
    // ms after the start is step 2, and the next frame is due at 288 ms.
    const uint32_t step = (now - m_cursorAniStart) / stepMs;
    const int count = act->GetMotionCount(m_cursorType);
    m_cursorAnimates = count > 1;
    if (m_cursorType == 1) {
        m_cursorFrame = PlayOnce(step, count);
        // On the last frame nothing moves any more, so no further cursor frame is asked for.
        m_cursorAnimates = m_cursorFrame < count - 1;
    } else if (m_cursorType == 2 || m_cursorType == 9) {
        const int button = g_mouse.m_buttonsSwapped ? g_mouse.m_rightState : g_mouse.m_leftState;
        // The animation also runs through the frame that reports the release, since only
        // MOUSE_NONE counts as up.
        if (button != MOUSE_NONE) {
            m_cursorFrame = PlayOnce(step, count);
            m_cursorAnimates = m_cursorFrame < count - 1;
        } else {
            // Each draw with the button up moves the start to now, so the next press plays from
            // the first frame.
            m_cursorAniStart = now;
            m_cursorFrame = 0;
            m_cursorAnimates = false;
        }
    } else {
        m_cursorFrame = int(step % uint32_t(count));
    }
    m_cursorNextFrameMs = m_cursorAniStart + (step + 1) * stepMs;
    g_windowMgr.SendMsg(window_mgr_msgs::kMgrCursorFrame, m_cursorFrame, 0, 0, 0);
    // Over everything else, so that it alone can be redrawn over the kept frame; while the fade-in darkens
    // the screen it stays in the frame's order, under the fade.
    return QueueActSprite(int(m_cursorOffsetX + float(g_mouse.m_x)),
                          int(m_cursorOffsetY + float(g_mouse.m_y)), act, spr, m_cursorType, m_cursorFrame,
                          1.0f, 0, kCursorColor, !IsFadeInRunning());
}

void CMode::MarkCursorFrameDue() {
    if (!m_cursorAnimates || !platform::IsPointerOverMainWindow()) return;
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (renderer && renderer->CanRedrawTopmostAlone())
        m_pacing.CursorDueAt(m_cursorNextFrameMs);
    else
        m_pacing.DueAt(m_cursorNextFrameMs);
}

bool CMode::RedrawCursorAlone(bool waitForVerticalBlank) {
    CSceneRenderer* renderer = g_sceneRendererState.renderer;
    // Tested before DrawCursor, so that a refusal leaves no cursor prim queued.
    if (!renderer || !renderer->CanRedrawTopmostAlone()) return false;
    DrawCursor();
    return renderer->RedrawTopmost(waitForVerticalBlank);
}
