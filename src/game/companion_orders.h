// The orders the player gives the homunculus and the mercenary by ALT clicks.
#pragma once
#include <cstdint>

class CGameActor;
struct CompanionCommand;

// Which companion: the homunculus takes the secondary button and AI slot 0, the mercenary the
// primary button and slot 1.
enum class Companion : int32_t { kHomun = 0, kMerc = 1 };

// The player has one (its id is set).
bool HasCompanion(Companion which);
uint32_t CompanionId(Companion which);
CompanionCommand& CompanionState(Companion which);
// The companion's actor, when in the world and its script is loaded; else null.
CGameActor* CompanionWithAi(Companion which);
// The AI command record of kind and values, immediate or queued, to the companion when it has its AI.
void GiveCompanionOrder(Companion which, bool queued, int32_t kind, int32_t v1, int32_t v2 = 0,
                        int32_t v3 = 0, int32_t v4 = 0);
// The attack, the destination and the flags forgotten.
void ClearCompanionCommand(Companion which);
// The ALT click on a ground cell: true when it was the companion's (the walk then stops).
bool CompanionGroundOrder(Companion which, int32_t x, int32_t y);
// ALT with the companion's button on an actor: a queued attack with SHIFT; else the armed attack
// given on the second press, or armed on the first. The press is then no walk. True when it armed
// (the target cursor shows).
bool CompanionAltAttack(Companion which, uint32_t targetId);
// A primary press while one of the companion's skills waits: the skill on the actor, when the
// companion has its AI. True when the click ends there.
bool CompanionSkillOnActor(Companion which, uint32_t targetId, uint32_t skillId, uint32_t level);
