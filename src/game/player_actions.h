// The game mode's player actions: the overweight refusal, acting on a clicked or listed actor, the
// targeting number's offset, the queued status raises, the ground cursor, and small questions of
// the inventory.
#pragma once
#include <cstdint>
#include <string>

class CGameMode;
struct PickInfo;

// True, after the chat line saying so, at 90% of the weight limit or more.
bool CheckOverweight();
void ActOnActor(CGameMode& mode, uint32_t actorId, int value);
void ActOnListedMember(CGameMode& mode, uint32_t actorId);
void UpdateTargetOffset(CGameMode& mode, const PickInfo* pick, int skip);
void SendStatusRaises(CGameMode& mode);
void MoveMousePointer(CGameMode& mode, float x, float y, intptr_t data);
void SetMousePointerTarget(CGameMode& mode, intptr_t value);
bool IsActorListed(const CGameMode& mode, int32_t id);
// Empty for none.
std::string GetDragItemName(const CGameMode& mode);
bool HasItem(int itemId);
void RefreshAfterHpSp(CGameMode& mode);
// Arrows put on or taken off: the state icons gain or lose the arrow's icon, once, and the player's
// marker effect redraws them.
void ShowArrowState(CGameMode& mode, bool equipped);
