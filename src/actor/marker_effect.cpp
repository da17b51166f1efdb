// The player's marker effect, attached again each time the interface comes back.
#include "actor/game_actor.h"

namespace {

constexpr int32_t kMarkerEffectId = 164;

}  // namespace

CQelEffect* CGameActor::AttachMarkerEffect() {
    // A marker lives for ever: one left attached would draw its icon column under the new one.
    StopAttachedEffects(kMarkerEffectId);
    m_markerEffect = nullptr;
    CQelEffect* marker = LaunchEffect(kMarkerEffectId, {0, 0, 0}, 0.0f);
    if (marker) m_markerEffect = m_effectList.back().object;
    return marker;
}
