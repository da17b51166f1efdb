// The game mode's player actions. Least stand-ins until they are built: nothing acts, no raise is
// sent and the inventory answers nothing.
#include "game/game_mode.h"

bool CGameMode::CheckOverweight() { return false; }
void CGameMode::ActOnActor(uint32_t, int) {}
void CGameMode::ActOnListedMember(uint32_t) {}
void CGameMode::UpdateTargetOffset(const PickInfo*, int) {}
void CGameMode::SendStatusRaises() {}
void CGameMode::MoveMousePointer(float, float, intptr_t) {}
void CGameMode::SetMousePointerTarget(intptr_t) {}
bool CGameMode::IsActorListed(int32_t) const { return false; }
std::string CGameMode::GetDragItemName() const { return {}; }
bool CGameMode::HasItem(int) const { return false; }
bool CGameMode::CanUseItem7621() const { return false; }
void CGameMode::RefreshAfterHpSp() {}
void CGameMode::SetFollowTimes(uint32_t, uint32_t) {}
