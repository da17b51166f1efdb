// CMousePointer: the ground marker's animation, placement and countdown.
#include "actor/mouse_pointer.h"

#include "actor/actor_seams.h"
#include "actor/ground_port.h"
#include "actor/mouse_pointer_msgs.h"
#include "res/action_res.h"

// Keeps a marker sprite that stays hidden until a show message places it on the ground. Its
// animation runs from the clock set at construction, which showing it again does not restart.
// OnProcess picks the motion and counts down a delayed hide, and SendMsg starts or cancels that
// countdown.
CMousePointer::CMousePointer() {
    m_isScreenSpace = 1;
    m_isVisible = 0;
    m_motionStartTime = ActorNow();
    SetSprite("cursors.spr");
    SetAct("cursors.act");
    SetAction(3, 2, 0);
}

bool CMousePointer::OnProcess() {
    const float ticks = static_cast<float>(ActorNow() - m_motionStartTime) / 24;
    m_curAction = m_baseAction;  // the same from every side
    const float steps = m_motionSpeed > 0 ? ticks / m_motionSpeed : 0;
    const int32_t n = m_actRes ? m_actRes->GetMotionCount(m_curAction) : 1;
    // The range test keeps the cast to int defined. At 480 clock units and speed 4, ticks is 20
    // and steps 5, so three motions show motion 2.
    m_curMotion = steps >= 0 && steps < 2e9f ? static_cast<int32_t>(steps) % n : 0;
    if (m_hideCountdown != 0 && --m_hideCountdown == 0) m_isVisible = 0;
    return true;
}

void CMousePointer::SendMsg(CGameObject*, int32_t message, intptr_t a1, intptr_t a2, intptr_t, intptr_t) {
    if (message == MsgNo(MousePointerMsg::kShow)) {
        const float* point = reinterpret_cast<const float*>(a1);
        const CGroundPort* host = GetGroundPort();
        m_pos = {point[0], host ? host->GetGroundHeight(point[0], point[1]) : 0, point[1]};
        m_isVisible = 1;
        // Drops a hide still counting from an earlier click, which would otherwise switch off the
        // new marker.
        m_hideCountdown = 0;
        m_color = a2 != 0 ? 0xFFFF0000 : 0xFFFFFFFF;
    } else if (message == MsgNo(MousePointerMsg::kHide)) {
        if (a1 != 0)
            m_hideCountdown = static_cast<int32_t>(a1);
        else
            m_isVisible = 0;
    }
}
