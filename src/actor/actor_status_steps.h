// What the status rows share with the status words and auras: effects removed and shown by id, and
// the look of a transformed job put on or taken off.
#pragma once
#include <cstdint>

class CGameActor;
class CGameObject;

// Every attached effect of the id removed, one message 109 each, at most one per copy attached at
// the call; the messages sent.
int32_t RemoveAttachedEffects(CGameActor& actor, int32_t effectId);
// The effects of the id removed, then, when on, one launched; the launched effect or null.
CGameObject* ShowStandardStatus(CGameActor& actor, int32_t effectId, bool on);
// Status 613: the alternative outfit put on, or taken off with a transformed job turned back.
void ShowTransformedOutfit(CGameActor& actor, bool on);
// The stored job a transformed job turns back into, or the job itself.
int32_t UntransformedJob(int32_t job, bool& throughSetJobId);
