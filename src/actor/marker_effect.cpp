// The player's marker effect, attached again each time the interface comes back.
#include "actor/effect_ids.h"
#include "actor/game_actor.h"

CQelEffect* CGameActor::AttachMarkerEffect() {
    // A marker lives for ever: one left attached would draw its icon column under the new one.
    StopAttachedEffects(effect_ids::kMarker);
    m_markerEffect = nullptr;
    CQelEffect* marker = LaunchEffect(effect_ids::kMarker, {0, 0, 0}, 0.0f);
    if (marker) m_markerEffect = m_effectList.back().object;
    return marker;
}
