// The server's answers to the name requests: an actor's name, its four shown texts, and a
// character's name by character id.
#include "context/client_context.h"
#include "context/companions.h"
#include "game/game_mode.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

constexpr size_t kNameWidth = 24;
constexpr int kPetInfoWnd = 88, kRedrawValuesMsg = 60;

}  // namespace

void CGameMode::OnActorName(Packet p) {
    const uint32_t id = U32At(p, 2);
    const std::string name = TextAt(p, 6, kNameWidth);
    m_actorNames[id] = name;
    m_nameRecords[id][0] = name;
    ForgetNameRequest(id);
    CCompanions& companions = g_clientContext.Companions();
    if (static_cast<uint32_t>(companions.m_petActorId) != id) return;
    companions.m_petName = name;
    if (UIWindow* pet = g_windowMgr.GetWindow(kPetInfoWnd))
        pet->SendMsg(nullptr, kRedrawValuesMsg, 0, 0, 0, 0);
}

void CGameMode::OnActorNameFull(Packet p) {
    const uint32_t id = U32At(p, 2);
    std::array<std::string, 4>& record = m_nameRecords[id];
    for (size_t i = 0; i < record.size(); ++i) record[i] = TextAt(p, 6 + i * kNameWidth, kNameWidth);
    m_actorNames[id] = record[0];
    ForgetNameRequest(id);
}

void CGameMode::OnCharName(Packet p) {
    const uint32_t id = U32At(p, 2);
    m_memberNames[id] = TextAt(p, 6, kNameWidth);
    ForgetMemberNameRequest(id);
}
