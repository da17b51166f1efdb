// The server closing the connection with its reason, the answer to going back to character
// selection, the answer to an operator's disconnect request and the count of users online.
#include <string>

#include "app/client_info.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/player_status.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/service_settings.h"
#include "game/game_mode.h"
#include "game/handlers/chat_handler_lines.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "quest/navigation/navi_mgr.h"
#include "ui/window_mgr.h"

namespace hc = handler_chat;

namespace {

// Handles the ways a session ends and the server's count of users. A disconnect notice closes the
// connection, shows the reason in an error box and then tells the mode to quit. An accepted
// restart closes the connection too, but switches to the login mode with a start state set for it.
// The user count and the answer to a disconnect request only print chat lines.
constexpr int kCharServerLoginState = 5, kLoginMode = 0;
constexpr uint32_t kDisconnectResultColour = 0x32FF, kUserCountColour = 0xFFFF;

// The reason's message; 0 where none is built (reason 15 outside service 4).
int DisconnectMessage(uint8_t reason) {
    switch (reason) {
        case 1: return 4;
        case 2: return 5;
        case 3: return 241;
        case 4: return 264;
        case 5: return 305;
        case 9: return 529;
        case 10: return 530;
        case 15: return g_serviceSettings.serviceType == 4 ? 579 : 0;
        case 110: return 1589;
        case 113: return 2021;
        case 115: return 2347;
        // Unlisted reasons, 0 among them, share message 3, and the number OnDisconnectNotice adds
        // in brackets tells them apart.
        default: return 3;
    }
}

// Upper bounds are inclusive: 1000 gives 825, 1001 gives 826, and anything above 10000 gives 829.
int CrowdWord(uint16_t count) {
    if (count <= 1000) return 825;
    if (count <= 3000) return 826;
    if (count <= 6000) return 827;
    if (count <= 10000) return 828;
    return 829;
}

}  // namespace

void OnDisconnectNotice(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    GetConnection()->Disconnect();
    const uint8_t reason = U8At(p, 2);
    const int message = DisconnectMessage(reason);
    // Reason 2 shows message 5 followed by "(2)"; a message of 0 shows the unknown-error text
    // without a number.
    const std::string text = message ? std::string(GetMsgStr(message)) + "(" + std::to_string(reason) + ")"
                                     : GetMsgStr(msg_texts::kUnknownErrorMsg);
    ctx.windows.ErrorMsg(text.c_str(), 0, 1, 0, 0, "메시지", 280, 120);
    mode.SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
}

void OnRestartAnswer(HandlerContext&, Packet p) {
    // Runs before the answer is read, so the route is reset even when the restart is refused.
    g_naviMgrObject.Object().ResetRoute();
    if (U8At(p, 2) != 1) return;
    GetConnection()->Disconnect();
    // Set before Switch, so the state is already there when the login mode starts.
    g_startupState.firstLoginState = kCharServerLoginState;
    g_modeHost.Switch(kLoginMode, "login.rsw");
}

void OnUserCount(HandlerContext& ctx, Packet p) {
    const int32_t count = S32At(p, 2);
    // Under service type 3 only admin accounts see the number, and others get a word for the
    // crowd. Other service types show the number to everyone.
    const bool crowdWord =
        g_serviceSettings.serviceType == 3 && !IsAdminAid(ctx.client.PlayerStatus().m_accountId);
    const std::string line = crowdWord ? std::string(GetMsgStr(CrowdWord(static_cast<uint16_t>(count))))
                                       : FormatMsgText(GetMsgStr(msg_texts::kUserCountMsg), {count});
    hc::BringUp(ctx);
    hc::Line(ctx, line, kUserCountColour);
}

void OnCharDisconnectResult(HandlerContext& ctx, Packet p) {
    hc::MsgLine(ctx, U8At(p, 2) == 0 ? msg_texts::kDisconnectFailedMsg : msg_texts::kDisconnectDoneMsg,
                kDisconnectResultColour);
}

PacketRows DisconnectAndServerNoticePacketRows() {
    static constexpr PacketRow kRows[] = {
        {0x0b3, OnRestartAnswer},
        {0x0c2, OnUserCount},
        {0x0cd, OnCharDisconnectResult},
        {0x081, OnDisconnectNotice},
    };
    return kRows;
}
