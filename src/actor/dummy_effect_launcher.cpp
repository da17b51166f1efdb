// CDummyEffectLauncher: its one effect and its life.
#include "actor/dummy_effect_launcher.h"
#include "actor/actor_msgs.h"

#include "actor/actor_seams.h"
#include "actor/actor_states.h"

// One message places the launcher, starts a single effect there and sets its life in ticks; other
// messages go to the base class. OnProcess then returns true until the motion ticks exceed that
// life.
void CDummyEffectLauncher::SendMsg(CGameObject* sender, int32_t message, intptr_t a1, intptr_t a2,
                                   intptr_t a3, intptr_t a4) {
    if (message != actor_msgs::kPlaceAtPoint)
        return CAbleToMakeEffect::SendMsg(sender, message, a1, a2, a3, a4);
    if (const auto* at = reinterpret_cast<const Vector3d*>(a1)) m_pos = *at;
    m_isVisible = 0;
    m_motionStartTime = ActorNow();
    const bool made = LaunchEffect(int32_t(a2), {}, 0) != nullptr;
    m_lifeTicks = a3 != 0 ? int32_t(a3) : kDefaultLife;
    // The value goes to the newest list entry, so the launch must have succeeded. It is a local,
    // so its address holds only during the call.
    if (a3 == kValueLife && made) {
        const Vector3d value{float(a4), 0, 0};
        m_effectList.back().object->SendMsg(this, actor_msgs::kPlaceAtPoint,
                                            reinterpret_cast<intptr_t>(&value), 0, 0, 0);
    }
}

bool CDummyEffectLauncher::OnProcess() { return GetMotionTicks() <= float(m_lifeTicks); }
