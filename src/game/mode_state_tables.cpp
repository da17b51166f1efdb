// The mode's state tables and the ground marker. The marker is made here; the tables' members are
// least stand-ins until they are built.
#include "actor/mouse_pointer.h"
#include "game/game_mode.h"
#include "world/world.h"

// The world owns the marker from here; the mode keeps a pointer to steer it.
void CGameMode::CreateTargetMarker() {
    m_mousePointer = new CMousePointer;
    m_world->m_ownedObjects.push_back(m_mousePointer);
}

void CGameMode::DrawMiniMapIcons(const float*) {}
void CGameMode::DrawTrackedMarks(const float*) {}
void CGameMode::RemoveTrackedMark(uint8_t) {}
void CGameMode::AddPickRequest(uint32_t) {}
void CGameMode::RemovePickRequest(uint32_t) {}
uint32_t CGameMode::GetNameRequestAge(uint32_t) const { return 0; }
uint32_t CGameMode::GetMemberNameRequestAge(uint32_t) const { return 0; }
void CGameMode::ForgetNameRequest(uint32_t) {}
void CGameMode::ForgetMemberNameRequest(uint32_t) {}
void CGameMode::ShowPendingOnlineNotice(uint32_t, const std::string&) {}
uint32_t CGameMode::FindActorIdByName(const std::string&) const { return 0; }
bool CGameMode::IsCellOccupied(uint32_t, uint32_t) const { return false; }
void CGameMode::SendKeepAlive(uint8_t) {}
bool CGameMode::PickGroundCell(int32_t&, int32_t&) { return false; }
