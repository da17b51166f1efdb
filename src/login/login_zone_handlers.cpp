// The hand-over to a map server: its address, its acceptance and the zone choice.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/mode_host.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/window_ids.h"
#include "core/mode_msgs.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "login/login_codes.h"
#include "login/login_mode.h"
#include "net/connection.h"
#include "net/packet_fields.h"
#include "platform/netinfo.h"
#include "ui/window_mgr.h"

namespace {

// Takes the login from the character choice to a map server. OnZoneServerAddress stores the
// server's address and map name, closes the current connection and asks for the connecting state;
// OnZoneAccept then uses that stored map name to switch to the world. OnZoneMapStates instead
// offers a list of zones to choose from. The handlers share the login values of the client context
// and steer the mode through m_nextState.
void AppendPingLog() {
    const CClientContext& c = g_clientContext;
    std::FILE* log = std::fopen("PingLog.txt", "at");
    if (!log) return;
    const std::time_t now = std::time(nullptr);
    // The two fixed fields are read with a bound of 16, so a full field needs no terminator.
    // ctime's text brings its own newline.
    std::fprintf(
        log, "\nserver:%s\nip:%s\nmap:%s.gat\ntime:%s\n\n", c.LoginValues().m_serverName.c_str(),
        std::string(c.LoginValues().m_mapServer.address, strnlen(c.LoginValues().m_mapServer.address, 16))
            .c_str(),
        std::string(c.LoginValues().m_curMapName, strnlen(c.LoginValues().m_curMapName, 16)).c_str(),
        std::ctime(&now));
    std::fclose(log);
}

}  // namespace

void CLoginMode::OnZoneServerAddress(Packet p) {
    CClientContext& c = g_clientContext;
    c.LoginValues().m_charId = U32At(p, 2);
    std::string mapName = TextAt(p, 6, 16);
    SendMsg(mode_msgs::kLoginCopyChosenCharacter, c.LoginValues().m_selectedSlot, 0, 0, 0);
    g_windowMgr.DeleteWindow(window_ids::kSelectCharWnd);
    // The extension goes; a name of four characters or fewer has none to lose.
    if (mapName.size() > 4) mapName.resize(mapName.size() - 4);
    // Cleared first because the copy below brings no terminator. The field gives 16 characters at
    // most, so at most 12 remain after the cut: "field.gat" is stored as "field".
    std::memset(c.LoginValues().m_curMapName, 0, sizeof c.LoginValues().m_curMapName);
    std::memcpy(c.LoginValues().m_curMapName, mapName.data(), mapName.size());
    c.LoginValues().m_mapServer = {};
    const auto dotted = platform::netinfo::DottedText(U32At(p, 22));
    // The copy takes the whole size of the address field, so the array from DottedText must be at
    // least that long.
    std::memcpy(c.LoginValues().m_mapServer.address, dotted.data(),
                sizeof c.LoginValues().m_mapServer.address);
    c.LoginValues().m_mapServer.ip = U32At(p, 22);
    c.LoginValues().m_mapServer.port = U16At(p, 26);
    GetConnection()->Disconnect();
    m_nextState = kStateMapServerConnect;
}

void CLoginMode::OnZoneAccept(Packet p) {
    CClientContext& c = g_clientContext;
    c.PlayerStatus().SetServerTime(U32At(p, 2));
    const int b6 = U8At(p, 6), b7 = U8At(p, 7), b8 = U8At(p, 8);
    // Three bytes pack 10 bits of x, 10 bits of y and 4 bits of direction. Bytes 25, 6, 67 give x
    // = 25 * 4 + 0 = 100, y = 6 * 16 + 4 = 100 and direction 3.
    c.PlayerStatus().SetStartPosition(b6 * 4 + b7 / 64, (b7 % 64) * 16 + b8 / 16, b8 % 16);
    const std::string world =
        std::string(c.LoginValues().m_curMapName, strnlen(c.LoginValues().m_curMapName, 16)) + ".rsw";
    // This mode must outlive the call: the wait text below and the clearing in OnZoneAcceptEx
    // still use it.
    g_modeHost.Switch(1, world.c_str());
    ShowWaitText(msg_texts::kWaitFirstText);
    GetConnection()->SetHoldSends(false);
    if (c.LoginValues().m_isPingLog) AppendPingLog();
}

void CLoginMode::OnZoneAcceptEx(Packet p) {
    // Stored before OnZoneAccept, so the value is in place when the switch is requested.
    g_clientContext.LoginValues().m_zoneValue = U8At(p, 11);
    OnZoneAccept(p);
    g_clientContext.PlayerStatus().SetCartKind(0);
    std::memset(static_cast<void*>(m_characters), 0, sizeof m_characters);
}

void CLoginMode::OnZoneMapStates(Packet p) {
    const size_t body = p.size() - 4;
    // Records follow a 4-byte header: a body of 60 bytes holds three, while one of 50 leaves 10
    // over and is refused whole.
    if (body % kMapStateSize != 0) {
        ShowBox(FormatStr("mismatch MapState size(size = %d)", static_cast<int>(kMapStateSize)), 0);
        m_nextState = kStateCharList;
        return;
    }
    m_zones.clear();
    for (size_t i = 0; i < body / kMapStateSize; ++i) {
        const MapState state = ReadMapState(p.data() + 4 + i * kMapStateSize);
        // Skipped records still count in i, so states 0, 1, 0 give entries with indices 0 and 2,
        // their places in the packet.
        if (state.state != 0) continue;
        ZoneEntry zone{static_cast<uint32_t>(i), {}};
        std::memcpy(zone.mapName, state.mapName, sizeof zone.mapName);
        m_zones.push_back(zone);
    }
    if (!m_zones.empty()) {
        m_nextState = kStateZoneList;
        return;
    }
    // Reached when no record has state 0, which includes a packet without records.
    ShowMsgBox(msg_texts::kZoneRefusedMsg, 0);
    m_nextState = kStateCharList;
}
