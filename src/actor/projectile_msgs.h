// The numbers the arrow and the attack sprite answer, and the senders of their flights.
#pragma once
#include <cstdint>

#include "actor/game_object.h"
#include "core/msg_number.h"
#include "math/vector3d.h"

enum class ProjectileMsg : int32_t {
    kAimAtActor = 14,  // the arrow: start, target id, delay or null, the shooter's job; the attack
                       // sprite: target id, delay or null, the attacker's job
    kAimAtPoint = 64,  // the arrow: start, target point, delay or null
};

inline void SendArrowAtActor(CGameObject& arrow, const Vector3d& start, uint32_t targetId, const float* delay,
                             int32_t shooterJob) {
    arrow.SendMsg(nullptr, MsgNo(ProjectileMsg::kAimAtActor), reinterpret_cast<intptr_t>(&start), targetId,
                  reinterpret_cast<intptr_t>(delay), shooterJob);
}

inline void SendArrowAtPoint(CGameObject& arrow, const Vector3d* start, const Vector3d* target,
                             const float* delay) {
    arrow.SendMsg(nullptr, MsgNo(ProjectileMsg::kAimAtPoint), reinterpret_cast<intptr_t>(start),
                  reinterpret_cast<intptr_t>(target), reinterpret_cast<intptr_t>(delay), 0);
}

inline void SendAttackAtActor(CGameObject& attack, uint32_t targetId, const float* delay,
                              int32_t attackerJob) {
    attack.SendMsg(nullptr, MsgNo(ProjectileMsg::kAimAtActor), targetId, reinterpret_cast<intptr_t>(delay),
                   attackerJob, 0);
}
