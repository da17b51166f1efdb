// The actor states by their use, the messages the actor operations send, and the id-range test
// their rules share.
#pragma once
#include <cstdint>

// m_state values that the operations name.
inline constexpr int32_t kStateStand = 0, kStateWalk = 1, kStateAttack = 2, kStateDead = 3,
                         kStateHitSlide = 4, kStateSit = 6, kStateFacingPose = 8, kStateCasting = 13;

// Mode messages: the actor's cell taken and given up.
inline constexpr int kRegisterCellMsg = 12, kUnregisterCellMsg = 13;
// Actor messages: to itself, the casting bar goes; to a child, its owner is gone.
inline constexpr int32_t kRemoveCastBarMsg = 83, kChildOwnerGoneMsg = 49;

constexpr bool IsIdBetween(int32_t id, int32_t low, int32_t high) { return id >= low && id <= high; }
