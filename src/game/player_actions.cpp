// The game mode's player actions. The ground cursor is steered; the rest are least stand-ins until
// they are built: nothing acts, no raise is sent and the inventory answers nothing.
#include "actor/mouse_pointer.h"
#include "game/game_mode.h"

bool CGameMode::CheckOverweight() { return false; }
void CGameMode::ActOnActor(uint32_t, int) {}
void CGameMode::ActOnListedMember(uint32_t) {}
void CGameMode::UpdateTargetOffset(const PickInfo*, int) {}
void CGameMode::SendStatusRaises() {}

void CGameMode::MoveMousePointer(float x, float y, intptr_t data) {
    const float point[2] = {x, y};
    if (m_mousePointer)
        m_mousePointer->SendMsg(nullptr, kPointerShowMsg, reinterpret_cast<intptr_t>(point), data, 0, 0);
}

void CGameMode::SetMousePointerTarget(intptr_t value) {
    if (m_mousePointer) m_mousePointer->SendMsg(nullptr, kPointerHideMsg, value, 0, 0, 0);
}

bool CGameMode::IsActorListed(int32_t) const { return false; }
std::string CGameMode::GetDragItemName() const { return {}; }
bool CGameMode::HasItem(int) const { return false; }
bool CGameMode::CanUseItem7621() const { return false; }
void CGameMode::RefreshAfterHpSp() {}
void CGameMode::SetFollowTimes(uint32_t, uint32_t) {}
