// The login flow: what entering each state shows, connects and sends.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "app/client_info.h"
#include "app/mode_host.h"
#include "app/startup_state.h"
#include "context/client_context.h"
#include "context/equipment_sets.h"
#include "context/id_classes.h"
#include "context/login_values.h"
#include "context/resource_names.h"
#include "context/small_queries.h"
#include "context/state_resets.h"
#include "context/window_ids.h"
#include "context/window_states.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/packet_id_generator.h"
#include "core/text_utils.h"
#include "login/login_codes.h"
#include "login/login_mode.h"
#include "net/connection.h"
#include "net/net_settings.h"
#include "platform/registry.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "replay/replay_start_state.h"
#include "replay/select_replay_data_wnd.h"
#include "res/bitmap_res.h"
#include "ui/ui_bitmaps.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"
#include "ui/windows/login/select_server_wnd.h"

namespace {

// Runs the login flow as a state machine: OnChangeState removes the old windows, then shows,
// connects or sends what the new state calls for. Nothing here enters another state directly; a
// step that moves on sets m_nextState or sends the mode a message. The states that connect share
// ConnectTo, whose failure path leads back to the login decision. m_stateEntryTime, set on each
// entry, is what CheckStateTimeout measures a silent server against, and m_isAwaitingAccountId
// tells the poll how to read the first bytes after the character server's connect.
constexpr int kWinMsgReply = 80;
constexpr int kWinMsgSelectSaved = 40;
constexpr int kWinMsgShowList = 89;
constexpr int kReplayRead = 32;
constexpr int kWinMsgButton = 85;
constexpr int kWinMsgText = 26;

// The window is obtained through MakeWindow, so the call opens it as well as messaging it. If none
// is made, the message is dropped.
void SendWindow(int id, int message, intptr_t v1 = 0, intptr_t v2 = 0) {
    if (UIWindow* window = g_windowMgr.MakeWindow(id)) window->SendMsg(nullptr, message, v1, v2, 0, 0);
}

// The user-count suffix of a character server on service type 7.
const char* LoadText(uint16_t users) {
    // The upper bounds are inclusive: 100 users are still "(Ok)", 101 are "(Normal)", and
    // "(Extreme)" starts at 4001.
    return users <= 100 ? "(Ok)" : users <= 1500 ? "(Normal)" : users <= 4000 ? "(High)" : "(Extreme)";
}

}  // namespace

std::string CLoginMode::ServerLabel(const CharServerInfo& server) const {
    std::string label = server.isNew == 1 ? GetMsgStr(msg_texts::kNewServerText) : "";
    label += server.name;
    // Service type 7 shows a word for the load, every other type the user count itself. State 2
    // with 1800 users gives the name and "(High)" here, but the busy text with 1800 in it below. A
    // state above 4 leaves the name without a suffix in both.
    if (g_serviceSettings.serviceType == 7) {
        if (server.state == 1)
            label += GetMsgStr(msg_texts::kServerMaintenanceText);
        else if (server.state <= 4)
            label += LoadText(server.userCount);
        return label;
    }
    switch (server.state) {
        case 0: return label + FormatCheckedMsg(GetMsgStr(msg_texts::kServerPlayersText), {server.userCount});
        case 1: return label + GetMsgStr(msg_texts::kServerMaintenanceText);
        case 2:
            return label + FormatCheckedMsg(GetMsgStr(msg_texts::kServerPlayersBusyText), {server.userCount});
        case 3:
            return label +
                   FormatCheckedMsg(GetMsgStr(msg_texts::kServerPlayersClosedText), {server.userCount});
        case 4:
            return label + FormatCheckedMsg(GetMsgStr(msg_texts::kServerPlayersFullText), {server.userCount});
        default: return label;
    }
}

bool CLoginMode::ConnectTo(const char* address, uint16_t port) {
    ServerAddress record{};
    const std::string_view text(address);
    // The copy stops one byte short of the array, and the record starts out zeroed, so an overlong
    // address is cut but still terminated.
    std::memcpy(record.address, text.data(), std::min(text.size(), sizeof record.address - 1));
    record.port = port;
    m_lastConnectResult = GetConnection()->Connect(&record) ? 1 : 0;
    if (m_lastConnectResult) return true;
    // The failure is dealt with in full here, box and next state included, so callers only have to
    // stop when they get false.
    OnConnectFailed();
    return false;
}

void CLoginMode::OnConnectFailed() {
    m_lastConnectResult = 0;
    // Disconnects before the box opens, because the box runs frames whose nested polls work on
    // this same connection.
    GetConnection()->Disconnect();
    if (ShowMsgBox(msg_texts::kConnectFailedMsg, 1) != kResultStay) {
        // If the flag stayed up, the next poll would take the first 4 bytes from the account
        // server as an account id instead of reading a packet.
        m_isAwaitingAccountId = false;
        m_nextState = kStateLoginDecision;
    }
}

UISelectServerWnd* CLoginMode::ShowList(int reply, const char* savedName,
                                        const std::vector<ServerEntry>& entries) {
    auto* window = dynamic_cast<UISelectServerWnd*>(g_windowMgr.MakeWindow(window_ids::kSelectServerWnd));
    if (!window) return nullptr;
    // The name travels as a bare pointer. The callers pass string literals, which live as long as
    // the program; a temporary string's buffer would not.
    window->SendMsg(nullptr, kWinMsgReply, reply, reinterpret_cast<intptr_t>(savedName), 0, 0);
    for (const ServerEntry& entry : entries) window->AddEntry(entry.display, entry.balloon);
    // Sent after the entries are in, since there is nothing to select in an empty list.
    window->SendMsg(nullptr, kWinMsgSelectSaved, 0, 0, 0, 0);
    return window;
}

void CLoginMode::ApplyPicture() {
    // An empty name takes the current picture away.
    g_windowMgr.SetCenterPicture(m_pictureName.empty() ? nullptr : LoadUIBitmap(m_pictureName.c_str()));
}

void CLoginMode::OnChangeState(int state) {
    // Restarts the clock that CheckStateTimeout reads, so each state gets its full waiting time.
    m_stateEntryTime = m_clock();
    g_windowMgr.RemoveAllWindows();
    m_waitWindow = nullptr;  // it went with the others
    // Starts as success, so a state that never connects does not carry over an earlier failure;
    // ConnectTo overwrites it.
    m_lastConnectResult = 1;
    // The agreement still needs the picture name set by kStateNotice, so the name must survive the
    // change between the two. States outside this list start with no name and no picture.
    if (state != kStateAgreement && state != kStateZoneList && state != kStateZoneRequest) {
        m_pictureName.clear();
        ApplyPicture();
    }
    switch (state) {
        case kStateNotice:
            m_pictureName = g_serviceSettings.serviceType == 0
                                ? "유저인터페이스\\login_interface\\warning2.bmp"
                                : "유저인터페이스\\login_interface\\warning.bmp";
            ApplyPicture();
            SendWindow(window_ids::kNoticeConfirmWnd, kWinMsgReply, mode_msgs::kLoginBackToList);
            break;
        case kStateAgreement: {
            // The warning picture stays behind the agreement text.
            ApplyPicture();
            // The bitmap is already in place, so clearing the name does not take it off the
            // screen; it only keeps later states from applying it again.
            m_pictureName.clear();
            UIWindow* agreement = g_windowMgr.MakeWindow(window_ids::kSayDialogWnd);
            agreement->Resize(400, 300);
            // Placed relative to a 640x480 area centred on the screen: at 1024x768 the window goes
            // to 192 + 120 = 312 across and 144 + 90 = 234 down.
            agreement->Move((g_windowMgr.GetScreenWidth() - 640) / 2 + 120,
                            (g_windowMgr.GetScreenHeight() - 480) / 2 + 90);
            agreement->SendMsg(nullptr, kWinMsgButton, 160, reinterpret_cast<intptr_t>("btn_disagree"), 0, 0);
            agreement->SendMsg(nullptr, kWinMsgButton, 177, reinterpret_cast<intptr_t>("btn_agree"), 0, 0);
            agreement->SendMsg(nullptr, kWinMsgText, reinterpret_cast<intptr_t>(LoadLicenceText().c_str()), 0,
                               g_serviceSettings.serviceType == 6 ? 53 : 58, 0);
            agreement->SendMsg(nullptr, kWinMsgReply, mode_msgs::kLoginBackToList, 0, 0, 0);
            break;
        }
        case kStateConnectionList:
        case kStateSubConnectionList: {
            const bool listed = state == kStateConnectionList ? ReadConnectionList()
                                                              : ReadSubConnectionList(m_chosenConnection);
            // Without a readable list no window is made; the mode gets the refusal message instead
            // of an empty choice.
            if (!listed) {
                SendMsg(mode_msgs::kLoginRefused, 0, 0, 0, 0);
                break;
            }
            if (UIWindow* window =
                    ShowList(state == kStateConnectionList ? mode_msgs::kLoginChooseConnection
                                                           : mode_msgs::kLoginChooseSubConnection,
                             "NUMACCOUNT", state == kStateConnectionList ? m_connections : m_subConnections))
                window->SendMsg(nullptr, kWinMsgShowList, 0, 0, 0, 0);
            break;
        }
        case kStateLoginDecision:
            if (g_startupState.isTokenLogin) {
                // Cleared before moving on, while the token itself stays. A failed connect that
                // leads back here then finds the token without the flag and takes the quit branch,
                // so the token login is tried once.
                g_startupState.isTokenLogin = false;
                m_nextState = kStateAccountLogin;
            } else if (!g_startupState.loginToken.empty()) {
                // The login data has been used: every road back here ends the program.
                g_modeHost.Quit();
            } else {
                g_windowMgr.MakeWindow(window_ids::kLoginWnd);
            }
            break;
        case kStateAccountLogin: EnterAccountServer(); break;
        case kStateCharServerConnect:
            g_clientContext.WindowStates().m_partyBookingData.Reset();
            // The account server's connection is dropped first, as the same connection object is
            // used for the character server.
            GetConnection()->Disconnect();
            if (!ConnectTo(g_clientContext.LoginValues().m_charServer.address,
                           g_clientContext.LoginValues().m_charServer.port))
                break;
            // The packet id generator is set up anew after each successful connect and before the
            // first request on it; EnterAccountServer and EnterMapServer keep the same order.
            GetPacketIdGenerator()->Init(0, 0, 0);
            SendEnterCharServer();
            // Has to be set before the next poll, which would otherwise take the bare account id
            // for the start of a packet.
            m_isAwaitingAccountId = true;
            ShowWaitText(msg_texts::kWaitSecondText);
            break;
        case kStateCharServerList: {
            if (CReplayMgr* replay = GetReplayMgr()) replay->SetMode(1);
            std::vector<ServerEntry> servers;
            // The entries are added in the order of m_charServers, so a row in the list and an
            // index in the array mean the same server.
            for (int i = 0; i < m_serverCount; ++i)
                servers.push_back({ServerLabel(m_charServers[i]), "", ""});
            ShowList(mode_msgs::kLoginChooseCharServer, "NUMSERVER", servers);
            break;
        }
        case kStateCharList: EnterCharacterList(); break;
        case kStateCharCreation: g_windowMgr.MakeWindow(window_ids::kMakeCharWnd); break;
        case kStateCharChosen:
            // The request goes out on entry, and the state then only waits; the answer's handler
            // in the poll takes the flow further. Creation and deletion below work the same way.
            SendChooseCharacter();
            ShowWaitText(msg_texts::kWaitSecondText);
            break;
        case kStateMakeRequest:
            SendMakeCharacter();
            ShowWaitText(msg_texts::kWaitThirdText);
            break;
        case kStateDeleteRequest:
            SendDeleteCharacter();
            ShowWaitText(msg_texts::kWaitFourthText);
            break;
        case kStateMapServerConnect: EnterMapServer(); break;
        case kStateUnifiedCharChoice:
            g_clientContext.EquipmentSets().SetArrowIndex(0);
            g_windowMgr.MakeWindow(127);
            break;
        case kStateReplayFileOpen:
            // Only a return of 1 counts as opened. Anything else shows a box and goes back to the
            // replay server list, which scans the folder again.
            if (GetReplayFileMgr()->OpenReplay(kReplayRead) == 1) {
                m_nextState = kStateReplayStart;
            } else {
                ShowBox("리플레이 파일을 찾지 못하였습니다.", 4);
                m_nextState = kStateReplayServerList;
            }
            break;
        case kStateReplayServerList:
            // Must run before ShowReplayFiles, which writes m_charServers back into the file
            // manager. The other way round, the servers waiting there would be overwritten before
            // they were read.
            TakeReplayServers();
            SendMsg(mode_msgs::kLoginReplayFiles, 0, 0, 0, 0);
            ShowReplayFiles();
            break;
        case kStateReplayFileList: ShowReplayFiles(); break;
        case kStateReplayStart: StartReplay(); break;
        case kStateReplayNotice:
            if (g_serviceSettings.serviceType == 6 || g_serviceSettings.serviceType == 10 ||
                g_serviceSettings.serviceType == 12)
                SetServiceFeatureFlags(0, 0);
            GetReplayFileMgr()->SetReplayMgr(GetReplayMgr());
            m_pictureName = "유저인터페이스\\login_interface\\warning2.bmp";
            ApplyPicture();
            SendWindow(window_ids::kNoticeConfirmWnd, kWinMsgReply, mode_msgs::kLoginReplayFiles);
            break;
        case kStateZoneList: {
            std::vector<ServerEntry> zones;
            for (const ZoneEntry& zone : m_zones) {
                // Display names are looked up by the .rsw name, so the zone's map name is
                // converted first. The local string keeps the pointer valid during the lookup.
                const std::string rsw = CResourceNames::MakeRswName(zone.mapName);
                zones.push_back({g_clientContext.ResourceNames().GetMapDisplayName(rsw.c_str()), "", ""});
            }
            ShowList(mode_msgs::kLoginChooseZone, "NUMZONE", zones);
            break;
        }
        case kStateZoneRequest: SendZoneChoice(); break;
        default: break;
    }
}

void CLoginMode::EnterAccountServer() {
    // The port is configured as text. atoi gives 0 for text that is no number, and the cast keeps
    // the low 16 bits.
    if (!ConnectTo(g_clientInfoValues.accountAddress.c_str(),
                   static_cast<uint16_t>(std::atoi(g_clientInfoValues.accountPort.c_str()))))
        return;
    GetPacketIdGenerator()->Init(0, 0, 0);
    const bool token = g_serviceSettings.serviceType == 0 || g_serviceSettings.serviceType == 12 ||
                       g_serviceSettings.serviceType == 18;
    // Either encryption setting comes before the token: only the request goes out now, and the
    // login itself follows as SendChallengeAnswer once the server's challenge is there.
    if (g_clientInfoValues.passwordEncrypt || g_clientInfoValues.passwordEncrypt2) {
        SendPasswordEncryptRequest();
        // Kept because CheckStateTimeout messages m_waitWindow during the longer wait of service
        // type 5.
        m_waitWindow = g_windowMgr.MakeWindow(window_ids::kWaitWnd);
    } else if (token && !g_startupState.loginToken.empty()) {
        SendTokenLogin();
    } else {
        // A login typed into the login window has no token: it goes as the account login.
        SendAccountLogin();
    }
    ShowWaitText(msg_texts::kWaitSecondText);
}

void CLoginMode::EnterCharacterList() {
    CClientContext& c = g_clientContext;
    c.EquipmentSets().SetArrowIndex(0);
    c.SmallQueries().ClearQuestList();
    // Made before the password windows below, which are opened on top of a list that already
    // exists.
    g_windowMgr.MakeWindow(window_ids::kSelectCharWnd);
    c.StateResets().ResetZoneState();
    c.IdClasses().ResetViewIds();
    g_windowMgr.DeleteWindow(window_ids::kReplayRecControlWnd);
    // Set mostly by OnSecondPasswordState. States 2 and 3 open window 199 with the edit flag at 0,
    // states 4 and 5 open window 200 with it at 1; 0 and 1 have no case and open nothing.
    switch (c.LoginValues().m_secondPasswordState) {
        case 2:
            c.LoginValues().m_secondPasswordEdit = 0;
            g_windowMgr.MakeWindow(199);
            break;
        case 3:
            c.LoginValues().m_secondPasswordEdit = 0;
            SendWindow(199, kMsgCommand, 251);
            break;
        case 4:
            c.LoginValues().m_secondPasswordEdit = 1;
            SendWindow(200, kMsgCommand, 251);
            SendWindow(200, kMsgCommand, kIdOk, 1);
            break;
        // The constant is used for its number, 5, which here is a second-password state and not a
        // login state. Result 4 of OnSecondPasswordState leads to it. Renumbering the login states
        // would break this case.
        case kStateCharServerConnect:
            c.LoginValues().m_secondPasswordEdit = 1;
            g_windowMgr.MakeWindow(200);
            break;
        default: break;
    }
}

void CLoginMode::EnterMapServer() {
    // Cleared before the connect, so it is also 0 when the connect fails.
    g_clientContext.LoginValues().m_isZoneEntered = 0;
    const CLoginValues::AddressRecord& map = g_clientContext.LoginValues().m_mapServer;
    if (!ConnectTo(map.address, map.port)) return;
    const PacketIdSeed seed = GetMapServerSeed();
    GetPacketIdGenerator()->Init(seed.state, seed.multiplier, seed.increment);
    platform::registry::SetDword(platform::registry::Root::LocalMachine,
                                 g_clientInfoValues.regPath + "\\Orbmart", "CASH_CATEGORY", 0);
    SendEnterMap();
    // Turned on after SendEnterMap, so the entry request has been handed over before the hold
    // begins.
    GetConnection()->SetHoldSends(true);
    ShowWaitText(msg_texts::kWaitSecondText);
}

void CLoginMode::TakeReplayServers() {
    const CReplayFileMgr* files = GetReplayFileMgr();
    // The count comes from the replay data and bounds the loop over m_charServers. The clamp turns
    // a negative count into 0 and cuts one above kMaxCharServers down to the array's limit.
    m_serverCount = std::clamp(files->m_serverCount, 0, kMaxCharServers);
    for (int i = 0; i < m_serverCount; ++i) m_charServers[i] = ReadCharServerInfo(files->m_servers[i].data());
}

void CLoginMode::ShowReplayFiles() {
    CReplayFileMgr* files = GetReplayFileMgr();
    // Each call would make a new list window over the last (state 26 runs these steps, then state 27
    // again): an open list is filled anew instead, and told to choose its first file.
    UIWindow* open = g_windowMgr.GetWindow(window_ids::kSelectReplayDataWnd);
    auto* list = dynamic_cast<UISelectReplayDataWnd*>(
        open ? open : g_windowMgr.MakeWindow(window_ids::kSelectReplayDataWnd));
    // Scanned on every call, before the names are read, so files added or removed since the last
    // visit show up.
    files->ScanFolder();
    if (list) {
        // A reused list still holds the names of the previous scan, and adding without clearing
        // would show them twice.
        list->ClearFileNames();
        for (int i = 0; i < files->GetFileCount(); ++i) list->AddFileName(files->GetFileName(i));
        list->SendMsg(nullptr, kWinMsgSelectSaved, 0, 0, 0, 0);
    }
    // The reverse of TakeReplayServers: the mode's servers go back to the file manager, even when
    // no list window could be made.
    files->m_serverCount = m_serverCount;
    for (int i = 0; i < m_serverCount; ++i) WriteCharServerInfo(m_charServers[i], files->m_servers[i].data());
}

void CLoginMode::StartReplay() {
    CReplayMgr* replay = GetReplayMgr();
    // The mode, the window layout and the start state are all set before Switch, which comes last
    // because it hands control to the next mode.
    replay->SetMode(6);
    // The playback opens on the recording's windows; the player's own layout is kept aside.
    g_windowMgr.ApplyReplayWindowState(replay->IsShortcutShown(), replay->IsChatShown());
    ApplyReplayStartState(*replay, g_clientContext);
    // The length is capped at the array's size, as the map name may fill it without a terminator.
    const std::string map(replay->m_mapName, strnlen(replay->m_mapName, sizeof replay->m_mapName));
    // A map name of "abc" becomes "abc.rsw". The joined string is a temporary that lives until the
    // end of this statement, so the pointer is good only during the call.
    g_modeHost.Switch(1, (map + ".rsw").c_str());
}

void CLoginMode::CheckStateTimeout(int state) {
    // A box open over the state holds its time-out: the box's own frames would otherwise open the
    // time-out's box inside it, where it is refused unseen, and act on that refusal.
    if (g_windowMgr.m_modalWnd) return;
    // Unsigned subtraction stays right across the clock's wrap: entry at 0xFFFFFF00 and now at
    // 0x100 give 512 ms.
    const uint32_t elapsed = m_clock() - m_stateEntryTime;
    if (state == kStateAccountLogin) {
        // Service type 5 waits 120 seconds, the others 15. At 20 seconds another type has given
        // up, while type 5 is in the branch below, which messages and repaints its wait window on
        // each check until the limit.
        if (elapsed > (g_serviceSettings.serviceType == 5 ? 120000u : 15000u)) {
            GetConnection()->LogNoAnswer(elapsed);
            SendMsg(mode_msgs::kLoginGiveUpWaiting, 0, 0, 0, 0);
        } else if (g_serviceSettings.serviceType == 5 && elapsed > 15000 && m_waitWindow) {
            m_waitWindow->SendMsg(nullptr, 88, 0, 0, 0, 0);
            m_waitWindow->Invalidate();
        }
        return;
    }
    // The server list waits for the player, not for a server: nothing is connected there.
    if ((state != kStateCharServerConnect && state != kStateMapServerConnect) || elapsed <= 15000) return;
    GetConnection()->LogNoAnswer(elapsed);
    GetConnection()->Disconnect();
    if (ShowMsgBox(msg_texts::kConnectFailedMsg, 0) == kResultStay) return;
    // Restarted so that a check made before the state change takes effect does not find the old
    // time expired and open the box again.
    m_stateEntryTime = m_clock();
    // The wait may have ended before the character server sent its 4 bytes; the account server
    // reached next does not start with them.
    m_isAwaitingAccountId = false;
    m_nextState = kStateLoginDecision;
}
