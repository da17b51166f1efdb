// The collection draw's animation, its click request and its timed close.
#include "ui/windows/dialogs/collection_system_wnd.h"
#include "core/mode_msgs.h"

#include "context/window_ids.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/slot_machine_msgs.h"

namespace {

// Plays a slot-machine draw whose state lives in the frame counter and one shared time stamp. A
// click sends the stored value and switches the drawn action; the reply comes back through SendMsg
// as a stop frame. OnDraw paints the current frame and then steps it, while OnProcess watches for
// the stop frame, freezes the animation and deletes the window after the delay.
constexpr int kCsResultInterval = 200;
constexpr uint32_t kCsCloseDelayMs = 2000;
constexpr char kCsAction[] = "collection_slotmachine.act", kCsSprite[] = "collection_slotmachine.spr";

}  // namespace

CUICollectionSystemWnd::CUICollectionSystemWnd()
    : m_actRes(dynamic_cast<CActRes*>(CResourceCache::GetInstance().Get(kCsAction))),
      m_sprRes(dynamic_cast<CSprRes*>(CResourceCache::GetInstance().Get(kCsSprite))) {}

int CUICollectionSystemWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t val2, intptr_t, intptr_t) {
    if (msg != MsgNo(SlotMachineMsg::kResult)) return 0;
    if (val1 == 0) {
        // Kept for the click, which sends it on as the request's value.
        m_value = int32_t(val2);
    } else {
        m_stopFrame = int32_t(val2);
        // Starting again from frame 0 at 200 ms a step makes the run to the stop frame slow enough
        // to follow. A stop frame of 0 matches at the next OnProcess.
        m_frame = 0;
        m_frameInterval = kCsResultInterval;
    }
    return 0;
}

void CUICollectionSystemWnd::OnLBtnDown(int, int) {
    if (m_action) return;
    m_action = 1;
    g_uiMode.SendModeMsg(mode_msgs::kCollectionRequest, m_value, 0, 0, 0);
}

void CUICollectionSystemWnd::OnProcess() {
    Invalidate();
    const uint32_t now = g_uiInput.Now();
    // The initial stop frame of -1 can't match, since m_frame never drops below 0, so nothing
    // stops before a result. From here m_stamp times the close instead of the animation.
    if (m_frame == m_stopFrame && !m_stopped) {
        m_stamp = now;
        m_stopped = 1;
    }
    if (m_stopped && now - m_stamp > kCsCloseDelayMs)
        g_windowMgr.DeleteWindow(window_ids::kCollectionSystemWnd);
}

void CUICollectionSystemWnd::OnDraw() {
    if (m_actRes && m_sprRes) {
        const CMotion& motion = m_actRes->GetMotion(m_action, m_frame);
        for (const CSprClip& layer : motion.m_sprClips) {
            const SprImage* image = m_sprRes->GetImage(layer.sprType, layer.sprIndex);
            if (!image) continue;
            DrawSpriteQuad(m_w / 2 + layer.x, m_h / 2 + layer.y, m_actRes, m_sprRes, image, &layer, 1.0f, 0,
                           0xFFFFFFFF, m_sprRes->m_pal);
        }
    }
    // Stepping must end with the stop, because Advance would overwrite the stamp that the close
    // delay counts from.
    if (!m_stopped) Advance();
}

// One step once the interval has passed; past the action's last frame the animation starts over.
void CUICollectionSystemWnd::Advance() {
    const uint32_t now = g_uiInput.Now();
    if (now - m_stamp <= uint32_t(m_frameInterval)) return;
    const int count = m_actRes ? m_actRes->GetMotionCount(m_action) : 0;
    // With 5 motions frame 3 goes to 4 and frame 4 back to 0; a count of 0, as without the action
    // resource, keeps it at 0.
    m_frame = m_frame + 1 < count ? m_frame + 1 : 0;
    m_stamp = now;
}
