// The mode's state tables: the ground marker, the member, quest-icon and tracked marks on the
// mini-map, the shop-search mark, the pick-up and name requests, the online notices, the actor cells
// and the keep-alive.
#include <algorithm>

#include "actor/mouse_pointer.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/window_states.h"
#include "core/mode_msgs.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/ground_pick.h"
#include "game/mode_actor_names.h"
#include "game/mode_actors_in_view.h"
#include "game/mode_item_requests.h"
#include "game/mode_map_marks.h"
#include "game/mode_server_link.h"
#include "game/mode_state_tables.h"
#include "game/request_sender.h"
#include "math/picking.h"
#include "render/scene_renderer.h"
#include "world/view.h"
#include "world/world.h"

namespace {

// Reads and updates the tables the game mode keeps between messages and frames, and draws the
// mini-map marks that come from them. Requests are remembered by id with the time they were sent,
// so that callers can ask for their age and forget them once they are settled. Times all come from
// the mode's clock in milliseconds and are compared by unsigned difference. The keep-alive and the
// search for the cell under the mouse use the same mode state.
constexpr uint32_t kKeepAliveGapMs = 12000;
constexpr uint16_t kKeepAliveRequest = 0x035F;
constexpr uint32_t kTrackedMarkLifeMs = 15000;
constexpr uint32_t kNoRequestAge = 2500;
constexpr int kPartyMarkKind = 2, kGuildMarkKind = 1, kCrossKind = 3;

uint32_t AgeIn(const std::map<uint32_t, uint32_t>& times, uint32_t id, uint32_t now) {
    const auto found = times.find(id);
    // An id never asked about counts as 2500 ms old, so a caller with a shorter waiting time may
    // ask at once. The unsigned difference survives the clock's wrap: sent at 0xFFFFFFCE and read
    // at 100, the age is 150.
    return found == times.end() ? kNoRequestAge : now - found->second;
}

}  // namespace

void CreateTargetMarker(CGameMode& mode) {
    mode.m_mousePointer = new CMousePointer;
    // The world must exist by now. The same pointer is held twice, by the mode for direct use and
    // in the world's list of objects.
    mode.m_world->m_ownedObjects.push_back(mode.m_mousePointer);
}

void DrawMiniMapIcons(CGameMode& mode, const float* view) {
    // Later marks are drawn after earlier ones: party, guild, quest icons, then the shop found by
    // the search.
    for (const auto& [id, mark] : mode.Marks().m_partyMarks)
        mode.DrawMiniMapMark({view, mark.x, mark.y, 2, {}, kPartyMarkKind, mark.colour, 0});
    for (const auto& [id, mark] : mode.Marks().m_guildMarks)
        if (!mode.Marks().m_partyMarks.contains(id))
            mode.DrawMiniMapMark({view, mark.x, mark.y, 2, {}, kGuildMarkKind, mark.colour, 0});
    for (const auto& [id, icon] : mode.Marks().m_questIcons)
        if (icon.iconNumber != 0)
            mode.DrawMiniMapMark(
                {view, icon.x, icon.y, 4,
                 "유저인터페이스\\basic_interface\\quest_" + std::to_string(icon.iconNumber) + ".bmp", 0, 0,
                 1});
    const CWindowStates& search = g_clientContext.WindowStates();
    // A negative coordinate means that no shop is marked; 0 is a valid cell.
    if (search.m_storeSearchMarkX >= 0 && search.m_storeSearchMarkY >= 0)
        mode.DrawMiniMapMark({view, search.m_storeSearchMarkX, search.m_storeSearchMarkY, 4,
                              "유저인터페이스\\basic_interface\\search_store.bmp", 0, 0, 1});
}

void DrawTrackedMarks(CGameMode& mode, const float* view) {
    if (mode.Marks().m_trackedMarks.empty()) return;
    const uint32_t now = mode.m_clock();
    // Only marks of type 0 run out, once they are older than 15000 ms; the others stay until they
    // are removed by id. The old ones go before the drawing, so none of them shows once more.
    std::erase_if(mode.Marks().m_trackedMarks, [now](const auto& entry) {
        return entry.second.type == 0 && now - entry.second.time > kTrackedMarkLifeMs;
    });
    // Shown in the first half of every second of their age: they blink.
    for (const auto& [id, mark] : mode.Marks().m_trackedMarks)
        if ((now - mark.time) % 1000 < 500)
            mode.DrawMiniMapMark({view, mark.x, mark.y, 1, {}, kCrossKind, mark.colour, 0});
}

// An id without a mark is ignored.
void RemoveTrackedMark(CGameMode& mode, uint8_t id) { mode.Marks().m_trackedMarks.erase(id); }

void AddPickRequest(CGameMode& mode, uint32_t itemId) { mode.Items().m_pickRequests.push_back(itemId); }

void RemovePickRequest(CGameMode& mode, uint32_t itemId) {
    const auto found =
        std::find(mode.Items().m_pickRequests.begin(), mode.Items().m_pickRequests.end(), itemId);
    // Only the first match goes: an item asked for twice keeps its second request. Without a match
    // the list must be left alone, since end() cannot be erased.
    if (found != mode.Items().m_pickRequests.end()) mode.Items().m_pickRequests.erase(found);
}

uint32_t GetNameRequestAge(const CGameMode& mode, uint32_t id) {
    return AgeIn(mode.Names().m_nameRequestTimes, id, mode.m_clock());
}

uint32_t GetMemberNameRequestAge(const CGameMode& mode, uint32_t id) {
    return AgeIn(mode.Names().m_memberNameRequestTimes, id, mode.m_clock());
}

void ForgetNameRequest(CGameMode& mode, uint32_t id) { mode.Names().m_nameRequestTimes.erase(id); }
void ForgetMemberNameRequest(CGameMode& mode, uint32_t id) {
    mode.Names().m_memberNameRequestTimes.erase(id);
}

void ShowPendingOnlineNotice(CGameMode& mode, uint32_t characterId, const std::string& name) {
    const auto found = mode.Names().m_pendingOnlineNotices.find(characterId);
    // The notice waits for the name; for a character without a waiting notice the name's arrival
    // shows nothing.
    if (found == mode.Names().m_pendingOnlineNotices.end()) return;
    // Copied out first, because erasing the entry ends the iterator's life. The entry is gone
    // before the text is sent, so one notice is shown once.
    const int32_t online = found->second;
    mode.Names().m_pendingOnlineNotices.erase(found);
    mode.SendText(mode_msgs::kOnlineNotice, name.c_str(), online, 0, 0);
}

uint32_t FindActorIdByName(const CGameMode& mode, const std::string& name) {
    // Walks all the names, as the map is ordered by id; if two actors share a name the lower id is
    // found. 0 means that nobody has it.
    for (const auto& [id, actorName] : mode.Names().m_actorNames)
        if (actorName == name) return id;
    return 0;
}

bool IsCellOccupied(const CGameMode& mode, uint32_t x, uint32_t y) {
    return mode.InView().m_actorCells.IsOccupied(x, y);
}

void SendKeepAlive(CGameMode& mode, uint8_t force) {
    const uint32_t now = mode.m_clock();
    // A gap of exactly 12000 ms still waits, 12001 sends. A nonzero force skips the wait and
    // starts the gap anew.
    if (!force && now - mode.Link().m_keepAliveTime <= kKeepAliveGapMs) return;
    // Cleared with every request, so that the flag speaks of this one and not of an earlier
    // answer.
    mode.Link().m_keepAliveAnswered = 0;
    mode.Link().m_keepAliveTime = now;
    // Six bytes: the two of the request number, then the clock's four at offset 2.
    PacketBuilder packet(kKeepAliveRequest, 6);
    packet.U32(2, now);
    SendRequest(packet);
    CLoginValues& login = g_clientContext.LoginValues();
    if (!login.m_isPingLog) return;
    // The ping log keeps the same time that went into the packet.
    login.m_pingSendTimes.push_back(now);
    // A negative value means no ping was waiting, so the index starts at 0; an index already set
    // still names an older ping and stays.
    if (login.m_oldestUnansweredPing < 0) login.m_oldestUnansweredPing = 0;
}

bool PickGroundCell(CGameMode& mode, int32_t& x, int32_t& y) {
    const CSceneRenderer* renderer = g_sceneRendererState.renderer;
    // All four are needed below: the renderer and the view to build the ray, the world's ground
    // data to meet it.
    if (!renderer || !mode.m_world || !mode.m_world->m_attr || !mode.m_view) return false;
    // A screen of under two pixels a side has no centre to cast the ray from.
    if (renderer->GetWidth() < 2 || renderer->GetHeight() < 2) return false;
    Ray ray;
    // The ray starts from the view's eye and passes through the mouse position; the ground cell it
    // meets goes to x and y.
    renderer->ScreenPointToRay(g_mouse.m_x, g_mouse.m_y, mode.m_view->m_eye, mode.m_view->m_inverseViewMatrix,
                               ray);
    return PickGroundCellOnRay(*mode.m_world->m_attr, ray, x, y);
}
