// The map server's zone acceptance, its time answers, and the moves to another map of the same
// server or to another map server.
#include <algorithm>
#include <cstring>
#include <string>

#include "actor/actor_msgs.h"
#include "actor/game_actor.h"
#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/item_lists.h"
#include "context/login_values.h"
#include "context/player_name.h"
#include "context/player_status.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/packet_id_generator.h"
#include "game/game_mode.h"
#include "game/game_mode_ids.h"
#include "game/handlers/actor_steps.h"
#include "game/handlers/handler_context.h"
#include "game/handlers/packet_rows.h"
#include "game/map_steps.h"
#include "game/mode_actor_names.h"
#include "game/mode_server_link.h"
#include "game/mode_walk_and_camera.h"
#include "game/packed_cells.h"
#include "net/connection.h"
#include "net/map_requests.h"
#include "net/net_settings.h"
#include "net/packet_fields.h"
#include "platform/clock.h"
#include "platform/netinfo.h"
#include "render/screen_effect_state.h"
#include "replay/replay_mgr.h"
#include "ui/replay_window_msgs.h"
#include "ui/window.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/wait_wnd.h"

namespace {

// Carries the player from map to map. A move within the server either switches the mode to the new
// map or resets the current world, without a new connection. A move to another server stores the
// map and address, reconnects, sends the enter request and holds later sends until the acceptance
// sets clock and cell, switches the map and releases them. The stored map name links the two
// steps, because the acceptance does not carry it. Server ticks keep the clock in step and measure
// the round trip.
constexpr int kGameMode = 1;
constexpr int kWaitModalResult = 144;
constexpr int kStayOnServerAnswer = 228;
constexpr int kRecordingAcrossMaps = 3, kPlaybackAcrossMaps = 8;
constexpr int kHeldScreenEffect = 2, kScreenEffectAfterLeg = 10001;
constexpr uint32_t kSendDelayMs = 1000;
constexpr size_t kMapNameWidth = 16, kExtensionSize = 4;

// The packet's map file name less its extension; a name of four characters or fewer has none to lose.
std::string MapNameOf(CGameMode::Packet p) {
    std::string name = TextAt(p, 2, kMapNameWidth);
    // An eight-character name such as "town.gat" becomes "town".
    if (name.size() > kExtensionSize) name.resize(name.size() - kExtensionSize);
    return name;
}

std::string CurrentMapName(const HandlerContext& ctx) {
    const char* name = ctx.client.LoginValues().m_curMapName;
    // The field may be full without a terminating zero, so the length is searched within its 16
    // bytes only.
    return std::string(name, strnlen(name, kMapNameWidth));
}

void StoreCurrentMapName(HandlerContext& ctx, const std::string& name) {
    char* stored = ctx.client.LoginValues().m_curMapName;
    // The whole field is cleared first, so a shorter name leaves no tail of the old one. A name of
    // 16 characters or more is cut to the width and has no terminator.
    std::memset(stored, 0, kMapNameWidth);
    std::memcpy(stored, name.data(), std::min(name.size(), kMapNameWidth));
}

void StoreStartCell(HandlerContext& ctx, CGameMode::Packet p) {
    CPlayerStatus& status = ctx.client.PlayerStatus();
    // The packet gives x and y only, so the direction is taken from the present start position.
    status.SetStartPosition(S16At(p, 18), S16At(p, 20), status.GetStartDir());
}

// Recording and playback go on across the change of map.
void CarryReplayAcrossMaps(HandlerContext& ctx) {
    CReplayMgr* replay = GetReplayMgr();
    // Only a running recording or playback changes mode; in other modes nothing happens here.
    if (replay->m_mode == CReplayMgr::kRecording) {
        replay->SetMode(kRecordingAcrossMaps);
        if (UIWindow* record = ctx.windows.GetWindow(window_ids::kReplayRecControlWnd)) {
            // Sent before the window is deleted, as it must still exist to take the message.
            record->SendMsg(nullptr, MsgNo(ReplayRecControlMsg::kKeepPlace), 0, 0, 0, 0);
            ctx.windows.DeleteWindow(window_ids::kReplayRecControlWnd);
        }
    } else if (replay->m_mode == CReplayMgr::kPlaybackRunning) {
        replay->SetMode(kPlaybackAcrossMaps);
    }
}

void ShowWait(HandlerContext& ctx, int message) {
    // The cast gives null for a missing window or one of another type; then the text is skipped,
    // but the modal result is still set.
    if (auto* wait = dynamic_cast<UIWaitWnd*>(ctx.windows.MakeWindow(window_ids::kWaitWnd)))
        wait->SetText(GetMsgStr(message));
    ctx.windows.m_modalResult = kWaitModalResult;
}

// Statuses 200 and 201 hold only on the map they were given on; one of them goes at each move.
void DropFirstMapBoundStatus(CPlayerStatus& status) {
    auto& list = status.m_activeStatuses;
    const auto bound = std::find_if(list.begin(), list.end(),
                                    [](const ActiveStatus& s) { return s.id == 200 || s.id == 201; });
    // Only the first match goes, so with both statuses in the list the second waits for the next
    // move.
    if (bound != list.end()) list.erase(bound);
}

void SwitchToMap(const std::string& name) { g_modeHost.Switch(kGameMode, (name + ".rsw").c_str()); }

// The new map is entered and the requests held since the new leg began go out, in their order.
void AcceptZone(HandlerContext& ctx, CGameMode::Packet p, bool withTextStyle) {
    CPlayerStatus& status = ctx.client.PlayerStatus();
    status.SetServerTime(U32At(p, 2));
    // Three bytes hold x, y and direction packed together, so they are decoded as one group.
    const uint8_t packed[3] = {U8At(p, 6), U8At(p, 7), U8At(p, 8)};
    int32_t x = 0, y = 0, direction = 0;
    DecodeCellDir(packed, x, y, direction);
    status.SetStartPosition(x, y, direction);
    // Byte 11 is read only for the 0x2eb form.
    if (withTextStyle) ctx.client.LoginValues().m_zoneValue = U8At(p, 11);
    // The name was stored before this packet came, for instance by OnMapServerChange.
    SwitchToMap(CurrentMapName(ctx));
    // Released last, so that no held request goes out before the clock, the cell and the map
    // switch are in place.
    GetConnection()->SetHoldSends(false);
}

}  // namespace

void OnZoneEnterAccepted(HandlerContext& ctx, Packet p) { AcceptZone(ctx, p, false); }

void OnZoneEnterAccepted2EB(HandlerContext& ctx, Packet p) {
    // The replay is moved on before the acceptance switches the map.
    CarryReplayAcrossMaps(ctx);
    AcceptZone(ctx, p, true);
}

void OnServerTick(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    CPlayerStatus& status = ctx.client.PlayerStatus();
    // The first tick on this link sets the clock outright; later ones go through SyncServerTime
    // instead.
    if (mode.Link().m_tickCount == 0)
        status.SetServerTime(U32At(p, 2));
    else
        status.SyncServerTime(U32At(p, 2));
    ++mode.Link().m_tickCount;
    // Only an answer to a request of ours measures a round trip.
    if (!mode.Link().m_keepAliveAnswered) status.AddPingSample(mode.m_clock() - mode.Link().m_keepAliveTime);
    // Set after the sample is taken, so that a further tick without a new request adds none. A
    // request at 1000 answered at 1080 counts as 80 ms.
    mode.Link().m_keepAliveAnswered = 1;
}

void OnMapChange(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    StoreStartCell(ctx, p);
    const std::string name = MapNameOf(p);
    CarryReplayAcrossMaps(ctx);
    // Compared before the new name is stored, or the two would always be equal. For the same map
    // the world is kept and only reset, without a wait window.
    if (name != CurrentMapName(ctx)) {
        StoreCurrentMapName(ctx, name);
        SwitchToMap(name);
        ShowWait(ctx, msg_texts::kWaitFirstText);
        ctx.client.StateResets().ResetZoneState();
    } else if (mode.m_world && mode.m_view) {
        ResetWorldForMapChange(mode);
        mode.ApplyMapSettings();
        mode.FadeOut(false);
    }
    DropFirstMapBoundStatus(ctx.client.PlayerStatus());
}

void OnMapServerChange(HandlerContext& ctx, Packet p) {
    CGameMode& mode = ctx.mode;
    mode.Names().m_actorNames.clear();
    ctx.client.StateResets().ResetZoneState();
    mode.Names().m_memberNames.clear();
    ctx.client.ItemLists().ClearItemLists();
    StoreCurrentMapName(ctx, MapNameOf(p));
    StoreStartCell(ctx, p);
    CLoginValues::AddressRecord& server = ctx.client.LoginValues().m_mapServer;
    // Zeroing the record also supplies the terminator: the copy below leaves out the last byte of
    // the address field.
    server = {};
    const auto dotted = platform::netinfo::DottedText(U32At(p, 22));
    std::memcpy(server.address, dotted.data(), sizeof server.address - 1);
    server.ip = U32At(p, 22);
    server.port = U16At(p, 26);
    CQelConnection* connection = GetConnection();
    // The old link is closed before the new one is opened on the same connection object.
    connection->Disconnect();
    // The new server tells the statuses that still hold.
    ctx.client.PlayerStatus().m_activeStatuses.clear();
    // Walking is blocked from now, with the time noted, and the player's actor is made to stand.
    mode.Walk().m_walkBlocked = 1;
    mode.Walk().m_walkBlockTime = mode.m_clock();
    if (CGameActor* player = mode.GetPlayer()) player->SendMsg(nullptr, actor_msgs::kStand, 0, 0, 0, 0);
    if (g_screenEffectState.counter > 0 && g_screenEffectState.kind == kHeldScreenEffect)
        g_screenEffectState.counter = kScreenEffectAfterLeg;
    // A playback has no server to join, so it skips the connection and the requests and only shows
    // the wait window.
    if (!GetReplayMgr()->IsPlayingBack()) {
        ServerAddress address{};
        std::memcpy(address.address, server.address, sizeof address.address - 1);
        address.port = server.port;
        mode.Link().m_mapServerConnected = mode.m_connectMapServer(address) ? 1 : 0;
        if (!mode.Link().m_mapServerConnected) {
            // The failure path shows its own dialog, so this handler returns without the wait
            // window.
            OnMapServerConnectFailed(ctx);
            return;
        }
        const PacketIdSeed seed = GetMapServerSeed();
        // Seeded anew before the enter request, which is the first packet sent here on the new
        // link.
        GetPacketIdGenerator()->Init(seed.state, seed.multiplier, seed.increment);
        const uint32_t now = platform::NowMs();
        // One second from now: at 5000 the limit becomes 6000.
        connection->m_sendNotBefore = now + kSendDelayMs;
        const CClientContext& c = ctx.client;
        Bytes enter =
            BuildEnterMap(c.PlayerStatus().m_accountId, c.LoginValues().m_charId, c.LoginValues().m_loginId1,
                          now, static_cast<uint8_t>(c.PlayerName().GetSex()));
        connection->SendPacket(static_cast<int>(enter.size()), enter.data());
        // Holding starts only after the enter request has been passed on. Set earlier, it would
        // hold that request too, and the acceptance that releases the held sends would not come.
        connection->SetHoldSends(true);
    }
    ShowWait(ctx, msg_texts::kWaitSecondText);
}

bool CGameMode::ConnectMapServer(const ServerAddress& address) { return GetConnection()->Connect(&address); }

void OnMapServerConnectFailed(HandlerContext& ctx) {
    // The flag and the link are cleared before the dialog is shown, so the state is settled
    // whatever the answer.
    ctx.mode.Link().m_mapServerConnected = 0;
    GetConnection()->Disconnect();
    // Answer 228 stays here; other results of the dialog lead back to the login.
    if (ctx.windows.ErrorMsg(GetMsgStr(msg_texts::kConnectFailedMsg), 0, 1, 0, 0, "메시지", 280, 120) !=
        kStayOnServerAnswer)
        ctx.mode.SendMsg(mode_msgs::kBackToLogin, 0, 0, 0, 0);
}

PacketRows ZoneEntryServerTimeAndMapChangePacketRows() {
    // The two acceptances have separate handlers, because only 0x2eb moves the replay on and reads
    // the extra byte.
    static constexpr PacketRow kRows[] = {
        {0x073, OnZoneEnterAccepted}, {0x07f, OnServerTick},           {0x091, OnMapChange},
        {0x092, OnMapServerChange},   {0x2eb, OnZoneEnterAccepted2EB},
    };
    return kRows;
}
