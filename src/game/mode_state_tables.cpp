// The mode's state tables: the ground marker, the member, quest-icon and tracked marks on the
// mini-map, the pick-up and name requests, the online notices, the actor cells and the keep-alive.
// The shop-search mark waits for its owner.
#include <algorithm>

#include "actor/mouse_pointer.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/ground_pick.h"
#include "game/request_sender.h"
#include "math/picking.h"
#include "render/scene_renderer.h"
#include "world/view.h"
#include "world/world.h"

namespace {

constexpr uint32_t kKeepAliveGapMs = 12000;
constexpr uint16_t kKeepAliveRequest = 0x035F;
constexpr uint32_t kTrackedMarkLifeMs = 15000;
constexpr uint32_t kNoRequestAge = 2500;
constexpr int kPartyMarkKind = 2, kGuildMarkKind = 1, kCrossKind = 3;

uint32_t AgeIn(const std::map<uint32_t, uint32_t>& times, uint32_t id, uint32_t now) {
    const auto found = times.find(id);
    return found == times.end() ? kNoRequestAge : now - found->second;
}

}  // namespace

// The world owns the marker from here; the mode keeps a pointer to steer it.
void CGameMode::CreateTargetMarker() {
    m_mousePointer = new CMousePointer;
    m_world->m_ownedObjects.push_back(m_mousePointer);
}

void CGameMode::DrawMiniMapIcons(const float* view) {
    for (const auto& [id, mark] : m_partyMarks)
        DrawMiniMapMark({view, mark.x, mark.y, 2, {}, kPartyMarkKind, mark.colour, 0});
    for (const auto& [id, mark] : m_guildMarks)
        if (!m_partyMarks.contains(id))
            DrawMiniMapMark({view, mark.x, mark.y, 2, {}, kGuildMarkKind, mark.colour, 0});
    for (const auto& [id, icon] : m_questIcons)
        if (icon.iconNumber != 0)
            DrawMiniMapMark(
                {view, icon.x, icon.y, 4,
                 "유저인터페이스\\basic_interface\\quest_" + std::to_string(icon.iconNumber) + ".bmp", 0, 0,
                 1});
}

void CGameMode::DrawTrackedMarks(const float* view) {
    if (m_trackedMarks.empty()) return;
    const uint32_t now = m_clock();
    std::erase_if(m_trackedMarks, [now](const auto& entry) {
        return entry.second.type == 0 && now - entry.second.time > kTrackedMarkLifeMs;
    });
    // Shown in the first half of every second of their age: they blink.
    for (const auto& [id, mark] : m_trackedMarks)
        if ((now - mark.time) % 1000 < 500)
            DrawMiniMapMark({view, mark.x, mark.y, 1, {}, kCrossKind, mark.colour, 0});
}

void CGameMode::RemoveTrackedMark(uint8_t id) { m_trackedMarks.erase(id); }

void CGameMode::AddPickRequest(uint32_t itemId) { m_pickRequests.push_back(itemId); }

void CGameMode::RemovePickRequest(uint32_t itemId) {
    const auto found = std::find(m_pickRequests.begin(), m_pickRequests.end(), itemId);
    if (found != m_pickRequests.end()) m_pickRequests.erase(found);
}

uint32_t CGameMode::GetNameRequestAge(uint32_t id) const { return AgeIn(m_nameRequestTimes, id, m_clock()); }

uint32_t CGameMode::GetMemberNameRequestAge(uint32_t id) const {
    return AgeIn(m_memberNameRequestTimes, id, m_clock());
}

void CGameMode::ForgetNameRequest(uint32_t id) { m_nameRequestTimes.erase(id); }
void CGameMode::ForgetMemberNameRequest(uint32_t id) { m_memberNameRequestTimes.erase(id); }

void CGameMode::ShowPendingOnlineNotice(uint32_t characterId, const std::string& name) {
    const auto found = m_pendingOnlineNotices.find(characterId);
    if (found == m_pendingOnlineNotices.end()) return;
    const int32_t online = found->second;
    m_pendingOnlineNotices.erase(found);
    SendText(mode_msgs::kOnlineNotice, name.c_str(), online, 0, 0);
}

uint32_t CGameMode::FindActorIdByName(const std::string& name) const {
    for (const auto& [id, actorName] : m_actorNames)
        if (actorName == name) return id;
    return 0;
}

bool CGameMode::IsCellOccupied(uint32_t x, uint32_t y) const {
    return std::any_of(m_actorCells.begin(), m_actorCells.end(),
                       [x, y](const auto& entry) { return entry.second.x == x && entry.second.y == y; });
}

void CGameMode::SendKeepAlive(uint8_t force) {
    const uint32_t now = m_clock();
    if (!force && now - m_keepAliveTime <= kKeepAliveGapMs) return;
    m_keepAliveAnswered = 0;
    m_keepAliveTime = now;
    PacketBuilder packet(kKeepAliveRequest, 6);
    packet.U32(2, now);
    SendRequest(packet);
    CLoginValues& login = g_clientContext.LoginValues();
    if (!login.m_isPingLog) return;
    login.m_pingSendTimes.push_back(now);
    if (login.m_oldestUnansweredPing < 0) login.m_oldestUnansweredPing = 0;
}

bool CGameMode::PickGroundCell(int32_t& x, int32_t& y) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    if (!renderer || !m_world || !m_world->m_attr || !m_view) return false;
    // A screen of under two pixels a side has no centre to cast the ray from.
    if (renderer->GetWidth() < 2 || renderer->GetHeight() < 2) return false;
    Ray ray;
    renderer->ScreenPointToRay(g_mouse.m_x, g_mouse.m_y, m_view->m_eye, m_view->m_inverseViewMatrix, ray);
    return PickGroundCellOnRay(*m_world->m_attr, m_world->m_rootNode, ray, x, y);
}
