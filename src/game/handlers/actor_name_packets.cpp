// The server's answers to the name requests: an actor's name, its four shown texts, and a
// character's name by character id.
#include "context/client_context.h"
#include "context/companions.h"
#include "context/window_ids.h"
#include "game/game_mode.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/mode_actor_names.h"
#include "game/mode_state_tables.h"
#include "net/packet_fields.h"
#include "ui/window.h"
#include "ui/window_mgr.h"

namespace {

// Files the names the server sends into maps keyed by id and clears the matching pending request.
// Actor names go to two maps, a plain name and a record of four texts whose first entry is that
// same name; character names have a map and a request list of their own.
constexpr size_t kNameWidth = 24;

}  // namespace

void OnActorName(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    const std::string name = TextAt(p, 6, kNameWidth);
    mode.Names().m_actorNames[id] = name;
    // Only the first of the four texts is replaced; the other three keep what an earlier full
    // answer gave.
    mode.Names().m_nameRecords[id][0] = name;
    ForgetNameRequest(mode, id);
    CCompanions& companions = ctx.client.Companions();
    // The pet's name is kept a second time with the companions, and its window is refreshed if
    // open.
    if (static_cast<uint32_t>(companions.m_petActorId) != id) return;
    companions.m_petName = name;
    if (UIWindow* pet = ctx.windows.GetWindow(window_ids::kPetInfoWnd))
        pet->SendMsg(nullptr, kMsgRefresh, 0, 0, 0, 0);
}

void OnActorNameFull(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    std::array<std::string, 4>& record = mode.Names().m_nameRecords[id];
    // The texts lie back to back, 24 bytes each, at offsets 6, 30, 54 and 78.
    for (size_t i = 0; i < record.size(); ++i) record[i] = TextAt(p, 6 + i * kNameWidth, kNameWidth);
    mode.Names().m_actorNames[id] = record[0];
    ForgetNameRequest(mode, id);
}

void OnCharName(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    const uint32_t id = U32At(p, 2);
    mode.Names().m_memberNames[id] = TextAt(p, 6, kNameWidth);
    ForgetMemberNameRequest(mode, id);
}

PacketRows ActorNamePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x095, OnActorName},
        {0x194, OnCharName},
        {0x195, OnActorNameFull},
    };
    return kRows;
}
