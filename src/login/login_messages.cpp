// The login mode's message operation: what the login windows ask of it.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/client_info.h"
#include "app/language.h"
#include "app/mouse_input.h"
#include "context/client_context.h"
#include "context/login_values.h"
#include "context/player_status.h"
#include "context/text_tables.h"
#include "context/window_ids.h"
#include "core/message_format.h"
#include "core/mode_msgs.h"
#include "core/msg_string_table.h"
#include "core/msg_text_ids.h"
#include "core/text_utils.h"
#include "login/login_codes.h"
#include "login/login_mode.h"
#include "login/login_msg_rows.h"
#include "net/connection.h"
#include "platform/netinfo.h"
#include "replay/replay_file_mgr.h"
#include "replay/replay_mgr.h"
#include "ui/skill_use_levels.h"
#include "ui/window.h"
#include "ui/window_messages.h"
#include "ui/window_mgr.h"

namespace {

constexpr int kWinMsgMenuText = 31;
constexpr int kWinMsgMenuItem = 30;
// Callers of kLoginBillingText must pass a buffer of at least this many bytes.
constexpr int kBillingTextSize = 256;
constexpr int kClosedServer = 3;

// Copies a NUL-terminated text into a field, cut to fit with its terminator.
template <size_t N>
void CopyField(char (&field)[N], intptr_t text) {
    // Zeroing the whole field first makes a null text leave it empty, and copying at most N - 1
    // characters keeps the last byte zero: a 24-byte password field holds 23 characters.
    std::memset(field, 0, N);
    if (text) std::strncpy(field, reinterpret_cast<const char*>(text), N - 1);
}

// Splits seconds into hours, minutes and seconds for a message with three number places. 3725
// gives 1, 2 and 5; hours do not roll over into days, so 90000 gives 25, 0 and 0.
std::string HoursMinutesSeconds(int message, uint32_t seconds) {
    // Each part is below 2^31 whatever the count of seconds.
    const auto part = [](uint32_t value) { return static_cast<int32_t>(value); };
    return FormatCheckedMsg(GetMsgStr(message),
                            {part(seconds / 3600), part(seconds / 60 % 60), part(seconds % 60)});
}

}  // namespace

const LoginMsgTable& LoginModeMsgTable() {
    static const LoginMsgTable table{LoginWindowRequestsMsgRows()};
    return table;
}

// A message is tried against the row table first, then the cases here, then CMode. Cases that move
// the login on write m_nextState and leave m_curState alone. Pointers travel as integers in both
// directions, and the returned ones point into this object's own arrays, so they hold only as long
// as the mode lives.
intptr_t CLoginMode::SendMsg(int message, intptr_t arg1, intptr_t arg2, intptr_t arg3, intptr_t arg4) {
    // A row that matches answers the message completely, so a case below with the same id would
    // not be reached.
    if (const LoginMsgTable::Entry* row = LoginModeMsgTable().Find(message))
        return row->op(*this, {message, arg1, arg2, arg3, arg4});
    switch (message) {
        case mode_msgs::kLoginCommand: OnControlCommand(static_cast<int>(arg1)); return 0;
        case mode_msgs::kLoginConnectionLost:
            GetConnection()->Disconnect();
            // On kResultStay neither the next state nor the waiting flag is touched, although the
            // connection has already been closed.
            if (ShowMsgBox(msg_texts::kConnectionLostMsg, 0, true) == kResultStay) return 0;
            m_isAwaitingAccountId = false;
            m_nextState = kStateLoginDecision;
            return 0;
        case mode_msgs::kLoginCharacterBySlot:
            return reinterpret_cast<intptr_t>(FindCharacterBySlot(static_cast<int>(arg1)));
        case mode_msgs::kLoginMenuPick: OnMenuPick(static_cast<int>(arg1)); return 0;
        case mode_msgs::kLoginRefused:
            // Unlike DropToLoginDecision, this leaves the connection as it is.
            m_isAwaitingAccountId = false;
            m_nextState = kStateLoginDecision;
            return 0;
        case mode_msgs::kLoginLastCharacter:
            // Last by position in the array, which need not be the highest slot; an empty list
            // gives 0.
            return m_charCount > 0 ? reinterpret_cast<intptr_t>(&m_characters[m_charCount - 1]) : 0;
        case mode_msgs::kLoginStart: m_nextState = kStateAccountLogin; return 0;
        case mode_msgs::kLoginChooseCharServer: ChooseCharServer(static_cast<int>(arg1)); return 0;
        case mode_msgs::kLoginMakeCharacter: m_nextState = kStateMakeRequest; return 0;
        case mode_msgs::kLoginCancel:
            // Leaving either of these two lists closes the connection, while leaving the zone list
            // only steps back to the characters. In other states the message does nothing.
            if (m_curState == kStateCharServerList || m_curState == kStateReplayFileList)
                DropToLoginDecision();
            else if (m_curState == kStateZoneList)
                m_nextState = kStateCharList;
            return 0;
        case mode_msgs::kLoginPassword: CopyField(m_password, arg1); return 0;
        case mode_msgs::kLoginAccountName:
            CopyField(m_accountName, arg1);
            // The name is kept both here and in the client context, so both copies must change
            // together. Each is cut to the size of its own field.
            CopyField(g_clientContext.LoginValues().m_accountName, arg1);
            return 0;
        case mode_msgs::kLoginCopyChosenCharacter: CopyChosenCharacter(); return 0;
        case mode_msgs::kLoginDropToDecision: DropToLoginDecision(); return 0;
        case mode_msgs::kLoginDeleteAnswer:
            g_windowMgr.InvalidateAllWindows();
            CopyField(m_deleteAnswer, arg1);
            return 0;
        case mode_msgs::kLoginGetDeleteAnswer: return reinterpret_cast<intptr_t>(m_deleteAnswer);
        case mode_msgs::kLoginGetShortText: return reinterpret_cast<intptr_t>(m_shortText);
        case mode_msgs::kLoginShortText: CopyField(m_shortText, arg1); return 0;
        case mode_msgs::kLoginGetMakingParams: return reinterpret_cast<intptr_t>(m_makingParams);
        case mode_msgs::kLoginSetMakingParams:
            // The argument must point to eight 32-bit values, as the size copied is that of the
            // whole member. Null keeps the current values.
            if (arg1)
                std::memcpy(m_makingParams, reinterpret_cast<const int32_t*>(arg1), sizeof m_makingParams);
            return 0;
        case mode_msgs::kLoginBackToList:
            // This value quits by sending a new message through the same lookup, so no next state
            // is set here.
            if (arg2 == 160) return SendMsg(mode_msgs::kQuit, 0, 0, 0, 0);
            m_nextState = kStateConnectionList;
            return 0;
        case mode_msgs::kLoginChooseConnection:
            m_chosenConnection = static_cast<int>(arg1);
            g_clientContext.LoginValues().m_chosenConnection = m_chosenConnection;
            SelectConnection(m_chosenConnection);
            if (g_serviceSettings.serviceType == 19) SwitchLanguage(m_chosenConnection == 1);
            // Service type 5 has one more list to go through; kLoginChooseSubConnection then leads
            // on to the same login decision.
            m_nextState = g_serviceSettings.serviceType == 5 ? kStateSubConnectionList : kStateLoginDecision;
            return 0;
        case mode_msgs::kLoginBillingText:
            if (arg1)
                std::snprintf(reinterpret_cast<char*>(arg1), kBillingTextSize, "%s", BillingText().c_str());
            return 0;
        case mode_msgs::kLoginGiveUpWaiting:
            GetConnection()->Disconnect();
            if (ShowMsgBox(msg_texts::kConnectFailedMsg, 0) == kResultStay) return 0;
            // Time-outs count from the state's entry, so the count restarts once the box is
            // closed; the time it stood open is not held against the state.
            m_stateEntryTime = m_clock();
            m_isAwaitingAccountId = false;
            m_nextState = kStateLoginDecision;
            return 0;
        case mode_msgs::kLoginChooseSubConnection:
            m_chosenSubConnection = static_cast<int>(arg1);
            // The list can go before the selection is made because SelectSubConnection gets the
            // two indices, not an entry of the list.
            m_subConnections.clear();
            SelectSubConnection(m_chosenConnection, m_chosenSubConnection);
            m_nextState = kStateLoginDecision;
            return 0;
        case mode_msgs::kLoginReplayAccount:
            g_clientContext.PlayerStatus().m_accountId = GetReplayFileMgr()->m_accountId;
            SetSexAndJobNames(GetReplayFileMgr()->m_sex);
            // Lifts the block on sending that kLoginReplayFiles set when the file list was opened.
            GetConnection()->m_sendingDisabled = false;
            m_nextState = kStateCharServerList;
            return 0;
        case mode_msgs::kLoginReplayFiles:
            GetConnection()->m_sendingDisabled = true;
            m_nextState = kStateReplayFileList;
            return 0;
        case mode_msgs::kLoginReplayStart:
            SetSexAndJobNames(GetReplayMgr()->m_sex);
            m_nextState = kStateReplayStart;
            return 0;
        case mode_msgs::kLoginChooseZone:
            // An index outside the list is ignored and the state stays as it is.
            if (arg1 < 0 || arg1 >= static_cast<intptr_t>(m_zones.size())) return 0;
            // The braces copy the chosen entry before the list is replaced, so it survives the
            // assignment. Afterwards the choice is the only entry, at index 0.
            m_zones = {m_zones[static_cast<size_t>(arg1)]};
            m_nextState = kStateZoneRequest;
            return 0;
        default: return CMode::SendMsg(message, arg1, arg2, arg3, arg4);
    }
}

void CLoginMode::OnControlCommand(int command) {
    switch (command) {
        case 10001: m_nextState = kStateCharCreation; break;
        case 10002: m_nextState = kStateCharChosen; break;
        case 10004: m_nextState = kStateCharList; break;
        case 10006:
            // Going back to the server list is accepted only from the character list; it removes
            // the windows and closes the connection first.
            if (m_curState != kStateCharList) break;
            g_windowMgr.RemoveAllWindows();
            GetConnection()->Disconnect();
            m_nextState = kStateCharServerList;
            break;
        case 10010: m_nextState = kStateDeleteRequest; break;
        default: break;
    }
}

// The item is a position in m_menuCommands, which AddCharacterMenuItem fills in the same order as
// the menu, so the two must stay in step.
void CLoginMode::OnMenuPick(int item) {
    if (item < 0 || item >= static_cast<int>(m_menuCommands.size())) return;
    const int command = m_menuCommands[static_cast<size_t>(item)];
    // The menu's commands become the character window's own: 45 gives 390, 46 gives 391 and 47
    // gives 310. Another command gives 0, which sends nothing.
    const int windowCommand = command == 45 ? 390 : command == 46 ? 391 : command == 47 ? 310 : 0;
    UIWindow* window = g_windowMgr.GetWindow(window_ids::kSelectCharWnd);
    if (windowCommand && window) window->SendMsg(nullptr, kMsgCommand, windowCommand, 0, 0, 0);
}

// Checks the choice, then fills the client context with the server's name and address, and only
// then asks for the connecting state.
void CLoginMode::ChooseCharServer(int index) {
    m_chosenServer = index;
    // An index outside the list, such as -1, is still remembered as the choice but starts no
    // connection.
    if (index < 0 || index >= m_serverCount) return;
    const CharServerInfo& server = m_charServers[index];
    // Tested before the context is written, so picking a closed server keeps the earlier name and
    // address.
    if (server.state == kClosedServer) {
        ShowMsgBox(msg_texts::kServerClosedMsg, 0);
        m_nextState = kStateCharServerList;
        return;
    }
    g_clientContext.LoginValues().m_serverName = server.name;
    g_clientContext.LoginValues().m_pingLogServerName = server.name;
    CLoginValues::AddressRecord& record = g_clientContext.LoginValues().m_charServer;
    record = {};
    const auto dotted = platform::netinfo::DottedText(server.ip);
    // Copies a fixed number of bytes, that of the record's field, so the array from DottedText
    // must be at least that long.
    std::memcpy(record.address, dotted.data(), sizeof record.address);
    record.port = static_cast<uint16_t>(server.port);
    record.ip = server.ip;
    g_clientContext.LoginValues().m_isExchangePending = 0;
    m_nextState = kStateCharServerConnect;
}

void CLoginMode::SwitchLanguage(bool second) {
    g_windowMgr.m_isSecondLanguage = second ? 1 : 0;
    if (CLanguage* language = GetLanguage())
        language->SetUserLanguage(second ? 1 : 9, second ? "uae\\" : "english\\");
    // Comes last, after the flag and the user language have both been switched.
    g_clientContext.TextTables().ReloadTables();
}

// Carries the selected character's record into the client context. Shortcuts and skill levels are
// loaded by slot before the record is looked up, so they are loaded even when the slot has none.
void CLoginMode::CopyChosenCharacter() {
    CClientContext& c = g_clientContext;
    c.LoginValues().m_playerSlot = c.LoginValues().m_selectedSlot;
    g_windowMgr.LoadShortcutSlots();
    LoadSkillUseLevels(c.LoginValues().m_playerSlot);
    const CHARACTER_INFO* r = FindCharacterBySlot(c.LoginValues().m_selectedSlot);
    // Without a record the player status keeps its previous values; only the slot has changed by
    // now.
    if (!r) return;
    c.LoginValues().m_playerSlot = r->slot;
    c.PlayerStatus().SetJob(r->job);
    c.LoginValues().m_charId = r->charId;
    // Each value of the status window asks for a redraw.
    auto set = [&c](auto& field, auto value) {
        field = value;
        c.InvalidateWindows();
    };
    set(c.PlayerStatus().m_walkSpeed, r->walkSpeed);
    set(c.PlayerStatus().m_baseLevel, r->baseLevel);
    set(c.PlayerStatus().m_skillPoints, r->skillPoints);
    set(c.PlayerStatus().m_statusPoints, r->statusPoints);
    for (int i = 0; i < 6; ++i) set(c.PlayerStatus().m_stats[i], r->stats[i]);
    set(c.PlayerStatus().m_baseExp, r->baseExp);
    // These four go through the status's own setters instead of the helper above.
    c.PlayerStatus().SetHp(r->hp);
    c.PlayerStatus().SetMaxHp(r->maxHp);
    c.PlayerStatus().SetSp(r->sp);
    c.PlayerStatus().SetMaxSp(r->maxSp);
    set(c.PlayerStatus().m_money, r->money);
    set(c.PlayerStatus().m_jobExp, r->jobExp);
    set(c.PlayerStatus().m_param3, r->param3);
    set(c.PlayerStatus().m_param4, r->param4);
    set(c.PlayerStatus().m_jobLevel, r->jobLevel);
    // The appearance values from here on are plain assignments and ask for no redraw themselves.
    c.PlayerStatus().m_charFlag = r->flag;
    c.PlayerStatus().m_head = r->head;
    c.PlayerStatus().m_weapon = r->weapon;
    c.PlayerStatus().m_accessory1 = r->accessory1;
    c.PlayerStatus().m_shield = r->shield;
    // The first jobs' bodies have no palette 0.
    c.PlayerStatus().m_bodyPalette =
        r->job >= 4001 && r->job <= 4007 ? std::max<int>(r->bodyPalette, 1) : r->bodyPalette;
    c.PlayerStatus().m_headPalette = r->headPalette;
    c.PlayerStatus().m_accessory2 = r->accessory2;
    c.PlayerStatus().m_accessory3 = r->accessory3;
    c.PlayerStatus().m_extraLook = r->extraLook;
    c.PlayerStatus().m_stateValues[0] = r->stateValue1;
    c.PlayerStatus().m_stateValues[1] = r->stateValue2;
    c.PlayerStatus().m_stateValues[2] = r->stateValue3;
}

// Turns the stored billing block into one line of text: the kind picks the message, and a and b
// are second counts that some kinds use.
std::string CLoginMode::BillingText() const {
    auto u32 = [this](int at) {
        // Builds the value lowest byte first: bytes 44, 1, 0, 0 give 44 + 256 = 300. The top byte
        // is made unsigned before its shift, since 128 or more would otherwise reach the sign bit
        // of an int.
        return static_cast<uint32_t>(m_billing[at] | m_billing[at + 1] << 8 | m_billing[at + 2] << 16 |
                                     static_cast<uint32_t>(m_billing[at + 3]) << 24);
    };
    const uint32_t kind = u32(1), a = u32(5), b = u32(9);
    switch (kind) {
        case 100:
            // Whole minutes only: 5430 seconds show as 90.
            return FormatCheckedMsg(GetMsgStr(msg_texts::kPaidPlayTimeMsg), {static_cast<int32_t>(a / 60)});
        case 200: return HoursMinutesSeconds(msg_texts::kPlayTimeUntilMsg, a);
        case 300: return GetMsgStr(msg_texts::kFreeMonthMsg);
        // The length of the span from a to b: 1000 and 4725 give 3725 seconds, shown as 1, 2 and
        // 5. The subtraction is unsigned, so it relies on b being no smaller than a.
        case 400: return HoursMinutesSeconds(msg_texts::kPlayTimeSpanMsg, b - a);
        case 500:
            // Time left in a wins; b is shown only when a is zero.
            return a != 0 ? HoursMinutesSeconds(msg_texts::kPlayTimeLeftNowMsg, a)
                          : HoursMinutesSeconds(msg_texts::kPlayTimeLaterMsg, b);
        case 600: return GetMsgStr(msg_texts::kPlayRoomPaysMsg);
        case 700: return GetMsgStr(msg_texts::kCouponPaysMsg);
        case 800: return GetMsgStr(msg_texts::kHourlyPlayMsg);
        // Also the answer for the zeroed block that OnInit leaves, whose kind is 0.
        default: return GetMsgStr(msg_texts::kNormalPlayTimeMsg);
    }
}

// Without append the menu starts afresh with this item; with it, the item joins the menu already
// open. A caller building several items therefore passes false for the first and true for the
// rest.
bool CLoginMode::AddCharacterMenuItem(int command, bool append) {
    if (!append) {
        // The command list is emptied together with the window, or later picks would be matched to
        // commands of the old menu.
        m_menuCommands.clear();
        g_windowMgr.DeleteWindow(window_ids::kMenuWnd);
        g_windowMgr.MakeWindow(window_ids::kMenuWnd);
    }
    UIWindow* menu = g_windowMgr.GetWindow(window_ids::kMenuWnd);
    if (!menu) return false;
    // A command without a text adds no item, and so no entry to the command list either.
    const int text = command == 45 ? 2163 : command == 46 ? 2164 : command == 47 ? 2165 : 0;
    if (text) {
        menu->SendText(nullptr, kWinMsgMenuText, GetMsgStr(text), 0, 0, 0);
        menu->SendMsg(nullptr, kWinMsgMenuItem, 0, 0, 0, 0);
        m_menuCommands.push_back(command);
    }
    // An unknown command still gives true when earlier items are in the menu.
    if (m_menuCommands.empty()) return false;
    // Beside the pointer, but never past the screen's edge.
    const int maxX = g_windowMgr.GetScreenWidth() - menu->GetWidth();
    const int maxY = g_windowMgr.GetScreenHeight() - menu->GetHeight();
    // On a screen 1024 wide with a menu 100 wide, a pointer at 200 puts the menu at 201 and one at
    // 1000 puts it at 924. The inner max keeps the upper bound at 1 or more when the menu is
    // larger than the screen, as std::clamp needs a lower bound no greater than the upper.
    menu->Move(std::clamp(g_mouse.m_x + 1, 1, std::max(1, maxX)),
               std::clamp(g_mouse.m_y + 1, 1, std::max(1, maxY)));
    return true;
}

int CLoginMode::GetHighestSlot() const {
    if (m_charCount == 0) return -1;
    int highest = -1;
    // The scan ends at the first record whose character id is 0, so records behind it do not
    // count. The slots need not be in order: 0, 4, 2 gives 4.
    for (int i = 0; i < m_charCount && m_characters[i].charId != 0; ++i)
        highest = std::max<int>(highest, m_characters[i].slot);
    return highest;
}
