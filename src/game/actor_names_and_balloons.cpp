// Actor names, name balloons and the actor context menu: the names known by id; asking the server
// and the balloons are least stand-ins until they are built.
#include "game/game_mode.h"

std::string CGameMode::GetActorName(uint32_t id) const {
    const auto it = m_actorNames.find(id);
    return it == m_actorNames.end() ? std::string() : it->second;
}

std::array<std::string, 4> CGameMode::GetNameRecord(uint32_t) { return {}; }
void CGameMode::RequestActorName(uint32_t) {}
std::string CGameMode::GetMemberName(uint32_t id) {
    const auto it = m_memberNames.find(id);
    if (it != m_memberNames.end()) return it->second;
    RequestMemberName(id);
    return {};
}
void CGameMode::RequestMemberName(uint32_t) {}
void CGameMode::MakeNameBalloon(UINameBalloonText*&) {}
void CGameMode::ShowHoverName(uint32_t) {}
void CGameMode::UpdateHoverNameBalloon(CGameActor*) {}
void CGameMode::UpdateTargetNameBalloon(CGameActor*) {}
void CGameMode::UpdateTargetDisplay() {}
void CGameMode::ProcessActorsUnderMouse(const PickInfo*, int) {}
