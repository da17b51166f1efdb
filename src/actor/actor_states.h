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
// Actor messages between actors, their attached objects and their effects: place at a point, set
// kind, a number is over, aim at a point, queue a hit, a count or value, attach to the sender,
// remove, place a digit, stop an effect by id.
inline constexpr int32_t kPlaceMsg = 14, kSetKindMsg = 22, kNumberOverMsg = 24, kAimMsg = 29, kQueueMsg = 27,
                         kEffectCountMsg = 44, kAttachMsg = 50, kRemoveMsg = 53, kPlaceDigitMsg = 64,
                         kRemoveEffectMsg = 109;
// A hit record's second effect that turns the struck actor by 90 degrees.
inline constexpr int32_t kTurnSecond = 122;
// The object type of a pet, and the job of a guild flag.
inline constexpr int32_t kPetObjectType = 100, kFlagJob = 722;

// How far a clock has come past a time; negative before it. Right across the 32-bit wrap.
constexpr int32_t Since(uint32_t now, uint32_t then) { return static_cast<int32_t>(now - then); }

constexpr bool IsIdBetween(int32_t id, int32_t low, int32_t high) { return id >= low && id <= high; }
