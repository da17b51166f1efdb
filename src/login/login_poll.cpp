// The login mode's poll: the account id's 4 bare bytes, then every whole packet to its handler.
#include <array>
#include <cstring>

#include "app/startup_state.h"
#include "core/error_box.h"
#include "core/mode_msgs.h"
#include "core/msg_text_ids.h"
#include "login/login_mode.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "platform/clock.h"

namespace {

using Handler = void (*)(CLoginMode&, CLoginMode::Packet);

template <void (CLoginMode::*member)(CLoginMode::Packet)>
void Call(CLoginMode& mode, CLoginMode::Packet p) {
    (mode.*member)(p);
}

void Ignore(CLoginMode&, CLoginMode::Packet) {}

// The refusals carry their code and text at different places.
void LoginRefuseByteCode(CLoginMode& mode, CLoginMode::Packet p) {
    mode.OnLoginRefuse(U8At(p, 2), TextAt(p, 3, 19));
}

void LoginRefuseIntCode(CLoginMode& mode, CLoginMode::Packet p) {
    mode.OnLoginRefuse(static_cast<int32_t>(U32At(p, 2)), TextAt(p, 6, 19));
}

void LoginRefuseShort(CLoginMode& mode, CLoginMode::Packet p) {
    mode.OnLoginRefuse(static_cast<int32_t>(U32At(p, 2)), "");
}

void NoEncryption(CLoginMode&, CLoginMode::Packet) { ShowErrorBox("No Packet Encryption !!!"); }

void UnavailableNotice(CLoginMode& mode, CLoginMode::Packet) {
    mode.ShowMsgBox(msg_texts::kServiceUnavailableMsg, 0);
}

struct Route {
    uint16_t id;
    Handler handler;
    bool endsPoll;  // the mode is being replaced
};

// clang-format off
constexpr Route kRoutes[] = {
    {0x069, Call<&CLoginMode::OnLoginAccept>, false},
    {0x06a, LoginRefuseByteCode, false},
    {0x06b, Call<&CLoginMode::OnCharacterList>, false},
    {0x06c, Call<&CLoginMode::OnCharServerRefuse>, false},
    {0x06d, Call<&CLoginMode::OnCharacterCreated>, false},
    {0x06e, Call<&CLoginMode::OnCharacterCreateFail>, false},
    {0x06f, Call<&CLoginMode::OnCharacterDeleted>, false},
    {0x070, Call<&CLoginMode::OnCharacterDeleteFail>, false},
    {0x071, Call<&CLoginMode::OnZoneServerAddress>, false},
    {0x073, Call<&CLoginMode::OnZoneAccept>, true},
    {0x074, Call<&CLoginMode::OnConnectRefuse>, false},
    {0x081, Call<&CLoginMode::OnDisconnectNotice>, false},
    {0x187, Ignore, false},
    {0x1b5, Call<&CLoginMode::OnPlayTimeInfo>, false},
    {0x1be, Call<&CLoginMode::OnConfirmRequest>, false},
    {0x1c7, NoEncryption, false},
    {0x1dc, Call<&CLoginMode::OnLoginChallenge>, false},
    {0x1f1, Call<&CLoginMode::OnRefuseText>, false},
    {0x20d, Call<&CLoginMode::OnBlockedCharList>, false},
    {0x23d, UnavailableNotice, false},
    {0x283, Ignore, false},
    {0x28b, Call<&CLoginMode::OnCharacterListWithHeader>, false},
    {0x28e, Call<&CLoginMode::OnRenameConfirm>, false},
    {0x290, Call<&CLoginMode::OnRenameResult>, false},
    {0x2ca, Call<&CLoginMode::OnCharListNotice>, false},
    {0x2eb, Call<&CLoginMode::OnZoneAcceptEx>, true},
    {0x448, Call<&CLoginMode::OnCharacterListPage>, false},
    {0x828, Call<&CLoginMode::OnDeleteReserveResult>, false},
    {0x82a, Call<&CLoginMode::OnDeleteResult>, false},
    {0x82c, Call<&CLoginMode::OnDeleteCancelResult>, false},
    {0x82d, Call<&CLoginMode::OnCharacterSlotInfo>, false},
    {0x83e, LoginRefuseIntCode, false},
    {0x840, Call<&CLoginMode::OnZoneMapStates>, false},
    {0x851, Ignore, false},
    {0x8b9, Call<&CLoginMode::OnSecondPasswordState>, false},
    {0x8bb, Call<&CLoginMode::OnSecondPasswordEditAnswer>, false},
    {0x8bd, Call<&CLoginMode::OnSecondPasswordEditAnswer2>, false},
    {0x8bf, Call<&CLoginMode::OnSecondPasswordInputAnswer>, false},
    {0x8c4, Call<&CLoginMode::OnSecondPasswordInputAnswer2>, false},
    {0x8c6, Call<&CLoginMode::OnSecondPasswordInputAnswer3>, false},
    {0x8d5, Call<&CLoginMode::OnNotice2017>, false},
    {0x8e3, Call<&CLoginMode::OnCharacterUpdated>, false},
    {0x8e4, Ignore, false},
    {0x8fd, Call<&CLoginMode::OnRenameResultEx>, false},
    {0x986, Call<&CLoginMode::OnShutdownNotice>, false},
    {0x99d, Call<&CLoginMode::OnCharacterListEx>, false},
    {0x9a0, Call<&CLoginMode::OnCharListPageCount>, false},
    {0x9a5, LoginRefuseShort, false},
};
// clang-format on

const Route* FindRoute(uint16_t id) {
    for (const Route& r : kRoutes)
        if (r.id == id) return &r;
    return nullptr;
}

}  // namespace

CLoginMode::Dispatch CLoginMode::DispatchPacket(Packet p) {
    const Route* route = p.size() >= 2 ? FindRoute(static_cast<uint16_t>(p[0] | p[1] << 8)) : nullptr;
    if (!route) return Dispatch::Unknown;
    route->handler(*this, p);
    return route->endsPoll ? Dispatch::ModeReplaced : Dispatch::Handled;
}

void CLoginMode::PollNetwork() {
    if (g_startupState.isReplayStart) return;
    // Each poll has a buffer of its own: a nested poll must not overwrite the packet that the handler
    // which opened a box is still reading.
    std::array<uint8_t, kReceiveBufferSize> buffer{};
    CQelConnection* connection = GetConnection();
    // A connect that failed after it was started (refused) is a failed connect, not a lost server.
    if (!connection->Poll()) {
        if (connection->m_connectFailed)
            OnConnectFailed();
        else
            SendMsg(mode_msgs::kLoginConnectionLost, 0, 0, 0, 0);
    }
    if (m_isAwaitingAccountId) {
        uint8_t accountId[4];
        if (connection->TakeReceived(accountId, 4, true) == 4) m_isAwaitingAccountId = false;
        return;
    }
    uint16_t length = 0;
    // A box opened by a handler runs frames, and with them nested polls; once one of them has handed
    // the mode over, what is left belongs to the next mode.
    while (m_loopCond && connection->RecvPacket(buffer, &length)) {
        m_pacing.MarkChanged(platform::NowMs());
        switch (DispatchPacket(Packet(buffer.data(), length))) {
            // The stream no longer says where the next packet starts.
            case Dispatch::Unknown:
                connection->CloseOnProtocolError(GetPacketId(buffer.data()), length);
                return;
            case Dispatch::ModeReplaced: return;
            case Dispatch::Handled: break;
        }
    }
}
