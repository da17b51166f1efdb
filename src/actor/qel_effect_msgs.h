// The numbers an effect answers, and the senders of its target point and its floats; on the actor floor,
// as the actors that own effects send them too.
#pragma once
#include <cstdint>

#include "actor/game_object.h"
#include "core/msg_number.h"
#include "math/vector3d.h"

enum class QelEffectMsg : int32_t {
    kTarget = 14,      // a1: the target point, a2: a second point kept aside (either may be null)
    kOwnerGone = 24,   // the owner is gone
    kPrimEnded = 25,   // from a primitive that ends; a1 non-zero drops every primitive
    kValue = 44,       // a level, a colour preset or a colour mode
    kFloats = 46,      // a1: four script floats
    kDuration = 80,    // a1: the frame count
    kPrimPhase = 143,  // a1: the effect id, a2: the last primitive's phase
};

inline void SendEffectTarget(CGameObject& effect, CGameObject* sender, const Vector3d* point,
                             const Vector3d* second = nullptr) {
    effect.SendMsg(sender, MsgNo(QelEffectMsg::kTarget), reinterpret_cast<intptr_t>(point),
                   reinterpret_cast<intptr_t>(second), 0, 0);
}

inline void SendEffectFloats(CGameObject& effect, CGameObject* sender, const float (&floats)[4]) {
    effect.SendMsg(sender, MsgNo(QelEffectMsg::kFloats), reinterpret_cast<intptr_t>(floats), 0, 0, 0);
}
