// The frame window's behaviour: dragging with fade and snap, Enter and Esc as commands, animation
// frames and fitting a sprite frame into a box.
#include "ui/frame_wnd.h"

#include <algorithm>
#include <cfloat>
#include <cstdlib>

#include "res/action_res.h"
#include "res/sprite_res.h"
#include "ui/snap_mgr.h"
#include "ui/ui_input_port.h"
#include "ui/window_mgr.h"

namespace {

// Lets a frame window be dragged by the mouse, turns Enter and Esc into commands, and computes
// animation frames and sprite placement. A press takes the capture and stores the grab point and
// the window's origin; each move places the window from that origin plus the whole distance, so
// snapping does not add up from move to move. Windows docked to it follow by the same offset, and
// the release fades it back and relinks the docking.
constexpr uint32_t kDragAlpha = 128, kOpaque = 255;

}  // namespace

void UIFrameWnd::Move(int x, int y) {
    m_x = x;
    m_y = y;
    ClampToScreen();
}

void UIFrameWnd::SaveOrigin() {
    m_originX = m_x;
    m_originY = m_y;
}

// Places the window without the correction that Move applies; the caller adds the snap and updates
// the rectangle.
void UIFrameWnd::MoveFromOrigin(int dx, int dy) {
    m_x = m_originX + dx;
    m_y = m_originY + dy;
}

void UIFrameWnd::ClampToScreen() {
    int dx = 0, dy = 0;
    g_windowMgr.GetSnapOffset(this, &dx, &dy, false);
    m_x += dx;
    m_y += dy;
    g_windowMgr.UpdateWindowRect(this);
}

void UIFrameWnd::OnLBtnDown(int x, int y) {
    if (m_id != g_windowMgr.m_lastClickedFrameId) {
        g_windowMgr.TouchWindowId(m_id);
        g_windowMgr.m_lastClickedFrameId = m_id;
    }
    g_windowMgr.SetCapture(this);
    // Screen coordinates, because the window moves under the pointer and local ones would shift
    // with it.
    ClientToScreen(&x, &y);
    m_grabX = x;
    m_grabY = y;
    SaveOrigin();
    m_alphaTarget = kDragAlpha;
    m_fadeStartTime = g_uiInput.Now();
    // MoveDocked is given the distance from the start of the drag, so the docked windows' origins
    // are needed before the first move.
    g_snapMgr.SaveDockedOrigins(this);
}

void UIFrameWnd::OnMouseMove(int x, int y) {
    if (g_windowMgr.GetCapture() != this) return;
    ClientToScreen(&x, &y);
    const int dx = x - m_grabX, dy = y - m_grabY;
    if (!g_snapMgr.IsRegistered(this)) {
        Move(m_originX + dx, m_originY + dy);
        return;
    }
    // Put at the unsnapped place first, so that the snap offsets are measured from where the
    // pointer has taken it.
    MoveFromOrigin(dx, dy);
    int ownX = 0, ownY = 0, groupX = dx, groupY = dy;
    g_windowMgr.GetSnapOffset(this, &ownX, &ownY, false);
    g_snapMgr.SnapWindow(this, groupX, groupY);
    // Per axis the stronger pull wins; the group's on a tie.
    const int snapX = std::abs(ownX) > std::abs(groupX) ? ownX : groupX;
    // Pulls of 5 and -8 give -8; 5 and -5 give the group's -5.
    const int snapY = std::abs(ownY) > std::abs(groupY) ? ownY : groupY;
    MoveFromOrigin(dx + snapX, dy + snapY);
    g_windowMgr.UpdateWindowRect(this);
    g_snapMgr.MoveDocked(this, dx + snapX, dy + snapY);
}

void UIFrameWnd::OnLBtnUp(int, int) {
    if (g_windowMgr.GetCapture() != this) return;
    // Makes the next press on this window call TouchWindowId again.
    g_windowMgr.m_lastClickedFrameId = -1;
    m_alphaTarget = kOpaque;
    m_fadeStartTime = g_uiInput.Now();
    g_windowMgr.ReleaseCapture();
    g_snapMgr.Relink(this);
}

int UIFrameWnd::SendMsg(UIWindow*, int msg, intptr_t, intptr_t, intptr_t, intptr_t) {
    // The window's own override hears the command, so subclasses get Enter and Esc as their buttons.
    if (msg == kMsgEnter && m_okId != 0) SendMsg(this, kMsgCommand, m_okId, 0, 0, 0);
    // An id of 0 means that the key has no command. The command itself matches neither test, so
    // the nested call ends here.
    if (msg == kMsgCancel && m_cancelId != 0) SendMsg(this, kMsgCommand, m_cancelId, 0, 0, 0);
    return 0;
}

int UIFrameWnd::AnimationFrame(int frameCount, int periodMs) {
    if (periodMs <= 0 || frameCount <= 0) return 0;
    // Taken from the shared clock, so windows with equal periods run in step. With 8 frames over
    // 1000 ms, 500 ms into the period gives frame 4 and 999 gives 7.
    const int64_t t = g_uiInput.Now() % uint32_t(periodMs);
    return int(std::clamp<int64_t>(int64_t(frameCount) * t / periodMs, 0, frameCount - 1));
}

bool UIFrameWnd::FitSpriteFrame(const CMotion* frame, const CSprRes* sprite, int boxW, int boxH, int* outX,
                                int* outY, float* outScale) {
    if (boxW <= 0 || boxH <= 0 || !frame || !sprite || frame->m_sprClips.empty()) return false;
    const auto image = [sprite](const CSprClip& clip) {
        return sprite->GetImage(clip.sprType, clip.sprIndex);
    };
    // The first clip must have an image, which also ensures real bounds below; later clips without
    // one are skipped.
    if (!image(frame->m_sprClips.front())) return false;
    float minX = FLT_MAX, minY = FLT_MAX, maxX = -FLT_MAX, maxY = -FLT_MAX;
    for (const CSprClip& clip : frame->m_sprClips) {
        const SprImage* picture = image(clip);
        if (!picture) continue;
        const float w = float(picture->isHalfW ? picture->width * 2 : picture->width) * clip.zoomX;
        const float h = float(picture->isHalfH ? picture->height * 2 : picture->height) * clip.zoomY;
        const float left = float(clip.x) * clip.zoomX, top = float(clip.y) * clip.zoomY;
        minX = std::min(minX, left), minY = std::min(minY, top);
        maxX = std::max(maxX, left + w), maxY = std::max(maxY, top + h);
    }
    const float extentW = maxX - minX, extentH = maxY - minY;
    float scale = 1.0f;
    // The longer side sets the scale, and a frame is never enlarged: 100 by 200 in a box of 100 by
    // 100 gives 0.5.
    if (extentH > extentW) {
        if (float(boxH) < extentH) scale = float(boxH) / extentH;
    } else if (float(boxW) < extentW && extentW > 0) {
        scale = float(boxW) / extentW;
    }
    // The spare room of the box is split evenly on both sides.
    *outX = int((-minX) * scale + (float(boxW) - extentW * scale) / 2);
    *outY = int((-minY) * scale + (float(boxH) - extentH * scale) / 2);
    *outScale = scale;
    return true;
}
