// The slot machine's frames, its slowing down and stopping, and the taming request.
#include "ui/windows/dialogs/pet_taming_deceive_wnd.h"

#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "res/action_res.h"
#include "res/resource_cache.h"
#include "res/sprite_res.h"
#include "ui/ui_input_port.h"
#include "ui/ui_mode_port.h"
#include "ui/ui_replay_port.h"
#include "ui/window_mgr.h"
#include "ui/windows/dialogs/slot_machine_msgs.h"

namespace {

// Plays a sprite animation whose speed and stopping frame depend on a click and on an incoming
// result. Each process step asks for a redraw, and drawing itself advances the counter, so the
// machine turns only while it is drawn. A click sends the request once; the result then sets the
// stop frame and a slower pace. When the stop has lasted long enough, the process step closes the
// window.
constexpr char kSlotSprite[] = "SlotMachine.spr", kSlotAction[] = "SlotMachine.act";
constexpr int kSlotClickStopFrame = 7, kSlotAnsweredLimit = 7;

template <class Res>
Res* SlotRes(const char* path) {
    CResourceCache& cache = CResourceCache::GetInstance();
    // Null covers both a missing file and a resource of another type.
    return cache.IsExist(path) ? dynamic_cast<Res*>(cache.Get(path)) : nullptr;
}

}  // namespace

void UIPetTamingDeceiveWnd::OnDraw() {
    const auto* sprite = SlotRes<CSprRes>(kSlotSprite);
    const auto* action = SlotRes<CActRes>(kSlotAction);
    // Without its animation the machine draws nothing and never stops on its own.
    if (!sprite || !action) return;
    // The divisor is the number of draws one picture lasts: at 7, counters 14 to 20 all show frame
    // 2.
    const int frame = m_counter / m_divisor;
    const int frames = action->GetMotionCount(m_action);
    if (frame < frames)
        for (const CSprClip& clip : action->GetMotion(m_action, frame).m_sprClips)
            DrawSpriteClipOnSurface(m_w / 2, m_h / 2, sprite, clip, sprite->m_pal);
    if (!AtStop()) ++m_counter;
    if (m_counter / m_divisor >= frames) {
        m_counter = 0;
        // Each turn after the answer is slower than the one before.
        if (m_stopFrame != -1) ++m_divisor;
    }
}

void UIPetTamingDeceiveWnd::OnLBtnDown(int, int) {
    if (g_uiReplay.IsReplayPlayback() || m_clicked) return;
    m_action = 1;
    m_stopFrame = kSlotClickStopFrame;
    m_clicked = 1;
    g_uiMode.SendModeMsg(mode_msgs::kPetTamingStart, m_targetId, 0, 0, 0);
}

void UIPetTamingDeceiveWnd::OnProcess() {
    Invalidate();
    const uint32_t now = g_uiInput.Now();
    if (m_stopTime == -1) {
        // Only the first stop is timed. The field is 64 bits wide, so -1 cannot be mistaken for a
        // 32-bit clock value.
        if (AtStop()) m_stopTime = now;
        return;
    }
    // The stop is tested again because a result may change the stop frame and pace after the time
    // was taken. The unsigned difference stays right when the clock wraps.
    if (AtStop() && now - uint32_t(m_stopTime) > kLingerMs)
        g_windowMgr.DeleteWindow(window_ids::kPetTamingDeceiveWnd);
}

int UIPetTamingDeceiveWnd::SendMsg(UIWindow*, int msg, intptr_t val1, intptr_t val2, intptr_t, intptr_t) {
    if (msg != MsgNo(SlotMachineMsg::kResult)) return 0;
    // A zero val1 brings the target, which must arrive before the click that sends it; any other
    // value brings the stop frame.
    if (val1 == 0) {
        m_targetId = int32_t(val2);
    } else {
        m_stopFrame = int32_t(val2);
        m_divisor = m_stopLimit = kSlotAnsweredLimit;
    }
    return 0;
}
