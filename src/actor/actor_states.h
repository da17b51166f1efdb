// The actor states by their use and the id-range test their rules share; the actor messages are
// in actor_msgs.h.
#pragma once
#include <cstdint>

// m_state values that the operations name.
inline constexpr int32_t kStateStand = 0, kStateWalk = 1, kStateAttack = 2, kStateDead = 3,
                         kStateHitSlide = 4, kStateSit = 6, kStateFacingPose = 8, kStateCasting = 13;

// A hit record's second effect that turns the struck actor by 90 degrees.
inline constexpr int32_t kTurnSecond = 122;
// The object type of a pet, and the job of a guild flag.
inline constexpr int32_t kPetObjectType = 100, kFlagJob = 722;

// How far a clock has come past a time; negative before it. Right across the 32-bit wrap.
constexpr int32_t Since(uint32_t now, uint32_t then) { return static_cast<int32_t>(now - then); }

constexpr bool IsIdBetween(int32_t id, int32_t low, int32_t high) { return id >= low && id <= high; }
